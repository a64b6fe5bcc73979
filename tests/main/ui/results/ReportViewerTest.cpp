/*
 * Drives the report viewer by its buttons and by the calls that surround an outside change, and
 * compares the places where a report's text lives: the report file, its working copy, the text
 * pane and the page. The fixture makes a report in a scratch folder and catches the viewer's
 * messages in a fake. The basic cycle is to show the report, type into the text pane, hand the
 * edits to the working copy, let something append to it and load it again. The later tests reach
 * the viewer or the report through the program's report services, on the main window or a fake
 * host. Those that change the session or the global viewer clear or restore it at their end.
 */
#include "main/ui/results/frmEditHTMLReport.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/results/ReportServices.h"
#include "main/results/ReportWorkingCopies.h"
#include "main/ui/WindowState.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/results/ProgramReportServices.h"
#include "main/ui/results/frmAutoDocumentationList.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/core/FixedGrid.h"
#include "tests/main/ui/commands/MainWindowHostTestSupport.h"
#include "tests/main/ui/results/ReportsUiTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

using namespace reportsuitest;

namespace {

// The two escaped bytes are the micro sign in UTF-8, which shows any reading or writing in another
// encoding. Lines end in CR LF here, while the text pane holds a bare LF, and the body is left
// open so that appended text follows directly.
const std::string kPage = "<html><head><meta charset=\"utf-8\"><title>t</title></head><body>\r\n"
                          "<p>Lead 40 \xC2\xB5g/kg</p>\r\n";

class ReportViewer : public ::testing::Test {
protected:
  void SetUp() override {
    folder = ScratchFolder();
    report = MakeReport(folder, "Site", kPage);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  void Press(const QString &key) { viewer.ToolButton(key)->trigger(); }
  // Editing through a cursor marks the document as modified, as typing does; setPlainText would
  // clear that mark.
  void Type(const QString &text) {
    QTextCursor cursor(viewer.HTMLSourceCodeBox().document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
  }

  std::filesystem::path folder;
  std::shared_ptr<clsHTMLReport> report;
  frmEditHTMLReport viewer;
  kova::test::FakeAnalystPrompts prompts;
};

TEST_F(ReportViewer, WithoutAReportEveryButtonButCloseSaysSo) {
  viewer.ShowForm(nullptr);
  EXPECT_EQ(viewer.windowTitle(), "(NONE)");
  // The messages are compared as a list, so the order of the keys here is the order of the texts
  // below.
  for (const char *key : {"ViewHTML", "SaveHTML", "Print", "Update"})
    Press(key);
  EXPECT_EQ(prompts.told, (std::vector<std::string>{"No report available.", "No report to save.",
                                                    "No report to print.", "No report available."}));
  // With no report both calls must return quietly: the count of messages is still 4 at the end.
  viewer.PrepareCurrentlyLoadedReportForOutsideControl();
  viewer.UpdateTheReportAfterAnExternalSourceHasModified();
  Press("CloseViewer");
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_EQ(prompts.told.size(), 4u);
}

TEST_F(ReportViewer, ShowsTheWorkingCopyAsPageAndAsTextInUtf8) {
  viewer.ShowForm(report);
  EXPECT_EQ(viewer.windowTitle(), "Site.html");
  // isVisibleTo asks whether the pane would show within the viewer, whatever the state of the
  // window around it.
  EXPECT_TRUE(viewer.ReportViewer().isVisibleTo(&viewer));
  EXPECT_FALSE(viewer.HTMLSourceCodeBox().isVisibleTo(&viewer));
  EXPECT_TRUE(viewer.ReportViewer().toPlainText().contains(QString::fromUtf8("Lead 40 \xC2\xB5g/kg")));
  // The tags appear in the text pane only as text; the page above is searched for the words
  // without them.
  EXPECT_TRUE(
      viewer.HTMLSourceCodeBox().toPlainText().contains(QString::fromUtf8("<p>Lead 40 \xC2\xB5g/kg</p>")));
  Press("ViewHTML");
  EXPECT_TRUE(viewer.HTMLSourceCodeBox().isVisibleTo(&viewer));
  EXPECT_FALSE(viewer.ReportViewer().isVisibleTo(&viewer));
}

TEST_F(ReportViewer, UnchangedTextLeavesTheWorkingCopyByteForByte) {
  viewer.ShowForm(report);
  // Handing over the untouched text must not change line ends or encoding on the way through the
  // pane.
  viewer.PrepareCurrentlyLoadedReportForOutsideControl();
  EXPECT_EQ(Read(report->WorkingReportName()), kPage);
}

TEST_F(ReportViewer, EditsReachTheWorkingCopyBeforeAnOutsideAppendAndBothPanesShowBoth) {
  viewer.ShowForm(report);
  Type("<p>edited</p>\n");
  // Has to come before the append: the pane knows nothing of the appended line, so writing the
  // pane afterwards would lose it.
  viewer.PrepareCurrentlyLoadedReportForOutsideControl();
  // The LF typed in the pane arrives in the file as CR LF.
  EXPECT_EQ(Read(report->WorkingReportName()), kPage + "<p>edited</p>\r\n");
  // Binary mode writes the CR LF as it stands, and app mode puts it behind the edits just written.
  std::ofstream(report->WorkingReportName(), std::ios::binary | std::ios::app) << "<p>appended</p>\r\n";
  viewer.UpdateTheReportAfterAnExternalSourceHasModified();
  // Read back, the line ends are LF again, and the edit stands before the append.
  EXPECT_TRUE(viewer.HTMLSourceCodeBox().toPlainText().endsWith("<p>edited</p>\n<p>appended</p>\n"));
  EXPECT_TRUE(viewer.ReportViewer().toPlainText().contains("edited"));
  EXPECT_TRUE(viewer.ReportViewer().toPlainText().contains("appended"));
}

TEST_F(ReportViewer, SaveWritesTheTextPaneIntoTheReportFileAndSaysSo) {
  viewer.ShowForm(report);
  Press("ViewHTML");
  Type("<p>only in the pane</p>\n");
  Press("SaveHTML");
  EXPECT_EQ(prompts.told, std::vector<std::string>{"Site.html saved."});
  // The text goes from the pane to the report file in one step, without Update being pressed
  // first.
  EXPECT_EQ(Read(report->FullReportName()), kPage + "<p>only in the pane</p>\r\n");
}

TEST_F(ReportViewer, AFailedSaveIsToldAndNotAnnouncedAsSaved) {
  viewer.ShowForm(report);
  // With its folder gone, the report file cannot be written.
  std::filesystem::remove_all(folder / "Site");
  Press("SaveHTML");
  // Exactly one message: the failure is not followed by the one that says "saved".
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0].rfind("The report Site.html was not saved.", 0), 0u) << prompts.told[0];
}

TEST_F(ReportViewer, ApplyWritesTheTextAndShowsThePageAgain) {
  viewer.ShowForm(report);
  Press("ViewHTML");
  Type("<p>applied</p>\n");
  Press("Update");
  EXPECT_TRUE(viewer.ReportViewer().isVisibleTo(&viewer));
  EXPECT_TRUE(viewer.ReportViewer().toPlainText().contains("applied"));
  // Update stops at the working copy; the report file keeps its old content until a save.
  EXPECT_EQ(Read(report->WorkingReportName()), kPage + "<p>applied</p>\r\n");
  EXPECT_EQ(Read(report->FullReportName()), kPage);
}

TEST_F(ReportViewer, CloseBoxHidesTheWindowAndKeepsItsReport) {
  // Starts as true, so the check below holds only if the callback was last called with false.
  bool shown = true;
  viewer.onShownChanged = [&](bool value) { shown = value; };
  viewer.ShowForm(report);
  EXPECT_TRUE(viewer.isVisible());
  // close() returns false when the window turns the closing down: it is hidden instead and can be
  // shown again with the same report.
  EXPECT_FALSE(viewer.close());
  EXPECT_FALSE(viewer.isVisible());
  EXPECT_FALSE(shown);
  EXPECT_EQ(viewer.Report(), report);
}

// The viewer's first frame never hangs past the main window's area, however narrow the area.
TEST_F(ReportViewer, TheFirstFrameFitsInsideTheWindowArea) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  reports::ProgramReportServices services(frame);
  // The services show the global viewer and not the fixture's own, so one is made here and taken
  // down at the end.
  modGlobalVariables::gfrmEditHTMLReport = std::make_shared<frmEditHTMLReport>();
  frame.resize(900, 600);
  frame.show();
  // Lets the main window lay itself out, so that its area has its real size before the viewer is
  // placed in it.
  QCoreApplication::processEvents();
  services.ShowForm(report);
  QWidget *area = frame.MdiArea().viewport();
  QMdiSubWindow *shown = frame.MdiFrameOf(modGlobalVariables::gfrmEditHTMLReport.get());
  ASSERT_NE(shown, nullptr);
  // The frame's geometry is counted from the area's top left corner, so the area starts at (0, 0).
  // The whole frame must lie within it, not just a part.
  EXPECT_TRUE(QRect(QPoint(0, 0), area->size()).contains(shown->geometry()))
      << shown->geometry().x() << "," << shown->geometry().y() << " " << shown->width() << "x"
      << shown->height() << " in " << area->width() << "x" << area->height();
  modGlobalVariables::gfrmEditHTMLReport->UnloadThisForm();
  modGlobalVariables::gfrmEditHTMLReport.reset();
}

// The viewer opens beside the Steps panel, not over it, where the area has room for it.
TEST_F(ReportViewer, TheFirstFrameStandsBesideTheStepsPanel) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  reports::ProgramReportServices services(frame);
  modGlobalVariables::gfrmEditHTMLReport = std::make_shared<frmEditHTMLReport>();
  // Wide enough that a viewer fits to the right of the panel, which takes up the first 190 pixels.
  frame.resize(1600, 1000);
  frame.show();
  QMdiSubWindow *steps = frame.ShowAsMdiChild(&frame.ControlPanel());
  steps->setGeometry(0, 0, 190, 800);
  steps->show();
  QCoreApplication::processEvents();
  services.ShowForm(report);
  QMdiSubWindow *shown = frame.MdiFrameOf(modGlobalVariables::gfrmEditHTMLReport.get());
  ASSERT_NE(shown, nullptr);
  EXPECT_FALSE(shown->geometry().intersects(steps->geometry()))
      << shown->geometry().x() << "," << shown->geometry().y() << " " << shown->width() << "x"
      << shown->height();
  // Moving aside must not push the viewer over the area's edge.
  EXPECT_TRUE(QRect(QPoint(0, 0), frame.MdiArea().viewport()->size()).contains(shown->geometry()));
  modGlobalVariables::gfrmEditHTMLReport->UnloadThisForm();
  modGlobalVariables::gfrmEditHTMLReport.reset();
}

// After the report manager the report commands follow the reports it holds and their Save
// item names the report chosen.
TEST_F(ReportViewer, TheReportManagerLeavesTheReportCommandsUpToDate) {
  commandstest::FakeMainWindowHost host;
  QAction &save = host.AddMenuItem("mnuSaveReport");
  reports::ProgramReportServices services(host);
  // Keeps the session's reports alive while a list of its own stands in for them, and puts them
  // back at the end.
  const auto saved = kova::CurrentSession().Records().htmlReports;
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  kova::CurrentSession().Records().htmlReports->Add(report);
  // ShowReportManager returns only when its window is closed. The timer is therefore queued
  // beforehand; it fires while the window is open, picks the report and presses OK.
  QTimer::singleShot(0, &host.frame, [] {
    auto *window = qobject_cast<frmAutoDocumentationList *>(QApplication::activeModalWidget());
    ASSERT_NE(window, nullptr);
    window->cmbxReportWizard->SetText("Site.html");
    window->cmbOK_Click();
  });
  services.ShowReportManager();
  // The commands are brought up to date once, after the choice, and the Save item carries the name
  // of the report that has become current.
  EXPECT_EQ(host.commandStateRuns, 1);
  EXPECT_EQ(save.text(), "Save Site.html");
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Site.html");
  kova::CurrentSession().Records().htmlReports = saved;
}

// An information window's grid goes into the working copy of the report as a table with
// its captions and the values as the grid shows them.
TEST_F(ReportViewer, TheProgramAddsAnInformationGridToTheReport) {
  commandstest::FakeMainWindowHost host;
  reports::ProgramReportServices services(host);
  ASSERT_TRUE(services.CanWriteInformationGrid());
  // The label with angle brackets must reach the page escaped, as SB&lt;2&gt;, or a browser would
  // read it as a tag. The numbers must come out as 14.31 and 7.5, without added digits.
  const kova::test::FixedGrid grid({"Label", "Value"}, {{QVariant(QString("SB-1")), QVariant(14.31)},
                                                        {QVariant(QString("SB<2>")), QVariant(7.5)}});
  ASSERT_TRUE(services.WriteInformationGridToReport(*report, grid));
  const std::string page = Read(report->WorkingReportName());
  EXPECT_NE(page.find("<b>Information</b>"), std::string::npos) << page;
  for (const char *cell : {">Label<", ">Value<", ">SB-1<", ">14.31<", ">SB&lt;2&gt;<", ">7.5<"})
    EXPECT_NE(page.find(cell), std::string::npos) << cell << " in " << page;
  // The page has to begin with the complete old text, so the table was added behind it and nothing
  // was rewritten.
  EXPECT_EQ(page.rfind(kPage, 0), 0u) << "the report's own text stays in front";
}

// Closing the project: text typed in the viewer and never applied is part of the changes the
// analyst is asked about, also when it keeps the report's length.
TEST_F(ReportViewer, CloseQuestionSeesUnappliedEditsOfEqualLength) {
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  reports::ProgramReportServices services(frame);
  // The services are a local object, so the pointer to them is taken back at the end, before they
  // are gone.
  results::SetReportServices(&services);
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
  kova::CurrentSession().Records().htmlReports->Add(report);
  modGlobalVariables::gfrmEditHTMLReport = std::make_shared<frmEditHTMLReport>();
  services.ShowForm(report);
  QPlainTextEdit &pane = modGlobalVariables::gfrmEditHTMLReport->HTMLSourceCodeBox();
  QString text = pane.toPlainText();
  // Both words have four letters, so the text keeps its length and only a comparison of the
  // content finds the change.
  text.replace("Lead", "Zinc");
  pane.setPlainText(text);
  // setPlainText has just cleared the modified mark; setting it again makes the new text count as
  // typed.
  pane.document()->setModified(true);
  prompts.answers.push_back(kova::QuestionAnswer::Yes);
  results::CurrentReportWorkingCopies().AskToSaveReportChanges(kova::CurrentSession());
  EXPECT_EQ(prompts.asked.size(), 1u);
  // After Yes the typed text is in the report file, and the working copy has been removed.
  EXPECT_NE(Read(report->FullReportName()).find("Zinc 40"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(report->WorkingReportName()));
  modGlobalVariables::gfrmEditHTMLReport->UnloadThisForm();
  modGlobalVariables::gfrmEditHTMLReport.reset();
  kova::CurrentSession().Records().htmlReports.reset();
  results::SetReportServices(nullptr);
}

} // namespace
