// The File menu's commands over real project files: the questions and messages exactly as the
// analyst sees them, what each answer does to the project, its file and the settings database,
// and that no command throws away unsaved work when a save fails.
#include "main/ui/plot/PicturePrinting.h"
#include "tests/support/ProjectCommandsTellingWhy.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "tests/support/ModalWindowCloser.h"

#include "platform/forms/PrinterCanvas.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "main/app/RecentFilesMenu.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsDuplicatesData.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsQueryParameters.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsVariographySet.h"
#include "main/core/colVariographySets.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/data/DataWindowSeams.h"
#include "main/data/modDatabaseOperations.h"
#include "main/data/modDuplicates.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/ProjectFileErrors.h"
#include "main/project/ProjectFileRecord.h"
#include "main/project/ProjectStatus.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/results/ReportWorkingCopies.h"
#include "main/ui/CurrentGeospatialParameters.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/StepDisplay.h"
#include "main/ui/StepForms.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/WindowState.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/data/frmCreationProgress.h"
#include "main/ui/frmStepCorrelationModeling.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/project/ImportNewData.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Testing.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/MsgBox.h"
#include "tests/main/data/DataTestSupport.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/main/plot/QuickStartRows.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/ui/NothingToSaveTestSupport.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/DiskThatFills.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ReturnInRealMessageBoxes.h"
#include <QTableWidget>

#include <sys/stat.h>

namespace {

using namespace modGlobalVariables;
using namespace projecttest;
namespace fs = std::filesystem;

const char *const kOverwrite = "File already exists.  Overwrite?";

// The file system's number of the file at `path` (0: none there).
ino_t FileId(const std::string &path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// The answer of the print step's file dialog on a computer without a printer: a PDF in a
// scratch folder of its own.
forms::FileDialogAnswer PdfAnswer(const std::string &folder) {
  forms::FileDialogAnswer file;
  file.accepted = true;
  file.fileName = QString::fromStdString(kova::test::MakeScratchFolder(folder)) + "/map.pdf";
  return file;
}

QString SaveQuestion(const std::string &path) {
  return QString::fromStdString("Would you like to save the changes you made to " + path + "?");
}

class FileCommandsTest : public ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    // The windows as start-up leaves them (caption, lists, menus), whatever ran before.
    modMiscellaneousCode::ResetSession();
    modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
    ASSERT_TRUE(gdbSettings);
    clsEnvironmentalPreferences &prefs = kova::CurrentSession().Preferences();
    // Reading makes the preference table; every test starts with the opening wizard shown.
    modKOVAINIFileOperations::ReadEnvironmentPreferences(gdbSettings, prefs);
    prefs.setHideOpenWizardAtStartup(false);
    modKOVAINIFileOperations::WriteEnvironmentPreferences(gdbSettings, prefs);
    Frame().mnuShowOpenDialogueAtStartup->setChecked(!prefs.HideOpenWizardAtStartup());
    ClearRecentTable();
    gsUserFolder = dir;
  }
  void TearDown() override {
    dao::testing::FailNthWrite(0);
    for (auto *start : Frame().findChildren<frmWorkspaceCreationStartupScreen *>())
      delete start;
    modDatabaseOperations::RestoreImportWindows();
    ProjectTest::TearDown();
    if (gdbSettings)
      gdbSettings->Close();
    gdbSettings.reset();
    Frame().setWindowTitle("KOVA");
  }

  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }

  void ClearRecentTable() {
    gdbSettings->Execute("UPDATE [Previous Workspaces] SET [WorkspaceNames] = '0' WHERE [TableIndexer] = 1");
    // Rows past the count that an earlier test's list left are no entries either.
    gdbSettings->Execute("UPDATE [Previous Workspaces] SET [WorkspaceNames] = NULL WHERE [TableIndexer] > 1");
    modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings, frmTheMainForm::DefaultInstance());
  }

  // A project of a site without data at dir/name, saved and closed; returns its path.
  std::string MakeClosedProject(const std::string &name) {
    const std::string path = dir + "/" + name;
    CreateSiteWithoutData(path);
    modMiscellaneousCode::ResetSession();
    responder.clear();
    return path;
  }
  // Opens a project through File > Open.
  void OpenThroughTheMenu(const std::string &path) {
    responder.queueOpenFile(QString::fromStdString(path));
    Frame().RunCommand("OpenWorkspaceMenu");
  }
  std::string MakeOpenProject(const std::string &name) {
    const std::string path = MakeClosedProject(name);
    OpenThroughTheMenu(path);
    EXPECT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    responder.clear();
    return path;
  }

  // A setting changed since the open: work that the save question asks about.
  static void ChangeASetting() {
    kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.75);
  }

  std::vector<std::string> RecentItems() {
    std::vector<std::string> items;
    for (long i = 1; i < Frame().PreviousWorkspaceItemCount(); ++i)
      items.push_back(Frame().mnuPreviousWorkspaceNames[static_cast<size_t>(i)]->text().toStdString());
    return items;
  }
  // Rows 1 to 5 of the settings database's recent list: the count, then the paths.
  std::vector<std::string> RecentTable() {
    std::vector<std::string> rows;
    for (const auto &row :
         Rows(*gdbSettings, "SELECT [WorkspaceNames] FROM [Previous Workspaces] ORDER BY [TableIndexer]"))
      rows.push_back(row[0]);
    return rows;
  }
  std::string PreferenceCell(const char *field) {
    return Rows(*gdbSettings, std::string("SELECT [") + field +
                                  "] FROM [Environment Preferences] WHERE [TableIndexer] = 1")[0][0];
  }
  std::string Caption() { return Frame().windowTitle().toStdString(); }
  // The messages asked, joined, so that a failure shows them as text.
  std::string Told() { return Joined(responder.promptTexts()); }
  static std::string Joined(const QStringList &texts) { return texts.join(" | ").toStdString(); }
  bool CreationWindowShown() {
    for (auto *start : Frame().findChildren<frmWorkspaceCreationStartupScreen *>())
      if (start->isVisible())
        return true;
    return false;
  }
  // Runs a command inside an event loop; gives the loop's exit code (99 when the command did
  // not end the loop).
  // Runs the command in an event loop of its own; 99 when the program has not ended within
  // `guardMs`.
  int RunInEventLoop(const std::function<void()> &command, int guardMs = 3000) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, command);
    QTimer::singleShot(guardMs, &loop, [&loop] { loop.exit(99); });
    const int code = loop.exec();
    // Ending the program stops every later event loop at once; the application's own loop
    // clears that again when it ends.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    return code;
  }
  // The imports windows answered with the sample file, so that a project gets data.
  void ImportSamples() {
    datatest::AnswerTheImportWindowsWith(datatest::FixturePath("data/samples.csv"));
    modGlobalizedRoutines::ImportNewData();
  }
};

// Each command that closes the project, run once with the project open.
struct ClosingCommand {
  const char *name;
  std::function<void(frmTheMainForm &)> run;
};

std::vector<ClosingCommand> ClosingCommands() {
  return {
      {"New", [](frmTheMainForm &f) { f.RunCommand("NewMenu"); }},
      {"Open", [](frmTheMainForm &f) { f.RunCommand("OpenWorkspaceMenu"); }},
      {"recent item",
       [](frmTheMainForm &f) {
         ASSERT_GT(f.PreviousWorkspaceItemCount(), 1);
         f.mnuPreviousWorkspaceNames[1]->trigger();
       }},
      {"Close", [](frmTheMainForm &f) { f.RunCommand("CloseMenu"); }},
      {"Exit", [](frmTheMainForm &f) { f.ExitMenu->trigger(); }},
      {"Exit by its name", [](frmTheMainForm &f) { EXPECT_FALSE(f.RunCommand("ExitMenu")); }},
  };
}

TEST_F(FileCommandsTest, OpenSaveAsAndCloseSetTheCaptionAndTheRecentList) {
  EXPECT_EQ(Caption(), "KOVA");
  const std::string first = MakeClosedProject("first.kvd");
  OpenThroughTheMenu(first);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(responder.dialogs().size(), 1u);
  const forms::FileDialogRequest open = responder.dialogs()[0];
  EXPECT_EQ(open.kind, forms::FileDialogRequest::Kind::Open);
  EXPECT_EQ(open.filter, "KOVA File (*.kvd)|*.kvd");
  EXPECT_EQ(open.filterIndex, 1);
  EXPECT_EQ(open.fileName, "*.kvd");
  EXPECT_EQ(open.initDir.toStdString(), dir);
  EXPECT_EQ(Caption(), "KOVA (" + first + ")");
  EXPECT_EQ(RecentItems(), std::vector<std::string>{first});
  EXPECT_TRUE(Frame().Separatorbar0->isVisible());

  responder.clear();
  fs::create_directory(dir + "/later");
  responder.queueOpenFile(QString::fromStdString(dir + "/later/second"));
  ASSERT_TRUE(Frame().RunCommand("SaveAsMenu")) << responder.promptTexts().join("|").toStdString();
  const std::string second = dir + "/later/second.kvd";
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(responder.dialogs()[0].filter, "KOVA File (.kvd)|*.kvd");
  EXPECT_EQ(responder.dialogs()[0].fileName, "*.kvd");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_TRUE(fs::exists(second));
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), second);
  EXPECT_EQ(gsUserFolder, dir + "/later");
  EXPECT_EQ(Caption(), "KOVA (" + second + ")");
  EXPECT_EQ(RecentItems(), (std::vector<std::string>{second, first}));
  EXPECT_EQ(RecentTable(), (std::vector<std::string>{"2", second, first, "<null>", "<null>"}));

  // Nothing changed since the Save As: Close asks nothing.
  responder.clear();
  Frame().RunCommand("CloseMenu");
  EXPECT_EQ(Told(), "");
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), "");
  EXPECT_EQ(Caption(), "KOVA");
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  ASSERT_TRUE(gcolStepForms);
  EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(4));
  EXPECT_EQ(RecentItems(), (std::vector<std::string>{second, first}));
}

TEST_F(FileCommandsTest, CancelInTheSaveQuestionChangesNothing) {
  const std::string path = MakeOpenProject("cancel.kvd");
  ChangeASetting();
  const std::string working = kova::CurrentSession().WorkingCopyName();
  const std::vector<std::string> recent = RecentItems();
  for (const ClosingCommand &command : ClosingCommands()) {
    SCOPED_TRACE(command.name);
    responder.clear();
    responder.queueMessage(forms::vbCancel);
    command.run(Frame());
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, SaveQuestion(path));
    EXPECT_EQ(responder.prompts()[0].buttons & 7, forms::vbYesNoCancel);
    EXPECT_TRUE(responder.dialogs().empty());
    EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    EXPECT_EQ(kova::CurrentSession().WorkingCopyName(), working);
    EXPECT_TRUE(fs::exists(working));
    EXPECT_EQ(Caption(), "KOVA (" + path + ")");
    EXPECT_EQ(RecentItems(), recent);
    EXPECT_FALSE(CreationWindowShown());
  }
}

TEST_F(FileCommandsTest, AFailedSaveStopsEveryCommandThatClosesTheProject) {
  const std::string path = MakeOpenProject("unsaved.kvd");
  const std::string working = kova::CurrentSession().WorkingCopyName();
  const size_t fileBefore = Bytes(path);
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.75);
  for (const ClosingCommand &command : ClosingCommands()) {
    SCOPED_TRACE(command.name);
    const std::vector<std::string> workingBefore = Content(*kova::CurrentSession().ProjectDatabase());
    responder.clear();
    responder.queueMessage(forms::vbYes);
    dao::testing::FailEveryWriteFrom(1);
    command.run(Frame());
    dao::testing::FailNthWrite(0);
    ASSERT_GE(responder.promptTexts().size(), 2) << Told();
    EXPECT_EQ(responder.promptTexts().first(), SaveQuestion(path));
    EXPECT_EQ(responder.promptTexts().last(),
              QString::fromStdString(modGlobalizedRoutines::SettingsWriteFailureMessage(
                  path, working, dao::errDiskIO, "Disk or network error.")));
    EXPECT_TRUE(responder.dialogs().empty());
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    EXPECT_EQ(kova::CurrentSession().WorkingCopyName(), working);
    EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), workingBefore);
    EXPECT_EQ(Bytes(path), fileBefore);
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.75);
    EXPECT_FALSE(CreationWindowShown());
  }
  // The unsaved setting is still there to be saved.
  responder.clear();
  EXPECT_TRUE(Frame().RunCommand("SaveWorkspace"));
  modMiscellaneousCode::ResetSession();
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.75);
}

TEST_F(FileCommandsTest, NoAnswersCloseTheProjectWithoutSavingIt) {
  const std::string path = MakeClosedProject("discard.kvd");
  const size_t fileBefore = Bytes(path);
  struct Case {
    ClosingCommand command;
    bool showsCreationWindow;
    size_t dialogs;
  };
  const std::vector<ClosingCommand> commands = ClosingCommands();
  for (const Case &c : {Case{commands[0], true, 0}, Case{commands[1], false, 1}, Case{commands[2], false, 0},
                        Case{commands[3], false, 0}}) {
    SCOPED_TRACE(c.command.name);
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    modKOVAINIFileOperations::WritePreviousWorkspaceNames(gdbSettings);
    modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings, frmTheMainForm::DefaultInstance());
    kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.25);
    responder.clear();
    responder.queueMessage(forms::vbNo);
    if (c.dialogs)
      responder.queueDialogCancel();
    if (std::string(c.command.name) == "recent item") {
      // The recent item opens the project again, unsaved setting gone.
      c.command.run(Frame());
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      EXPECT_NE(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.25);
      modMiscellaneousCode::ResetSession();
    } else {
      c.command.run(Frame());
      EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
      EXPECT_EQ(kova::CurrentSession().ProjectFileName(), "");
    }
    EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
    EXPECT_EQ(responder.dialogs().size(), c.dialogs);
    EXPECT_EQ(CreationWindowShown(), c.showsCreationWindow);
    EXPECT_EQ(Bytes(path), fileBefore);
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
    for (auto *start : Frame().findChildren<frmWorkspaceCreationStartupScreen *>())
      delete start;
  }
}

TEST_F(FileCommandsTest, WithoutAProjectNoQuestionIsAsked) {
  Frame().RunCommand("NewMenu");
  EXPECT_TRUE(CreationWindowShown());
  responder.queueDialogCancel();
  Frame().RunCommand("OpenWorkspaceMenu");
  Frame().RunCommand("CloseMenu");
  EXPECT_EQ(Caption(), "KOVA");
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(responder.dialogs().size(), 1u);
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
}

TEST_F(FileCommandsTest, OpenReportsAFileThatCannotBeReadAndOpensNothing) {
  const std::string path = MakeClosedProject("before.kvd");
  struct Case {
    std::string chosen;
    const char *message;
  } cases[] = {
      {dir + "/no such folder/project.kvd", "File was not found. Try again."},
      {dir + "/missing.kvd", "File was not found. Try again."},
      {dir, "That name is a folder, not a file. Choose a file and try again."},
      {"/dev/null", "Device is not available. Try again."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.chosen);
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    ChangeASetting();
    responder.clear();
    responder.queueMessage(forms::vbNo);
    OpenThroughTheMenu(c.chosen);
    EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path), c.message}));
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), "")
        << "a failed open leaves no path for Save or Exit";
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  }
}

TEST_F(FileCommandsTest, SaveAsOntoAnExistingFileAsksAndNoKeepsEverything) {
  const std::string path = MakeOpenProject("mine.kvd");
  const std::string other = dir + "/other.kvd";
  std::ofstream(other) << "the analyst's other file";
  const size_t otherBefore = Bytes(other);
  const size_t fileBefore = Bytes(path);
  const std::vector<std::string> recent = RecentItems();
  responder.queueOpenFile(QString::fromStdString(other));
  responder.queueMessage(forms::vbNo);
  EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
  ASSERT_EQ(responder.prompts().size(), 1u);
  EXPECT_EQ(responder.prompts()[0].text, kOverwrite);
  EXPECT_EQ(responder.prompts()[0].buttons & 7, forms::vbYesNo);
  EXPECT_EQ(Bytes(other), otherBefore);
  EXPECT_EQ(Bytes(path), fileBefore);
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  EXPECT_EQ(Caption(), "KOVA (" + path + ")");
  EXPECT_EQ(RecentItems(), recent);

  // Yes replaces it with the project.
  responder.clear();
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
  responder.queueOpenFile(QString::fromStdString(other));
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(Frame().RunCommand("SaveAsMenu"));
  EXPECT_EQ(Told(), Joined(QStringList{kOverwrite}));
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), other);
  modMiscellaneousCode::ResetSession();
  kova::CurrentSession().SetProjectFileName(other);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.5);
}

// Return in the real message box of "File already exists" presses No: the other file stays.
TEST_F(FileCommandsTest, ReturnInTheOverwriteQuestionKeepsTheExistingFile) {
  const std::string path = MakeOpenProject("mine.kvd");
  const std::string other = dir + "/other.kvd";
  std::ofstream(other) << "the analyst's other file";
  const std::string otherBefore = kova::test::FileBytes(other);
  const size_t fileBefore = Bytes(path);
  kova::test::ReturnInRealMessageBoxes boxes(responder);
  responder.queueOpenFile(QString::fromStdString(other));
  EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
  EXPECT_EQ(boxes.texts, QStringList{kOverwrite});
  EXPECT_EQ(boxes.answers, std::vector<int>{forms::vbNo});
  EXPECT_EQ(kova::test::FileBytes(other), otherBefore);
  EXPECT_EQ(Bytes(path), fileBefore);
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  EXPECT_EQ(Caption(), "KOVA (" + path + ")");
}

// Save As onto the open project's own file, under its name or any other that leads to it,
// after another program wrote that file: past "File already exists" comes Save's own question
// about the changed file, and its answer by default (Return) keeps what the other program
// wrote; Yes replaces it with the project. A file as it was opened is saved over as Save does.
TEST_F(FileCommandsTest, SaveAsOntoTheOpenProjectsOwnFileAsksSavesQuestionAndReturnKeepsIt) {
  // What another program writes: the project with another plot radius.
  const std::string written = MakeClosedProject("written-elsewhere.kvd");
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(written);
    db->Execute("UPDATE [Miscellaneous] SET [Value] = '3' WHERE [TableIndexer] = 1");
    db->Close();
  }
  const std::string path = dir + "/own.kvd";
  fs::create_directory(dir + "/sub");
  struct Case {
    const char *what;
    std::string chosen;
    std::function<void()> makeName;
  };
  const std::vector<Case> cases = {
      {"its own name", path, [] {}},
      {"another spelling", dir + "/sub/../own.kvd", [] {}},
      {"a symbolic link", dir + "/link.kvd", [&] { fs::create_symlink(path, dir + "/link.kvd"); }},
      {"a link to its folder", dir + "/folder-link/own.kvd",
       [&] { fs::create_directory_symlink(dir, dir + "/folder-link"); }},
      {"a hard link", dir + "/hard.kvd", [&] { fs::create_hard_link(path, dir + "/hard.kvd"); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const char *name : {"/link.kvd", "/folder-link", "/hard.kvd", "/own.kvd"})
      fs::remove(dir + name);
    MakeClosedProject("own.kvd");
    c.makeName();
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
    // Another program writes the file in place (its other names see it).
    ASSERT_NE(projectfile::FingerprintOf(written).hash, projectfile::FingerprintOf(path).hash);
    fs::copy_file(written, path, fs::copy_options::overwrite_existing);
    const std::string theirs = kova::test::FileBytes(path);
    const projectfile::Fingerprint now = projectfile::FingerprintOf(path);
    responder.clear();
    responder.queueOpenFile(QString::fromStdString(c.chosen));
    responder.queueMessage(forms::vbYes);
    EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
    ASSERT_EQ(responder.prompts().size(), 2u) << Told();
    EXPECT_EQ(responder.prompts()[0].text, kOverwrite);
    EXPECT_EQ(responder.prompts()[1].text.toStdString(),
              modGlobalizedRoutines::ChangedFileQuestion(path, now));
    EXPECT_EQ(responder.prompts()[1].defaultButton, forms::vbDefaultButton2);
    EXPECT_EQ(kova::test::FileBytes(path), theirs);
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    EXPECT_EQ(Caption(), "KOVA (" + path + ")");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    if (c.what != cases.back().what) {
      responder.clear();
      responder.queueMessage(forms::vbNo);
      Frame().RunCommand("CloseMenu");
    }
  }
  // The same in the real message boxes: Yes to "File already exists", then Return.
  {
    kova::test::ReturnInRealMessageBoxes boxes(responder);
    boxes.clicks.push_back(QMessageBox::Yes);
    responder.clear();
    responder.queueOpenFile(QString::fromStdString(dir + "/hard.kvd"));
    const std::string theirs = kova::test::FileBytes(path);
    EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
    ASSERT_EQ(boxes.texts.size(), 2) << boxes.texts.join(" | ").toStdString();
    EXPECT_EQ(boxes.texts[1].toStdString(),
              modGlobalizedRoutines::ChangedFileQuestion(path, projectfile::FingerprintOf(path)));
    EXPECT_EQ(boxes.answers, (std::vector<int>{forms::vbYes, forms::vbNo}));
    EXPECT_EQ(kova::test::FileBytes(path), theirs);
  }
  // Yes replaces it with the project, under each of its names.
  responder.clear();
  responder.queueOpenFile(QString::fromStdString(dir + "/hard.kvd"));
  responder.queueMessage(forms::vbYes);
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(Frame().RunCommand("SaveAsMenu")) << Told();
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), dir + "/hard.kvd");
  EXPECT_TRUE(fs::equivalent(path, dir + "/hard.kvd")) << "the hard link was lost";
  // Saved as it was opened, a Save As onto its own file asks only whether to overwrite it.
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.25);
  responder.clear();
  responder.queueOpenFile(QString::fromStdString(path));
  responder.queueMessage(forms::vbYes);
  EXPECT_TRUE(Frame().RunCommand("SaveAsMenu")) << Told();
  EXPECT_EQ(Told(), Joined(QStringList{kOverwrite}));
  modMiscellaneousCode::ResetSession();
  kova::CurrentSession().SetProjectFileName(dir + "/hard.kvd");
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.25);
}

// A read-only file is not saved over by Save As, as Save does not save over it: the open
// project's own file, and another project's; both stay as they were.
TEST_F(FileCommandsTest, SaveAsDoesNotSaveOverAReadOnlyFile) {
  const std::string other = MakeClosedProject("other-locked.kvd");
  const std::string path = MakeOpenProject("own-locked.kvd");
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
  for (const std::string &chosen : {path, other}) {
    SCOPED_TRACE(chosen);
    fs::permissions(chosen, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = kova::test::FileBytes(chosen);
    responder.clear();
    responder.queueOpenFile(QString::fromStdString(chosen));
    responder.queueMessage(forms::vbYes);
    EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
    EXPECT_EQ(Told(), Joined(QStringList{kOverwrite,
                                         QString::fromStdString("The KOVA file " + chosen +
                                                                " is read-only and cannot be saved over.")}));
    EXPECT_EQ(kova::test::FileBytes(chosen), before);
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    fs::permissions(chosen, fs::perms::owner_all);
  }
}

TEST_F(FileCommandsTest, SaveAsWhoseCopyFailsKeepsTheExistingFileAndThePath) {
  const std::string path = MakeOpenProject("held.kvd");
  const std::string other = dir + "/other.kvd";
  std::ofstream(other) << "the analyst's other file";
  const size_t otherBefore = Bytes(other);
  const std::vector<std::string> recent = RecentItems();
  // Another program holds the working copy in the middle of a change: it cannot be copied.
  auto holder = dao::DBEngine().Workspaces(0).OpenDatabase(kova::CurrentSession().WorkingCopyName());
  dao::DBEngine().Workspaces(0).BeginTrans();
  holder->Execute("UPDATE [Miscellaneous] SET [Value] = '5' WHERE [TableIndexer] = 3");
  responder.queueOpenFile(QString::fromStdString(other));
  responder.queueMessage(forms::vbYes);
  const bool saved = Frame().RunCommand("SaveAsMenu");
  dao::DBEngine().Workspaces(0).Rollback();
  holder->Close();
  EXPECT_FALSE(saved);
  ASSERT_EQ(responder.promptTexts().size(), 2) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(responder.promptTexts()[0], kOverwrite);
  EXPECT_TRUE(responder.promptTexts()[1].contains("Error while saving") ||
              responder.promptTexts()[1].contains("could not be saved"))
      << responder.promptTexts()[1].toStdString();
  EXPECT_EQ(Bytes(other), otherBefore);
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  EXPECT_EQ(Caption(), "KOVA (" + path + ")");
  EXPECT_EQ(RecentItems(), recent);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  for (const auto &entry : fs::directory_iterator(dir))
    EXPECT_EQ(entry.path().filename().string().find(".saving-"), std::string::npos) << entry.path();
}

TEST_F(FileCommandsTest, SaveAsLosesNothingWhenAWriteFails) {
  const std::string path = MakeOpenProject("faults.kvd");
  const std::string target = dir + "/copy.kvd";
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
  // Count the writes of one Save As.
  responder.queueOpenFile(QString::fromStdString(target));
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_TRUE(Frame().RunCommand("SaveAsMenu"));
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  ASSERT_GT(writes, 0);
  RecordProperty("writes", static_cast<int>(writes));
  for (bool persistent : {false, true}) {
    // Every write of a Save As is a settings write of the working copy, each of whose
    // writers has its own fault loop; here the first, some middle and the last ones fail.
    for (long failAt : {1L, writes / 4, writes / 2, 3 * writes / 4, writes - 1, writes}) {
      SCOPED_TRACE(std::string(persistent ? "every write from " : "write ") + std::to_string(failAt));
      // The same open project, back under its own path and without the copy.
      fs::remove(target);
      kova::CurrentSession().SetProjectFileName(path);
      Frame().setWindowTitle(QString::fromStdString("KOVA (" + path + ")"));
      const size_t fileBefore = Bytes(path);
      responder.clear();
      responder.queueOpenFile(QString::fromStdString(target));
      if (persistent)
        dao::testing::FailEveryWriteFrom(failAt);
      else
        dao::testing::FailNthWrite(failAt);
      const bool saved = Frame().RunCommand("SaveAsMenu");
      dao::testing::FailNthWrite(0);
      // The analyst's file is never touched; the project stays open on its working copy.
      EXPECT_EQ(Bytes(path), fileBefore);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      if (saved) {
        EXPECT_EQ(kova::CurrentSession().ProjectFileName(), target);
        auto copy = OpenFile(target);
        EXPECT_EQ(Content(*copy), Content(*kova::CurrentSession().ProjectDatabase()));
        copy->Close();
      } else {
        ASSERT_FALSE(responder.promptTexts().isEmpty());
        EXPECT_EQ(
            responder.promptTexts().last(),
            QString::fromStdString(modGlobalizedRoutines::SettingsWriteFailureMessage(
                path, kova::CurrentSession().WorkingCopyName(), dao::errDiskIO, "Disk or network error.")));
        EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
        EXPECT_EQ(Caption(), "KOVA (" + path + ")");
        EXPECT_FALSE(fs::exists(target));
      }
    }
  }
}

// Save As onto the open project's own file after another program wrote it, the analyst letting
// it replace that file, with each write failing in turn (once, and from then on): the project is
// saved whole, or the failure is told and the other program's file is as it was.
TEST_F(FileCommandsTest, SaveAsOntoItsOwnChangedFileLosesNothingWhenAWriteFails) {
  const std::string written = MakeClosedProject("theirs.kvd");
  {
    auto db = dao::DBEngine().Workspaces(0).OpenDatabase(written);
    db->Execute("UPDATE [Miscellaneous] SET [Value] = '3' WHERE [TableIndexer] = 1");
    db->Close();
  }
  const std::string path = MakeOpenProject("own-faults.kvd");
  fs::create_symlink(path, dir + "/own-faults-link.kvd");
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
  const projectfile::Fingerprint opened = projectfile::FingerprintOf(path);
  fs::copy_file(written, path, fs::copy_options::overwrite_existing);
  const std::string theirs = kova::test::FileBytes(path);
  const auto saveAs = [&] {
    responder.clear();
    responder.queueOpenFile(QString::fromStdString(dir + "/own-faults-link.kvd"));
    responder.queueMessage(forms::vbYes);
    responder.queueMessage(forms::vbYes);
    return Frame().RunCommand("SaveAsMenu");
  };
  // Count the writes of one such Save As, then put the other program's file back.
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_TRUE(saveAs()) << Told();
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  ASSERT_GT(writes, 0);
  for (bool persistent : {false, true}) {
    // The first writes are the settings the menu writes before the file dialog; the rest come
    // after the question.
    for (long failAt : {1L, writes / 3, writes / 2 + 1, 2 * writes / 3, 5 * writes / 6, writes - 1, writes}) {
      SCOPED_TRACE(std::string(persistent ? "every write from " : "write ") + std::to_string(failAt));
      // The project open under its own name again, its file as the other program left it.
      std::ofstream(path, std::ios::binary | std::ios::trunc) << theirs;
      kova::CurrentSession().SetProjectFileName(path);
      projectfile::RememberProjectFile(kova::CurrentSession().WorkingCopyName(), path, opened);
      if (persistent)
        dao::testing::FailEveryWriteFrom(failAt);
      else
        dao::testing::FailNthWrite(failAt);
      const bool saved = saveAs();
      dao::testing::FailNthWrite(0);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      if (saved) {
        // A failed write of the recent list after the save is the settings database's, told apart.
        ASSERT_GE(responder.promptTexts().size(), 2) << Told();
        EXPECT_TRUE(responder.promptTexts()[1].contains("has been changed by another program")) << Told();
        auto copy = OpenFile(path);
        EXPECT_EQ(Content(*copy), Content(*kova::CurrentSession().ProjectDatabase()));
        copy->Close();
      } else {
        // The settings written before the file dialog fail before anything is asked.
        ASSERT_FALSE(responder.promptTexts().isEmpty());
        EXPECT_TRUE(responder.promptTexts().last().contains("has not been changed")) << Told();
        EXPECT_EQ(kova::test::FileBytes(path), theirs);
        EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
      }
    }
  }
}

TEST_F(FileCommandsTest, SaveAsRefusesTheWorkingCopyAndAFolder) {
  const std::string path = MakeOpenProject("refuse.kvd");
  const std::string working = kova::CurrentSession().WorkingCopyName();
  const std::string folder = dir + "/folder.d";
  fs::create_directory(folder);
  for (const std::string &chosen : {working, folder}) {
    SCOPED_TRACE(chosen);
    responder.clear();
    responder.queueOpenFile(QString::fromStdString(chosen));
    EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
    ASSERT_EQ(responder.promptTexts().size(), 1);
    EXPECT_TRUE(responder.promptTexts()[0].startsWith(QString::fromStdString("The ")));
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    EXPECT_EQ(kova::CurrentSession().WorkingCopyName(), working);
  }
}

TEST_F(FileCommandsTest, SaveAsCancelledInTheDialogKeepsTheProjectFile) {
  const std::string path = MakeOpenProject("stay.kvd");
  const size_t fileBefore = Bytes(path);
  responder.queueDialogCancel();
  EXPECT_FALSE(Frame().RunCommand("SaveAsMenu"));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(Bytes(path), fileBefore);
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  EXPECT_EQ(Caption(), "KOVA (" + path + ")");
}

TEST_F(FileCommandsTest, SaveAndTheSaveButtonPutTheProjectFirstInTheRecentList) {
  const std::string other = MakeClosedProject("other.kvd");
  const std::string path = MakeOpenProject("saved.kvd");
  // The other project was used last.
  kova::CurrentSession().SetProjectFileName(other);
  modKOVAINIFileOperations::WritePreviousWorkspaceNames(gdbSettings);
  modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings, frmTheMainForm::DefaultInstance());
  kova::CurrentSession().SetProjectFileName(path);
  ASSERT_EQ(RecentItems(), (std::vector<std::string>{other, path}));
  struct Case {
    const char *command;
    bool showsPlotWindow;
  };
  for (const Case &c : {Case{"SaveWorkspace", false}, Case{"SaveTool", true}}) {
    SCOPED_TRACE(c.command);
    responder.clear();
    QWidget *plotFrame = Frame().ShowAsMdiChild(&Frame().Map());
    plotFrame->showMinimized();
    plotFrame->hide();
    EXPECT_TRUE(Frame().RunCommand(c.command));
    EXPECT_EQ(!plotFrame->isHidden(), c.showsPlotWindow);
    EXPECT_EQ(!plotFrame->isMinimized(), c.showsPlotWindow);
    EXPECT_EQ(RecentItems(), (std::vector<std::string>{path, other}));
    EXPECT_EQ(RecentTable(), (std::vector<std::string>{"2", path, other, "<null>", "<null>"}));
    EXPECT_TRUE(responder.promptTexts().isEmpty());
  }
}

TEST_F(FileCommandsTest, TheSaveButtonEndsWithTheClosingStepsWhenTheSaveIsRefusedOrFails) {
  MakeOpenProject("saved.kvd");
  int commandStateRuns = 0;
  QObject watch;
  QObject::connect(&Frame(), &frmTheMainForm::CommandStateApplied, &watch, [&] { ++commandStateRuns; });
  QLineEdit *radius = gcolStepForms->Item(30)->ctlAs<QLineEdit>("txtLISASearchRadius");
  const std::vector<std::pair<const char *, std::function<void(bool)>>> failures = {
      {"refused by the check", [radius](bool on) { radius->setText(on ? "wide" : ""); }},
      {"failed write",
       [](bool on) {
         if (on)
           dao::testing::FailEveryWriteFrom(1);
         else
           dao::testing::FailNthWrite(0);
       }},
  };
  for (const auto &[what, fail] : failures) {
    SCOPED_TRACE(what);
    responder.clear();
    Frame().StatusBar1Panels[1]->setText("Saving");
    commandStateRuns = 0;
    fail(true);
    Frame().TheMainToolBar_ButtonClick("SaveTool");
    fail(false);
    EXPECT_FALSE(responder.promptTexts().isEmpty()) << "the analyst is told";
    EXPECT_EQ(Frame().StatusBar1Panels[1]->text(), "Ready.");
    EXPECT_GT(commandStateRuns, 0);
  }
}

TEST_F(FileCommandsTest, TheRecentListKeepsFourNewestFirstAndOpensFromItsItems) {
  std::vector<std::string> paths;
  for (const char *name : {"a.kvd", "b.kvd", "c.kvd", "d.kvd", "e.kvd"})
    paths.push_back(MakeClosedProject(name));
  ClearRecentTable();
  EXPECT_FALSE(Frame().Separatorbar0->isVisible());
  for (const std::string &path : paths) {
    if (kova::CurrentSession().ProjectDatabase()) {
      ChangeASetting();
      responder.queueMessage(forms::vbNo);
    }
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  }
  EXPECT_EQ(RecentItems(), (std::vector<std::string>{paths[4], paths[3], paths[2], paths[1]}));
  EXPECT_EQ(RecentTable(), (std::vector<std::string>{"4", paths[4], paths[3], paths[2], paths[1]}));
  EXPECT_TRUE(Frame().Separatorbar0->isVisible());
  ChangeASetting();
  responder.clear();
  responder.queueMessage(forms::vbNo);
  Frame().mnuPreviousWorkspaceNames[3]->trigger();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), paths[2]);
  EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(paths[4])}));
  EXPECT_EQ(RecentItems(), (std::vector<std::string>{paths[2], paths[4], paths[3], paths[1]}));
}

TEST_F(FileCommandsTest, AProjectCreatedUnderABareNameIsListedOnceByItsFullPath) {
  // A project without data keeps the name typed in the creation window, which names a file
  // of the current folder.
  const fs::path before = fs::current_path();
  fs::current_path(dir);
  std::string projectPath = "bare.kvd";
  bool back = true;
  clsMediaData media;
  clsAnalysisTypes types;
  modDatabaseOperations::CreateProjectFile(projectPath, {"", 3, "", 0, {}, {}}, "Version 4.1.50", media,
                                           {1, 1e-6, 1}, types, frmCreationProgress::DefaultInstance(), back);
  fs::current_path(before);
  const std::string full = dir + "/bare.kvd";
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  EXPECT_TRUE(fs::exists(full));
  EXPECT_EQ(projectPath, full);
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), full);
  EXPECT_EQ(Caption(), "KOVA (" + full + ")");
  EXPECT_EQ(RecentItems(), std::vector<std::string>{full});

  // Opening it again, by its full path, leaves one entry.
  responder.clear();
  responder.queueMessage(forms::vbNo);
  OpenThroughTheMenu(full);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  EXPECT_EQ(RecentItems(), std::vector<std::string>{full});
  const std::vector<std::string> table = RecentTable();
  ASSERT_GE(table.size(), 2u);
  EXPECT_EQ(table[0], "1");
  EXPECT_EQ(table[1], full);
}

// A recent project whose file has gone (or whose folder has) is told, by its name, before anything
// is closed: no save question, and the open project stays open with its unsaved work, also when the item
// is the open project's own file. A recent project that is there is opened as ever.
TEST_F(FileCommandsTest, ARecentProjectWhoseFileIsGoneIsToldBeforeTheOpenProjectIsClosed) {
  fs::create_directory(dir + "/moved");
  const std::string inFolder = dir + "/moved/away.kvd";
  CreateSiteWithoutData(inFolder);
  modMiscellaneousCode::ResetSession();
  const std::string gone = MakeClosedProject("gone.kvd");
  const std::string second = MakeClosedProject("second.kvd");
  const std::string path = MakeOpenProject("open.kvd");
  const std::string working = kova::CurrentSession().WorkingCopyName();
  const auto item = [&](const std::string &file) -> QAction * {
    for (long i = 1; i < Frame().PreviousWorkspaceItemCount(); ++i)
      if (Frame().mnuPreviousWorkspaceNames[static_cast<size_t>(i)]->text().toStdString() == file)
        return Frame().mnuPreviousWorkspaceNames[static_cast<size_t>(i)];
    return nullptr;
  };
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.75);
  fs::remove(gone);
  fs::remove_all(dir + "/moved");
  const size_t fileBefore = Bytes(path);
  for (const std::string &file : {gone, inFolder}) {
    SCOPED_TRACE(file);
    ASSERT_NE(item(file), nullptr) << "not in the recent list";
    responder.clear();
    item(file)->trigger();
    EXPECT_EQ(Told(), "The file " + file + " was not found. Try again.");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
    EXPECT_EQ(kova::CurrentSession().WorkingCopyName(), working);
    EXPECT_EQ(Caption(), "KOVA (" + path + ")");
    EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.75);
  }
  // The open project's own file gone: told, and the work stays open to be saved elsewhere.
  const std::string kept = dir + "/kept-aside.kvd";
  fs::rename(path, kept);
  responder.clear();
  ASSERT_NE(item(path), nullptr);
  item(path)->trigger();
  EXPECT_EQ(Told(), "The file " + path + " was not found. Try again.");
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
  fs::rename(kept, path);
  EXPECT_EQ(Bytes(path), fileBefore);
  // A second project that is there: the save question, then it opens.
  responder.clear();
  responder.queueMessage(forms::vbNo);
  ASSERT_NE(item(second), nullptr);
  item(second)->trigger();
  EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), second);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
}

TEST_F(FileCommandsTest, RecentItemsThatAreNoProjectFileAreRefusedOrReported) {
  const std::string path = MakeClosedProject("gone.kvd");
  struct Case {
    std::string item;
    std::string message;
    bool whole; // else the message's end
  } cases[] = {
      {"gone.kvd", "File name was invalid. Try again.", true},
      {"/dev/zero", "Device is not available. Try again.", true},
      {path, "The file " + path + " was not found. Try again.", true},
  };
  fs::remove(path);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.item);
    responder.clear();
    kova::CurrentSession().SetProjectFileName(c.item);
    modKOVAINIFileOperations::CreatePreviousWorkspacesTable(gdbSettings);
    modKOVAINIFileOperations::WritePreviousWorkspaceNames(gdbSettings);
    modKOVAINIFileOperations::LoadPreviousWorkspaceNames(gdbSettings, frmTheMainForm::DefaultInstance());
    kova::CurrentSession().SetProjectFileName("");
    ASSERT_EQ(RecentItems(), std::vector<std::string>{c.item});
    Frame().mnuPreviousWorkspaceNames[1]->trigger();
    ASSERT_EQ(responder.promptTexts().size(), 1);
    const QString told = responder.promptTexts()[0];
    const QString expected = QString::fromStdString(c.message);
    EXPECT_TRUE(c.whole ? told == expected : told.endsWith(expected)) << told.toStdString();
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  }
}

TEST_F(FileCommandsTest, ADataProjectKeepsItsDataAndSettingsThroughSaveCloseAndOpen) {
  const std::string path = dir + "/data.kvd";
  CreateSiteWithoutData(path);
  ImportSamples();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
  ASSERT_EQ(kova::CurrentSession().Contaminants().count, 3);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  responder.clear();

  OpenThroughTheMenu(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.125);
  ASSERT_TRUE(Frame().RunCommand("SaveWorkspace")) << responder.promptTexts().join("|").toStdString();
  responder.queueMessage(forms::vbNo);
  Frame().RunCommand("CloseMenu");
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
  responder.clear();
  OpenThroughTheMenu(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.125);
  EXPECT_EQ(kova::CurrentSession().Contaminants().count, 3);
  EXPECT_EQ(Rows(*kova::CurrentSession().ProjectDatabase(), "SELECT Count(*) FROM [Selected Data]"),
            (std::vector<std::vector<std::string>>{{"6"}}));
}

// A project with nothing unsaved is closed without the save question: right after a save,
// and after a change that was taken back. The question itself leaves the working copy as it
// was. An import into the open project keeps the project in the main window's title, and so
// does the save after it.
TEST_F(FileCommandsTest, TheSaveQuestionComesOnlyWhenSavingWouldChangeTheFile) {
  const std::string path = dir + "/asked.kvd";
  CreateSiteWithoutData(path);
  EXPECT_EQ(Caption(), "KOVA (" + path + ")");
  ImportSamples();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  EXPECT_EQ(Caption(), "KOVA (" + path + ")") << "after the import";
  ASSERT_TRUE(Frame().RunCommand("SaveWorkspace")) << Told();
  EXPECT_EQ(Caption(), "KOVA (" + path + ")") << "after the save";
  const size_t saved = Bytes(path);
  // The records are made anew at every open.
  const auto properties = [] { return kova::CurrentSession().Records().pictureProperties; };
  const double radius = properties()->RadiusMultiplier();
  struct Case {
    const char *what;
    std::function<void()> change;
    bool asked;
  };
  const std::vector<Case> cases = {
      {"nothing changed since the save", [] {}, false},
      {"a setting changed", [&] { properties()->setRadiusMultiplier(radius + 0.25); }, true},
      {"a setting changed and changed back",
       [&] {
         properties()->setRadiusMultiplier(radius + 0.25);
         properties()->setRadiusMultiplier(radius);
       },
       false},
      {"a sample changed in the working copy",
       [] {
         kova::CurrentSession().ProjectDatabase()->Execute(
             "UPDATE [Selected Data] SET [Value] = [Value] + 1 WHERE [TableIndexer] = 1");
       },
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    const std::string working = kova::CurrentSession().WorkingCopyName();
    const std::vector<std::string> workingBefore = Content(*kova::CurrentSession().ProjectDatabase());
    responder.clear();
    responder.queueMessage(forms::vbCancel);
    Frame().RunCommand("CloseMenu");
    if (c.asked) {
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      // The change is the working copy's, whatever the answer: a kill now leaves it there.
      EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()) == workingBefore,
                std::string(c.what) != "a setting changed")
          << "the way out stores a changed setting into the working copy, and only that";
      // The change goes with the project, unsaved.
      responder.clear();
      responder.queueMessage(forms::vbNo);
      Frame().RunCommand("CloseMenu");
    } else {
      EXPECT_EQ(Told(), "");
    }
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_FALSE(fs::exists(working));
    EXPECT_EQ(Bytes(path), saved);
    responder.clear();
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  }
  // Opened and left as it was: Exit ends the program without a question. Finding that out
  // writes the settings once (and takes them back), longer than the guard of a plain command.
  responder.clear();
  bool completed = false;
  EXPECT_EQ(RunInEventLoop([&] { completed = Frame().RunCommand("ExitMenu"); }, 30000), 0);
  EXPECT_TRUE(completed);
  EXPECT_EQ(Told(), "");
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  EXPECT_EQ(Bytes(path), saved);
}

// A write of the question's trial failing (the first, the last and two between, once and for
// good): the question is asked (what cannot be compared counts as unsaved) and the working
// copy is left as it was. The trial writes every settings table: thousands of writes, each
// run taking most of a second, too many to fail each in turn here.
TEST_F(FileCommandsTest, AFailedWriteOfTheSaveQuestionsTrialAsksAndKeepsTheWorkingCopy) {
  const std::string path = dir + "/trial.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  ASSERT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
  const std::vector<std::string> workingBefore = Content(*kova::CurrentSession().ProjectDatabase());
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()));
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  ASSERT_GT(writes, 1);
  const std::vector<long> failing{1, writes / 3, 2 * writes / 3, writes};
  for (const kova::test::FaultMode mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent})
    for (const long n : failing) {
      kova::test::FaultProbe probe{mode, n};
      probe.Arm();
      const bool unsaved = modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession());
      probe.Disarm();
      ASSERT_TRUE(probe.reached) << probe.What();
      EXPECT_TRUE(unsaved) << probe.What();
      EXPECT_EQ(Content(*kova::CurrentSession().ProjectDatabase()), workingBefore) << probe.What();
    }
  EXPECT_FALSE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()))
      << "nothing of the failed trials stays";
}

// The disk of the working copy full while the save question's trial runs (after a save, and
// with a setting changed since): the answer is what the project holds, not the full disk, the
// working copy is left as it was, and its writes after the trial keep their undo on the disk
// again.
TEST_F(FileCommandsTest, AFullDiskAtTheSaveQuestionsTrialLeavesItsAnswerAsItIs) {
  const std::string path = dir + "/full-at-the-trial.kvd";
  CreateSiteWithoutData(path);
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  dao::Database &working = *kova::CurrentSession().ProjectDatabase();
  const std::vector<std::string> workingBefore = Content(working);
  const auto askedWithTheDiskFull = [] {
    kova::test::FillDiskFromWrite(1);
    const bool unsaved = modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession());
    kova::test::FillDiskFromWrite(0);
    return unsaved;
  };
  EXPECT_FALSE(askedWithTheDiskFull()) << "a full disk passed for unsaved work after a save";
  EXPECT_EQ(Content(working), workingBefore);
  kova::CurrentSession().Settings().plotRadius += 25;
  EXPECT_TRUE(askedWithTheDiskFull()) << "the changed radius is unsaved work";
  EXPECT_EQ(Content(working), workingBefore);

  auto &workspace = dao::DBEngine().Workspaces(0);
  workspace.BeginTrans();
  working.Execute("CREATE TABLE [Written After The Trial] ([Value] INTEGER)");
  EXPECT_TRUE(fs::exists(kova::CurrentSession().WorkingCopyName() + "-journal"))
      << "a write after the trial keeps its undo in memory";
  workspace.Rollback();
}

// The load of a project with data writes its working copy where the file keeps another list of
// the included contaminants than the load works out (the table the sample queries join; here the
// file keeps none), and the step settings on the way to the first step among them; each of
// those writes fails in turn: the analyst is told of the failure once (a failed write of the
// project ends the open), or the project opens without a message. The analyst's file is never
// written.
TEST_F(FileCommandsTest, OpeningADataProjectTellsEachFailingWrite) {
  const std::string path = dir + "/loadfaults.kvd";
  CreateSiteWithoutData(path);
  ImportSamples();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
  modMiscellaneousCode::ResetSession();
  {
    auto file = dao::DBEngine().Workspaces(0).OpenDatabase(path, false, false);
    file->Execute("DELETE FROM [Contaminants Currently Included]");
    file->Close();
  }
  const auto wholeFile = [&path] { return kova::test::FileBytes(path); };
  const std::string fileBefore = wholeFile();
  ASSERT_FALSE(fileBefore.empty());
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 500, [&](kova::test::FaultProbe &probe) {
        modMiscellaneousCode::ResetSession();
        responder.clear();
        responder.queueOpenFile(QString::fromStdString(path));
        probe.Arm();
        Frame().RunCommand("OpenWorkspaceMenu");
        probe.Disarm();
        EXPECT_TRUE(wholeFile() == fileBefore) << probe.What() << ": the analyst's file was written";
        if (probe.reached) {
          EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What() << ": " << Told();
          if (!kova::CurrentSession().ProjectDatabase())
            EXPECT_EQ(Told().rfind("An error occurred while loading " + path + " (", 0), 0u) << Told();
        } else {
          EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
          EXPECT_EQ(Told(), "");
        }
      });
  EXPECT_GT(failures, 0);
  modMiscellaneousCode::ResetSession();
}

// The commands of these tests run with each write of the open project failing in turn.
class FailedStoreClickTest : public FileCommandsTest {
protected:
  // Opens a project with data, saved at `path`, through File > Open.
  void OpenADataProject(const std::string &path) {
    CreateSiteWithoutData(path);
    ImportSamples();
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    modMiscellaneousCode::ResetSession();
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  }
  // Runs `click` with each of its writes of the open project failing in turn (in `mode`): the
  // analyst is told once and the project's tables stay as they were, or the click completes
  // without a message; either way one more write reaches the project's file. `before` runs
  // unprobed ahead of each round; `failed` and `completed` check what else the round left.
  void ExpectEachFailedStoreTold(const std::function<void()> &click, const std::function<void()> &before = {},
                                 const std::function<void(const kova::test::FaultProbe &)> &failed = {},
                                 const std::function<void()> &completed = {},
                                 kova::test::FaultMode mode = kova::test::FaultMode::OneShot) {
    const std::string told =
        std::string("An error (") +
        (mode == kova::test::FaultMode::FullDisk ? "Not enough space on disk." : "Disk or network error.") +
        ") occurred while updating the KOVA file.  Nothing was changed.";
    const long failures = kova::test::ProbeEveryWrite(mode, 200, [&](kova::test::FaultProbe &probe) {
      if (before)
        before();
      responder.clear();
      const kova::test::DatabaseDump tables =
          kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
      probe.Arm();
      click();
      probe.Disarm();
      if (probe.reached) {
        EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), tables)
            << probe.What();
        ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What() << ": " << Told();
        EXPECT_EQ(Told(), told) << probe.What();
        if (failed)
          failed(probe);
      } else {
        EXPECT_EQ(Told(), "");
        if (completed)
          completed();
      }
      kova::test::ExpectALaterWriteStored(*kova::CurrentSession().ProjectDatabase(), probe.What());
    });
    EXPECT_GT(failures, 0);
    modMiscellaneousCode::ResetSession();
  }
  // Runs `choose` (a new choice of the data query) with each of its writes failing in turn,
  // after `restore` (unprobed) has put the former choice back: a failed store is told once,
  // leaves the tables as they were and the former choice in the query's record (`chosen`) and
  // in the window (`shown`); a choice that completes is held and shown.
  void ExpectEachFailedChoiceUndone(const std::function<void()> &restore, const std::function<void()> &choose,
                                    const std::function<long()> &chosen, const std::function<long()> &shown) {
    restore();
    const long former = chosen();
    ASSERT_EQ(shown(), former);
    ExpectEachFailedStoreTold(
        choose,
        [&] {
          restore();
          ASSERT_EQ(chosen(), former);
        },
        [&](const kova::test::FaultProbe &probe) {
          EXPECT_EQ(chosen(), former) << probe.What() << ": the new choice stayed in memory";
          EXPECT_EQ(shown(), former) << probe.What() << ": the window shows the new choice";
        },
        [&] {
          EXPECT_NE(chosen(), former);
          EXPECT_EQ(shown(), chosen());
        });
  }
  // The index of the selected option of the data step's option array `name`, -1 for none.
  static long SelectedOption(const char *name) {
    StepForm *query = gcolStepForms->Item(1);
    for (int i = 0; i < 4; ++i)
      if (auto *option = query->ctlAs<forms::FormsOptionButton>(name, i); option && option->Value())
        return i;
    return -1;
  }
  // Selects the data step's option as the analyst's click does, even when it is selected.
  static void ClickOption(forms::FormsOptionButton *option) {
    option->SetValue(false);
    option->click();
  }
  // Chooses the second goal of the goal list, from the first, with each write of that choice
  // failing in turn: the analyst is told once of the failed update (by the list, that the choice
  // was not completed, or as any failed update of the project) and the project's tables stay as
  // they were, or the choice completes without a message. A store writes only what differs from
  // the working copy: before each choice the working copy holds another z tolerance of the
  // current contaminant's variogram than the program, which the store writes again.
  void ExpectEachFailedStoreOfAGoalChoiceTold() {
    forms::FormsComboBox *goals = Frame().cmbInterviewComboBox;
    ASSERT_GE(goals->count(), 2);
    const long failures =
        kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
          goals->SetListIndex(0);
          dao::Database &working = *kova::CurrentSession().ProjectDatabase();
          working.Execute("UPDATE [Variography Table] SET [ZTolerance_Cutoff9_Direction_2] = -12345 WHERE "
                          "[TableIndexer] = ?",
                          {dao::Value(kova::CurrentSession().CurrentContaminant())});
          responder.clear();
          const kova::test::DatabaseDump before =
              kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase());
          probe.Arm();
          goals->SetListIndex(1);
          probe.Disarm();
          if (probe.reached) {
            EXPECT_EQ(kova::test::DumpDatabase(*kova::CurrentSession().ProjectDatabase()), before)
                << probe.What();
            ASSERT_EQ(responder.promptTexts().size(), 1) << probe.What() << ": " << Told();
            const std::string told = Told();
            EXPECT_TRUE(
                told == "An error (Disk or network error.) occurred. The choice was not completed." ||
                told == "An error (Disk or network error.) occurred while updating the KOVA file.  Nothing "
                        "was changed.")
                << probe.What() << ": " << told;
          } else {
            EXPECT_EQ(Told(), "");
          }
        });
    EXPECT_GT(failures, 0);
    modMiscellaneousCode::ResetSession();
  }
};

// The project is loaded again from its working copy after an import; each write of that load
// fails in turn: the project closes, keeping the working copy with the imported data, and the
// analyst is told once why, or the project stays open without a further message.
TEST_F(FileCommandsTest, AFailedWriteOfTheLoadAfterAnImportIsTold) {
  const long failures =
      kova::test::ProbeEveryWrite(kova::test::FaultMode::OneShot, 200, [&](kova::test::FaultProbe &probe) {
        const std::string path = dir + "/reload" + std::to_string(probe.n) + ".kvd";
        CreateSiteWithoutData(path);
        responder.clear();
        // The import ends by telling of its new layering scheme; the load follows.
        auto &windows = modDatabaseOperations::CurrentImportWindows();
        const auto show = windows.ShowMessage;
        qsizetype armedAt = -1;
        std::string workingCopy;
        windows.ShowMessage = [&, show](const std::string &text) {
          show(text);
          if (text.rfind("KOVA has created a new layering scheme", 0) == 0) {
            armedAt = responder.promptTexts().size();
            workingCopy = kova::CurrentSession().WorkingCopyName();
            probe.Arm();
          }
        };
        ImportSamples();
        probe.Disarm();
        windows.ShowMessage = show;
        ASSERT_GE(armedAt, 0) << probe.What() << ": " << Told();
        const QStringList told = responder.promptTexts().mid(armedAt);
        if (probe.reached) {
          ASSERT_EQ(told.size(), 1) << probe.What() << ": " << Told();
          EXPECT_TRUE(told[0].startsWith(
              QString::fromStdString("An error occurred while loading " + path + " again after the import")))
              << told[0].toStdString();
          EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()) << probe.What();
          // The analyst finds the imported data in the working copy the message names.
          EXPECT_NE(told[0].toStdString().find("are kept in " + workingCopy + "."), std::string::npos)
              << told[0].toStdString();
          EXPECT_TRUE(fs::exists(workingCopy)) << probe.What();
          fs::remove(workingCopy);
        } else {
          EXPECT_TRUE(told.isEmpty()) << Told();
          EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
        }
        modMiscellaneousCode::ResetSession();
      });
  EXPECT_GT(failures, 0);
}

// A click on a step stores the settings of the step being left in the open project.
TEST_F(FailedStoreClickTest, AStepClickTellsAFailedStoreOfTheStepSettings) {
  OpenADataProject(dir + "/stepfaults.kvd");
  QLabel *firstStep = Frame().ControlPanel().lblStep[1];
  ASSERT_TRUE(firstStep->isEnabled());
  ExpectEachFailedStoreTold([firstStep] {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(firstStep, &release);
  });
}

// The error screen's link draws the base picture, which stores the settings of the step shown.
TEST_F(FailedStoreClickTest, TheErrorScreensLinkTellsAFailedStoreOfTheStepSettings) {
  OpenADataProject(dir + "/linkfaults.kvd");
  ExpectEachFailedStoreTold([] { frmTheMainForm::DefaultInstance().Map().lblErrorScreenHyperlink_Click(); });
}

// The grid step's Show button draws the grid, which stores the step settings.
TEST_F(FailedStoreClickTest, TheGridStepsShowButtonTellsAFailedStoreOfTheStepSettings) {
  OpenADataProject(dir + "/gridfaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  auto *show = gcolStepForms->Item(12)->ctlAs<QAbstractButton>("cmdShowGrid");
  ASSERT_TRUE(show);
  ExpectEachFailedStoreTold([show] { show->click(); });
}

// The data step's date range choice queries the data again, which shows the first step and
// stores the step settings.
TEST_F(FailedStoreClickTest, TheDataStepsDateRangeChoiceTellsAFailedStoreOfTheStepSettings) {
  OpenADataProject(dir + "/datefaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  auto *range = gcolStepForms->Item(1)->ctlAs<forms::FormsOptionButton>("optDateRange");
  ASSERT_TRUE(range);
  ExpectEachFailedStoreTold([range] {
    // Unselected again first, so that each click selects it as the analyst's click does.
    range->SetValue(false);
    range->click();
  });
}

// The data step's duplicate, value and date choices query the data again and store the step
// settings: a failed store keeps the former choice, in memory and in the window.
TEST_F(FailedStoreClickTest, TheDataStepsDuplicateChoiceIsKeptOnlyWhenItsQueryIsStored) {
  OpenADataProject(dir + "/duplicatefaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  StepForm *query = gcolStepForms->Item(1);
  const long former = kova::CurrentSession().Records().duplicatesData->DuplicateReductionOption();
  auto *formerOption = query->ctlAs<forms::FormsOptionButton>("optDuplicate", static_cast<int>(former));
  forms::FormsOptionButton *newOption = nullptr;
  for (int i = 0; i < 4 && !newOption; ++i)
    if (auto *option = query->ctlAs<forms::FormsOptionButton>("optDuplicate", i);
        i != former && option && option->isEnabled())
      newOption = option;
  ASSERT_TRUE(formerOption && newOption);
  ExpectEachFailedChoiceUndone(
      [&] { ClickOption(formerOption); }, [&] { ClickOption(newOption); },
      [] { return kova::CurrentSession().Records().duplicatesData->DuplicateReductionOption(); },
      [] { return SelectedOption("optDuplicate"); });
}

TEST_F(FailedStoreClickTest, TheDataStepsValueChoiceIsKeptOnlyWhenItsQueryIsStored) {
  OpenADataProject(dir + "/valuefaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  StepForm *query = gcolStepForms->Item(1);
  const long former = kova::CurrentSession().Records().duplicatesData->ValueOption();
  auto *formerOption = query->ctlAs<forms::FormsOptionButton>("optValue", static_cast<int>(former));
  auto *newOption = query->ctlAs<forms::FormsOptionButton>("optValue", former == 0 ? 2 : 0);
  ASSERT_TRUE(formerOption && newOption);
  ExpectEachFailedChoiceUndone([&] { ClickOption(formerOption); }, [&] { ClickOption(newOption); },
                               [] { return kova::CurrentSession().Records().duplicatesData->ValueOption(); },
                               [] { return SelectedOption("optValue"); });
}

TEST_F(FailedStoreClickTest, TheDataStepsDateRangeChoiceIsKeptOnlyWhenItsQueryIsStored) {
  OpenADataProject(dir + "/rangefaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  StepForm *query = gcolStepForms->Item(1);
  auto *all = query->ctlAs<forms::FormsOptionButton>("optAllDates");
  auto *range = query->ctlAs<forms::FormsOptionButton>("optDateRange");
  ASSERT_TRUE(all && range);
  ExpectEachFailedChoiceUndone(
      [&] { ClickOption(all); }, [&] { ClickOption(range); },
      [] { return long(kova::CurrentSession().Records().queryParameters->QueryByDate()); },
      [&] { return range->Value() ? 1L
                   : all->Value() ? 0L
                                  : -1L; });
}

// The data step's non-detect choice is stored and queries the data again, which stores the
// step settings: a failed write of either keeps the former choice stored and selected, and
// the samples as that choice gives them. Once with the layer's failed writes, once on a disk
// that fills up, where SQLite undoes the whole transaction itself.
class NonDetectChoiceStoreTest : public FailedStoreClickTest,
                                 public testing::WithParamInterface<kova::test::FaultMode> {};

TEST_P(NonDetectChoiceStoreTest, TheDataStepsNonDetectChoiceIsStoredWithItsQueryOrNotAtAll) {
  OpenADataProject(dir + "/nondetectfaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  StepForm *query = gcolStepForms->Item(1);
  const long former = modDatabaseOperations::ReadNonDetectOption(*kova::CurrentSession().ProjectDatabase());
  const int chosen = former == 0 ? 1 : 0;
  auto *option = query->ctlAs<forms::FormsOptionButton>("NonDetectOption", chosen);
  ASSERT_TRUE(option);
  ASSERT_TRUE(option->isEnabled());
  const std::vector<double> formerSamples = kova::CurrentSession().Analyte().sampleValues;
  bool newChoiceMovesTheSamples = false;
  ExpectEachFailedStoreTold(
      [&] {
        option->SetValue(false);
        option->click();
        // The window shows the choice the project holds, whichever way the click ended.
        const long stored =
            modDatabaseOperations::ReadNonDetectOption(*kova::CurrentSession().ProjectDatabase());
        auto *shown = query->ctlAs<forms::FormsOptionButton>("NonDetectOption", static_cast<int>(stored));
        ASSERT_TRUE(shown);
        EXPECT_TRUE(shown->Value()) << "stored choice " << stored;
        const std::vector<double> &samples = kova::CurrentSession().Analyte().sampleValues;
        if (stored == former)
          EXPECT_EQ(samples, formerSamples);
        else
          newChoiceMovesTheSamples = samples != formerSamples;
      },
      {}, {}, {}, GetParam());
  // The new choice gives other sample values, so that the former ones are told apart.
  EXPECT_TRUE(newChoiceMovesTheSamples);
}

INSTANTIATE_TEST_SUITE_P(Modes, NonDetectChoiceStoreTest,
                         testing::Values(kova::test::FaultMode::OneShot, kova::test::FaultMode::FullDisk),
                         [](const auto &info) {
                           return info.param == kova::test::FaultMode::FullDisk ? "FullDisk" : "OneShot";
                         });

// The site step's Apply button stores the step settings and draws the base picture.
TEST_F(FailedStoreClickTest, TheSiteStepsApplyButtonTellsAFailedStoreOfTheStepSettings) {
  OpenADataProject(dir + "/extentfaults.kvd");
  ASSERT_TRUE(gcolStepForms);
  auto *apply = gcolStepForms->Item(23)->ctlAs<QAbstractButton>("cmdApplyExtents");
  ASSERT_TRUE(apply);
  ExpectEachFailedStoreTold([apply] { apply->click(); });
}

// A goal chosen in a project with data lays the steps out again and returns to the step
// remembered, whose click stores the step settings (told by the goal list), then fills the
// interpolation step, whose method list stores them again (told as a failed update).
TEST_F(FailedStoreClickTest, AGoalChoiceWithDataTellsAFailedStoreOfTheStepSettings) {
  OpenADataProject(dir + "/goalfaults.kvd");
  ExpectEachFailedStoreOfAGoalChoiceTold();
}

// The visible top-level window of a kind, as the analyst sees it on the screen.
template <class Window> Window *ShownWindow() {
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
      return window;
  return nullptr;
}

// Types `text` over what a step box shows, as the analyst does, and leaves the focus in it.
void TypeInto(long step, const char *name, const QString &text) {
  auto *box = gcolStepForms->Item(step)->ctlAs<QLineEdit>(name);
  ASSERT_TRUE(box) << name;
  box->selectAll();
  box->insert(text);
}

// The analyst types into a step box and, without leaving it, saves or leaves the project: the
// typed values are in the file, and a command that asks whether to save asks because of them.
TEST_F(FailedStoreClickTest, WhatIsTypedInAStepBoxIsSavedByTheCommandThatLeavesTheProject) {
  const std::string path = dir + "/typed.kvd";
  struct Case {
    const char *what;
    std::function<void()> run;
    bool asks;
  };
  const std::vector<Case> cases = {
      {"Save", [] { Frame().RunCommand("SaveWorkspace"); }, false},
      {"Save As onto itself",
       [&] {
         responder.queueOpenFile(QString::fromStdString(path));
         responder.queueMessage(forms::vbYes);
         Frame().RunCommand("SaveAsMenu");
       },
       false},
      {"Close, Yes",
       [&] {
         responder.queueMessage(forms::vbYes);
         Frame().RunCommand("CloseMenu");
       },
       true},
      {"Exit, Yes",
       [&] {
         responder.queueMessage(forms::vbYes);
         EXPECT_EQ(RunInEventLoop([] { Frame().RunCommand("ExitMenu"); }, 30000), 0);
       },
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    OpenADataProject(path);
    const long chemical = kova::CurrentSession().CurrentContaminant();
    ASSERT_GE(chemical, 1);
    ASSERT_NE(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 17);
    ASSERT_NE(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(chemical), 15.0);
    TypeInto(16, "txtRandomSeedForAllDesigns", "17");
    TypeInto(26, "txtPostRemedial", "15");
    responder.clear();
    c.run();
    if (c.asks)
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
    modMiscellaneousCode::ResetSession();
    if (!gdbSettings)
      modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
    responder.clear();
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 17);
    EXPECT_EQ(kova::CurrentSession().Records().remedialDesign->PostRemediationConcentration(chemical), 15.0);
    modMiscellaneousCode::ResetSession();
    fs::remove(path);
  }
}

// The data query's date option goes through save and open with the query it runs: "Interval"
// with the analyst's range keeps that range and its samples, "All" all of them, even while the
// list still holds the analyst's line.
TEST_F(FailedStoreClickTest, TheDateQueryReopensWithTheOptionAndTheSamplesItWasSavedWith) {
  const std::string path = dir + "/dates.kvd";
  OpenADataProject(path);
  const auto step = [] { return gcolStepForms->Get<frmStepDataEntry>(1); };
  const auto option = [&](const char *name) { return step()->ctlAs<forms::FormsOptionButton>(name); };
  const auto reopen = [&] {
    ASSERT_TRUE(Frame().RunCommand("SaveWorkspace")) << Told();
    modMiscellaneousCode::ResetSession();
    OpenThroughTheMenu(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  };
  const long everySample = kova::CurrentSession().NumberOfData();
  const std::string allLine = step()->ctlAs<QComboBox>("cmbRecentDates")->itemText(0).toStdString();

  ClickOption(option("optDateRange"));
  step()->AskForDateRange = [](QString &start, QString &end) {
    start = "2020-01-06";
    end = "2020-12-31";
    return true;
  };
  step()->Command6_Click();
  const std::string rangeLine = step()->ctlAs<QComboBox>("cmbRecentDates")->currentText().toStdString();
  const long inTheRange = kova::CurrentSession().NumberOfData();
  // Of the current contaminant's samples, dated 2020-01-05 and 2020-01-07, the range keeps one.
  ASSERT_EQ(everySample, 2);
  ASSERT_EQ(inTheRange, 1) << rangeLine;

  reopen();
  EXPECT_TRUE(option("optDateRange")->Value());
  EXPECT_TRUE(kova::CurrentSession().Records().queryParameters->QueryByDate());
  EXPECT_EQ(step()->ctlAs<QComboBox>("cmbRecentDates")->currentText().toStdString(), rangeLine);
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), inTheRange);

  // "All" while the analyst's line stays in the list and stays chosen.
  ClickOption(option("optAllDates"));
  ASSERT_EQ(kova::CurrentSession().NumberOfData(), everySample);
  reopen();
  EXPECT_TRUE(option("optAllDates")->Value());
  EXPECT_FALSE(kova::CurrentSession().Records().queryParameters->QueryByDate());
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), everySample);
  EXPECT_EQ(step()->ctlAs<QComboBox>("cmbRecentDates")->currentText().toStdString(), allLine);

  // The analyst's line chosen again with "Interval" runs it again.
  ClickOption(option("optDateRange"));
  step()->ctlAs<forms::FormsComboBox>("cmbRecentDates")->SetListIndex(1);
  EXPECT_EQ(kova::CurrentSession().NumberOfData(), inTheRange);
  modMiscellaneousCode::ResetSession();
}

// What the analyst finds of a project: its samples, its contaminants with their media, the
// goal the steps are shown for and the data query's non-detect choice.
struct ProjectAsSeen {
  std::vector<std::vector<std::string>> samples;
  std::vector<std::string> contaminants;
  std::vector<long> media;
  long nonDetectOption = -1, goal = 0;
  std::string goalCaption;
};

ProjectAsSeen SeeTheProject() {
  ProjectAsSeen seen;
  seen.samples = Rows(*kova::CurrentSession().ProjectDatabase(),
                      "SELECT * FROM [Selected Data] ORDER BY [TableIndexer]");
  seen.nonDetectOption =
      modDatabaseOperations::ReadNonDetectOption(*kova::CurrentSession().ProjectDatabase());
  for (long c = 1; c <= kova::CurrentSession().Contaminants().count; ++c) {
    seen.contaminants.push_back(kova::CurrentSession().Contaminants().names[static_cast<size_t>(c)]);
    seen.media.push_back(kova::CurrentSession().Contaminants().mediumOf[static_cast<size_t>(c)]);
  }
  seen.goal = kova::CurrentSession().Selection() ? kova::CurrentSession().Selection()->interview() : 0;
  if (const auto *goals = CurrentStepPanelHost().GoalList())
    seen.goalCaption = goals->currentText().toStdString();
  return seen;
}

// The QuickStart guide's way: File > New, the creation windows answered as the guide says
// with its sample file, a change of the data query, File > Save, File > Close, then the
// project opened again through File > Open.
TEST_F(FileCommandsTest, TheQuickStartProjectOpensThroughFileOpenAsItWasSaved) {
  const std::string path = dir + "/QuickStart.kvd";
  Frame().RunCommand("NewMenu");
  auto *start = ShownWindow<frmWorkspaceCreationStartupScreen>();
  ASSERT_NE(start, nullptr);
  start->cmdNext->click();
  auto *kind = ShownWindow<frmKOVAFileType>();
  ASSERT_NE(kind, nullptr);
  ASSERT_TRUE(kind->optData->isChecked());
  kind->cmdOK->click();
  auto *files = ShownWindow<frmWorkspaceFileChoiceForm>();
  ASSERT_NE(files, nullptr);
  files->txtKOVAFile->setText(QString::fromStdString(path));
  files->txtDataFile->setText(
      QString::fromStdString(kova::test::SourceDir() + "/data/QuickStartSamples.csv"));
  files->cmdNext->click();
  auto *columns = ShownWindow<frmColumnDefinitionsForm>();
  ASSERT_NE(columns, nullptr) << Told();
  columns->cmdNext->click(); // every category as the window proposes it
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  ASSERT_EQ(kova::CurrentSession().ProjectFileName(), path);
  ASSERT_GT(kova::CurrentSession().Contaminants().count, 0);
  ASSERT_TRUE(kova::CurrentSession().Selection());
  ASSERT_GT(kova::CurrentSession().Selection()->interview(), 0);

  // Step 1's non-detect choice, clicked as the analyst clicks it.
  auto *query = gcolStepForms ? gcolStepForms->Get<frmStepDataEntry>(1) : nullptr;
  ASSERT_NE(query, nullptr);
  forms::FormsOptionButton *full = nullptr;
  for (auto *option : query->findChildren<forms::FormsOptionButton *>())
    if (option->text() == "Use the full detection limit.")
      full = option;
  ASSERT_NE(full, nullptr);
  ASSERT_TRUE(full->isEnabled());
  full->click();
  responder.clear();
  const ProjectAsSeen saved = SeeTheProject();
  ASSERT_FALSE(saved.samples.empty());
  ASSERT_EQ(saved.nonDetectOption, 2);
  ASSERT_TRUE(Frame().RunCommand("SaveWorkspace")) << Told();
  responder.queueMessage(forms::vbNo);
  Frame().RunCommand("CloseMenu");
  ASSERT_FALSE(kova::CurrentSession().ProjectDatabase());
  ASSERT_EQ(WorkingCopies(), std::vector<std::string>{});

  responder.clear();
  OpenThroughTheMenu(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  EXPECT_EQ(Caption(), "KOVA (" + path + ")");
  const ProjectAsSeen opened = SeeTheProject();
  EXPECT_EQ(opened.samples, saved.samples);
  EXPECT_EQ(opened.contaminants, saved.contaminants);
  EXPECT_EQ(opened.media, saved.media);
  EXPECT_EQ(opened.nonDetectOption, saved.nonDetectOption);
  EXPECT_EQ(opened.goal, saved.goal);
  EXPECT_EQ(opened.goalCaption, saved.goalCaption);
}

TEST_F(FileCommandsTest, ExitWithoutAProjectEndsTheProgramWithoutAQuestion) {
  bool completed = false;
  EXPECT_EQ(RunInEventLoop([&] { completed = Frame().RunCommand("ExitMenu"); }, 30000), 0);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_FALSE(gdbSettings) << "the settings database is closed";
}

TEST_F(FileCommandsTest, ExitClosesTheProjectAndDeletesTheWorkingCopy) {
  const std::string path = MakeOpenProject("exit.kvd");
  const std::string working = kova::CurrentSession().WorkingCopyName();
  const size_t fileBefore = Bytes(path);
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.5);
  responder.queueMessage(forms::vbNo);
  bool completed = false;
  EXPECT_EQ(RunInEventLoop([&] { completed = Frame().RunCommand("ExitMenu"); }, 30000), 0);
  EXPECT_TRUE(completed);
  EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
  EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
  EXPECT_FALSE(fs::exists(working));
  EXPECT_EQ(Bytes(path), fileBefore);
  EXPECT_FALSE(gdbSettings);
}

TEST_F(FileCommandsTest, ExitWithYesSavesFirst) {
  const std::string path = MakeOpenProject("exit-save.kvd");
  kova::CurrentSession().Records().pictureProperties->setRadiusMultiplier(0.375);
  responder.queueMessage(forms::vbYes);
  // Saving first takes longer than the guard of a command that is expected to return.
  EXPECT_EQ(RunInEventLoop([&] { Frame().RunCommand("ExitMenu"); }, 30000), 0);
  EXPECT_EQ(WorkingCopies(), std::vector<std::string>{});
  CreateGlobalObjects();
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_DOUBLE_EQ(kova::CurrentSession().Records().pictureProperties->RadiusMultiplier(), 0.375);
}

// Saving the changed reports at Exit fails: the analyst is told once and the program stays,
// with the project open.
TEST_F(FileCommandsTest, AFailedReportSaveAtExitIsToldAndTheProgramStays) {
  struct FailingReports : results::ReportWorkingCopies {
    void AskToSaveReportChanges(const kova::Session &) override { vbrt::Raise(61, "Disk full."); }
  } failing;
  const std::string path = MakeOpenProject("exit-reports.kvd");
  ChangeASetting();
  results::ReportWorkingCopies *previous = results::SetReportWorkingCopies(&failing);
  responder.queueMessage(forms::vbNo);
  bool completed = true;
  EXPECT_EQ(RunInEventLoop([&] { completed = Frame().RunCommand("ExitMenu"); }), 99);
  results::SetReportWorkingCopies(previous);
  EXPECT_FALSE(completed);
  EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path), "Disk full."}));
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(gdbSettings);
}

TEST_F(FileCommandsTest, CancelledExitLeavesTheProgramRunning) {
  MakeOpenProject("stay-open.kvd");
  ChangeASetting();
  responder.queueMessage(forms::vbCancel);
  EXPECT_EQ(RunInEventLoop([&] { EXPECT_FALSE(Frame().RunCommand("ExitMenu")); }), 99);
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_TRUE(gdbSettings);
}

TEST_F(FileCommandsTest, TheOpenDialoguePreferenceIsWrittenAtEachFlip) {
  ASSERT_FALSE(kova::CurrentSession().Preferences().HideOpenWizardAtStartup());
  ASSERT_TRUE(Frame().mnuShowOpenDialogueAtStartup->isChecked());
  struct Step {
    bool checked;
    const char *stored;
  } steps[] = {{false, "-1"}, {true, "0"}, {false, "-1"}};
  for (const Step &step : steps) {
    Frame().RunCommand("mnuShowOpenDialogueAtStartup");
    EXPECT_EQ(Frame().mnuShowOpenDialogueAtStartup->isChecked(), step.checked);
    EXPECT_EQ(PreferenceCell("Value"), step.stored);
    EXPECT_EQ(PreferenceCell("Description"), "Hide OpenWizard at startup");
    clsEnvironmentalPreferences read;
    modKOVAINIFileOperations::ReadEnvironmentPreferences(gdbSettings, read);
    EXPECT_EQ(read.HideOpenWizardAtStartup(), !step.checked);
  }
}

TEST_F(FileCommandsTest, ARefusedOpenDialoguePreferenceWriteLeavesPreferenceAndCheckMarkAsStored) {
  for (kova::test::FaultMode mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 10, [&](kova::test::FaultProbe &probe) {
      const bool hidden = kova::CurrentSession().Preferences().HideOpenWizardAtStartup();
      const std::string stored = PreferenceCell("Value");
      responder.clear();
      probe.Arm();
      Frame().RunCommand("mnuShowOpenDialogueAtStartup");
      probe.Disarm();
      const bool nowHidden = kova::CurrentSession().Preferences().HideOpenWizardAtStartup();
      if (probe.reached) {
        EXPECT_EQ(nowHidden, hidden) << probe.What();
        EXPECT_EQ(PreferenceCell("Value"), stored) << probe.What();
        EXPECT_EQ(responder.promptTexts().size(), 1) << probe.What();
      } else {
        EXPECT_NE(nowHidden, hidden);
        EXPECT_EQ(PreferenceCell("Value"), nowHidden ? "-1" : "0");
      }
      EXPECT_EQ(Frame().mnuShowOpenDialogueAtStartup->isChecked(), !nowHidden) << probe.What();
    });
    EXPECT_GE(failures, 1) << kova::test::NameOf(mode);
  }
}

TEST_F(FileCommandsTest, PrintAsksWhereThePdfGoesAndDrawsTheTwoDimensionalPicture) {
  if (!plotprinting::InstalledPrinters().isEmpty())
    GTEST_SKIP() << "this computer has a printer: the print dialog would be asked, not for a PDF";
  const forms::FileDialogAnswer file = PdfAnswer("print-menu");
  const QString pdf = file.fileName;
  responder.queueDialog(file);
  PictureDispatcherFake dispatcher;
  plot::SetPictureDispatcher(&dispatcher);
  modGlobalVariables::glPictureContent = 1;
  Frame().RunCommand("PrintMenu");
  modGlobalVariables::glPictureContent = 0;
  plot::SetPictureDispatcher(nullptr);
  EXPECT_EQ(dispatcher.printsIn2D, std::vector<bool>{true});
  ASSERT_EQ(responder.dialogs().size(), 1u);
  EXPECT_EQ(responder.dialogs()[0].kind, forms::FileDialogRequest::Kind::Save);
  EXPECT_EQ(responder.promptTexts(), QStringList{"The picture was printed to " + pdf + "."});
  EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(FileCommandsTest, PrintWithoutAPictureTellsNothingAndSendsNothing) {
  modGlobalVariables::glPictureContent = 0;
  Frame().RunCommand("PrintMenu");
  EXPECT_TRUE(responder.records().empty());
  EXPECT_FALSE(forms::PrinterCanvas::Instance().Printing());
}

TEST_F(FileCommandsTest, TheOpenButtonOpensButNeverCompletes) {
  const std::string path = MakeClosedProject("button.kvd");
  responder.queueOpenFile(QString::fromStdString(path));
  EXPECT_FALSE(Frame().RunCommand("OpenTool"));
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().ProjectFileName(), path);
}

// Each item of the File menu and each file button, chosen as the analyst chooses it, runs its
// own command: what the command leaves behind tells them apart, so an item wired to another
// item's command shows.
TEST_F(FileCommandsTest, EachFileItemAndButtonRunsItsOwnCommand) {
  enum class Dialog { None, Open, Save };
  struct Outcome {
    bool askedToSave;
    Dialog dialog;
    bool projectStaysOpen;
    bool creationWindow;
    bool fileWritten;
    long prints;
    QStringList windows;
    bool preferenceFlipped;
    bool ended;
    bool operator==(const Outcome &o) const {
      return std::tie(askedToSave, dialog, projectStaysOpen, creationWindow, fileWritten, prints, windows,
                      preferenceFlipped, ended) == std::tie(o.askedToSave, o.dialog, o.projectStaysOpen,
                                                            o.creationWindow, o.fileWritten, o.prints,
                                                            o.windows, o.preferenceFlipped, o.ended);
    }
  };
  struct Case {
    const char *command;
    bool button;
    Outcome expected;
  };
  const Case cases[] = {
      {"NewMenu", false, {true, Dialog::None, false, true, false, 0, {}, false, false}},
      {"OpenWorkspaceMenu", false, {true, Dialog::Open, false, false, false, 0, {}, false, false}},
      {"CloseMenu", false, {true, Dialog::None, false, false, false, 0, {}, false, false}},
      {"SaveWorkspace", false, {false, Dialog::None, true, false, true, 0, {}, false, false}},
      {"SaveAsMenu", false, {false, Dialog::Save, true, false, false, 0, {}, false, false}},
      {"PageSetupMenu", false, {false, Dialog::None, true, false, false, 0, {"Printer Setup"}, false, false}},
      // With no printer installed the print goes to the PDF file the analyst names.
      {"PrintMenu", false, {false, Dialog::Save, true, false, false, 1, {}, false, false}},
      {"mnuShowOpenDialogueAtStartup", false, {false, Dialog::None, true, false, false, 0, {}, true, false}},
      {"ExitMenu", false, {true, Dialog::None, false, false, false, 0, {}, false, true}},
      {"OpenTool", true, {true, Dialog::Open, false, false, false, 0, {}, false, false}},
      {"SaveTool", true, {false, Dialog::None, true, false, true, 0, {}, false, false}},
  };
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previous = plot::SetPictureDispatcher(&dispatcher);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command);
    const std::string path = MakeOpenProject(std::string(c.command) + ".kvd");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    ChangeASetting();
    // Whether the command writes the project file shows as a new file in its place (a save
    // replaces the file whole; removing it instead would make the save ask about a file gone).
    const ino_t before = FileId(path);
    const bool hidden = kova::CurrentSession().Preferences().HideOpenWizardAtStartup();
    const long prints = dispatcher.prints;
    responder.clear();
    responder.queueMessage(forms::vbNo);
    if (std::string(c.command) == "PrintMenu")
      responder.queueDialog(PdfAnswer("each-item"));
    std::optional<kova::test::ModalWindowCloser> closer(std::in_place);
    QAction *command = c.button ? Frame().TheMainToolBar->Button(c.command) : Frame().MenuItem(c.command);
    ASSERT_TRUE(command);
    command->setEnabled(true);
    int code = 99;
    if (std::string(c.command) == "ExitMenu")
      code = RunInEventLoop([command] { command->trigger(); }, 30000); // the save question's trial write
    else
      command->trigger();
    const QStringList windows = closer->titles;
    closer.reset();
    const Outcome seen{responder.promptTexts().contains(SaveQuestion(path)),
                       responder.dialogs().empty()                                           ? Dialog::None
                       : responder.dialogs()[0].kind == forms::FileDialogRequest::Kind::Open ? Dialog::Open
                                                                                             : Dialog::Save,
                       kova::CurrentSession().ProjectDatabase() &&
                           kova::CurrentSession().ProjectFileName() == path,
                       CreationWindowShown(),
                       FileId(path) != before,
                       dispatcher.prints - prints,
                       windows,
                       kova::CurrentSession().Preferences().HideOpenWizardAtStartup() != hidden,
                       code == 0};
    EXPECT_EQ(seen, c.expected) << Told();
    for (auto *start : Frame().findChildren<frmWorkspaceCreationStartupScreen *>())
      delete start;
    if (!gdbSettings)
      modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
    modMiscellaneousCode::ResetSession();
  }
  plot::SetPictureDispatcher(previous);
}

// A step box holding an entry its check refuses, as the analyst typed it.
struct RefusedEntry {
  long step;
  const char *box;
  const char *typed;
  const char *refusal;
};

const RefusedEntry kRefusedEntries[] = {
    {16, "txtRandomSeedForAllDesigns", "12a",
     "The random seed for random sample designs must be a positive integer greater than zero.(Step: Set "
     "sampling parameters)."},
    {23, "txtMinEastingExtent", "abc",
     "You must enter a valid minimum easting extent. (Step: Set up the site)"},
    {26, "txtDensity", "1.6",
     "You must have a numerical value greater than 0 and less than or equal to 1 for the density parameter "
     "(set decision criteria). (Step: Specify decision criteria)"},
    {16, "txtRandomSeedForTieBreaker", "12a",
     "Random seed for tie breaker must be numeric. (Step: Set sampling parameters)"},
    // stored as a whole number, 1.5 would be kept as 2
    {16, "txtRandomSeedForTieBreaker", "1.5",
     "Random seed for tie breaker must be an integer greater than zero. (Step: Set sampling parameters)"},
};

// Each way out of the open project, with what its No leaves: the program ended, or the project
// closed (the recent item opens it again).
struct WayOut {
  const char *name;
  std::function<void()> run;
  bool ends;
  bool reopens;
  bool opensADialog;
};

class RefusedBoxTest : public FileCommandsTest {
protected:
  static std::vector<WayOut> WaysOut() {
    return {
        {"New", [] { Frame().RunCommand("NewMenu"); }, false, false, false},
        {"Open", [] { Frame().RunCommand("OpenWorkspaceMenu"); }, false, false, true},
        {"recent item", [] { Frame().mnuPreviousWorkspaceNames[1]->trigger(); }, false, true, false},
        {"Close", [] { Frame().RunCommand("CloseMenu"); }, false, false, false},
        {"Exit", [] { Frame().ExitMenu->trigger(); }, true, false, false},
        {"the window's close box",
         [] {
           QCloseEvent request;
           QApplication::sendEvent(&Frame(), &request);
         },
         true, false, false},
    };
  }
  static QLineEdit *Box(const RefusedEntry &entry) {
    return gcolStepForms->Item(entry.step)->ctlAs<QLineEdit>(entry.box);
  }
  // Types the entry into its box while another step is on screen.
  static void TypeWhileOnAnotherStep(const RefusedEntry &entry) {
    frmControlPanel &panel = Frame().ControlPanel();
    for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
      if (gclsInterview->Step(position) != entry.step &&
          !IsShowTheResultsStep(gclsInterview->Step(position))) {
        panel.lblStep_Click(position);
        break;
      }
    ASSERT_NE(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(entry.step));
    QLineEdit *box = Box(entry);
    ASSERT_TRUE(box) << entry.box;
    box->selectAll();
    box->insert(entry.typed);
  }
  // Opens the project through the menu, with the settings and the step forms as a start
  // leaves them (a way out before ended the program or released them).
  void OpenForAWayOut(const std::string &path) {
    if (!gdbSettings)
      modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
    if (!gcolStepForms)
      CreateGlobalObjects();
    OpenThroughTheMenu(path);
  }
  // Takes the way out answering No to the save question (and Cancel to a file dialog).
  void LeaveWithNo(const WayOut &way) { LeaveAnswering(way, forms::vbNo); }
  // Takes the way out giving `answer` to the save question (and Cancel to a file dialog).
  void LeaveAnswering(const WayOut &way, int answer) {
    responder.clear();
    responder.queueMessage(answer);
    if (way.opensADialog)
      responder.queueDialogCancel();
    if (way.ends)
      EXPECT_EQ(RunInEventLoop(way.run, 30000), 0) << "the program did not end";
    else
      way.run();
  }
  // What a way out left is cleared for the next one.
  static void AfterAWayOut() {
    modMiscellaneousCode::ResetSession();
    for (auto *start : Frame().findChildren<frmWorkspaceCreationStartupScreen *>())
      delete start;
  }
  // The step as the step list shows it.
  static std::string StepListText(long step) {
    std::vector<std::string> texts;
    clsInterview::SetupFullSetOfStepStrings(texts);
    return texts.at(static_cast<size_t>(step));
  }
  static bool StepIsOfTheGoal(long step) {
    for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
      if (gclsInterview->Step(position) == step)
        return true;
    return false;
  }
  // The refused entries whose step the goal on screen lists, or does not list.
  static std::vector<RefusedEntry> EntriesWhoseStepTheGoal(bool lists) {
    std::vector<RefusedEntry> entries;
    for (const RefusedEntry &entry : kRefusedEntries)
      if (StepIsOfTheGoal(entry.step) == lists)
        entries.push_back(entry);
    return entries;
  }
};

// A box holding an entry its check refuses blocks no way out: the save question comes first
// and nothing else is told. Cancel stays with the entry as typed; Yes takes the boxes, and the
// refusal names the box's step, brings it on screen with the box focused and stays, the file
// untouched; No leaves without storing what was typed.
TEST_F(RefusedBoxTest, EveryWayOutAsksToSaveFirstAndNoLeaves) {
  const std::string path = MakeClosedProject("refused.kvd");
  const size_t saved = Bytes(path);
  const std::string savedContent = kova::test::FileBytes(path);
  for (const RefusedEntry &entry : kRefusedEntries)
    for (const WayOut &way : WaysOut()) {
      SCOPED_TRACE(std::string(entry.box) + " by " + way.name);
      OpenForAWayOut(path);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
      TypeWhileOnAnotherStep(entry);
      if (HasFatalFailure())
        return;
      const std::string working = kova::CurrentSession().WorkingCopyName();

      responder.clear();
      responder.queueMessage(forms::vbCancel);
      way.run();
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)})) << "Cancel";
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      EXPECT_EQ(Box(entry)->text(), entry.typed);

      responder.clear();
      responder.queueMessage(forms::vbYes);
      way.run();
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path), entry.refusal})) << "Yes";
      EXPECT_NE(Told().find("(Step: " + StepListText(entry.step) + ")"), std::string::npos)
          << "the refusal names its step otherwise than the step list";
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
      EXPECT_EQ(kova::CurrentSession().WorkingCopyName(), working);
      EXPECT_EQ(kova::test::FileBytes(path), savedContent) << "the refused save wrote the file";
      EXPECT_EQ(Box(entry)->text(), entry.typed);
      EXPECT_EQ(Box(entry)->selectedText(), entry.typed) << "the box is not focused";
      if (StepIsOfTheGoal(entry.step))
        EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(entry.step))
            << "the box's step is not on screen";
      EXPECT_FALSE(CreationWindowShown());

      LeaveWithNo(way);
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)})) << "No";
      EXPECT_FALSE(fs::exists(working));
      EXPECT_EQ(Bytes(path), saved);
      EXPECT_EQ(kova::test::FileBytes(path), savedContent);
      if (way.reopens) {
        ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
        EXPECT_NE(Box(entry)->text(), entry.typed);
      } else {
        EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
      }
      AfterAWayOut();
    }
}

// File > Save and Save As take the typed boxes: a refused entry names its step, brings it on
// screen with the box focused, and nothing is written; once the entry is mended the save writes
// it, and Exit then asks nothing.
TEST_F(RefusedBoxTest, SaveWithARefusedEntryShowsItsBoxAndWritesNothing) {
  const std::string path = MakeOpenProject("refused-save.kvd");
  const std::string savedContent = kova::test::FileBytes(path);
  const RefusedEntry &entry = kRefusedEntries[0];
  TypeWhileOnAnotherStep(entry);
  for (const char *command : {"SaveWorkspace", "SaveAsMenu"}) {
    SCOPED_TRACE(command);
    responder.clear();
    EXPECT_FALSE(Frame().RunCommand(command));
    EXPECT_EQ(Told(), entry.refusal);
    EXPECT_TRUE(responder.dialogs().empty());
    EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    EXPECT_EQ(Box(entry)->selectedText(), entry.typed);
    if (StepIsOfTheGoal(entry.step))
      EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(entry.step));
  }
  Box(entry)->selectAll();
  Box(entry)->insert("12");
  responder.clear();
  ASSERT_TRUE(Frame().RunCommand("SaveWorkspace")) << Told();
  EXPECT_EQ(Told(), "");
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 12);
  bool completed = false;
  EXPECT_EQ(RunInEventLoop([&] { completed = Frame().RunCommand("ExitMenu"); }, 30000), 0);
  EXPECT_TRUE(completed);
  EXPECT_EQ(Told(), "") << "a save took the typed box, yet Exit asks";
  CreateGlobalObjects();
  modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
  kova::CurrentSession().SetProjectFileName(path);
  kova::test::OpenTheWorkspaceTellingWhy();
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 12);
}

// The seed typed wrong on the sample design step, then another goal chosen, in a site without
// data and in a project with data: the refusal is told once, the goal of the design step stays
// (the list shows it) with the box on screen and focused, and the project is never trapped: once
// the seed is mended, Save writes it and the other goal is taken.
TEST_F(RefusedBoxTest, AnotherGoalChosenWithARefusedSeedKeepsTheGoalAndItsBox) {
  const RefusedEntry &entry = kRefusedEntries[0];
  for (const bool withData : {false, true}) {
    SCOPED_TRACE(withData ? "with data" : "without data");
    if (!gdbSettings)
      modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
    if (!gcolStepForms)
      CreateGlobalObjects();
    const std::string path = dir + (withData ? "/goal-data.kvd" : "/goal-site.kvd");
    if (withData) {
      long leadRows = 0;
      CreateProjectWithData(path, QuickStartRows(leadRows));
    } else {
      CreateSiteWithoutData(path);
    }
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    const std::string savedContent = kova::test::FileBytes(path);
    forms::FormsComboBox &goals = *Frame().cmbInterviewComboBox;
    frmControlPanel &panel = Frame().ControlPanel();
    ASSERT_NO_FATAL_FAILURE(nothingtosave::Choose(goals, "Develop sample design"));
    const int designGoal = goals.currentIndex();
    const long designGoalId = panel.CurrentGoalId();
    long designStep = 0;
    for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
      if (gclsInterview->Step(position) == entry.step)
        designStep = position;
    ASSERT_GT(designStep, 0);
    panel.lblStep_Click(designStep);
    QLineEdit *box = Box(entry);
    box->selectAll();
    box->insert(entry.typed);
    ASSERT_GE(goals.count(), 2);
    for (int other = 0; other < goals.count(); ++other) {
      if (other == designGoal)
        continue;
      SCOPED_TRACE(goals.itemText(other).toStdString());
      responder.clear();
      goals.SetListIndex(other);
      EXPECT_EQ(Told(), entry.refusal);
      EXPECT_EQ(goals.currentIndex(), designGoal) << "the goal list shows another goal";
      EXPECT_EQ(panel.CurrentGoalId(), designGoalId);
      EXPECT_TRUE(StepIsOfTheGoal(entry.step));
      EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(entry.step));
      EXPECT_EQ(box->text(), entry.typed);
      EXPECT_EQ(box->selectedText(), entry.typed) << "the box is not focused";
      responder.clear();
      EXPECT_FALSE(Frame().RunCommand("SaveWorkspace"));
      EXPECT_EQ(Told(), entry.refusal);
      EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    }
    box->selectAll();
    box->insert("12");
    responder.clear();
    ASSERT_TRUE(Frame().RunCommand("SaveWorkspace")) << Told();
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(kova::CurrentSession().Records().sampleDesignParameters->RandomSeed(), 12);
    const int other = designGoal == 0 ? 1 : 0;
    responder.clear();
    goals.SetListIndex(other);
    EXPECT_EQ(Told(), "");
    EXPECT_EQ(goals.currentIndex(), other);
    EXPECT_NE(panel.CurrentGoalId(), designGoalId);
    modMiscellaneousCode::ResetSession();
  }
}

// A box refused in a step that the goal on screen does not list is still brought on screen
// and focused by Save's refusal, so that the analyst can mend it; Save then writes the mended
// entry.
TEST_F(RefusedBoxTest, ARefusedBoxOfAStepTheGoalDoesNotListIsShownAndCanBeMended) {
  const std::string path = MakeOpenProject("unlisted.kvd");
  const std::vector<RefusedEntry> unlisted = EntriesWhoseStepTheGoal(false);
  EXPECT_FALSE(unlisted.empty()) << "every refused entry's step is of the goal";
  for (const RefusedEntry &entry : unlisted) {
    SCOPED_TRACE(entry.box);
    QLineEdit *box = Box(entry);
    ASSERT_TRUE(box);
    const QString before = box->text();
    TypeWhileOnAnotherStep(entry);
    responder.clear();
    EXPECT_FALSE(Frame().RunCommand("SaveWorkspace"));
    EXPECT_EQ(Told(), entry.refusal);
    StepForm *form = gcolStepForms->Item(entry.step);
    EXPECT_EQ(gcolStepForms->CurrentStepForm(), form);
    QMdiSubWindow *frame = Frame().MdiFrameOf(form);
    EXPECT_TRUE(frame && !frame->isHidden() && !form->isHidden() && box->isVisibleTo(form))
        << "the refused box is not on screen";
    EXPECT_EQ(box->selectedText(), entry.typed);
    box->selectAll();
    box->insert(before);
    responder.clear();
    EXPECT_TRUE(Frame().RunCommand("SaveWorkspace")) << Told();
    EXPECT_EQ(Told(), "");
  }
}

// Show The Results chosen in the step list while a box holds an entry its check refuses: the
// refusal names the box's step, that step comes back on screen (the list shows it, or the step
// is shown though the sample design goal does not list it) with the box focused, no error
// picture is drawn and nothing is written.
TEST_F(RefusedBoxTest, TheResultsStepWithARefusedEntryStaysWithItsBoxAndDrawsNothing) {
  const std::string path = MakeOpenProject("results.kvd");
  const std::string savedContent = kova::test::FileBytes(path);
  ASSERT_NO_FATAL_FAILURE(nothingtosave::Choose(*Frame().cmbInterviewComboBox, "Develop sample design"));
  frmControlPanel &panel = Frame().ControlPanel();
  long results = 0;
  for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
    if (IsShowTheResultsStep(gclsInterview->Step(position)))
      results = position;
  ASSERT_GT(results, 0);
  const std::vector<RefusedEntry> listed = EntriesWhoseStepTheGoal(true);
  const std::vector<RefusedEntry> unlisted = EntriesWhoseStepTheGoal(false);
  EXPECT_FALSE(listed.empty()) << "no refused entry's step is of the sample design goal";
  EXPECT_FALSE(unlisted.empty()) << "every refused entry's step is of the sample design goal";
  std::vector<RefusedEntry> entries = listed;
  entries.insert(entries.end(), unlisted.begin(), unlisted.end());
  for (const RefusedEntry &entry : entries) {
    SCOPED_TRACE(entry.box);
    QLineEdit *box = Box(entry);
    ASSERT_TRUE(box);
    const QString before = box->text();
    TypeWhileOnAnotherStep(entry);
    gbNullPictureShown = false;
    responder.clear();
    panel.lblStep_Click(results);
    EXPECT_EQ(Told(), entry.refusal);
    EXPECT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(entry.step))
        << "the box's step is not on screen";
    if (StepIsOfTheGoal(entry.step))
      EXPECT_EQ(glCurrentStep, entry.step) << "the step list went on to the results";
    EXPECT_EQ(box->selectedText(), entry.typed) << "the box is not focused";
    EXPECT_FALSE(gbNullPictureShown) << "the error picture was drawn";
    EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    box->selectAll();
    box->insert(before);
  }
}

// The checks before a picture that refuse a number the halfway check lets through (a tie-break
// seed of 1.5 under the random tie break, a radial angle of 200, a percentile of 1.5 for
// indicator kriging) note their box, so that the refusal names its step and the box is brought
// on screen.
TEST_F(RefusedBoxTest, ThePictureChecksOfTheTieBreakSeedTheRadialAngleAndThePercentileNoteTheirBoxes) {
  MakeOpenProject("picture-checks.kvd");
  auto *design = gcolStepForms->Get<frmStepSampleDesign>(16);
  auto *interpolation = gcolStepForms->Get<frmStepInterpolationChoice>(14);
  ASSERT_TRUE(design && interpolation);
  auto *seed = design->ctlAs<QLineEdit>("txtRandomSeedForTieBreaker");
  auto *random = design->ctlAs<QAbstractButton>("optTieBreak", 1);
  auto *percentile = interpolation->ctlAs<QLineEdit>("txtPercentile");
  auto *percentileChosen = interpolation->ctlAs<QAbstractButton>("optIKParameter", 2);
  auto *methods = interpolation->ctlAs<QComboBox>("cmbInterpolationMethod");
  auto *userDefined = design->ctlAs<QAbstractButton>("rbtnUserDefined");
  auto *byAngle = design->ctlAs<QAbstractButton>("rbtnAngle");
  auto *angle = design->ctlAs<QLineEdit>("txtbxUserAngle");
  ASSERT_TRUE(seed && random && percentile && percentileChosen && methods && userDefined && byAngle && angle);
  userDefined->setChecked(true);
  byAngle->setChecked(true);
  angle->setText("200");
  random->setChecked(true);
  seed->setText("1.5");
  percentileChosen->setChecked(true);
  percentile->setText("1.5");
  struct Case {
    const char *name;
    std::function<bool()> check;
    QLineEdit *box;
    const char *refusal;
  };
  const Case cases[] = {
      {"tie-break seed",
       [&] {
         bool ok = true;
         design->CheckTieBreakerOptions(ok, 1);
         return ok;
       },
       seed, "Random seed for tie breaker must be an integer greater than zero."},
      {"radial angle",
       [&] {
         bool ok = true;
         design->CheckRadialNestedParameters(ok);
         return ok;
       },
       angle,
       "The angle for radial sample designs must be greater than or equal to 1 and less than or equal to "
       "180."},
      {"percentile",
       [&] {
         bool ok = true;
         // Whichever entry the method list shows (none in a site without data) is indicator
         // kriging.
         interpolation->CheckInterpolationForm(ok, std::vector<long>(std::max(methods->count(), 1) + 1, 3));
         return ok;
       },
       percentile,
       "You must enter a numerical percentile value between 0 and 1 for your geostatistical modeling "
       "options."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    responder.clear();
    refusedstepbox::TakingTheEntries taking;
    EXPECT_FALSE(c.check());
    EXPECT_EQ(refusedstepbox::Box(), c.box) << "the refusal noted no box";
    EXPECT_NE(Told().find(c.refusal), std::string::npos) << Told();
  }
}

// A project just made by the creation windows, its site step only visited: nothing was typed
// or set, so Close and Exit ask nothing and write nothing, also when the project before it was
// left with No while a step box held what the analyst typed.
TEST_F(RefusedBoxTest, AVisitOfTheSiteStepOfANewProjectAsksNothing) {
  const std::string before = MakeClosedProject("before.kvd");
  for (const char *command : {"CloseMenu", "ExitMenu"}) {
    SCOPED_TRACE(command);
    if (!gdbSettings)
      modKOVAINIFileOperations::OpenSettingsDatabase(gdbSettings);
    if (!gcolStepForms)
      CreateGlobalObjects();
    OpenThroughTheMenu(before);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    TypeWhileOnAnotherStep(kRefusedEntries[1]);
    responder.clear();
    responder.queueMessage(forms::vbNo);
    Frame().RunCommand("CloseMenu");
    ASSERT_EQ(Told(), Joined(QStringList{SaveQuestion(before)}));
    const std::string path = dir + "/visited-" + command + ".kvd";
    CreateSiteWithoutData(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    // The creation windows save the new project at once.
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    const std::string savedContent = kova::test::FileBytes(path);
    long site = 0;
    for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
      if (gclsInterview->Step(position) == 23)
        site = position;
    ASSERT_GT(site, 0);
    Frame().ControlPanel().lblStep_Click(site);
    ASSERT_EQ(gcolStepForms->CurrentStepForm(), gcolStepForms->Item(23));
    responder.clear();
    responder.queueMessage(forms::vbCancel);
    if (std::string(command) == "ExitMenu")
      EXPECT_EQ(RunInEventLoop([&] { Frame().RunCommand(command); }, 30000), 0);
    else
      Frame().RunCommand(command);
    EXPECT_EQ(Told(), "");
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    modMiscellaneousCode::ResetSession();
  }
}

// A step control of each kind the step forms offer, set as the analyst sets it while another
// step is on screen, nothing typed elsewhere, and the setting a save stores from it.
struct StepChoice {
  const char *kind;
  long step;
  std::function<void()> set;
  std::function<double()> held;
  double chosen;
  const char *goal = "Calculate cost vs cleanup";
  // The interpolation step's list takes the choice into the project's settings at once.
  bool storesItself = false;
};

std::vector<StepChoice> StepChoices() {
  const auto records = [] { return &kova::CurrentSession().Records(); };
  const auto chemical = [] { return kova::CurrentSession().CurrentContaminant(); };
  const auto option = [](long step, const char *name, int index) {
    return gcolStepForms->Item(step)->ctlAs<forms::FormsOptionButton>(name, index);
  };
  return {
      {"text box (backfill)", 26,
       [] {
         QLineEdit *box = gcolStepForms->Item(26)->ctlAs<QLineEdit>("txtPostRemedial");
         box->selectAll();
         box->insert("15");
       },
       [=] { return records()->remedialDesign->PostRemediationConcentration(chemical()); }, 15},
      {"option button (decision scale Site)", 26, [=] { option(26, "DecisionFrameworkOption", 1)->click(); },
       [=] { return static_cast<double>(records()->remedialDesign->DecisionFrameworkScale()); }, 2},
      {"check box (overburden)", 26,
       [] { gcolStepForms->Item(26)->ctlAs<forms::FormsCheckBox>("chkCalculateOverburden")->click(); },
       [=] { return records()->remedialDesign->CalculateOverBurden() ? 1.0 : 0.0; }, 1},
      {"option button (grid by Size)", 12, [=] { option(12, "optGridSpec", 0)->click(); },
       [=] { return records()->projectGridDefinition->GridSpecificationBySize() ? 1.0 : 0.0; }, 1},
      {"list (grid style)", 16,
       [] { gcolStepForms->Item(16)->ctlAs<forms::FormsComboBox>("cmbSimpleGridStyle")->SetListIndex(1); },
       [=] { return static_cast<double>(records()->sampleDesignParameters->SimpleGridStyle()); }, 2},
      {"grid cell (major range)", 11,
       [] {
         QAbstractItemModel &cells =
             *gcolStepForms->Get<frmStepCorrelationModeling>(11)->ModelGrid()->model();
         cells.setData(cells.index(0, 1), "150", Qt::EditRole);
       },
       [=] {
         return records()
             ->variographySets->Item(std::to_string(chemical()))
             ->Cutoff(kova::CurrentSession().Settings().cutoffIndex)
             .CorrelationFirst.MajorRange;
       },
       150},
      {"list (interpolation method)", 14,
       [] {
         const std::vector<long> &methods = galMethodOfComboIndex;
         const auto nearest = std::find(methods.begin() + 1, methods.end(), 1L);
         ASSERT_NE(nearest, methods.end()) << "nearest neighbour is not offered";
         gcolStepForms->Item(14)
             ->ctlAs<forms::FormsComboBox>("cmbInterpolationMethod")
             ->SetListIndex(static_cast<int>(nearest - methods.begin()) - 1);
       },
       [] {
         return static_cast<double>(panelsupport::CurrentGeospatialParameters()->ChosenInterpolationScheme());
       },
       1, "Interpolate my data", true},
  };
}

class StepChoiceTest : public RefusedBoxTest {
protected:
  static constexpr long kImportStep = 24;
  // The save question's answer, as the closing commands find it.
  static bool CloseWouldAsk() { return Frame().ControlPanel().SavingWouldChangeTheFile(); }
  // A saved project with data at `path`, closed.
  void MakeClosedDataProject(const std::string &path) {
    long leadRows = 0;
    CreateProjectWithData(path, QuickStartRows(leadRows));
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    AfterAWayOut();
    responder.clear();
  }
  // The step set while another of the goal "Calculate cost vs cleanup" is on screen.
  void SetWhileOnAnotherStep(const StepChoice &choice) {
    ASSERT_NO_FATAL_FAILURE(nothingtosave::Choose(*Frame().cmbInterviewComboBox, choice.goal));
    frmControlPanel &panel = Frame().ControlPanel();
    for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position)
      if (gclsInterview->Step(position) != choice.step &&
          !IsShowTheResultsStep(gclsInterview->Step(position))) {
        panel.lblStep_Click(position);
        break;
      }
    responder.clear();
    ASSERT_NO_FATAL_FAILURE(choice.set());
    EXPECT_EQ(Told(), "") << "setting the control told something";
  }
};

// A choice in an option button, a check box, a list or a grid cell of a step, or a typed box, is
// work a save writes: every way out asks first. Cancel stays with the choice shown and held in the
// working copy; Yes stores it into the file, which reopens with it.
TEST_F(StepChoiceTest, EveryWayOutAsksForAChoiceOfEachKindOfStepControlAndYesStoresIt) {
  const std::string master = dir + "/choices-master.kvd";
  MakeClosedDataProject(master);
  const std::string path = dir + "/choices.kvd";
  for (const StepChoice &choice : StepChoices())
    for (const WayOut &way : WaysOut()) {
      SCOPED_TRACE(std::string(choice.kind) + " by " + way.name);
      fs::copy_file(master, path, fs::copy_options::overwrite_existing);
      OpenForAWayOut(path);
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
      const double before = choice.held();
      ASSERT_NE(before, choice.chosen) << "the project holds the choice already";
      ASSERT_NO_FATAL_FAILURE(SetWhileOnAnotherStep(choice));
      const std::vector<std::string> workingBefore = Content(*kova::CurrentSession().ProjectDatabase());

      responder.clear();
      responder.queueMessage(forms::vbCancel);
      way.run();
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)})) << "Cancel";
      if (!kova::CurrentSession().ProjectDatabase()) {
        ADD_FAILURE() << "the project was left without a question";
        AfterAWayOut();
        continue;
      }
      // The choice is the project's as it is made: the way out finds it in the working copy (here
      // it stores it, no event having told of it), and Cancel leaves it there.
      EXPECT_EQ(choice.held(), choice.chosen) << "Cancel";
      EXPECT_TRUE(modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession())) << "Cancel";
      if (!choice.storesItself)
        EXPECT_NE(Content(*kova::CurrentSession().ProjectDatabase()), workingBefore)
            << "the working copy lacks the choice";

      LeaveAnswering(way, forms::vbYes);
      EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)})) << "Yes";
      if (!way.reopens) {
        EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
        AfterAWayOut();
        OpenForAWayOut(path);
      }
      ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
      EXPECT_EQ(choice.held(), choice.chosen) << "the reopened project lacks the choice";
      AfterAWayOut();
    }
}

// No to the save question after a choice of each kind leaves the file as it was saved: the
// project reopens without the choice.
TEST_F(StepChoiceTest, NoLeavesAChoiceOfEachKindOutOfTheFile) {
  const std::string path = dir + "/refused-choices.kvd";
  MakeClosedDataProject(path);
  const std::string savedContent = kova::test::FileBytes(path);
  for (const StepChoice &choice : StepChoices()) {
    SCOPED_TRACE(choice.kind);
    OpenForAWayOut(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    const double before = choice.held();
    ASSERT_NO_FATAL_FAILURE(SetWhileOnAnotherStep(choice));
    responder.clear();
    responder.queueMessage(forms::vbNo);
    Frame().RunCommand("CloseMenu");
    EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    AfterAWayOut();
    OpenForAWayOut(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    EXPECT_EQ(choice.held(), before);
    AfterAWayOut();
  }
}

// The store of the step entries at the way out with a choice in the steps (the decision scale
// "Site" and a model range, whose correlation models the store writes too), each of its writes
// failing in turn (the first, the last and two between, once and for good), and on a full disk:
// the question is asked (the choice is work either way), the session holds the choice, the
// working copy holds all of the store or nothing of it, and No leaves the file as it was saved.
// After a save, a full disk does not pass for work.
TEST_F(StepChoiceTest, AFailedWriteOrAFullDiskOfTheStoreAtTheWayOutAsksAndKeepsTheFile) {
  const std::string path = dir + "/store-at-the-way-out.kvd";
  MakeClosedDataProject(path);
  const std::string savedContent = kova::test::FileBytes(path);
  const std::vector<StepChoice> choices = StepChoices();
  const StepChoice &scale = choices[1];
  const StepChoice &range = choices[5];
  std::vector<std::string> before, stored;
  const auto openAndChoose = [&] {
    OpenForAWayOut(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    ASSERT_NO_FATAL_FAILURE(SetWhileOnAnotherStep(scale));
    ASSERT_NO_FATAL_FAILURE(range.set());
    before = Content(*kova::CurrentSession().ProjectDatabase());
  };
  const auto leaveWithNo = [&](const std::string &what) {
    responder.clear();
    responder.queueMessage(forms::vbNo);
    Frame().RunCommand("CloseMenu");
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase()) << what;
    EXPECT_EQ(kova::test::FileBytes(path), savedContent) << what;
    AfterAWayOut();
  };
  const auto expectAllOrNothingStored = [&](const std::string &what) {
    EXPECT_EQ(scale.held(), scale.chosen) << what;
    EXPECT_EQ(range.held(), range.chosen) << what;
    const std::vector<std::string> now = Content(*kova::CurrentSession().ProjectDatabase());
    EXPECT_TRUE(now == before || now == stored) << what << ": the working copy holds part of the store";
  };
  ASSERT_NO_FATAL_FAILURE(openAndChoose());
  dao::testing::FailNthWrite(1000000000L);
  ASSERT_TRUE(CloseWouldAsk());
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  ASSERT_GT(writes, 1);
  stored = Content(*kova::CurrentSession().ProjectDatabase());
  ASSERT_NE(stored, before) << "the store wrote nothing";
  leaveWithNo("the counted store");
  for (const kova::test::FaultMode mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent})
    for (const long n : {1L, writes / 3, 2 * writes / 3, writes}) {
      ASSERT_NO_FATAL_FAILURE(openAndChoose());
      kova::test::FaultProbe probe{mode, n};
      probe.Arm();
      const bool asks = CloseWouldAsk();
      probe.Disarm();
      ASSERT_TRUE(probe.reached) << probe.What();
      EXPECT_TRUE(asks) << probe.What();
      expectAllOrNothingStored(probe.What());
      leaveWithNo(probe.What());
    }
  ASSERT_NO_FATAL_FAILURE(openAndChoose());
  kova::test::FillDiskFromWrite(1);
  const bool asksOnAFullDisk = CloseWouldAsk();
  kova::test::FillDiskFromWrite(0);
  EXPECT_TRUE(asksOnAFullDisk) << "the choice is work on a full disk too";
  expectAllOrNothingStored("a full disk");

  siteboundarytest::SaveFromTheFileMenu(responder);
  ASSERT_FALSE(CloseWouldAsk()) << "after the save";
  kova::test::FillDiskFromWrite(1);
  const bool asksAfterTheSave = CloseWouldAsk();
  kova::test::FillDiskFromWrite(0);
  EXPECT_FALSE(asksAfterTheSave) << "a full disk passed for unsaved work after a save";
}

// A project with data and a site without data, opened and looked at: every goal chosen and each
// of its steps visited, nothing set. What the steps show is what the project holds, so the way
// out, which stores the step entries first, finds nothing to save after the open and after
// the steps of each goal, and Close asks nothing. (A goal may choose a setting of its own, such
// as the kriging a variance map needs; that choice is saved before its steps are looked at.)
TEST_F(StepChoiceTest, LookingAtEveryStepOfEveryGoalAsksNothing) {
  for (const bool withData : {true, false}) {
    SCOPED_TRACE(withData ? "with data" : "without data");
    const std::string path = dir + (withData ? "/looked-data.kvd" : "/looked-site.kvd");
    if (withData) {
      MakeClosedDataProject(path);
    } else {
      CreateSiteWithoutData(path);
      ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
      AfterAWayOut();
    }
    OpenForAWayOut(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    EXPECT_FALSE(CloseWouldAsk()) << "after the open";
    forms::FormsComboBox &goals = *Frame().cmbInterviewComboBox;
    frmControlPanel &panel = Frame().ControlPanel();
    for (int goal = 0; goal < goals.count(); ++goal) {
      const std::string caption = goals.itemText(goal).toStdString();
      SCOPED_TRACE(caption);
      responder.clear();
      goals.SetListIndex(goal);
      if (modGlobalizedRoutines::ProjectHoldsUnsavedWork(kova::CurrentSession()))
        siteboundarytest::SaveFromTheFileMenu(responder);
      for (long position = 1; position <= gclsInterview->NumberOfSteps(); ++position) {
        const long step = gclsInterview->Step(position);
        // The import step opens the import's windows.
        if (!IsShowTheResultsStep(step) && step != kImportStep)
          panel.lblStep_Click(position);
      }
      EXPECT_EQ(Told(), "");
      EXPECT_FALSE(CloseWouldAsk()) << "after the steps of " << caption;
    }
    const std::string savedContent = kova::test::FileBytes(path);
    responder.clear();
    responder.queueMessage(forms::vbCancel);
    Frame().RunCommand("CloseMenu");
    EXPECT_EQ(Told(), "");
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    AfterAWayOut();
  }
}

// The save question's check of the step entries corrects none of them: a percentile the
// analyst typed that is no number stays in its box when the question is only asked (and
// answered Cancel), so that the analyst sees what the check of a later Save refuses.
TEST_F(StepChoiceTest, TheSaveQuestionLeavesAnUnconvertiblePercentileAsTyped) {
  const std::string path = dir + "/percentile.kvd";
  MakeClosedDataProject(path);
  OpenForAWayOut(path);
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
  ASSERT_NO_FATAL_FAILURE(nothingtosave::Choose(*Frame().cmbInterviewComboBox, "Interpolate my data"));
  QLineEdit *percentile = gcolStepForms->Item(14)->ctlAs<QLineEdit>("txtPercentile");
  ASSERT_TRUE(percentile);
  percentile->selectAll();
  percentile->insert("9O");
  responder.clear();
  responder.queueMessage(forms::vbCancel);
  Frame().RunCommand("CloseMenu");
  EXPECT_EQ(Told(), Joined(QStringList{SaveQuestion(path)}));
  ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << "left without a question";
  EXPECT_EQ(percentile->text(), "9O") << "the question corrected the box";
  EXPECT_TRUE(kova::CurrentSession().ProjectDatabase()) << "left without a question";
  AfterAWayOut();
}

} // namespace

namespace {

using FailedCloseTest = RefusedBoxTest;

// The working copy refuses the last writes its close commits (the disk under it is full): every
// way out tells that once, after the save question answered No, and goes on: the program ends
// or the project is closed, the working copy is gone and the project file is as it was saved.
TEST_F(FailedCloseTest, EveryWayOutTellsAFailedCloseOnceAndGoesOn) {
  const std::string path = MakeClosedProject("failed-close.kvd");
  const std::string savedContent = kova::test::FileBytes(path);
  const std::string failure = "The working copy of the project " + path + " could not be closed (";
  for (const WayOut &way : WaysOut()) {
    if (way.reopens)
      continue;
    SCOPED_TRACE(way.name);
    OpenForAWayOut(path);
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << Told();
    const std::string working = kova::CurrentSession().WorkingCopyName();
    dao::Database &db = *kova::CurrentSession().ProjectDatabase();
    db.Execute("CREATE TABLE [Pending Work] ([Value] INTEGER)");
    // A reader left open keeps the write in the batch that the close commits.
    std::shared_ptr<dao::Recordset> reading = db.OpenRecordset("Pending Work");
    db.Execute("INSERT INTO [Pending Work] ([Value]) VALUES (1)");
    kova::test::FillDiskFromWrite(1);

    LeaveWithNo(way);
    kova::test::FillDiskFromWrite(0);
    vbrt::IgnoreErrors([&] { reading->Close(); });
    reading.reset();

    const QStringList told = responder.promptTexts();
    ASSERT_EQ(told.size(), 2) << Told();
    EXPECT_EQ(told[0], SaveQuestion(path));
    EXPECT_EQ(told[1].toStdString().rfind(failure, 0), 0u) << Told();
    EXPECT_FALSE(kova::CurrentSession().ProjectDatabase());
    EXPECT_FALSE(fs::exists(working));
    EXPECT_EQ(kova::test::FileBytes(path), savedContent);
    AfterAWayOut();
  }
}

} // namespace
