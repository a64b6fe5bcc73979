// The program as start-up builds it, with a project of sample data named on its command
// line: every menu item and tool bar button that the command state leaves enabled does
// something the analyst can see, and none answers that it is not available yet.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "main/app/modGeneralModelingMain.h"
#include "main/core/Session.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsSelectionState.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/commands/FileCommands.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "platform/dao/Database.h"
#include "platform/forms/OpenUrl.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/support/ModalWindowCloser.h"
#include "tests/support/ProjectCommandsTellingWhy.h"

namespace {

using namespace modGlobalVariables;

// Hands every request on to the program's own dispatcher and counts it.
class CountingDispatcher : public plot::PictureDispatcher {
public:
  explicit CountingDispatcher(plot::PictureDispatcher &program) : mProgram(program) {}
  void InitiateMajorMappingFunctions(long content) override {
    ++requests;
    mProgram.InitiateMajorMappingFunctions(content);
  }
  void MasterGraphControl() override {
    ++requests;
    mProgram.MasterGraphControl();
  }
  void MasterGraphControlOnThePrinter(bool drawIn2D) override {
    ++requests;
    mProgram.MasterGraphControlOnThePrinter(drawIn2D);
  }
  void MapScaleSize(double &scaleWidth, double &scaleHeight) const override {
    mProgram.MapScaleSize(scaleWidth, scaleHeight);
  }
  long requests = 0;

private:
  plot::PictureDispatcher &mProgram;
};

// What the analyst can see of the program besides its questions.
struct Look {
  std::map<QString, bool> ticks;
  std::set<QWidget *> windows;
  std::string project;
  QDateTime saved;
  std::vector<bool> modes;
  long content = 0;
  qint64 clipboard = 0;
  bool operator==(const Look &o) const {
    return std::tie(ticks, windows, project, saved, modes, content, clipboard) ==
           std::tie(o.ticks, o.windows, o.project, o.saved, o.modes, o.content, o.clipboard);
  }
};

Look LookOf(frmTheMainForm &frame) {
  Look look;
  for (QAction *action : frame.findChildren<QAction *>())
    if (action->isCheckable())
      look.ticks[action->objectName()] = action->isChecked();
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->isVisible())
      look.windows.insert(window);
  for (QMdiSubWindow *sub : frame.mdiArea->subWindowList())
    if (sub->isVisible())
      look.windows.insert(sub);
  look.project =
      kova::CurrentSession().ProjectDatabase() ? kova::CurrentSession().ProjectFileName() : std::string();
  look.saved = QFileInfo(QString::fromStdString(kova::CurrentSession().ProjectFileName())).lastModified();
  if (gclsCanvasEvents)
    look.modes = {gclsCanvasEvents->ZoomingIn(),          gclsCanvasEvents->ZoomingOut(),
                  gclsCanvasEvents->ShiftingPicture(),    gclsCanvasEvents->MeasuringDistance(),
                  gclsCanvasEvents->PolygonEditingIsOn(), gclsCanvasEvents->AddingJudgmentalPoints()};
  if (kova::CurrentSession().Selection())
    look.modes.push_back(kova::CurrentSession().Selection()->CostLinePointerOn());
  look.content = glPictureContent;
  look.clipboard = QApplication::clipboard()->image().cacheKey();
  return look;
}

// The commands the analyst can reach: enabled and shown items of enabled and shown menus,
// and the enabled buttons of the main tool bar.
void CollectCommands(QMenu &menu, std::vector<QAction *> &commands) {
  for (QAction *item : menu.actions()) {
    if (item->isSeparator() || !item->isVisible() || !item->isEnabled())
      continue;
    if (item->menu())
      CollectCommands(*item->menu(), commands);
    else
      commands.push_back(item);
  }
}

class ProgramCommandsTest : public projecttest::ProjectTest {
protected:
  void SetUp() override {
    ProjectTest::SetUp();
    forms::SetUrlOpener([this](const QUrl &url) {
      opened << url.toString();
      return true;
    });
    path = dir + "/site.kvd";
    CreateProjectWithData(path, "Lead,7439-92-1,0,0,0,5,1,SO,1/5/2020\n"
                                "Lead,7439-92-1,5,5,0,2,1,SO,12/31/2020\n"
                                "Arsenic,,2,8,0,1,1,SO,6/6/2020\n"
                                "Arsenic,,9,1,0,4,1,SO,6/7/2020\n");
    ASSERT_TRUE(kova::test::SaveTheWorkspaceTellingWhy());
    modMiscellaneousCode::ResetSession();
    modGeneralModeling::Main("\"" + path + "\"");
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase()) << responder.promptTexts().join("|").toStdString();
    counting = std::make_unique<CountingDispatcher>(plot::CurrentPictureDispatcher());
    program = plot::SetPictureDispatcher(counting.get());
  }
  void TearDown() override {
    plot::SetPictureDispatcher(program);
    forms::SetUrlOpener({});
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window != &Frame() && window->isVisible() && !startWindows.count(window))
        window->hide();
    if (gdbSettings)
      gdbSettings->Close();
    gdbSettings.reset();
    ProjectTest::TearDown();
    modMiscellaneousCode::ResetSession();
  }
  static frmTheMainForm &Frame() { return frmTheMainForm::DefaultInstance(); }
  // The project as start-up opened it, for the next command, with the windows that the
  // command before showed hidden again.
  void OpenTheProjectAgain() {
    for (QWidget *window : QApplication::topLevelWidgets())
      if (window != &Frame() && window->isVisible() && !startWindows.count(window))
        window->hide();
    // Every command starts from the same state: the last may have switched on a canvas tool.
    modMiscellaneousCode::ResetSession();
    kova::CurrentSession().SetProjectFileName(path);
    commands::FileCommands::TryToOpenKOVAFile();
    ASSERT_TRUE(kova::CurrentSession().ProjectDatabase());
  }

  std::string path;
  QStringList opened;
  std::set<QWidget *> startWindows;
  std::unique_ptr<CountingDispatcher> counting;
  plot::PictureDispatcher *program = nullptr;
};

TEST_F(ProgramCommandsTest, EveryEnabledCommandOfADataProjectDoesWhatItSays) {
  frmTheMainForm &frame = Frame();
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->isVisible())
      startWindows.insert(window);
  // The human-health set-up wizard is in the program: its command is offered.
  EXPECT_TRUE(frame.MenuItem("mnuHumanHealthRiskSetup")->isEnabled());
  // The sample data windows and the prior windows are in the program: their commands are offered.
  for (const char *name :
       {"mnuEditData", "mnuAddANewContaminant", "InformationMenu", "mnuSetupGeoBayesianApproach"})
    EXPECT_TRUE(frame.MenuItem(name)->isEnabled()) << name;
  EXPECT_TRUE(frame.TheMainToolBar->Button("InformationTool")->isEnabled());

  std::vector<QAction *> commands;
  for (QAction *top : frame.menuBar()->actions())
    if (top->menu() && top->isVisible() && top->isEnabled())
      CollectCommands(*top->menu(), commands);
  for (QAction *button : frame.TheMainToolBar->actions())
    if (!button->isSeparator() && button->isVisible() && button->isEnabled())
      commands.push_back(button);
  // Exit ends the program: it comes last.
  std::stable_partition(commands.begin(), commands.end(),
                        [&](QAction *command) { return command != frame.ExitMenu; });
  ASSERT_GT(commands.size(), 25u) << "a data project offers most commands";

  std::vector<QString> names;
  for (QAction *command : commands)
    names.push_back(command->objectName());
  for (const QString &name : names) {
    SCOPED_TRACE(name.toStdString());
    OpenTheProjectAgain();
    // A recent project item is made anew whenever the recent list is rebuilt.
    QAction *command =
        frame.TheMainToolBar->HasButton(name) ? frame.TheMainToolBar->Button(name) : frame.MenuItem(name);
    for (QAction *item : frame.mnuPreviousWorkspaceNames)
      if (item->objectName() == name)
        command = item;
    ASSERT_TRUE(command);
    EXPECT_TRUE(command->isEnabled()) << "enabled in the project as opened";
    responder.clear();
    opened.clear();
    QApplication::clipboard()->clear();
    const Look before = LookOf(frame);
    const long requests = counting->requests;
    kova::test::ModalWindowCloser closer;
    try {
      command->trigger();
    } catch (const std::exception &error) {
      ADD_FAILURE() << "the command failed: " << error.what();
    }
    const Look after = LookOf(frame);
    if (command == frame.ExitMenu) {
      // Ending the program stops every later event loop at once; the application's own loop
      // clears that again when it ends.
      QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
      QCoreApplication::exec();
    }
    const QStringList told = responder.promptTexts();
    for (const QString &text : told)
      EXPECT_FALSE(text.contains("not available yet")) << text.toStdString();
    const bool acted = !responder.records().empty() || !closer.titles.isEmpty() || !opened.isEmpty() ||
                       counting->requests > requests || !(after == before);
    EXPECT_TRUE(acted) << "the command did nothing the analyst could see";
  }
}

} // namespace
