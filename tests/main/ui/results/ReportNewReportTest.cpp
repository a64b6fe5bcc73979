/*
 * Checks how a new report comes into being, in three stages: a typed name becomes a file name and
 * a folder or is refused with a message, the dialog makes or adopts the page on disk, and the
 * project takes the page in with a working copy. The dialog tests share a fixture that points the
 * dialog at a scratch folder and catches its messages and questions in a fake, which answers from
 * a prepared list. Results are read back from the dialog, from the fake and from the files
 * themselves. The last test works on the session shared by the whole program and puts its project
 * file name back.
 */
#include "main/ui/results/NewReport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QThread>
#include <QTreeView>

#include "main/core/Session.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/modGlobalVariables.h"
#include "main/ui/results/frmAutoDocumentationNewReport.h"
#include "tests/main/ui/results/ReportsUiTestSupport.h"
#include "tests/support/FakeAnalystPrompts.h"

namespace fs = std::filesystem;
using namespace reportsuitest;

namespace {

// Compared as a whole, so the double spaces between the sentences count too.
const std::string kInvalid =
    "Invalid report name.  Please enter just your report name into the entry box without any path "
    "information.  Your path information should be entered in the drive and folder boxes below.";

// Works on strings alone, without a dialog or files: "/p/" is the parent folder and Old.html the
// one name already taken.
TEST(ReportNewReportName, PlaceOfATypedName) {
  struct Case {
    std::string typed;
    bool accepted;
    std::string fileName, directory, message;
  };
  // The file name keeps a typed extension and gains ".html" when there is none. The folder is
  // named after the part before the first dot: "Site A.2004.htm" lies in "/p/Site A/", not in
  // "/p/Site A.2004/". A taken name is found whatever its case, so "old.HTML" clashes with
  // Old.html, and the message quotes the name as it was typed.
  const Case cases[] = {
      {"Site A", true, "Site A.html", "/p/Site A/", ""},
      {"Site A.htm", true, "Site A.htm", "/p/Site A/", ""},
      {"Site A.2004.htm", true, "Site A.2004.htm", "/p/Site A/", ""},
      {"", false, "", "", "You must enter a report name."},
      {"a:b", false, "", "", kInvalid},
      {"Site.h\\tm", false, "", "", kInvalid},
      {"../x.y", false, "", "", kInvalid},
      {".profile", false, "", "", kInvalid},
      {"tab\there", false, "", "", kInvalid},
      {"old.HTML", false, "", "",
       "The project already has a report named old.HTML. Please choose another name."},
  };
  for (const Case &c : cases) {
    reports::ReportPlace place;
    std::string message;
    // The place and the message start empty for each case, so the comparisons below also show that
    // a refused name fills in no place and an accepted one no message.
    EXPECT_EQ(reports::PlaceOfReportName(c.typed, "/p/", {"Old.html"}, place, message), c.accepted)
        << c.typed;
    EXPECT_EQ(place.fileName, c.fileName) << c.typed;
    EXPECT_EQ(place.directory, c.directory) << c.typed;
    EXPECT_EQ(message, c.message) << c.typed;
  }
}

class ReportNewReportDialog : public ::testing::Test {
protected:
  // The dialog is a member and exists before this runs, so its folder is set here and not in its
  // constructor.
  void SetUp() override {
    parent = ScratchFolder();
    dialog.SetParentFolder(QString::fromStdString(parent.string()));
  }
  void TearDown() override { fs::remove_all(parent); }
  // Calls the button's handler directly, so a test needs neither a visible window nor a running
  // event loop.
  void Ok(const QString &name) {
    dialog.findChild<QLineEdit *>("txtReportName")->setText(name);
    dialog.cmdOK_Click();
  }

  fs::path parent;
  // The list holds the names the project already has; "taken", typed below without extension and
  // in lower case, must clash with it.
  frmAutoDocumentationNewReport dialog{{"Taken.html"}};
  kova::test::FakeAnalystPrompts prompts;
};

// The page is titled with the report's name (a browser's tab shows it), not with the path of
// the file, and it is a complete page from the start.
TEST_F(ReportNewReportDialog, ANewNameGetsAFolderAndACompletePageTitledWithItsName) {
  // Checked first because the paths expected below are built from this folder.
  ASSERT_EQ(dialog.ParentFolder().toStdString(), parent.string());
  Ok("Site A");
  EXPECT_FALSE(dialog.Canceled());
  const std::string full = (parent / "Site A" / "Site A.html").string();
  EXPECT_EQ(dialog.NewReportName(), "Site A.html");
  EXPECT_EQ(dialog.NewReportDirectory(), (parent / "Site A").string() + "/");
  const std::string head = Read(full);
  EXPECT_NE(head.find("<title>Site A</title>"), std::string::npos) << head;
  EXPECT_EQ(head.find(parent.string()), std::string::npos) << head;
  EXPECT_NE(head.find("charset=\"utf-8\""), std::string::npos) << head;
  // The closing lines are 18 characters long: 7 for each of the two tags and 2 for each of the two
  // line ends.
  EXPECT_EQ(head.substr(head.size() - 18), "</body>\r\n</html>\r\n") << head;
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(ReportNewReportDialog, AnExistingFileIsAdoptedUnchangedOnlyWhenTheAnalystAgrees) {
  fs::create_directories(parent / "Site A");
  Write(parent / "Site A" / "Site A.html", "<html>kept</html>");
  // Used up in order: the first OK is answered No and must leave the name empty, the second is
  // answered Yes and takes the file over.
  prompts.answers = {kova::QuestionAnswer::No, kova::QuestionAnswer::Yes};
  Ok("Site A");
  EXPECT_EQ(dialog.NewReportName(), "");
  Ok("Site A");
  // Two questions for two attempts: the first No is not remembered.
  EXPECT_EQ(prompts.asked.size(), 2u);
  EXPECT_EQ(dialog.NewReportName(), "Site A.html");
  EXPECT_EQ(Read(parent / "Site A" / "Site A.html"), "<html>kept</html>");
}

TEST_F(ReportNewReportDialog, RefusedNamesKeepTheDialogOpenAndMakeNothing) {
  // One name for each reason to refuse: nothing typed, a colon in the name, and a clash with
  // Taken.html.
  for (const char *name : {"", "a:b", "taken"})
    Ok(name);
  EXPECT_EQ(prompts.told.size(), 3u);
  EXPECT_EQ(dialog.NewReportName(), "");
  // Counts the entries of the parent folder: zero means that neither a report folder nor a page
  // was left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(parent), fs::directory_iterator()), 0);
}

TEST_F(ReportNewReportDialog, AFolderThatCannotBeMadeIsToldAndGivesNoReport) {
  dialog.SetParentFolder(QString::fromStdString(parent.string()));
  // A plain file that already bears the folder's name makes the creation fail, whatever rights the
  // test runs with.
  Write(parent / "Site A", "a file where the folder would go");
  Ok("Site A");
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(dialog.NewReportName(), "");
}

TEST_F(ReportNewReportDialog, CancelGivesNothing) {
  // A name is typed first, so that the empty result comes from the cancelling and not from an
  // empty box.
  dialog.findChild<QLineEdit *>("txtReportName")->setText("Site B");
  dialog.cmdCanceled_Click();
  EXPECT_TRUE(dialog.Canceled());
  EXPECT_EQ(dialog.NewReportName(), "");
  EXPECT_FALSE(fs::exists(parent / "Site B"));
}

// The dialog opens on the project's folder: however deep it lies, the analyst sees it chosen
// in the folder list rather than the top of the file system, also once the list has filled.
TEST_F(ReportNewReportDialog, TheChosenFolderIsInViewWhenTheDialogOpens) {
  // Forty folders inside each other put the chosen row far below the top of the list.
  fs::path deep = parent;
  for (int level = 0; level < 40; ++level)
    deep /= "level" + std::to_string(level);
  fs::create_directories(deep);
  dialog.SetParentFolder(QString::fromStdString(deep.string()));
  dialog.show();
  auto *folders = dialog.findChild<QTreeView *>("Dir1");
  ASSERT_TRUE(folders);
  // visualRect gives an empty rectangle for a row that is not laid out. Its top is 0 and its
  // bottom -1, which would pass both edge checks, so the height is tested as well.
  const auto inView = [&] {
    const QRect row = folders->visualRect(folders->currentIndex());
    // Its row lies inside the list's height (a deep folder may stand right of the list's edge).
    return row.height() > 0 && row.top() >= 0 && row.bottom() < folders->viewport()->height();
  };
  // The list fills in the background: events are handled for a while, and the chosen folder
  // must be in view then, the rows that arrived late having not pushed it out again.
  const auto handleEventsAWhile = [] {
    // Runs for the full second even if the row is in view early, because rows that arrive later
    // could still push it out.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      QThread::msleep(5);
    }
  };
  handleEventsAWhile();
  EXPECT_TRUE(inView()) << folders->visualRect(folders->currentIndex()).top() << " of "
                        << folders->viewport()->height();
  // Once the analyst scrolls, a folder that appears on the way does not pull the list back.
  folders->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  // The new folder lies beside the first level of the chosen path, so a row is added in a part of
  // the list that is already open. The scroll bar must stay at the top and the chosen folder must
  // stay the deep one.
  fs::create_directories(parent / "appears");
  handleEventsAWhile();
  EXPECT_EQ(folders->verticalScrollBar()->value(), 0);
  EXPECT_EQ(dialog.ParentFolder().toStdString(), deep.string());
  dialog.hide();
}

TEST_F(ReportNewReportDialog, HelpOpensTheTopicOfTheDialog) {
  dialog.show();
  ExpectHelpOpensTopic(*dialog.findChild<QPushButton *>("cmdHelp"), 1028);
  dialog.hide();
}

TEST(ReportNewReport, AddedReportGetsItsWorkingCopyAndLeavesTheCurrentReport) {
  kova::test::FakeAnalystPrompts prompts;
  const fs::path parent = ScratchFolder();
  fs::create_directories(parent / "Site");
  Write(parent / "Site" / "Site.html", "<html>");
  colHTMLReports reports;
  // Old is made the current report before the adding, so that a change of the current report would
  // be noticed.
  reports.Add(MakeReport(parent, "Old", "<html>old"));
  reports.ChangeCurrentReport("Old.html");
  ASSERT_TRUE(reports::AddReportToProject(reports, "Site.html", (parent / "Site").string() + "/"));
  EXPECT_EQ(reports.CurrentReportName(), "Old.html");
  EXPECT_EQ(reports.Count(), 2);
  // The working copy lies beside the page, under the page's file name with "temp" in front, and
  // starts with the same content.
  EXPECT_EQ(Read(parent / "Site" / "tempSite.html"), "<html>");
  EXPECT_FALSE(reports::AddReportToProject(reports, "Gone.html", (parent / "Gone").string() + "/"));
  // Differs from Site.html only in case and names another folder, yet it is refused: the name
  // alone decides. That folder was never made, and the message below is still the one about the
  // name, so the name is looked at before the file.
  EXPECT_FALSE(reports::AddReportToProject(reports, "SITE.html", (parent / "Other").string() + "/"));
  EXPECT_EQ(reports.Count(), 2);
  ASSERT_EQ(prompts.told.size(), 2u);
  // A search that may only match at position 0 tests the beginning; the rest of the message is
  // left open.
  EXPECT_EQ(prompts.told[0].rfind("The report Gone.html could not be opened for editing. ", 0), 0u);
  EXPECT_EQ(prompts.told[1], "A name with that report is already open.");
  fs::remove_all(parent);
}

} // namespace

TEST(ReportNewReportStart, TheDialogOpensOnTheProjectsFolderElseTheHomeFolder) {
  // The session outlives this test. The checks below are EXPECTs, which do not leave the function,
  // so the old name is put back even when one of them fails.
  const std::string saved = kova::CurrentSession().ProjectFileName();
  kova::CurrentSession().SetProjectFileName("/srv/sites/north/North.kvd");
  EXPECT_EQ(reports::StartingFolderForNewReports().toStdString(), "/srv/sites/north");
  kova::CurrentSession().SetProjectFileName("");
  EXPECT_EQ(reports::StartingFolderForNewReports(), QDir::homePath());
  kova::CurrentSession().SetProjectFileName(saved);
}
