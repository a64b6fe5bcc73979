/*
 * Drives a frmAutoDocumentation against recorded services, scripted prompts and a fresh report
 * collection. Apart from the help check, a test fills the form from a tracker built by Offering or
 * from the session's reports, may act on the controls, and then reads the widgets, the tracker,
 * the session, the service log or the files. The services pointer, the session's collection and
 * glPictureContent outlive a single test, so the fixture sets or clears them around each one.
 */
#include "main/ui/results/frmAutoDocumentation.h"

#include <QAbstractButton>
#include <QGroupBox>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/DocumentationTracker.h"
#include "main/results/ReportServices.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/Twips.h"
#include "tests/main/results/ReportServicesFake.h"
#include "tests/main/ui/results/ReportsUiTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

using namespace modGlobalVariables;
using namespace reportsuitest;

namespace {

class ReportWizard : public ::testing::Test {
protected:
  void SetUp() override {
    // The global keeps a plain pointer to a member of this fixture, so TearDown has to take it
    // back before the member is destroyed.
    results::SetReportServices(&services);
    folder = ScratchFolder();
    kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  }
  void TearDown() override {
    results::SetReportServices(nullptr);
    kova::CurrentSession().Records().htmlReports.reset();
    // One test sets this global to 13; without the reset a later test in the same process would
    // get that test's caption for box 21.
    glPictureContent = 0;
    std::filesystem::remove_all(folder);
  }
  forms::FormsCheckBox *Box(int i) { return wizard.ctlAs<forms::FormsCheckBox>("chkbxAutoDoc", i); }
  // Builds a new tracker and marks just the listed items as available. The tests use it to decide
  // which boxes the form shows, for example {0, 6} for boxes 0 and 6.
  std::shared_ptr<clsDocumentationTracker> Offering(std::initializer_list<long> items) {
    auto tracker = std::make_shared<clsDocumentationTracker>();
    for (long i : items)
      tracker->AutoDocumentation(i)->setAvailable(true);
    return tracker;
  }
  forms::FormsComboBox &Reports() { return *wizard.ctlAs<forms::FormsComboBox>("cmbCurrentReport"); }

  frmAutoDocumentation wizard;
  ReportServicesFake services;
  kova::test::FakeAnalystPrompts prompts;
  std::filesystem::path folder;
};

TEST_F(ReportWizard, HelpOpensTheTopicOfTheWizard) {
  wizard.show();
  ExpectHelpOpensTopic(*wizard.ctlAs<QAbstractButton>("cmdHelp"), 1033);
  wizard.hide();
}

TEST_F(ReportWizard, OfferedItemsStandOneAndAHalfBoxHeightsApartWithoutGaps) {
  wizard.UpdateForm(Offering({0, 6, 7, 10, 21}), true);
  // The first box stands at 240 twips or below the frame's caption, whichever is lower; then
  // 1.5 x 195 = 292.5 twips apart, held as 292 (a half goes to the even number).
  const QWidget *frame = wizard.ctl("frameReportAdd");
  const double first = wizard.TopTw(Box(0));
  EXPECT_GE(first, 240);
  EXPECT_GE(first, forms::Twips::FromPixels(frame->fontMetrics().height()));
  // Clear of the frame's line: the box stands a few pixels below the contents area's top edge.
  EXPECT_GE(Box(0)->geometry().top(), frame->contentsRect().top() + 2);
  // Pairs of item index and position on screen. The position counts offered items, not indexes:
  // item 21 is fifth in the list, so it stands at first + 292 * 4 = first + 1168 twips, with no
  // room left for the items between.
  const std::pair<int, double> steps[] = {{0, 0}, {6, 1}, {7, 2}, {10, 3}, {21, 4}};
  for (const auto &[index, step] : steps) {
    EXPECT_TRUE(StepForm::OwnVisible(Box(index))) << index;
    EXPECT_TRUE(Box(index)->isEnabled()) << index;
    EXPECT_DOUBLE_EQ(wizard.TopTw(Box(index)), first + 292 * step) << index;
  }
  EXPECT_FALSE(StepForm::OwnVisible(Box(1)));
  EXPECT_EQ(Box(6)->text(), "Grid Dimensions");
  EXPECT_EQ(Box(21)->text(), "ASCII Results");
  EXPECT_EQ(wizard.ctlAs<QGroupBox>("frameReportAdd")->title(), "Documentation options for the current map.");
}

TEST_F(ReportWizard, NewSamplePicturesNameTheAsciiItemSampleCoordinates) {
  // Has to be set before UpdateForm, because the caption is read straight after that call and the
  // same box reads "ASCII Results" when the global is 0.
  glPictureContent = 13;
  wizard.UpdateForm(Offering({0, 21}), true);
  EXPECT_EQ(Box(21)->text(), "Sample Coordinates");
}

TEST_F(ReportWizard, WhileACanvasToolIsBusyTheBoxesAreShownButGreyed) {
  wizard.UpdateForm(Offering({0, 6}), false);
  EXPECT_TRUE(StepForm::OwnVisible(Box(6)));
  EXPECT_FALSE(Box(0)->isEnabled());
  EXPECT_FALSE(Box(6)->isEnabled());
}

TEST_F(ReportWizard, TickingABoxTicksTheTrackersItem) {
  auto tracker = Offering({0, 6});
  wizard.UpdateForm(tracker, true);
  // The tracker is read straight after the box changes, with no button pressed in between, so the
  // box itself has to pass its value on, in both directions.
  Box(6)->SetValue(forms::vbChecked);
  EXPECT_TRUE(tracker->AutoDocumentation(6)->Value());
  Box(6)->SetValue(forms::vbUnchecked);
  EXPECT_FALSE(tracker->AutoDocumentation(6)->Value());
}

TEST_F(ReportWizard, ReportListChoosesTheCurrentReportAndNoneLeavesNoReportCurrent) {
  for (const char *name : {"One", "Two"})
    kova::CurrentSession().Records().htmlReports->Add(MakeReport(folder, name, "<html>"));
  // Made current before the list is filled, so that the filled list has a report other than its
  // first entry to select.
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Two.html");
  wizard.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, true);
  ASSERT_EQ(Reports().ListCount(), 3);
  EXPECT_EQ(Reports().List(0), "None");
  EXPECT_EQ(Reports().Text(), "Two.html");
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Two.html");
  // Filling the list selects the current report, and that selection runs the same path as a user's
  // choice: the old report is released before the new one is shown.
  EXPECT_EQ(services.log, (std::vector<std::string>{"release report", "show Two.html"}));
  Reports().SetListIndex(0);
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "");
  // An item is offered so that the refusal below comes from the missing report and not from an
  // empty form.
  wizard.UpdateForm(Offering({0}), true);
  wizard.cmbAdd_Click();
  EXPECT_EQ(prompts.told, std::vector<std::string>{"First Choose a valid Report."});
}

TEST_F(ReportWizard, ProgrammaticListRefreshChangesTheCurrentReportButShowsNothing) {
  kova::CurrentSession().Records().htmlReports->Add(MakeReport(folder, "One", "<html>"));
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("One.html");
  // Global flag, so it is put back right after the call. With it set, the selection still makes
  // the report current but the "show" entry of the test above is absent from the log.
  gbSuppressClickEvent = true;
  wizard.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, true);
  gbSuppressClickEvent = false;
  EXPECT_EQ(services.log, std::vector<std::string>{"release report"});
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "One.html");
}

// The update goes into the working copy alone, and the analyst is told that the report's own
// file needs the Reports menu's "Save Site.html".
TEST_F(ReportWizard, UpdateWritesTheSeparatorSaysWhereAndShowsTheReport) {
  // MakeReport writes the same bytes to the report's file and to its working copy, so any
  // difference at the end comes from the click.
  const auto report = MakeReport(folder, "Site", "<html>\r\n");
  kova::CurrentSession().Records().htmlReports->Add(report);
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Site.html");
  wizard.UpdateForm(Offering({0}), true);
  // Drops whatever was logged while the form was prepared; the comparison below then covers the
  // click alone.
  services.log.clear();
  wizard.cmbAdd_Click();
  EXPECT_EQ(prompts.told, std::vector<std::string>{
                              "The report is updated in its working copy. Choose Reports > Save Site.html "
                              "to write it to " +
                              (folder / "Site" / "Site.html").string() + "."});
  EXPECT_EQ(services.log,
            (std::vector<std::string>{"release report", "show Site.html", "bring viewer to front"}));
  // rfind with position 0 can match just at the start, so this is a prefix test: old text first,
  // then the separator, then the opening of the new section. The rest of the section is not
  // compared.
  EXPECT_EQ(Read(report->WorkingReportName()).rfind("<html>\r\n<br><hr><br>\r\n<br> <i> ", 0), 0u);
  EXPECT_EQ(Read(report->FullReportName()), "<html>\r\n");
}

} // namespace
