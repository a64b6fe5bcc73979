/*
 * Drives the data-entry step form and the date-range dialog as an analyst would and checks what
 * they store in the session and how often they ask for a data query. A choice in the recent-dates
 * list, an option button or a check box goes through the form's own handlers into the session's
 * query parameters, duplicates data or contaminant flags. The fixture puts fresh records in the
 * session before each test and swaps the form's query callback for a counter. Prompts go to a
 * scripted responder, so nothing waits for a person.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/data/SampleText.h"
#include "main/ui/StepForms.h"
#include "main/ui/frmDateIntervalChange.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/DateTime.h"
#include "tests/main/ui/StepPanelStateReset.h"

namespace {

// A date as an analyst may type it, month/day/year.
std::string Short(int y, int m, int d) {
  return vbrt::ShortDateText(vbrt::DateSerial(y, m, d));
}
// A date as the program writes dates: the data's range, the lists' lines, the query.
std::string Written(int y, int m, int d) {
  return modDatabaseOperations::DateTextOfDayNumber(vbrt::DateSerial(y, m, d));
}

// The form is a member and so is built before SetUp replaces the session's records. The tests pass
// because the form's handlers reach the records through the session when they run; a pointer kept
// from construction would write to the old objects.
class DataQueryStepTest : public ::testing::Test {
protected:
  void SetUp() override {
    kova::CurrentSession().Records().queryParameters = std::make_shared<clsQueryParameters>();
    kova::CurrentSession().Records().duplicatesData = std::make_shared<clsDuplicatesData>();
    kova::CurrentSession().SetCurrentContaminant(1);
    kova::CurrentSession().SetProjectFileName("site.kvd");
    // Replaces the real data query, so a test can tell "asked for once" from "asked for twice"
    // without loading data.
    form.NewDataQuery = [this] { ++queries; };
    list = form.ctlAs<forms::FormsComboBox>("cmbRecentDates");
    first = Written(2001, 3, 4);
    last = Written(2005, 11, 30);
    recent = {"", first + " to " + last + " (All)", Written(2002, 1, 1) + " to " + Written(2002, 12, 31),
              Written(2003, 1, 1) + " to " + Written(2003, 6, 30)};
  }
  // Declared before the form, so the responder is in place while the form is built and is still
  // there when the form is destroyed.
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
  // Stands in for choosing Interval. With this flag set, a change of line both stores the dates
  // and asks for a query.
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
  list->SetListIndex(2);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), Written(2003, 1, 1));
  EXPECT_EQ(queries, 1);
  list->SetListIndex(2); // same dates again: no new query
  EXPECT_EQ(queries, 1);
}

// The list shows the line of the current query without its Click: the analyst's line when the
// query is theirs, else the "(All)" line, whichever holds the query's dates (the days in any
// written form); a query that no line holds takes the "(All)" line's dates. Whether the query is
// the analyst's becomes that of the line shown; no data query runs.
TEST_F(DataQueryStepTest, TheListShowsTheLineOfTheCurrentQuery) {
  const std::string whole = first + " to " + last;
  recent.push_back(whole); // an entry of the analyst's over the whole range
  const struct {
    const char *what;
    std::string start, end;
    bool theAnalysts;
    int line;
    std::string shownStart;
    bool shownAsTheAnalysts;
  } cases[] = {
      {"the analyst's narrowed range", Written(2003, 1, 1), Written(2003, 6, 30), false, 2,
       Written(2003, 1, 1), true},
      {"the same days written otherwise", "1/1/2003", "6/30/2003", true, 2, "1/1/2003", true},
      {"the whole range, \"(All)\" chosen", first, last, false, 0, first, false},
      {"the whole range, the analyst's entry chosen", first, last, true, 3, first, true},
      {"a range no line holds", Written(2004, 1, 1), Written(2004, 2, 1), true, 0, first, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    auto &query = *kova::CurrentSession().Records().queryParameters;
    query.setQueryByDate(true);
    query.setStartingDate(c.start);
    query.setEndingDate(c.end);
    query.setRangeIsTheAnalysts(c.theAnalysts);
    form.ShowTheDateQuery(recent);
    // Five passes still leave four lines, so each call rebuilds the list and does not append to
    // it.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->currentIndex(), c.line);
    EXPECT_EQ(query.StartingDate(), c.shownStart);
    EXPECT_EQ(query.RangeIsTheAnalysts(), c.shownAsTheAnalysts);
    EXPECT_EQ(queries, 0);
  }
}

// Choosing the line shown applies it, also when the list came to it without its Click: under
// Interval its dates become the query's and the data are queried once.
TEST_F(DataQueryStepTest, ChoosingTheLineShownAppliesIt) {
  form.FillRecentTimeIntervalComboBox(recent);
  auto &query = *kova::CurrentSession().Records().queryParameters;
  query.setQueryByDate(true);
  {
    const QSignalBlocker quiet(list);
    list->SetListIndex(2);
  }
  ASSERT_EQ(query.StartingDate(), first);
  form.show();
  list->showPopup();
  // Return in the popup picks the row that is already current. The index does not change, so a
  // handler that listened for index changes alone would leave the old dates in the query.
  QKeyEvent enter(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(list->view(), &enter);
  EXPECT_EQ(query.StartingDate(), Written(2003, 1, 1));
  EXPECT_EQ(query.EndingDate(), Written(2003, 6, 30));
  EXPECT_TRUE(query.RangeIsTheAnalysts());
  EXPECT_EQ(queries, 1);
}

TEST_F(DataQueryStepTest, AddingARangeSelectsAnEqualLineOrAppendsANewOne) {
  form.FillRecentTimeIntervalComboBox(recent);
  // Takes the place of the date dialog: the dates come back through the two references, and the
  // result tells whether the analyst accepted them.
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
  // The new line writes its dates as every other line does, whatever form they came in.
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries[4],
            Written(2004, 2, 2) + " to " + Written(2004, 3, 3));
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
  // The empty entry and the default range remain, so the deletions reached the stored entries as
  // well as the list.
  EXPECT_EQ(kova::CurrentSession().Settings().recentDateQueries.size(), 2u);
  // An empty list: nothing happens.
  list->Clear();
  responder.clear();
  form.Command7_Click();
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(DataQueryStepTest, ALineWithoutDatesNeverReachesTheQuery) {
  // The last entry has the "start to end" shape, but its parts are not dates. Choosing it must
  // leave the default line's dates in the query, even under Interval.
  form.FillRecentTimeIntervalComboBox({"", first + " to " + last + " (All)", "1/1/2001; DROP to x"});
  kova::CurrentSession().Records().queryParameters->setQueryByDate(true);
  list->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().Records().queryParameters->StartingDate(), first);
}

TEST_F(DataQueryStepTest, DuplicateAndNonDetectSetUpEnablesByAvailableColumnsWithoutQuerying) {
  // A separate object from the session's duplicates data: it feeds the frame, while a later click
  // writes to the session's copy.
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
  // Without a detect column the frame is disabled and option 2 is shown, although the value passed
  // in is 0.
  form.SetUpNonDetectsFrame(false, 0);
  EXPECT_FALSE(form.ctl("NonDetectFrame")->isEnabled());
  EXPECT_TRUE(form.ctlAs<forms::FormsOptionButton>("NonDetectOption", 2)->Value());
  // Setting the options from code must not look like the analyst's clicks, or filling the frame
  // would start a query.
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
  // With contaminant 0 current, choosing Interval leaves the query as it was, that is, not by
  // date.
  kova::CurrentSession().SetCurrentContaminant(0);
  form.ctlAs<forms::FormsOptionButton>("optDateRange")->SetValue(true);
  EXPECT_FALSE(kova::CurrentSession().Records().queryParameters->QueryByDate());
}

TEST_F(DataQueryStepTest, LognormalIsRefusedForAValueAtOrBelowZero) {
  // Samples count from index 1. Slot 0 is not examined: {0, 0.0, 4.0} is refused for its 0.0 at
  // index 1, while {0, 1.0, 4.0} below passes with the same slot 0.
  kova::CurrentSession().Analyte().sampleValues = {0, 0.0, 4.0};
  auto *box = form.ctlAs<forms::FormsCheckBox>("chkAssumeLogNormal");
  responder.clear();
  box->SetValue(forms::vbChecked);
  // The handler unchecks the box itself, and that second change must not bring another message,
  // hence the single prompt.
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
  // The start is later than the end here, so accepting also swaps the two dates.
  dialog.Command1_Click();
  EXPECT_TRUE(dialog.Ok());
  // Both in the one form the program writes dates in, the data's own range's.
  EXPECT_EQ(dialog.txtFrom->text().toStdString(), "2001-02-03");
  EXPECT_EQ(dialog.txtTo->text().toStdString(), "2004-05-06");
  frmDateIntervalChange iso;
  // The two boxes may use different forms; each is read on its own and rewritten year first, so
  // 6/15/2023 becomes 2023-06-15.
  iso.txtFrom->setText("2023-03-05");
  iso.txtTo->setText("6/15/2023");
  iso.Command1_Click();
  EXPECT_EQ(iso.txtFrom->text(), "2023-03-05");
  EXPECT_EQ(iso.txtTo->text(), "2023-06-15");

  frmDateIntervalChange second;
  second.txtFrom->setText("soon");
  second.txtTo->setText(QString::fromStdString(Short(2001, 2, 3)));
  second.Command1_Click();
  EXPECT_FALSE(second.Ok());
  // Refused text stays in the box for correction and Ok stays false. The responder served all
  // three dialogs, so its single message also shows that the first two raised none.
  EXPECT_EQ(second.txtFrom->text(), "soon");
  EXPECT_EQ(responder.promptTexts(), QStringList{"You must enter valid dates such as (mm/dd/yy)."});
}

} // namespace
