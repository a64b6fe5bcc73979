// The analyst's session: the current analyte it takes and forgets, the settings it keeps,
// the main window's selection, and a project's opening and closing, after which no earlier
// samples or selection remain current.
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"

namespace {

CurrentAnalyteData ThreeSamples() {
  CurrentAnalyteData analyte;
  analyte.sampleValues = {0, 5, 7, 9};
  analyte.dataIncluded = {false, true, true, true};
  return analyte;
}

TEST(Session, TakesAnAnalyteAndForgetsItButKeepsTheSettings) {
  kova::Session session;
  session.Preferences().setHideOpenWizardAtStartup(true);
  session.TakeAnalyte(4, ThreeSamples(), 3);
  EXPECT_EQ(session.AnalyteContaminant(), 4);
  EXPECT_EQ(session.NumberOfData(), 3);
  EXPECT_EQ(session.Analyte().sampleValues, (std::vector<double>{0, 5, 7, 9}));
  session.ForgetAnalyte();
  EXPECT_EQ(session.AnalyteContaminant(), 0);
  EXPECT_EQ(session.NumberOfData(), 0);
  EXPECT_EQ(session.Analyte().sampleValues, (std::vector<double>{0}));
  EXPECT_TRUE(session.Preferences().HideOpenWizardAtStartup());
}

TEST(Session, HoldsNoSelectionUntilANewOneAndNoneOnceForgotten) {
  kova::Session session;
  EXPECT_EQ(session.Selection(), nullptr);
  session.NewSelection();
  ASSERT_NE(session.Selection(), nullptr);
  session.Selection()->setInterview(27);
  session.Selection()->setCostLinePointerOn(true);
  EXPECT_EQ(session.Selection()->interview(), 27);
  EXPECT_TRUE(session.Selection()->CostLinePointerOn());
  session.NewSelection();
  EXPECT_EQ(session.Selection()->interview(), 0);
  EXPECT_FALSE(session.Selection()->CostLinePointerOn());
  session.ForgetSelection();
  EXPECT_EQ(session.Selection(), nullptr);
}

TEST(Session, AnInstalledSessionIsTheCurrentOneUntilItIsTakenAway) {
  kova::Session installed;
  kova::Session &before = kova::CurrentSession();
  kova::InstallSession(&installed);
  EXPECT_EQ(&kova::CurrentSession(), &installed);
  kova::InstallSession(nullptr);
  EXPECT_EQ(&kova::CurrentSession(), &before);
}

// Opening or closing a project leaves no samples of the one before as the current analyte.
TEST(Session, ProjectStateCreatedOrReleasedForgetsTheAnalyte) {
  for (const auto &[name, change] :
       {std::pair<const char *, void (*)()>{"create", modGlobalVariables::CreateGlobalObjects},
        {"release", modGlobalVariables::ReleaseGlobalObjects}}) {
    kova::CurrentSession().TakeAnalyte(4, ThreeSamples(), 3);
    change();
    EXPECT_EQ(kova::CurrentSession().NumberOfData(), 0) << name;
    EXPECT_EQ(kova::CurrentSession().Analyte().sampleValues, (std::vector<double>{0})) << name;
  }
  modGlobalVariables::ReleaseGlobalObjects();
}

// Creating the project's objects starts a selection with nothing selected; releasing them
// leaves none.
TEST(Session, ProjectStateCreatedStartsAFreshSelectionAndReleasedLeavesNone) {
  modGlobalVariables::CreateGlobalObjects();
  ASSERT_NE(kova::CurrentSession().Selection(), nullptr);
  kova::CurrentSession().Selection()->setInterview(18);
  kova::CurrentSession().Selection()->setStep(23);
  modGlobalVariables::CreateGlobalObjects();
  ASSERT_NE(kova::CurrentSession().Selection(), nullptr);
  EXPECT_EQ(kova::CurrentSession().Selection()->interview(), 0);
  EXPECT_EQ(kova::CurrentSession().Selection()->Step(), 0);
  modGlobalVariables::ReleaseGlobalObjects();
  EXPECT_EQ(kova::CurrentSession().Selection(), nullptr);
}

} // namespace
