#include <QLineEdit>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/StepForms.h"
#include "main/ui/frmDateIntervalChange.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/DateTime.h"
#include "tests/main/ui/StepPanelStateReset.h"

namespace {

std::string Short(int y, int m, int d) {
  return vbrt::ShortDateText(vbrt::DateSerial(y, m, d));
}

class DataQueryStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
    kova::CurrentSession().Records().duplicatesData = std::make_shared<clsDuplicatesData>();
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().SetProjectFileName("site.kvd");
    form.NewDataQuery = [this] { ++queries; };
    list = form.ctlAs<forms::FormsComboBox>("cmbRecentDates");
    first = Short(2001, 3, 4);
    last = Short(2005, 11, 30);
    recent = {"", first + " to " + last + " (All)", Short(2002, 1, 1) + " to " + Short(2002, 12, 31),
              Short(2003, 1, 1) + " to " + Short(2003, 6, 30)};
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmStepDataEntry form;
  forms::FormsComboBox *list = nullptr;
  int queries = 0;
  std::string first, last;
  std::vector<std::string> recent;
};

TEST_F(DataQueryStepTest, TheDefaultLineStoresItsDatesWithoutTheSuffixAndRunsNoQueryUnderAll) {
  form.FillRecentTimeIntervalComboBox(recent);
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), first);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->EndingDate(), last);
  EXPECT_EQ(queries, 0); // "All" is chosen: the query is not by date
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
  list->SetListIndex(2);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), Short(2003, 1, 1));
  EXPECT_EQ(queries, 1);
  list->SetListIndex(2); // same dates again: no new query
  EXPECT_EQ(queries, 1);
}

TEST_F(DataQueryStepTest, AddingARangeSelectsAnEqualLineOrAppendsANewOne) {
  form.FillRecentTimeIntervalComboBox(recent);
  form.AskForDateRange = [](QString &start, QString &end) {
    start = QString::fromStdString(Short(2002, 1, 1));
    end = QString::fromStdString(Short(2002, 12, 31));
    return true;
  };
  form.Command6_Click();
  EXPECT_EQ(list->count(), 3);
  EXPECT_EQ(list->currentIndex(), 1);
  form.AskForDateRange = [](QString &start, QString &end) {
    start = QString::fromStdString(Short(2004, 2, 2));
    end = QString::fromStdString(Short(2004, 3, 3));
    return true;
  };
  form.Command6_Click();
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->currentIndex(), 3);
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries.size(), 5u);
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries[4],
            Short(2004, 2, 2) + " to " + Short(2004, 3, 3));
  form.AskForDateRange = [](QString &, QString &) { return false; };
  form.Command6_Click();
  EXPECT_EQ(list->count(), 4);
}

TEST_F(DataQueryStepTest, DeletingKeepsTheDefaultLineAndSelectsTheNeighbour) {
  form.FillRecentTimeIntervalComboBox(recent);
  responder.clear();
  form.Command7_Click(); // the default line is selected
  EXPECT_EQ(responder.promptTexts(), QStringList{"You cannot delete the default date range."});
  EXPECT_EQ(list->count(), 3);
  list->SetListIndex(1);
  form.Command7_Click();
  EXPECT_EQ(list->count(), 2);
  EXPECT_EQ(list->currentIndex(), 1); // the line that moved into its place
  form.Command7_Click();
  EXPECT_EQ(list->count(), 1);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries.size(), 2u);
  // An empty list: nothing happens.
  list->Clear();
  responder.clear();
  form.Command7_Click();
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(DataQueryStepTest, ALineWithoutDatesNeverReachesTheQuery) {
  form.FillRecentTimeIntervalComboBox({"", first + " to " + last + " (All)", "1/1/2001; DROP to x"});
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
  list->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), first);
}

TEST_F(DataQueryStepTest, DuplicateAndNonDetectSetUpEnablesByAvailableColumnsWithoutQuerying) {
  clsDuplicatesData d;
  d.setDetectOptionIsAvailable(false);
  d.setDateOptionIsAvailable(true);
  d.setDuplicateReductionOption(3);
  d.setValueOption(2);
  form.SetUpDuplicatesFrame(d);
  EXPECT_FALSE(form.ctl("optDuplicate", 1)->isEnabled());
  EXPECT_FALSE(form.ctl("optDuplicate", 2)->isEnabled());
  EXPECT_TRUE(form.ctl("optDuplicate", 3)->isEnabled());
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("optDuplicate", 3)->Value());
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("optValue", 2)->Value());
  form.SetUpNonDetectsFrame(false, 0);
  EXPECT_FALSE(form.ctl("NonDetectFrame")->isEnabled());
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("NonDetectOption", 2)->Value());
  EXPECT_EQ(queries, 0);
  form.NonDetectOption_Click(1); // no detect column: nothing
  EXPECT_EQ(queries, 0);
  form.ctlAs<forms::FormsOptionButton>("optValue", 1)->SetValue(true);
  EXPECT_EQ(kova::CurrentSession().Records().duplicatesData->ValueOption(), 1);
  EXPECT_EQ(queries, 1);
}

TEST_F(DataQueryStepTest, AllAndIntervalSwitchTheDateQuery) {
  form.ctlAs<forms::FormsOptionButton>("optDateRange")->SetValue(true);
  EXPECT_TRUE(kova::CurrentSession().Records().queryParameters->QueryByDate());
  EXPECT_EQ(queries, 1);
  form.ctlAs<forms::FormsOptionButton>("optAllDates")->SetValue(true);
  EXPECT_FALSE(kova::CurrentSession().Records().queryParameters->QueryByDate());
  EXPECT_EQ(queries, 2);
  kova::CurrentSession().SetCurrentContaminant(0);
  form.ctlAs<forms::FormsOptionButton>("optDateRange")->SetValue(true);
  EXPECT_FALSE(kova::CurrentSession().Records().queryParameters->QueryByDate());
}

TEST_F(DataQueryStepTest, LognormalIsRefusedForAValueAtOrBelowZero) {
  kova::CurrentSession().Analyte().sampleValues = {0, 0.0, 4.0};
  auto *box = form.ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
  responder.clear();
  box->SetValue(forms::vbChecked);
  EXPECT_EQ(box->Value(), forms::vbUnchecked);
  EXPECT_EQ(responder.promptTexts().size(), 1);
  EXPECT_FALSE(kova::CurrentSession().Contaminants().logTransformed[1]);
  kova::CurrentSession().Analyte().sampleValues = {0, 1.0, 4.0};
  box->SetValue(forms::vbChecked);
  EXPECT_TRUE(kova::CurrentSession().Contaminants().logTransformed[1]);
}

TEST(DateRangeDialogTest, OrdersTheDatesAndRefusesTextThatIsNoDate) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped{responder};
  frmDateIntervalChange dialog;
  dialog.txtFrom->setText(QString::fromStdString(Short(2004, 5, 6)));
  dialog.txtTo->setText(QString::fromStdString(Short(2001, 2, 3)));
  dialog.Command1_Click();
  EXPECT_TRUE(dialog.Ok());
  EXPECT_EQ(dialog.txtFrom->text().toStdString(), Short(2001, 2, 3));
  EXPECT_EQ(dialog.txtTo->text().toStdString(), Short(2004, 5, 6));

  frmDateIntervalChange second;
  second.txtFrom->setText("soon");
  second.txtTo->setText(QString::fromStdString(Short(2001, 2, 3)));
  second.Command1_Click();
  EXPECT_FALSE(second.Ok());
  EXPECT_EQ(second.txtFrom->text(), "soon");
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter valid dates such as (mm/dd/yy)."});
}

} // namespace
