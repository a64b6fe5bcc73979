// The report list window: the list of open reports, New, Open and Close, the choice of the
// current report with OK and the "Save Report" caption it leaves behind.
#include "main/ui/results/frmAutoDocumentationList.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/results/frmAutoDocumentationNewReport.h"
#include "platform/forms/FormsComboBox.h"
#include "tests/main/ui/results/ReportsUiTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;
using namespace reportsuitest;

namespace {

// Gives each test an empty report collection and its own scratch folder. Tests either run steps
// inside WhileShown, which goes through ShowForm and its closing, or fill the list with
// PopulateReportCombo and call the click handlers on a window that is not shown. Results are read
// from the list, the session's collection, the files and the caption.
class ReportList : public ::testing::Test {
protected:
  void SetUp() override {
    folder = ScratchFolder();
    // The collection belongs to the session and not to the fixture, so the earlier one is kept
    // here and put back in TearDown.
    saved = kova::CurrentSession().Records().htmlReports;
    kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
    // Records the last caption the window sends out. The member starts as "unchanged", so a test
    // can tell that a caption really arrived.
    window.onSaveReportCaption = [this](const QString &text) { caption = text.toStdString(); };
  }
  void TearDown() override {
    kova::CurrentSession().Records().htmlReports = saved;
    fs::remove_all(folder);
  }
  // Reads the list from top to bottom, so comparisons also check the order, with "None" as the
  // first entry.
  std::vector<std::string> Entries() const {
    std::vector<std::string> entries;
    for (int i = 0; i < window.cmbxReportWizard->ListCount(); ++i)
      entries.push_back(window.cmbxReportWizard->List(i).toStdString());
    return entries;
  }
  void Select(const std::string &name) { window.cmbxReportWizard->SetText(QString::fromStdString(name)); }
  // Shows the window, runs the steps while it is up, then closes it with the title bar.
  void WhileShown(const std::function<void()> &steps) {
    // A zero timer fires once an event loop runs, which here is the one ShowForm runs while the
    // window is up. It has to be queued before ShowForm is called, as nothing after that call runs
    // until the window has closed.
    QTimer::singleShot(0, &window, [&] {
      steps();
      // Steps that press OK have closed the window already. For the others this close ends
      // ShowForm; without it the test would hang.
      if (window.isVisible())
        window.close();
    });
    window.ShowForm();
  }
  // Puts a report on disk and into the session's collection, but does not make it current or
  // refresh the window's list. The file and the working copy both hold "<html>" followed by the
  // base name, such as "<html>Site".
  std::shared_ptr<clsHTMLReport> Held(const std::string &base) {
    auto report = MakeReport(folder, base, "<html>" + base);
    kova::CurrentSession().Records().htmlReports->Add(report);
    return report;
  }

  fs::path folder;
  std::shared_ptr<colHTMLReports> saved;
  frmAutoDocumentationList window;
  kova::test::FakeAnalystPrompts prompts;
  std::string caption = "unchanged";
};

TEST_F(ReportList, LooksAsDesigned) {
  EXPECT_EQ(window.windowTitle(), "Report Viewer");
  EXPECT_EQ(window.txtReportWizard->text(), "Select the Active Report :");
  EXPECT_EQ(window.cmbNewReport->text(), "New");
  EXPECT_EQ(window.cmbNewReport->toolTip(), "Create a new report");
  EXPECT_EQ(window.cmdOpen->toolTip(), "Open an existing report");
  EXPECT_EQ(window.cmbDeleteReport->text(), "Close");
  EXPECT_EQ(window.cmbDeleteReport->toolTip(), "Closes report");
  EXPECT_EQ(window.cmbOK->text(), "OK");
  // No caption is cut off and no control hangs past the window's edge.
  EXPECT_LE(window.txtReportWizard->fontMetrics().horizontalAdvance(window.txtReportWizard->text()),
            window.txtReportWizard->width());
  // Each button needs its text width plus 8 pixels, so the text does not touch the button's
  // border.
  for (const QPushButton *button :
       {window.cmbNewReport, window.cmdOpen, window.cmbDeleteReport, window.cmbOK}) {
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->width())
        << button->text().toStdString();
    EXPECT_LE(button->geometry().right(), window.width()) << button->text().toStdString();
  }
  EXPECT_LE(window.cmbxReportWizard->geometry().right(), window.width());
}

TEST_F(ReportList, WithoutReportsOnlyNoneAndOkLeavesNoReportCurrent) {
  WhileShown([&] {
    EXPECT_EQ(Entries(), std::vector<std::string>{"None"});
    EXPECT_FALSE(window.cmbDeleteReport->isEnabled());
    window.cmbOK_Click();
  });
  // Read after the window has closed; with no report current the caption names "(None)" in place
  // of a file.
  EXPECT_EQ(caption, "Save (None)");
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentHTMLReport(), nullptr);
}

TEST_F(ReportList, OkMakesTheSelectedReportCurrent) {
  Held("Site");
  Held("Wells");
  // Makes the second report current, so the preselected entry is neither "None" nor the first
  // report and cannot be right by chance.
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Wells.html");
  WhileShown([&] {
    EXPECT_EQ(Entries(), (std::vector<std::string>{"None", "Site.html", "Wells.html"}));
    EXPECT_EQ(window.cmbxReportWizard->Text(), "Wells.html");
    EXPECT_TRUE(window.cmbDeleteReport->isEnabled());
    Select("Site.html");
    window.cmbOK_Click();
  });
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Site.html");
  EXPECT_EQ(caption, "Save Site.html");
  // Second showing of the same window: choosing "None" and pressing OK has to clear the current
  // report that the first showing set.
  WhileShown([&] {
    Select("None");
    EXPECT_FALSE(window.cmbDeleteReport->isEnabled());
    window.cmbOK_Click();
  });
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentHTMLReport(), nullptr);
  EXPECT_EQ(caption, "Save (None)");
}

TEST_F(ReportList, TheTitleBarLeavesTheCurrentReportAsItWas) {
  Held("Site");
  Held("Wells");
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Site.html");
  // Selects another report but presses no OK, so WhileShown closes the window as the title bar
  // would. The selection is dropped, yet the caption is still sent for the report that stayed
  // current.
  WhileShown([&] { Select("Wells.html"); });
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Site.html");
  EXPECT_EQ(caption, "Save Site.html");
}

TEST_F(ReportList, ANewReportIsListedAndSelectedButNotCurrent) {
  Held("Site");
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Site.html");
  fs::create_directories(folder / "North");
  Write(folder / "North" / "North.html", "<html>north");
  // The window is not shown here, so its list has to be filled by hand before a report can be
  // added to it.
  window.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, "Site.html");
  // The folder is passed with a trailing slash, the same form MakeReport gives to
  // setReportDirectory.
  ASSERT_TRUE(window.UpdateReportList(*kova::CurrentSession().Records().htmlReports, "North.html",
                                      (folder / "North").string() + "/"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"None", "Site.html", "North.html"}));
  EXPECT_EQ(window.cmbxReportWizard->Text(), "North.html");
  EXPECT_TRUE(window.cmbDeleteReport->isEnabled());
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentReportName(), "Site.html");
  // Nothing in this test wrote tempNorth.html, so adding the report made the working copy, named
  // "temp" plus the report's name.
  EXPECT_EQ(Read(folder / "North" / "tempNorth.html"), "<html>north");
}

TEST_F(ReportList, NewAsksForANameAndFolder) {
  WhileShown([&] {
    // Queued before the click because the handler does not return until its dialog closes. The
    // timer then runs inside the dialog's event loop, finds the dialog as a child of the window
    // and cancels it.
    QTimer::singleShot(0, &window, [&] {
      auto *dialog = window.findChild<frmAutoDocumentationNewReport *>();
      ASSERT_NE(dialog, nullptr);
      dialog->cmdCanceled_Click();
    });
    window.cmbNewReport_Click();
    EXPECT_EQ(Entries(), std::vector<std::string>{"None"});
  });
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 0);
}

TEST_F(ReportList, OpenAddsAReportFileAndRefreshesItsWorkingCopy) {
  fs::create_directories(folder / "East");
  Write(folder / "East" / "East.html", "<html>east");
  // Differs from the report on purpose: the check for "<html>east" shows that opening overwrites a
  // working copy left behind earlier.
  Write(folder / "East" / "tempEast.html", "an old working copy");
  // The file the next open prompt hands back, in place of a real file dialog.
  prompts.files = {(folder / "East" / "East.html").string()};
  window.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, "");
  window.cmdOpen_Click();
  ASSERT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 1);
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Item(1)->ReportDirectory(),
            (folder / "East").string() + "/");
  EXPECT_EQ(Read(folder / "East" / "tempEast.html"), "<html>east");
  EXPECT_EQ(window.cmbxReportWizard->Text(), "East.html");
  EXPECT_TRUE(prompts.told.empty());
}

// Three opens use up three scripted files: one that does not exist, one with the name of the open
// report, and one with that name in capitals. The last is refused too, so names are compared
// without regard to letter case, even across folders.
TEST_F(ReportList, OpenRefusesAFileThatCannotBeReadOrANameAlreadyOpen) {
  Held("Site");
  fs::create_directories(folder / "Elsewhere");
  Write(folder / "Elsewhere" / "Site.html", "<html>other");
  Write(folder / "Elsewhere" / "SITE.html", "<html>other");
  prompts.files = {(folder / "Missing.html").string(), (folder / "Elsewhere" / "Site.html").string(),
                   (folder / "Elsewhere" / "SITE.html").string()};
  window.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, "");
  for (int i = 0; i < 3; ++i)
    window.cmdOpen_Click();
  EXPECT_EQ(prompts.told,
            (std::vector<std::string>{"File not found.", "A name with that report is already open.",
                                      "A name with that report is already open."}));
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 1);
  // The name is checked before the working copy is made, so a refused report leaves no new file in
  // its folder.
  EXPECT_FALSE(fs::exists(folder / "Elsewhere" / "tempSite.html"));
  prompts.told.clear();
  // The scripted files are used up, which stands for a cancelled dialog: no message is given.
  window.cmdOpen_Click(); // no file chosen
  EXPECT_TRUE(prompts.told.empty());
}

// A report whose working copy cannot be made is not kept: every later section would go into
// a working copy without its page head, which a save would then put over the report.
TEST_F(ReportList, AReportWithoutAWorkingCopyIsNotAdded) {
  fs::create_directories(folder / "Locked");
  Write(folder / "Locked" / "Locked.html", "<html>");
  // Puts a directory, and not an empty one, where the working copy has to go. A file cannot be
  // written or copied over it, which makes the failure happen without changing permissions.
  fs::create_directories(folder / "Locked" / "tempLocked.html" / "inside");
  prompts.files = {(folder / "Locked" / "Locked.html").string()};
  window.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, "");
  window.cmdOpen_Click();
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 0);
  EXPECT_EQ(Entries(), std::vector<std::string>{"None"});
  ASSERT_EQ(prompts.told.size(), 1u);
  // Compares just the start of the message; what follows it is left open.
  EXPECT_EQ(prompts.told[0].rfind("The report Locked.html could not be opened for editing. ", 0), 0u);
}

TEST_F(ReportList, CloseAsksThenDropsTheReportAndItsWorkingCopy) {
  const auto site = Held("Site");
  Held("Wells");
  kova::CurrentSession().Records().htmlReports->ChangeCurrentReport("Site.html");
  window.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, "Site.html");
  // Answering No first shows that the question alone changes nothing: both reports are still held.
  prompts.answers = {kova::QuestionAnswer::No};
  window.cmbDeleteReport_Click();
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 2);
  EXPECT_EQ(prompts.asked, std::vector<std::string>{"Are you sure you want to close the report Site.html?"});
  prompts.answers = {kova::QuestionAnswer::Yes};
  window.cmbDeleteReport_Click();
  EXPECT_EQ(Entries(), (std::vector<std::string>{"None", "Wells.html"}));
  // The list falls back to "None" and not to the neighbouring report, and with "None" selected the
  // Close button is disabled.
  EXPECT_EQ(window.cmbxReportWizard->ListIndex(), 0);
  EXPECT_FALSE(window.cmbDeleteReport->isEnabled());
  // Closing removes the working copy but leaves the report's own file with its text. The shared
  // pointer in site still gives both paths after the collection has dropped the report.
  EXPECT_FALSE(fs::exists(site->WorkingReportName()));
  EXPECT_EQ(Read(site->FullReportName()), "<html>Site");
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->CurrentHTMLReport(), nullptr);
  prompts.asked.clear();
  window.cmbDeleteReport_Click(); // "None" selected
  EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(ReportList, ClosingAReportWithUnsavedSectionsOffersToSaveThem) {
  const auto site = Held("Site");
  // Makes the working copy differ from the report's file, which is what brings up the second
  // question on closing.
  Write(site->WorkingReportName(), "<html>Site and a new section");
  // Refills the list so that Site.html is selected again, then scripts two answers in the order
  // they are asked: Yes to closing, and saveAnswer to saving.
  const auto close = [&](kova::QuestionAnswer saveAnswer) {
    window.PopulateReportCombo(*kova::CurrentSession().Records().htmlReports, "Site.html");
    prompts.answers = {kova::QuestionAnswer::Yes, saveAnswer};
    window.cmbDeleteReport_Click();
  };
  // Cancel at the second question stops the whole close, although the first was answered Yes: the
  // report stays held and its file is unchanged.
  close(kova::QuestionAnswer::Cancel);
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 1);
  EXPECT_EQ(Read(site->FullReportName()), "<html>Site");
  close(kova::QuestionAnswer::Yes);
  EXPECT_EQ(kova::CurrentSession().Records().htmlReports->Count(), 0);
  EXPECT_EQ(Read(site->FullReportName()), "<html>Site and a new section");
  // Two closes with two questions each. Entry 1 is therefore the save question of the first close.
  EXPECT_EQ(prompts.asked.size(), 4u);
  EXPECT_EQ(prompts.asked[1],
            "The report Site.html has changes that were not saved. Save them before closing the report?");
}

} // namespace
