// The decision step's scale ("Block" or "Site") is the analyst's choice: it is stored with the
// project and shown and used again after an open; a file that never stored it decides block by
// block.
#include <QAbstractButton>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/forms/FormsOptionButton.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/SiteBoundaryTestSupport.h"

using namespace modGlobalVariables;

namespace {

constexpr long kDecisionStep = 26;

// Each test starts from a project opened from its file, with its steps loaded, and reads the scale
// from three places: the option buttons, the session's record and the project file.
class DecisionScaleStoredTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    path = MakeClosedProjectWithData("scale.kvd", siteboundarytest::kSamples);
    OpenProject(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  }
  static QAbstractButton *Option(int index) {
    return gcolStepForms->Item(kDecisionStep)->ctlAs<QAbstractButton>("DecisionFrameworkOption", index);
  }
  // The record counts from 1 and the option buttons from 0: button 0 (block by block) goes with
  // scale 1, button 1 ("Site") with scale 2.
  static long Scale() { return kova::CurrentSession().Records().remedialDesign->DecisionFrameworkScale(); }
  // Reads the file through a database handle of its own, so it shows what was saved and not what
  // the session holds. All matching rows are returned: a missing row gives an empty list and a
  // doubled one two entries, and both fail the comparison with a single row.
  std::vector<std::vector<std::string>> StoredScale() {
    auto db = projecttest::OpenFile(path);
    auto rows = projecttest::Rows(
        *db, "SELECT [Description], [Value] FROM [Miscellaneous] WHERE [TableIndexer] = 10");
    db->Close();
    return rows;
  }
  std::string path;
};

TEST_F(DecisionScaleStoredTest, TheSiteScaleSurvivesSaveReopenAndSave) {
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Option(0)->isChecked()) << "a new project decides block by block";
  gcolStepForms->Item(kDecisionStep)
      ->ctlAs<forms::FormsOptionButton>("DecisionFrameworkOption", 1)
      ->SetValue(true);
  siteboundarytest::SaveFromTheFileMenu(responder);
  EXPECT_EQ(Scale(), 2);
  // The second pass saves a scale that came from the file, with no new choice by the analyst, so a
  // value that is loaded but not written back fails there.
  for (int reopen = 0; reopen < 2; ++reopen) {
    SaveCloseAndReopen(path);
    EXPECT_EQ(StoredScale(), (std::vector<std::vector<std::string>>{{"Decision Framework Scale", "2"}}));
    EXPECT_EQ(Scale(), 2) << "after reopen " << reopen + 1;
    EXPECT_TRUE(Option(1)->isChecked()) << "the step shows \"Site\" after reopen " << reopen + 1;
    EXPECT_FALSE(Option(0)->isChecked());
  }
}

TEST_F(DecisionScaleStoredTest, AFileThatNeverStoredTheScaleDecidesBlockByBlock) {
  kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(2);
  SaveCloseAndReopen(path);
  // Shows that the scale was stored and loaded as 2, so the DELETE below has a row to remove and
  // the later 1 can't be a leftover.
  ASSERT_EQ(Scale(), 2);
  CloseProject();
  {
    // As a file of an older release holds it.
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, false);
    db->Execute("DELETE FROM [Miscellaneous] WHERE [TableIndexer] = 10");
    db->Close();
  }
  OpenProject(path);
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Option(0)->isChecked());
}

} // namespace
