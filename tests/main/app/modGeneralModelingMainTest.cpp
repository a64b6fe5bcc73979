/*
 * Runs modGeneralModeling::Main inside the test process and checks the windows, prompts and stored
 * settings it leaves behind. The StartUp fixture gives a test its own program folder.
 * StorePreference writes there whether the wizard is hidden, and AnswerWizard arranges for the
 * wizard to be worked once it shows; both must come before Main, which does not return while the
 * wizard is open. Prompts go to a ScriptedResponder, so an unexpected message appears as a
 * recorded text. Two tests let a second program change or lock the settings file while the wizard
 * waits. The last ones cover the project path on the command line, from its quotes to opening a
 * project by a relative name.
 */
#include "tests/support/ShippedHelp.h"
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QTimer>
#include <functional>

#include "main/app/AppWindows.h"
#include "main/app/modGeneralModelingMain.h"
#include "main/core/ProgramWindows.h"
#include "main/core/Session.h"
#include "main/core/clsEnvironmentalPreferences.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/StepForm.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/MainFormRiskCommandWindows.h"
#include "main/ui/mainwindow/MainFormStepPanelHost.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/forms/Twips.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/SecondProgram.h"
#include "tests/support/TestHome.h"

#include <sqlite3.h>
#include <unistd.h>

#include <chrono>

namespace {

// Start-up in a program folder of its own whose settings database hides the wizard or not.
class StartUp : public ::testing::Test {
protected:
  // The folder has to be set before a test opens the settings or calls Main, as both work in the
  // program folder.
  void SetUp() override {
    mOldHome = qgetenv("KOVA4_HOME");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("startup")));
  }
  // Main leaves the settings database open in a global. It is closed and released here, so that
  // the next test does not go on with the file of this one's folder.
  void TearDown() override {
    if (modGlobalVariables::gdbSettings)
      modGlobalVariables::gdbSettings->Close();
    modGlobalVariables::gdbSettings.reset();
    qputenv("KOVA4_HOME", mOldHome);
  }
  void StorePreference(bool hide) {
    std::shared_ptr<dao::Database> db;
    modKOVAINIFileOperations::OpenSettingsDatabase(db);
    clsEnvironmentalPreferences prefs;
    // The stored preferences are read first, so that writing them back changes only the one about
    // the wizard.
    modKOVAINIFileOperations::ReadEnvironmentPreferences(db, prefs);
    prefs.setHideOpenWizardAtStartup(hide);
    modKOVAINIFileOperations::WriteEnvironmentPreferences(db, prefs);
    // Closed before Main runs, so Main has to take the preference from the file.
    db->Close();
  }
  // Works the modal wizard as soon as it shows.
  void AnswerWizard(std::function<void(QWidget &)> act) {
    // The wizard comes into being inside Main, so there is no pointer to it beforehand. The timer
    // looks for it by name every 20 ms and keeps firing in the wizard's own event loop.
    mWatcher.setInterval(20);
    QObject::connect(&mWatcher, &QTimer::timeout, [this, act] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmOpeningWizard" && w->isVisible()) {
          // Stopped before the act, which may take long or run an event loop of its own, in which
          // the timer would fire again.
          mWatcher.stop();
          act(*w);
          // Leaves the loop at once, because the act may have destroyed windows that are still in
          // the list.
          return;
        }
      }
    });
    mWatcher.start();
  }
  // Declared before the scope that refers to it. Members are destroyed in reverse order, so the
  // scope ends while the responder still exists.
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
  QByteArray mOldHome;
  QTimer mWatcher;
};

} // namespace

TEST_F(StartUp, PreferenceHidesTheWizardAndLeavesTheEmptyFrame) {
  StorePreference(true);
  modGeneralModeling::Main("");
  auto &frame = frmTheMainForm::DefaultInstance();
  // The menu item asks the opposite of the stored preference: hiding is true, so the tick is off.
  EXPECT_FALSE(frame.mnuShowOpenDialogueAtStartup->isChecked());
  EXPECT_TRUE(responder.records().empty()) << "no wizard, no message";
  EXPECT_EQ(frame.windowTitle(), "KOVA");
  EXPECT_EQ(modGlobalVariables::gsVersionText, "Version 4.1.50");
  ASSERT_TRUE(modGlobalVariables::gdbSettings);

  // The standing windows: the step panel at the left, the blank step form beside it and
  // the plot window over the rest.
  QMdiSubWindow *panel = frame.MdiFrameOf(&frame.ControlPanel());
  QMdiSubWindow *step = frame.MdiFrameOf(modGlobalVariables::gcolStepForms->Item("4"));
  QMdiSubWindow *plot = frame.MdiFrameOf(&frame.Map());
  ASSERT_TRUE(panel && step && plot);
  EXPECT_EQ(panel->x(), 0);
  // The windows stand edge to edge, with one pixel of slack for rounding.
  EXPECT_NEAR(step->x(), panel->x() + panel->width(), 1);
  EXPECT_NEAR(plot->x(), step->x() + step->width(), 1);
  EXPECT_TRUE(plot->isVisible());
  // Each carries its own caption and the program's icon on its title bar (an icon of its own
  // instead of the toolkit's).
  EXPECT_EQ(panel->windowTitle(), "Steps");
  EXPECT_EQ(plot->windowTitle(), "Plot") << "no picture yet";
  const QIcon icon = QApplication::windowIcon();
  // Two null icons have the same cache key, so without this check the comparisons below could pass
  // with no icon at all.
  ASSERT_FALSE(icon.isNull());
  // An icon can be non-null and still have no picture to draw, for instance when its file is
  // missing, so a pixmap is asked for as well.
  EXPECT_FALSE(icon.pixmap(16, 16).isNull());
  // Equal cache keys mean that the windows share the very same icon, not one that merely looks
  // alike.
  for (QMdiSubWindow *child : {panel, step, plot})
    EXPECT_EQ(child->windowIcon().cacheKey(), icon.cacheKey());
  EXPECT_EQ(frame.windowIcon().cacheKey(), icon.cacheKey());
}

TEST_F(StartUp, F1OpensTheHelpTopicOfTheContextItIsPressedIn) {
  StorePreference(true);
  modGeneralModeling::Main("");
  kova::test::ShippedHelpTopics topics;
  forms::HelpViewer &viewer = forms::HelpViewer::instance();
  QWidget window;
  // Only the window carries a help context, while the key goes to the box inside it. The topic
  // therefore has to be found by way of the box's parent.
  forms::HelpViewer::SetHelpContextID(&window, 1007);
  auto *box = new QLineEdit(&window);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(box, &f1);
  auto *browser = viewer.window()->findChild<QTextBrowser *>();
  ASSERT_TRUE(browser);
  EXPECT_TRUE(viewer.window()->isVisible());
  EXPECT_EQ(browser->source().toLocalFile(), viewer.topicFile(1007));
}

TEST_F(StartUp, StandingWindowsOpenAtTheWidthsOfTheirDesign) {
  StorePreference(true);
  modGeneralModeling::Main("");
  auto &frame = frmTheMainForm::DefaultInstance();
  StepForm *blank = modGlobalVariables::gcolStepForms->Item("4");
  // The panel's step labels and the step forms' controls are laid out for these widths.
  EXPECT_GE(frame.ControlPanel().width(), forms::Twips::ToPixels(2610));
  EXPECT_GE(blank->width(), forms::Twips::ToPixels(5500));
  // The frame around the panel must be at least as wide as the panel, or part of the panel would
  // be cut off.
  EXPECT_GE(frame.MdiFrameOf(&frame.ControlPanel())->width(), frame.ControlPanel().width());
}

TEST_F(StartUp, InstallsTheWindowsTheStateAndTheStepFormsNeed) {
  StorePreference(true);
  // Both hooks are emptied first, so that what is found after Main was installed by Main and not
  // by an earlier test.
  kova::InstallProgramWindows(nullptr);
  InstallStepPanelHost(nullptr);
  modGeneralModeling::Main("");
  // A dynamic_cast of a pointer gives null for another type, so this checks which implementation
  // is installed, not merely that there is one.
  EXPECT_NE(dynamic_cast<app::AppWindows *>(&kova::Windows()), nullptr);
  EXPECT_NE(dynamic_cast<MainFormStepPanelHost *>(&CurrentStepPanelHost()), nullptr);
}

TEST_F(StartUp, InstallsTheMainWindowsWindowsForTheRiskCommands) {
  StorePreference(true);
  riskcommands::SetRiskCommandWindows(nullptr);
  modGeneralModeling::Main("");
  EXPECT_NE(
      dynamic_cast<riskcommands::MainFormRiskCommandWindows *>(&riskcommands::CurrentRiskCommandWindows()),
      nullptr);
}

TEST_F(StartUp, CommandLinePathIsOpenedWithoutItsQuotesEvenWhenTheWizardIsShown) {
  // The wizard is allowed here, so its absence below is due to the path on the command line.
  StorePreference(false);
  modGeneralModeling::Main("\"/no/such/folder/site.kvd\"");
  // The message shows that the path was tried, and a single prompt shows that nothing was asked
  // after it.
  EXPECT_EQ(responder.promptTexts().value(0), "File was not found. Try again.");
  EXPECT_EQ(responder.promptTexts().size(), 1) << "the wizard is not shown";
}

TEST_F(StartUp, CancelledWizardStillStoresTheCheckBox) {
  StorePreference(false);
  // The wizard is modal: answer it from the event loop once it shows.
  AnswerWizard([](QWidget &w) {
    w.findChild<QCheckBox *>("chkDoNotShowMeThis")->click();
    w.findChild<QPushButton *>("cmdClose")->click();
  });
  modGeneralModeling::Main("");
  // Read through a connection of its own, so the value comes from the file and not from what Main
  // holds in memory.
  std::shared_ptr<dao::Database> db;
  modKOVAINIFileOperations::OpenSettingsDatabase(db);
  clsEnvironmentalPreferences prefs;
  modKOVAINIFileOperations::ReadEnvironmentPreferences(db, prefs);
  EXPECT_TRUE(prefs.HideOpenWizardAtStartup());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

// The stored value of the preference (row 1 of "Environment Preferences"), read past the program.
std::string StoredHidePreference() {
  sqlite3 *db = nullptr;
  // This value remains when the file, the table or the row cannot be read, so it cannot be
  // mistaken for a stored "0" or "-1".
  std::string value = "<none>";
  if (sqlite3_open_v2(forms::AppPaths::inProgramFolder("kvdfl.ini").toUtf8().constData(), &db,
                      SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt *row = nullptr;
    // The statement is stepped only if it was prepared. The text belongs to SQLite and is valid
    // until the statement is finalized, so it is copied into the string before that.
    if (sqlite3_prepare_v2(db, "SELECT [Value] FROM [Environment Preferences] WHERE [TableIndexer] = 1", -1,
                           &row, nullptr) == SQLITE_OK &&
        sqlite3_step(row) == SQLITE_ROW)
      value = reinterpret_cast<const char *>(sqlite3_column_text(row, 0));
    // Finalizing a null statement does nothing, so this also holds when preparing failed.
    sqlite3_finalize(row);
  }
  // Stands outside the condition because SQLite usually hands out a handle even when opening
  // fails, and that handle has to be closed too.
  sqlite3_close(db);
  return value;
}

// Two programs on one program folder: while this one shows its wizard, the other one's analyst
// hides it (Tools > Show open dialogue at startup unticked, row 1 -1). A Close here with the box
// untouched stores nothing: the other program's choice stays, and this one's menu shows the
// preference it started with. A box the analyst ticks and unticks again is theirs, and stored.
TEST_F(StartUp, AnUntouchedCloseOfTheWizardKeepsThePreferenceAnotherProgramStored) {
  for (const bool touched : {false, true}) {
    SCOPED_TRACE(touched ? "ticked and unticked" : "untouched");
    StorePreference(false);
    // Set up before Main, but told to work only from within the wizard. Its write thus falls after
    // this program has read the preference and before the wizard closes.
    kova::test::SecondProgram other([](const std::function<void()> &) {
      std::shared_ptr<dao::Database> db;
      modKOVAINIFileOperations::OpenSettingsDatabase(db);
      clsEnvironmentalPreferences prefs;
      prefs.setHideOpenWizardAtStartup(true);
      modKOVAINIFileOperations::WriteEnvironmentPreferences(db, prefs);
      db->Close();
      return std::string("hidden");
    });
    ASSERT_TRUE(other.Started());
    std::string hidden;
    AnswerWizard([&](QWidget &w) {
      other.Start();
      // Waits until the other program has written and closed the file, so the click on Close below
      // comes after its change.
      hidden = other.Finish(std::chrono::seconds(60)).text;
      if (touched) {
        // Two clicks bring the box back to its first state, so the only difference from the
        // untouched run is that the analyst used it.
        w.findChild<QCheckBox *>("chkDoNotShowMeThis")->click();
        w.findChild<QCheckBox *>("chkDoNotShowMeThis")->click();
      }
      w.findChild<QPushButton *>("cmdClose")->click();
    });
    modGeneralModeling::Main("");
    EXPECT_EQ(hidden, "hidden");
    // True is stored as -1 and false as 0. The value starts at 0 and the other program makes it
    // -1. An untouched close leaves that -1, while a touched box writes its own 0 over it.
    EXPECT_EQ(StoredHidePreference(), touched ? "0" : "-1");
    EXPECT_TRUE(frmTheMainForm::DefaultInstance().mnuShowOpenDialogueAtStartup->isChecked());
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    // Releases the settings of this pass, so the next one does not start with a database left
    // open.
    modGlobalVariables::gdbSettings->Close();
    modGlobalVariables::gdbSettings.reset();
  }
}

// Another program holds the settings file in an exclusive transaction while the wizard is shown:
// its untouched Close writes nothing, so it neither waits for the file nor says that the settings
// could not be stored.
TEST_F(StartUp, AnUntouchedCloseOfTheWizardWritesNothingToASettingsFileAnotherProgramHolds) {
  StorePreference(false);
  const std::string settings = forms::AppPaths::inProgramFolder("kvdfl.ini").toStdString();
  // A marker file: once it exists, the other program ends its transaction. It lies in a folder
  // apart from the settings.
  const std::string done = kova::test::MakeScratchFolder("held") + "/done";
  kova::test::SecondProgram other([&](const std::function<void()> &ready) {
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(settings.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
      return std::string("not held");
    // Reported only once the exclusive transaction is held, so the waiting side knows that the
    // file is locked from here on.
    ready();
    // 6000 rounds of 10 ms are a limit of about 60 seconds, so the program ends even if the marker
    // never appears.
    for (int i = 0; i < 6000 && !QFile::exists(QString::fromStdString(done)); ++i)
      ::usleep(10000);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return std::string("held");
  });
  ASSERT_TRUE(other.Started());
  bool held = false;
  AnswerWizard([&](QWidget &w) {
    // Started from within the wizard, as Main must have read its settings before the file is
    // locked.
    other.Start();
    held = other.WaitUntilReady(std::chrono::seconds(60));
    w.findChild<QPushButton *>("cmdClose")->click();
  });
  modGeneralModeling::Main("");
  // The marker is written only after Main has returned, so Main has to get through the close while
  // the other program still holds the file.
  QFile marker(QString::fromStdString(done));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
  marker.close();
  // The lock must be gone before StoredHidePreference reads the file, since an exclusive
  // transaction can keep readers out as well.
  EXPECT_EQ(other.Finish(std::chrono::seconds(60)).text, "held");
  EXPECT_TRUE(held);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
  EXPECT_EQ(StoredHidePreference(), "0");
}

TEST_F(StartUp, OpeningAnExistingFileWithoutAFileNameSaysSo) {
  StorePreference(false);
  // The scratch folder holds no project file, so OK gives back an empty name with the option for
  // an existing file still selected.
  AnswerWizard([](QWidget &w) { w.findChild<QPushButton *>("cmdOK")->click(); });
  modGeneralModeling::Main("");
  EXPECT_EQ(responder.promptTexts().value(0), "No KOVA file was chosen.");
}

TEST_F(StartUp, CreatingANewFileFromTheWizardShowsTheCreationStartWindow) {
  StorePreference(false);
  AnswerWizard([](QWidget &w) {
    w.findChild<QRadioButton *>("optNew")->click();
    w.findChild<QPushButton *>("cmdOK")->click();
  });
  modGeneralModeling::Main("");
  QWidget *start = nullptr;
  // The window outlives the wizard and stays open after Main returns. It is looked up by name
  // among the top-level windows, where hidden ones are listed too, hence the test for visibility.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == "frmWorkspaceCreationStartupScreen" && w->isVisible())
      start = w;
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->windowTitle(), "KOVA File Creation");
  // Next leads on to the choice of a file with or without data.
  start->findChild<QPushButton *>("cmdNext")->click();
  EXPECT_FALSE(start->isVisible());
  bool fileTypeShown = false;
  for (QWidget *w : QApplication::topLevelWidgets())
    fileTypeShown = fileTypeShown || (w->objectName() == "frmKOVAFileType" && w->isVisible());
  EXPECT_TRUE(fileTypeShown);
}

TEST(CommandLine, OneLeadingAndOneTrailingQuoteAreRemoved) {
  using modGeneralModeling::CommandLineProjectPath;
  EXPECT_EQ(CommandLineProjectPath("\"/p/site a.kvd\""), "/p/site a.kvd");
  EXPECT_EQ(CommandLineProjectPath("\"/p/site.kvd"), "/p/site.kvd");
  EXPECT_EQ(CommandLineProjectPath("/p/site.kvd\""), "/p/site.kvd");
  // The first and last characters are blanks, not quotes, so nothing is removed: blanks are not
  // trimmed.
  EXPECT_EQ(CommandLineProjectPath(" \"/p/site.kvd\" "), " \"/p/site.kvd\" ");
  // One quote goes at each end, and the inner pair stays as part of the name.
  EXPECT_EQ(CommandLineProjectPath("\"\"/p.kvd\"\""), "\"/p.kvd\"");
  // A lone quote is both the first and the last character. It is removed once and leaves an empty
  // path.
  EXPECT_EQ(CommandLineProjectPath("\""), "");
}

namespace {

// Start-up with a project named relative to the folder the program was started in.
class StartUpWithRelativePath : public projecttest::ProjectTest {
protected:
  // The current folder belongs to the whole process, so it is noted before a test changes it.
  void SetUp() override {
    ProjectTest::SetUp();
    mStartedIn = QDir::currentPath();
  }
  // The folder, the settings and the session are put back before the base class does its own
  // clearing up.
  void TearDown() override {
    QDir::setCurrent(mStartedIn);
    if (modGlobalVariables::gdbSettings)
      modGlobalVariables::gdbSettings->Close();
    modGlobalVariables::gdbSettings.reset();
    modMiscellaneousCode::ResetSession();
    ProjectTest::TearDown();
  }
  QString mStartedIn;
};

TEST_F(StartUpWithRelativePath, APathRelativeToTheStartingFolderIsOpened) {
  QDir(QString::fromStdString(dir)).mkpath("sub folder");
  const std::string inSub = dir + "/sub folder/my site.kvd";
  const std::string beside = MakeClosedProjectWithData("site.kvd", "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n");
  // QFile::copy returns false when the target exists or cannot be written, and the second case
  // below needs this copy.
  ASSERT_TRUE(QFile::copy(QString::fromStdString(beside), QString::fromStdString(inSub)));
  struct Case {
    const char *commandLine;
    std::string opened;
  };
  // The third name goes into the sub folder and out again. It has to open the same file as the
  // first and be recorded under the same full path, without the dots.
  for (const Case &c : {Case{"site.kvd", beside}, Case{"\"sub folder/my site.kvd\"", inSub},
                        Case{"./sub folder/../site.kvd", beside}}) {
    SCOPED_TRACE(c.commandLine);
    // Drops the project of the previous case, so that the checks below cannot pass on it.
    modMiscellaneousCode::ResetSession();
    // Set before Main runs, as this is the folder a relative name is resolved against.
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(dir)));
    responder.clear();
    modGeneralModeling::Main(c.commandLine);
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << responder.promptTexts().join("|").toStdString();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
    EXPECT_EQ(kova::CurrentSession().ProjectFileName(), c.opened);
    EXPECT_EQ(frmTheMainForm::DefaultInstance().windowTitle().toStdString(), "KOVA (" + c.opened + ")");
  }
}

TEST(CommandLine, ARelativePathIsResolvedAgainstTheCurrentFolder) {
  using modGeneralModeling::CommandLineProjectPathFromHere;
  const std::string here = QDir::currentPath().toStdString();
  // An absolute path loses its quotes and is otherwise left alone.
  EXPECT_EQ(CommandLineProjectPathFromHere("\"/p/site a.kvd\""), "/p/site a.kvd");
  EXPECT_EQ(CommandLineProjectPathFromHere("\"site a.kvd\""), here + "/site a.kvd");
  // The folder is only put in front here, and the ".." stays in the text.
  EXPECT_EQ(CommandLineProjectPathFromHere("../p.kvd"), here + "/../p.kvd");
  // With nothing left after the quotes the result stays empty and does not become the current
  // folder, so Main is not given a folder as a project.
  EXPECT_EQ(CommandLineProjectPathFromHere("\""), "");
  EXPECT_EQ(CommandLineProjectPathFromHere(""), "");
}

} // namespace
