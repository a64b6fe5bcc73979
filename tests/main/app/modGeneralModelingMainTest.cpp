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
#include "platform/forms/HelpViewer.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/forms/Twips.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/TestHome.h"

namespace {

// Start-up in a program folder of its own whose settings database hides the wizard or not.
class StartUp : public ::testing::Test {
protected:
  void SetUp() override {
    mOldHome = qgetenv("KOVA4_HOME");
    qputenv("KOVA4_HOME", QByteArray::fromStdString(kova::test::MakeScratchFolder("startup")));
  }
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
    modKOVAINIFileOperations::ReadEnvironmentPreferences(db, prefs);
    prefs.setHideOpenWizardAtStartup(hide);
    modKOVAINIFileOperations::WriteEnvironmentPreferences(db, prefs);
    db->Close();
  }
  // Works the modal wizard as soon as it shows.
  void AnswerWizard(std::function<void(QWidget &)> act) {
    mWatcher.setInterval(20);
    QObject::connect(&mWatcher, &QTimer::timeout, [this, act] {
      for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->objectName() == "frmOpeningWizard" && w->isVisible()) {
          mWatcher.stop();
          act(*w);
          return;
        }
      }
    });
    mWatcher.start();
  }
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
  EXPECT_NEAR(step->x(), panel->x() + panel->width(), 1);
  EXPECT_NEAR(plot->x(), step->x() + step->width(), 1);
  EXPECT_TRUE(plot->isVisible());
  // Each carries its own caption and the program's icon on its title bar (an icon of its own
  // instead of the toolkit's).
  EXPECT_EQ(panel->windowTitle(), "Steps");
  EXPECT_EQ(plot->windowTitle(), "Plot") << "no picture yet";
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_FALSE(icon.pixmap(16, 16).isNull());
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
  EXPECT_GE(frame.MdiFrameOf(&frame.ControlPanel())->width(), frame.ControlPanel().width());
}

TEST_F(StartUp, InstallsTheWindowsTheStateAndTheStepFormsNeed) {
  StorePreference(true);
  kova::InstallProgramWindows(nullptr);
  InstallStepPanelHost(nullptr);
  modGeneralModeling::Main("");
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
  StorePreference(false);
  modGeneralModeling::Main("\"/no/such/folder/site.kvd\"");
  EXPECT_EQ(responder.promptTexts().value(0), "File was not found. Try again.");
  EXPECT_EQ(responder.promptTexts().size(), 1) << "the wizard is not shown";
}

TEST_F(StartUp, CancelledWizardStillStoresTheCheckBox) {
  StorePreference(false);
  // The wizard is modal: answer it from the event loop once it shows.
  AnswerWizard([](QWidget &w) {
    w.findChild<QCheckBox *>("chkDoNotShowMeThis")->setChecked(true);
    w.findChild<QPushButton *>("cmdClose")->click();
  });
  modGeneralModeling::Main("");
  std::shared_ptr<dao::Database> db;
  modKOVAINIFileOperations::OpenSettingsDatabase(db);
  clsEnvironmentalPreferences prefs;
  modKOVAINIFileOperations::ReadEnvironmentPreferences(db, prefs);
  EXPECT_TRUE(prefs.HideOpenWizardAtStartup());
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(StartUp, OpeningAnExistingFileWithoutAFileNameSaysSo) {
  StorePreference(false);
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
  EXPECT_EQ(CommandLineProjectPath(" \"/p/site.kvd\" "), " \"/p/site.kvd\" ");
  EXPECT_EQ(CommandLineProjectPath("\"\"/p.kvd\"\""), "\"/p.kvd\"");
  EXPECT_EQ(CommandLineProjectPath("\""), "");
}

namespace {

// Start-up with a project named relative to the folder the program was started in.
class StartUpWithRelativePath : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    mStartedIn = QDir::currentPath();
  }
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
  ASSERT_TRUE(QFile::copy(QString::fromStdString(beside), QString::fromStdString(inSub)));
  struct Case {
    const char *commandLine;
    std::string opened;
  };
  for (const Case &c : {Case{"site.kvd", beside}, Case{"\"sub folder/my site.kvd\"", inSub},
                        Case{"./sub folder/../site.kvd", beside}}) {
    SCOPED_TRACE(c.commandLine);
    modMiscellaneousCode::ResetSession();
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
  EXPECT_EQ(CommandLineProjectPathFromHere("\"/p/site a.kvd\""), "/p/site a.kvd");
  EXPECT_EQ(CommandLineProjectPathFromHere("\"site a.kvd\""), here + "/site a.kvd");
  EXPECT_EQ(CommandLineProjectPathFromHere("../p.kvd"), here + "/../p.kvd");
  EXPECT_EQ(CommandLineProjectPathFromHere("\""), "");
  EXPECT_EQ(CommandLineProjectPathFromHere(""), "");
}

} // namespace
