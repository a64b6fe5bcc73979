/*
 * Drives the main window's report menu through its commands and name items, and compares the
 * resulting captions, ticks, prompts and logged calls with what is expected. The fixture fills the
 * session's report list, puts recording fakes in place of the report viewer and the step forms,
 * and queries the menu afterwards. The window is one shared instance, so its ticks and loaded
 * items outlive a test and have to be reset around each one. Filling the list does not touch the
 * menu: a test calls RefreshReportMenu before it reads or triggers name items. Two plain tests at
 * the end check the window's yes/no answers about modified reports and documentation notices.
 */
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/colGeospatialParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/results/ReportServicesFake.h"
#include "tests/main/ui/MainFormMenuTestSupport.h"
#include "tests/main/ui/StepServicesFake.h"
#include "tests/support/SessionTestSupport.h"

using mainformtest::Click;
using mainformtest::MenuItem;

namespace {

using Log = std::vector<std::string>;

// The Reports menu over the project's reports, with the report viewer and the report step
// of the tests.
class ReportMenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    separator = mainformtest::ReportsMenuSeparator(frame);
    results::SetReportServices(&services);
    StepServicesFake::Install(&steps);
    kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
    // The tick may be left over from an earlier test on the shared window; without this reset, the
    // checks that a command ticks the item could pass without the command doing anything.
    MenuItem(frame, "mnuShowReport", true)->setChecked(false);
  }
  // The fakes are members of the fixture, so they are detached before they are destroyed. The menu
  // is then refreshed over an empty list, which hides the names this test left in the shared
  // window, and the list itself is dropped last because the refresh comes before it.
  void TearDown() override {
    results::SetReportServices(nullptr);
    StepServicesFake::Install(nullptr);
    kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
    frame.RefreshReportMenu();
    kova::CurrentSession().Records().htmlReports.reset();
  }
  // Replaces the whole list, so a second call in one test stands for reports having been closed or
  // opened. The current report is chosen by name after all are added; an empty name leaves none
  // current. The menu still shows the former names until it is refreshed.
  void UseReports(std::initializer_list<const char *> names, const std::string &current) {
    kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
    for (const char *name : names) {
      auto report = std::make_shared<clsHTMLReport>();
      report->setReportName(name);
      report->setReportDirectory("/reports/");
      kova::CurrentSession().Records().htmlReports->Add(report);
    }
    kova::CurrentSession().Records().htmlReports->ChangeCurrentReport(current);
  }
  // The visible report name items of the menu, in menu order, with a "*" for a checked one.
  QStringList ShownNames() const {
    QStringList shown;
    // A separator that sits in no widget gives an empty list, so the result is empty instead of an
    // access to a missing first element.
    const QList<QAction *> items =
        separator->associatedObjects().isEmpty()
            ? QList<QAction *>()
            : qobject_cast<QWidget *>(separator->associatedObjects()[0])->actions();
    // Actions come in menu order, and name items count from the separator on. They are recognised
    // by the object name they share, so the hidden template is left out by its visibility and not
    // by its name.
    bool below = false;
    for (QAction *item : items) {
      if (item == separator)
        below = true;
      else if (below && item->objectName() == "mnuReportName_0" && item->isVisible())
        shown << item->text() + (item->isChecked() ? "*" : "");
    }
    return shown;
  }
  QString SaveCaption() { return MenuItem(frame, "mnuSaveReport")->text(); }

  // A reference to the shared window, not a window per test.
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  QAction *separator = nullptr;
  ReportServicesFake services;
  StepServicesFake steps;
  forms::ScriptedResponder responder;
  // Declared after the responder it refers to, so it is built later and destroyed earlier.
  forms::ScopedResponder scope{responder};
};

// Another session installed beneath the window, with no reports: the menu lists the reports
// of the window's own session.
TEST_F(ReportMenuTest, NamesAreThoseOfTheSessionTheWindowHoldsWhateverSessionIsInstalled) {
  // Filled before the other session is installed; afterwards CurrentSession() would no longer be
  // the session whose reports the window is expected to list.
  UseReports({"Site.htm", "Wells.htm"}, "Site.htm");
  kova::Session other;
  other.Records().htmlReports = std::make_shared<colHTMLReports>();
  sessiontest::InstalledSession installed(other);
  frame.RefreshReportMenu();
  EXPECT_TRUE(separator->isVisible());
  EXPECT_EQ(ShownNames(), (QStringList{"Site.htm*", "Wells.htm"}));
  // Identifiers count from 1 in list order, so 2 is Wells.htm; the tick on Site.htm has to go.
  frame.SetTheCheckPropertyOnReportNames(2);
  EXPECT_EQ(ShownNames(), (QStringList{"Site.htm", "Wells.htm*"}));
}

TEST_F(ReportMenuTest, NamesFollowTheReportsGrowingAndShrinkingWithOnlyTheCurrentChecked) {
  UseReports({"Site.htm", "Wells.htm", "Soil.htm"}, "Wells.htm");
  frame.RefreshReportMenu();
  EXPECT_TRUE(separator->isVisible());
  EXPECT_EQ(ShownNames(), QStringList({"Site.htm", "Wells.htm*", "Soil.htm"}));
  const int loaded = frame.ReportNameItemCount();
  // Three names plus the template at index 0 make 4. More are allowed because earlier tests on the
  // shared window may have loaded further items.
  EXPECT_GE(loaded, 4);
  EXPECT_FALSE(frame.ReportNameItem(0)->isVisible()) << "the template stays hidden";

  UseReports({"Soil.htm"}, "Soil.htm");
  frame.RefreshReportMenu();
  EXPECT_EQ(ShownNames(), QStringList({"Soil.htm*"}));
  // Shrinking from three reports to one hides items 2 and 3 and reuses item 1 for Soil.htm, so an
  // item's index says nothing lasting about which report it names.
  EXPECT_EQ(frame.ReportNameItemCount(), loaded) << "items of closed reports stay loaded";
  EXPECT_FALSE(frame.ReportNameItem(2)->isVisible());
  EXPECT_FALSE(frame.ReportNameItem(3)->isVisible());

  UseReports({}, "");
  frame.RefreshReportMenu();
  EXPECT_FALSE(separator->isVisible());
  EXPECT_TRUE(ShownNames().isEmpty());
}

TEST_F(ReportMenuTest, ClickOnTheCurrentReportsNameLeavesNoReportCurrent) {
  UseReports({"Site.htm", "Wells.htm", "Soil.htm"}, "Wells.htm");
  frame.RefreshReportMenu();
  // Disabled first, so that finding it enabled below is the click's doing.
  MenuItem(frame, "mnuShowReport")->setEnabled(false);
  // Item 2 is Wells.htm, the current report: choosing it again clears the choice, and the viewer
  // is still called, with (NONE).
  frame.ReportNameItem(2)->trigger();
  EXPECT_TRUE(MenuItem(frame, "mnuShowReport")->isEnabled());
  EXPECT_TRUE(ShownNames() == QStringList({"Site.htm", "Wells.htm", "Soil.htm"}));
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentHTMLReport(), nullptr);
  EXPECT_EQ(SaveCaption(), "Save (None)");
  EXPECT_TRUE(MenuItem(frame, "mnuShowReport")->isChecked());
  EXPECT_EQ(services.log, Log{"show (NONE)"});
  EXPECT_EQ(steps.reportListFills, 1);
}

TEST_F(ReportMenuTest, ClickOnAnotherNameMakesItsReportCurrentAfterTheViewerLetsGo) {
  UseReports({"Site.htm", "Wells.htm", "Soil.htm"}, "Wells.htm");
  frame.RefreshReportMenu();
  // With a visible viewer the switch has three steps in a fixed order: the viewer releases the old
  // report, the new one is shown, the viewer is refreshed. The test before, with the viewer
  // hidden, logs the show alone.
  services.viewerVisible = true;
  frame.ReportNameItem(3)->trigger();
  EXPECT_EQ(ShownNames(), QStringList({"Site.htm", "Wells.htm", "Soil.htm*"}));
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Soil.htm");
  EXPECT_EQ(SaveCaption(), "Save Soil.htm");
  EXPECT_TRUE(MenuItem(frame, "mnuShowReport")->isChecked());
  EXPECT_EQ(services.log, (Log{"release report", "show Soil.htm", "refresh viewer"}));
  EXPECT_EQ(steps.reportListFills, 1);
}

TEST_F(ReportMenuTest, ClickOnAnotherNameKeepsTheShownReportWhenItsEditsCannotBeWritten) {
  UseReports({"Site.htm", "Wells.htm", "Soil.htm"}, "Wells.htm");
  frame.RefreshReportMenu();
  // Set by hand, because neither filling the list nor the refresh is relied on for this caption;
  // the check below then proves that the failed switch left it alone.
  MenuItem(frame, "mnuSaveReport")->setText("Save Wells.htm");
  services.viewerVisible = true;
  services.releaseFailure = "Disk full.";
  // Triggering a checkable action changes its tick by itself, so the refused switch also has to
  // leave the tick on Wells.htm. The log ends at the release: nothing is shown and the report step
  // is not refilled.
  frame.ReportNameItem(3)->trigger();
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"The report viewer's text could not be kept. Disk full. Wells.htm stays the current "
                        "report."});
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Wells.htm");
  EXPECT_EQ(ShownNames(), QStringList({"Site.htm", "Wells.htm*", "Soil.htm"}));
  EXPECT_EQ(SaveCaption(), "Save Wells.htm");
  EXPECT_EQ(services.log, Log{"release report"});
  EXPECT_EQ(steps.reportListFills, 0);
}

TEST_F(ReportMenuTest, SaveReportSaysWhetherTheReportWasSaved) {
  // With no current report the save service is not called, so the log is empty. With a failure the
  // attempt is still logged, and the message carries the service's reason. The viewer item ends up
  // ticked in all three cases.
  struct Case {
    std::string current, failure;
    QString message;
    Log log;
  } cases[] = {
      {"", "", "No current report selected.", {}},
      {"Wells.htm", "", "Wells.htm saved.", {"save Wells.htm"}},
      {"Wells.htm", "Disk full.", "The report Wells.htm was not saved. Disk full.", {"save Wells.htm"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.message.toStdString());
    UseReports({"Site.htm", "Wells.htm"}, c.current);
    // Window, log and prompts carry over from one case to the next, so each case starts by
    // clearing them.
    MenuItem(frame, "mnuShowReport")->setChecked(false);
    services.log.clear();
    services.saveFailure = c.failure;
    responder.clear();
    frame.RunCommand("mnuSaveReport");
    EXPECT_EQ(responder.promptTexts(), QStringList{c.message});
    EXPECT_EQ(services.log, c.log);
    EXPECT_TRUE(MenuItem(frame, "mnuShowReport")->isChecked());
  }
}

TEST_F(ReportMenuTest, SaveAllReportsSaysSavedOnlyWhenEveryReportWasSaved) {
  // In the failing case the service is called but the command adds no prompt of its own: the
  // expected message list is empty, and "Reports saved." must not appear. No report is current in
  // these cases, which saving all does not need.
  struct Case {
    bool reports;
    std::string failure;
    QStringList messages;
    Log log;
  } cases[] = {
      {false, "", {"No reports to save."}, {}},
      {true, "", {"Reports saved."}, {"save all"}},
      {true, "Disk full.", {}, {"save all"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.messages.join("").toStdString());
    if (c.reports)
      UseReports({"Site.htm", "Wells.htm"}, "");
    else
      UseReports({}, "");
    services.log.clear();
    services.saveFailure = c.failure;
    responder.clear();
    frame.RunCommand("mnuSaveAllReports");
    EXPECT_EQ(responder.promptTexts(), c.messages);
    EXPECT_EQ(services.log, c.log);
  }
}

TEST_F(ReportMenuTest, ShowReportViewerPressedTwiceShowsTheCurrentReportThenHidesIt) {
  UseReports({"Site.htm"}, "Site.htm");
  Click(frame, "mnuShowReport");
  EXPECT_TRUE(services.viewerVisible);
  Click(frame, "mnuShowReport");
  EXPECT_FALSE(services.viewerVisible);
  EXPECT_FALSE(MenuItem(frame, "mnuShowReport")->isChecked());
  EXPECT_EQ(services.log, (Log{"show Site.htm", "hide viewer"}));
}

TEST_F(ReportMenuTest, BringToFrontRaisesAVisibleViewerOrShowsTheCurrentReport) {
  UseReports({"Site.htm"}, "Site.htm");
  // The viewer starts hidden, so the first run shows the current report; the second finds it
  // visible and raises it without showing the report again.
  frame.RunCommand("mnuBringReportViewerToFront");
  EXPECT_TRUE(MenuItem(frame, "mnuShowReport")->isChecked());
  frame.RunCommand("mnuBringReportViewerToFront");
  EXPECT_EQ(services.log, (Log{"show Site.htm", "bring viewer to front"}));
}

TEST_F(ReportMenuTest, PrintAndReportManagerUseTheViewerAndRefillTheReportStep) {
  UseReports({"Site.htm"}, "Site.htm");
  frame.RunCommand("mnuPrintReport");
  EXPECT_TRUE(MenuItem(frame, "mnuShowReport")->isChecked());
  frame.RunCommand("mnuChangeReport");
  EXPECT_EQ(services.log, (Log{"show viewer", "print", "report manager"}));
  // One refill in total for the two commands together.
  EXPECT_EQ(steps.reportListFills, 1);
}

TEST_F(ReportMenuTest, CheckByIdentifierEnablesTheNamesAndChecksOnlyThatOne) {
  UseReports({"Site.htm", "Wells.htm", "Soil.htm"}, "Site.htm");
  frame.RefreshReportMenu();
  // Going from 3 to 1 shows that the former tick is removed; 0 matches none of the items 1 to 3,
  // so it clears them all.
  for (long id : {3L, 1L, 0L}) {
    SCOPED_TRACE(id);
    frame.SetTheCheckPropertyOnReportNames(id);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_TRUE(frame.ReportNameItem(i)->isEnabled());
      EXPECT_EQ(frame.ReportNameItem(i)->isChecked(), i == id);
    }
  }
}

TEST(ReportMenu, CurrentReportIsUpdatedWhenItIsAmongTheModifiedOnes) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // Entries count from 1 and slot 0 is not searched: with count 3 the modified reports are 4, 2
  // and 7. So 7 is found with count 3 but not with count 2, and 0 is not found although slot 0
  // holds it. Count 9 is more than the list holds, but 4 is already met at entry 1.
  const std::vector<long> modified = {0, 4, 2, 7};
  struct Case {
    long current, count;
    bool updated;
  } cases[] = {{2, 3, true}, {7, 3, true}, {7, 2, false}, {5, 3, false}, {0, 3, false}, {4, 9, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " among " << c.count);
    EXPECT_EQ(frame.CurrentReportWasUpdatedByExternalDll(c.current, c.count, modified), c.updated);
  }
}

// The notices for the step forms: a setting change matters for the estimate pictures and
// for the new sample map of every design but the adaptive fill (5); the lognormal
// assumption only under ordinary kriging (3), the variography under ordinary or indicator
// kriging (4).
TEST(ReportMenu, DocumentationNoticesFollowThePictureTheDesignAndTheInterpolation) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  // Kept and put back at the end, because the session is shared with the tests that follow.
  const auto keptParameters = kova::CurrentSession().Records().geospatialParameters;
  kova::CurrentSession().Records().geospatialParameters = std::make_shared<colGeospatialParameters>();
  auto parameters = std::make_shared<clsGeospatialParameters>();
  // The key is the contaminant's number as text, matching the current contaminant set below. The
  // test keeps its own pointer to the settings, through which each case changes the method.
  kova::CurrentSession().Records().geospatialParameters->Add("2", parameters);
  kova::CurrentSession().SetCurrentContaminant(2);
  // Content 13 shows the effect of the design: under method 3, design 1 gives yes to all three
  // questions and design 5 gives no to all. Content 10 answers no for the lognormal assumption
  // even under method 3, while contents 1, 7 and 11 answer no throughout.
  struct Case {
    long content, design, scheme;
    bool logNormal, variography, interpolation;
  } cases[] = {
      {9, 1, 3, true, true, true},    {9, 1, 4, false, true, true},    {9, 1, 1, false, false, true},
      {10, 1, 3, false, true, true},  {6, 1, 3, true, true, true},     {17, 1, 4, false, true, true},
      {13, 1, 3, true, true, true},   {13, 5, 3, false, false, false}, {13, 5, 4, false, false, false},
      {1, 1, 3, false, false, false}, {7, 1, 3, false, false, false},  {11, 1, 3, false, false, false},
      {12, 1, 3, true, true, true},   {14, 1, 4, false, true, true},   {8, 1, 3, true, true, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "content " << c.content << " design " << c.design << " method "
                                    << c.scheme);
    kova::CurrentSession().Settings().sampleDesignID = c.design;
    parameters->setChosenInterpolationScheme(c.scheme);
    EXPECT_EQ(frame.AChangeInAssumeLogNormalWouldAffectAutoDocumentation(c.content), c.logNormal);
    EXPECT_EQ(frame.ExperimentalVariographyOrCorrelationModelChangesWouldAffectAutoDocumentation(c.content),
              c.variography);
    EXPECT_EQ(frame.InterpolationChangeWouldAffectAutoDocumetation(c.content), c.interpolation);
  }
  kova::CurrentSession().SetCurrentContaminant(3); // no settings of its own: no interpolation method
  EXPECT_FALSE(frame.AChangeInAssumeLogNormalWouldAffectAutoDocumentation(9));
  // The interpolation notice depends on content and design, not on a method, so it still applies
  // where the lognormal one cannot.
  EXPECT_TRUE(frame.InterpolationChangeWouldAffectAutoDocumetation(9));
  kova::CurrentSession().Records().geospatialParameters = keptParameters;
  kova::CurrentSession().SetCurrentContaminant(0);
  kova::CurrentSession().Settings().sampleDesignID = 0;
}

} // namespace
