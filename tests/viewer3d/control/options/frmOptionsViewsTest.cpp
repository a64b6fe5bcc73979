// The Views tab: saved views as files in a folder and as records of a project's table.
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <fstream>

#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/TestHome.h"
#include "tests/viewer3d/control/options/OptionsTestSupport.h"
#include "viewer3d/util/modFileUtilities.h"
#include "viewer3d/util/modLogger.h"

using namespace oxel;
using namespace oxel::test;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps the \r\n endings as given on platforms that would translate them. The
// temporary stream is closed at the end of the statement, so the file is complete when the
// function returns.
void writeFile(const fs::path &path, const std::string &text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A view file as the program writes one: header lines, then "key=value" lines.
std::string viewText(const std::string &label, const std::string &comment, const std::string &when) {
  // An empty comment leaves the COMMENT line out altogether instead of writing an empty one. The
  // "There is no comment for this view" expectation rests on such a file.
  std::string text = "#Oxel3D saved view\r\nLABEL=" + label + "\r\n";
  if (!comment.empty())
    text += "COMMENT=" + comment + "\r\n";
  return text + "WHEN_SAVED=" + when + "\r\n";
}

// Returns the rows from top to bottom, so comparisons also test the sorting.
QStringList listed(const QListWidget *list) {
  QStringList names;
  for (int i = 0; i < list->count(); ++i)
    names << list->item(i)->text();
  return names;
}

// Runs the Views tab on a scratch folder. This setup gives the control no database; the
// record-based counterpart is the next fixture.
class ViewFiles : public OptionsWindow {
protected:
  void SetUp() override {
    OptionsWindow::SetUp();
    folder = kova::test::MakeScratchFolder("views");
    // The folder mixes what must be listed with what must not: two view files whose extensions
    // differ in case, a text file, and a directory that carries a view file's extension.
    writeFile(folder / "a.oxv", viewText("first", "", "2024-05-01 10:00:00"));
    writeFile(folder / "B.OXV", viewText("second", "Looking north", "2024-05-02 11:00:00"));
    writeFile(folder / "notes.txt", "not a view");
    fs::create_directory(folder / "sub.oxv");
    show();
    dialog->setCurrentViewDirectory(folder.string());
    dialog->selectTab(frmOptions::Tab::Views);
  }
  const frmOptions::Views &v() const { return dialog->views(); }
  fs::path folder;
};

// Runs the Views tab on a table in a newly created project database. The name prompt is replaced
// by a scripted one, so a test lists its answers in names before clicking Save.
class ViewRecords : public OptionsWindow {
protected:
  void SetUp() override {
    OptionsWindow::SetUp();
    db = dao::DBEngine().Workspaces(0).CreateDatabase(kova::test::MakeScratchFolder("project") +
                                                      "/project.kvd");
    // The view database is built on a raw pointer taken from db, so db has to stay open for as
    // long as control.database is in use.
    control.database = std::make_unique<CViewDatabase>(
        db.get(), SavedViewTable{"Oxel3D_Views", "Oxel3D_ViewName", "Oxel3D_ViewData"});
    ASSERT_TRUE(control.database->ensureViewTableExists());
    // Hands out the scripted names from the front. An empty list returns false, which acts as a
    // cancel and ends a save that would otherwise keep asking. asked is raised before that test,
    // so cancelled prompts count too.
    dialog->askNameAndComment = [this](std::string &name, std::string &comment) {
      ++asked;
      if (names.empty())
        return false;
      name = names.front();
      names.erase(names.begin());
      comment = "from the test";
      return true;
    };
    show();
    dialog->selectTab(frmOptions::Tab::Views);
  }
  void TearDown() override {
    OptionsWindow::TearDown();
    // Released before db is closed, because it was built on db's raw pointer.
    control.database.reset();
    db->Close();
  }
  // Counts in the table itself through db, independently of what the window's list displays.
  long rows() {
    auto rs = db->OpenRecordset("SELECT COUNT(*) AS N FROM [Oxel3D_Views]");
    return static_cast<long>(rs->Fields("N").Value().AsDouble());
  }
  const frmOptions::Views &v() const { return dialog->views(); }

  std::shared_ptr<dao::Database> db;
  std::vector<std::string> names;
  int asked = 0;
};

} // namespace

TEST_F(ViewFiles, TheFolderListsItsViewFilesByNameAndTheSelectedViewsComment) {
  // The order ignores case: by character code "B" (66) would come before "a" (97). The text file
  // and the directory named sub.oxv are both absent.
  EXPECT_EQ(listed(v().listAvailableViews), (QStringList{"a.oxv", "B.OXV"}));
  EXPECT_EQ(v().lblCurrentViewDirectory->text(),
            QString::fromStdString("Views (extension .oxv) in " + folder.string()));
  EXPECT_EQ(v().lblSaveViews_Views->text(), "Saved Views in Directory");
  EXPECT_TRUE(v().cmd_LoadViewFromFile->isHidden());
  // The first row is selected without any click, so its comment, time and file name are already on
  // display.
  EXPECT_EQ(v().listAvailableViews->currentRow(), 0);
  EXPECT_EQ(v().txtViews_CommentForSelectedView->toPlainText(), "There is no comment for this view");
  EXPECT_EQ(v().lblViews_WhenSaved->text(), "View saved 2024-05-01 10:00:00");
  EXPECT_EQ(v().lblViews_CurrentViewFile->text(), "a.oxv");
  click(v().listAvailableViews->viewport());
  v().listAvailableViews->setCurrentRow(1);
  EXPECT_EQ(v().txtViews_CommentForSelectedView->toPlainText(), "Looking north");
}

// Moving from a folder with a selected view to an empty one must clear what that view had filled
// in, while the folder caption still follows the new path.
TEST_F(ViewFiles, AnEmptyFolderShowsNoValidView) {
  const fs::path empty = kova::test::MakeScratchFolder("empty");
  dialog->setCurrentViewDirectory(empty.string());
  EXPECT_EQ(v().listAvailableViews->count(), 0);
  EXPECT_EQ(v().lblViews_CurrentViewFile->text(), "No Valid View Selected");
  EXPECT_EQ(v().txtViews_CommentForSelectedView->toPlainText(), "");
  EXPECT_EQ(v().lblCurrentViewDirectory->text(),
            QString::fromStdString("Views (extension .oxv) in " + empty.string()));
}

TEST_F(ViewFiles, LoadAppliesTheSelectedFileAndAsksForARedraw) {
  v().listAvailableViews->setCurrentRow(1);
  control.events.clear();
  click(v().cmdViews_LoadSelectedView);
  // "second" is the LABEL inside B.OXV and not its file name, so this shows that the selected file
  // was read and passed on.
  EXPECT_EQ(control.appliedViews, std::vector<std::string>{"second"});
  EXPECT_EQ(control.events, std::vector<std::string>{"UserWantsToUpdatePlot"});
}

TEST_F(ViewFiles, DeleteAsksWithNoAsDefaultAndNeverRemovesAFolder) {
  // The first round answers No and expects the file to survive; the second answers Yes. Answers
  // are queued before the click because the prompt is raised and answered while the click is being
  // handled.
  responder.queueMessage(forms::vbNo);
  click(v().cmdViews_DeleteSelectedView);
  ASSERT_EQ(responder.prompts().size(), 1u);
  const forms::PromptRequest question = responder.prompts()[0];
  EXPECT_EQ(question.text,
            QString::fromStdString("Delete the view in the file '" + (folder / "a.oxv").string() + "'?"));
  EXPECT_EQ(question.title, "Delete View");
  // The second button is the default, so pressing Enter without reading does not delete the view.
  EXPECT_EQ(question.defaultButton, forms::vbDefaultButton2);
  EXPECT_TRUE(fs::exists(folder / "a.oxv"));
  responder.queueMessage(forms::vbYes);
  click(v().cmdViews_DeleteSelectedView);
  EXPECT_FALSE(fs::exists(folder / "a.oxv"));
  EXPECT_EQ(listed(v().listAvailableViews), QStringList{"B.OXV"});
  // The file deletion leaves a folder of a view's name alone, even an empty one.
  modFileUtilities::DeleteFileIfThere((folder / "sub.oxv").string());
  EXPECT_TRUE(fs::is_directory(folder / "sub.oxv"));
}

TEST_F(ViewFiles, SaveWritesTheFileWithTheCommentAndListsIt) {
  const fs::path path = folder / "c.oxv";
  // Saving asks twice, first for the file and then for the comment, and both answers must be
  // waiting before the click.
  responder.queueOpenFile(QString::fromStdString(path.string()));
  responder.queueInput(QStringLiteral("After the dig"));
  click(v().cmdViews_SaveCurrentView);
  ASSERT_TRUE(fs::exists(path));
  const CViewSaver saved = modViewText::loadFromFile(path.string());
  EXPECT_EQ(modViewText::getComment(saved), "After the dig");
  EXPECT_EQ(saved.getStringValue("LABEL", ""), "saved");
  // The new file appears although the test does not set the folder again, so saving refreshes the
  // list itself.
  EXPECT_EQ(listed(v().listAvailableViews), (QStringList{"a.oxv", "B.OXV", "c.oxv"}));
  const forms::PromptRequest prompt = responder.prompts().back();
  EXPECT_EQ(prompt.text, "Enter comment for view");
  EXPECT_EQ(prompt.title, "Comment for View");
  EXPECT_EQ(responder.dialogs().front().dialogTitle, "Choose filename for view");
  EXPECT_EQ(responder.dialogs().front().defaultExt, "oxv");
}

TEST_F(ViewFiles, ANonexistentFolderIsLoggedAndTheListStaysAsItWas) {
  const std::string log = kova::test::MakeScratchFolder("log") + "/oxel3derr.log";
  // Sends the log to a scratch file before the error is provoked, so the first line read back is
  // the one this test caused.
  modLogger::setLogFileName(log);
  responder.clear();
  dialog->setCurrentViewDirectory("/no/such/folder");
  // A refused folder leaves both the stored path and the list untouched, so the window still
  // describes the folder that was there before.
  EXPECT_EQ(dialog->CurrentViewDirectory(), folder.string());
  EXPECT_EQ(listed(v().listAvailableViews), (QStringList{"a.oxv", "B.OXV"}));
  std::ifstream in(log);
  std::string line;
  std::getline(in, line);
  const std::string details =
      "Error Number=76\tError description='Path not found'\tError line='0'\tMessage = "
      "'Error setting current view directory to '/no/such/folder''";
  // Only the part from the ERROR mark onwards is searched for; whatever precedes it on the line is
  // left open. The same details text must then appear in the message to the user.
  EXPECT_NE(line.find("\tERROR \t" + details), std::string::npos) << line;
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(responder.promptTexts().front().toStdString(),
            "Sorry, but an error occurred.  The following message has been logged to the file '" + log +
                "':\r\n" + details);
}

TEST_F(ViewRecords, SaveAsksBeforeReplacingAndKeepsOneRowPerName) {
  // The apostrophe matters: in SQL text it would end a quoted string early, so storing, finding
  // and replacing this name all depend on its being handled.
  names = {"O'Brien"};
  click(v().cmdViews_SaveCurrentView);
  EXPECT_EQ(rows(), 1);
  EXPECT_EQ(listed(v().listAvailableViews), QStringList{"O'Brien"});
  EXPECT_EQ(v().lblSaveViews_Views->text(), "Saved Views");
  EXPECT_FALSE(v().cmd_ExportViewToFile->isHidden());
  // The same name again: No asks for the name once more (the test then cancels).
  names = {"O'Brien"};
  responder.clear();
  responder.queueMessage(forms::vbNo);
  click(v().cmdViews_SaveCurrentView);
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].text,
            "A view with the name 'O'Brien' already exists.  Do you want to replace it?");
  EXPECT_EQ(responder.prompts()[0].title, "View Name Already Exists");
  // The first save asks once. The second asks once, meets the existing name, and after No asks
  // again, which makes 3. By then names is empty, so the third request is the cancel.
  EXPECT_EQ(asked, 3);
  names = {"O'Brien"};
  responder.queueMessage(forms::vbYes);
  click(v().cmdViews_SaveCurrentView);
  // Yes replaces the existing record, so the count stays at 1 where an added record would make it
  // 2.
  EXPECT_EQ(rows(), 1);
}

TEST_F(ViewRecords, SaveSelectsTheSavedViewAndDeleteSelectsTheFirstRemaining) {
  names = {"alpha", "beta", "gamma"};
  for (int i = 0; i < 3; ++i)
    click(v().cmdViews_SaveCurrentView);
  // The selection follows the view just saved, here the last row, instead of going back to the
  // top.
  EXPECT_EQ(v().listAvailableViews->currentItem()->text(), "gamma");
  // Row 1 is "beta". Deleting from the middle separates selecting the first remaining row from
  // staying at the same index, which would give "gamma".
  v().listAvailableViews->setCurrentRow(1);
  responder.queueMessage(forms::vbYes);
  click(v().cmdViews_DeleteSelectedView);
  EXPECT_EQ(responder.prompts().back().text, "Delete the view 'beta'?");
  EXPECT_EQ(listed(v().listAvailableViews), (QStringList{"alpha", "gamma"}));
  EXPECT_EQ(v().listAvailableViews->currentRow(), 0);
}

TEST_F(ViewRecords, LoadOfANameNoLongerInTheTableSaysSoTwice) {
  names = {"x"};
  click(v().cmdViews_SaveCurrentView);
  // Empties the table without telling the window, so its list still offers "x" when Load is
  // clicked.
  db->Execute("DELETE FROM [Oxel3D_Views]");
  responder.clear();
  click(v().cmdViews_LoadSelectedView);
  // Both messages are expected in this order: the failed lookup names the view, then the load
  // reports that it could not go on.
  EXPECT_EQ(responder.promptTexts(), (QStringList{"Count not find view named 'x' in database",
                                                  "Sorry, but a view could not be loaded from database"}));
  EXPECT_TRUE(control.appliedViews.empty());
}

TEST_F(ViewRecords, ExportWritesAFileThatImportsAgain) {
  names = {"site north"};
  // 31 is stored with the view and travels through the exported file. The view is set to 60 before
  // the import, so reading 31 at the end proves that the import also applied the view.
  control.view.Perspective().setFieldofView(31);
  click(v().cmdViews_SaveCurrentView);
  const std::string path = kova::test::MakeScratchFolder("export") + "/north.oxv";
  responder.clear();
  responder.queueOpenFile(QString::fromStdString(path));
  click(v().cmd_ExportViewToFile);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{QString::fromStdString("Successfully saved view to file '" + path + "'")});
  // Imported under a name that exists: the replace question, then a new name.
  responder.clear();
  responder.queueOpenFile(QString::fromStdString(path));
  // The queued answers follow the dialogue: a name that exists, No to replacing it, then a free
  // name. That makes three prompts; the file dialog is recorded separately.
  responder.queueInput(QStringLiteral("site north"));
  responder.queueMessage(forms::vbNo);
  responder.queueInput(QStringLiteral("site north again"));
  control.view.Perspective().setFieldofView(60);
  click(v().cmd_LoadViewFromFile);
  const std::vector<forms::PromptRequest> prompts = responder.prompts();
  ASSERT_EQ(prompts.size(), 3u);
  EXPECT_EQ(prompts[0].text, "Enter name for this view");
  EXPECT_EQ(prompts[0].title, "Name for Imported View");
  EXPECT_EQ(prompts[1].title, "View with Name Exists");
  // The existing record is kept and the import is added under the new name.
  EXPECT_EQ(rows(), 2);
  EXPECT_EQ(v().listAvailableViews->currentItem()->text(), "site north again");
  EXPECT_EQ(control.view.Perspective().FieldofView(), 31);
}

// The table is still empty, so no row can be selected. The refusal must come first, because a file
// chosen now would have nothing to receive.
TEST_F(ViewRecords, ExportWithoutASelectedViewSaysSoBeforeAskingForAFile) {
  responder.clear();
  click(v().cmd_ExportViewToFile);
  EXPECT_EQ(responder.promptTexts(), QStringList{"Sorry, there was no selected view."});
  EXPECT_TRUE(responder.dialogs().empty());
}

TEST_F(ViewRecords, EveryFailedWriteOfASaveIsToldAndLeavesTheTableAsItWas) {
  // Stores the view once before any fault, so the probed saves are replacements and raise the
  // question that Yes answers.
  names = {"kept"};
  click(v().cmdViews_SaveCurrentView);
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 50, [&](kova::test::FaultProbe &probe) {
      // The snapshot is taken anew inside the body, since an earlier round may have replaced the
      // stored view.
      const auto before = kova::test::DumpDatabase(*db);
      responder.clear();
      names = {"kept"};
      responder.queueMessage(forms::vbYes);
      // Gives the round its own value: with n = 3 the angle is 13, and finding "FIELD=13" in the
      // stored text tells this round's save from an earlier one.
      control.view.Perspective().setFieldofView(10 + probe.n);
      // The fault is armed only around the click, so the snapshot before it and the reads after it
      // are not hit.
      probe.Arm();
      click(v().cmdViews_SaveCurrentView);
      probe.Disarm();
      const std::string stored = control.database->loadViewDataFromDatabase("kept");
      // What is stored decides which outcome applies. A save that got through despite the fault
      // must leave one row; otherwise nothing may have changed, not even partly.
      if (stored.find("FIELD=" + std::to_string(10 + probe.n)) != std::string::npos) {
        EXPECT_EQ(rows(), 1) << probe.What();
      } else {
        // Not saved: the table is as it was and the analyst was told (beside the question).
        EXPECT_EQ(kova::test::DumpDatabase(*db), before) << probe.What();
        EXPECT_GE(responder.promptTexts().size(), 2) << probe.What();
      }
    });
    // Demands a minimum count, so the test cannot pass in a run where faults hardly ever took
    // effect.
    EXPECT_GE(failures, 2) << kova::test::NameOf(mode);
  }
}
