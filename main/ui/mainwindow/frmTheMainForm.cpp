#include "main/ui/mainwindow/frmTheMainForm.h"
#include "risklib/common/NotAvailable.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include <QCloseEvent>

#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/ui/EntryStore.h"
#include "main/ui/ShowFailure.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/commandstate/CommandStateInputs.h"
#include "main/ui/commandstate/MainWindowRules.h"
#include "main/ui/commandstate/NamedConditions.h"
#include "main/ui/commandstate/StepRules.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/frmDataPlotRadius.h"
#include "main/ui/plot/StandingWindowsFit.h"
#include "main/ui/plot/frmMap.h"
#include "platform/dao/Database.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

namespace {
frmTheMainForm *gDefaultInstance = nullptr;
// The tips a command had before it was marked as not available yet.
constexpr const char *kOwnToolTip = "kovaOwnToolTip";
constexpr const char *kOwnStatusTip = "kovaOwnStatusTip";
} // namespace

frmTheMainForm &frmTheMainForm::DefaultInstance() {
  if (!gDefaultInstance)
    gDefaultInstance = new frmTheMainForm(kova::CurrentSession());
  return *gDefaultInstance;
}

bool frmTheMainForm::IsLoaded() {
  return gDefaultInstance != nullptr;
}

frmTheMainForm::~frmTheMainForm() {
  if (gDefaultInstance == this)
    gDefaultInstance = nullptr;
}

frmTheMainForm::frmTheMainForm(kova::Session &session) : mSession(&session) {
  setObjectName("frmTheMainForm");
  setWindowTitle("KOVA");
  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName("mdiArea");
  mdiArea->setBackground(palette().brush(QPalette::Dark));
  setCentralWidget(mdiArea);
  StandingWindowsFit::Follow(*mdiArea);
  resize(forms::Twips::ToPixels(13755), forms::Twips::ToPixels(8265));

  BuildMenus();
  BuildMainToolBar();
  BuildComboBars();
  BuildStatusBar();

  ApplyCommandsNotAvailableYet();

  WireControllerCommands();
  WireSelectionCommands();
  WireFrameCommands();
  ConnectMenuItemsToCommands();
  connect(TheMainToolBar, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { TheMainToolBar_ButtonClick(key); });
}

void frmTheMainForm::SetCommand(const QString &name, std::function<void()> command) {
  SetCompletingCommand(name, [command = std::move(command)] {
    command();
    return true;
  });
}

void frmTheMainForm::SetCompletingCommand(const QString &name, std::function<bool()> command) {
  mCommands[name] = std::move(command);
}

bool frmTheMainForm::RunCommand(const QString &name) {
  const auto found = mCommands.find(name);
  if (found == mCommands.end())
    return false;
  // A copy, so a command that rewires itself runs to its end.
  const std::function<bool()> command = found->second;
  // The command begins with what the analyst entered in the project: a command that fills the
  // steps again from it finds the entries there. (What the command changes is stored once the
  // program waits again: the click or key that ran it noted it.)
  entrystore::StoreBeforeACommand();
  // A failure no step of the command told (a failed write of a refresh after its work is
  // stored, say) is told here: it never leaves the menu's handler.
  bool completed = false;
  if (!ui::RunShowingFailure([&] { completed = command(); }))
    return false;
  return completed;
}

void frmTheMainForm::ConnectMenuItemsToCommands() {
  // Submenus and separators run nothing; the item arrays are connected by their owners.
  for (const auto &[name, item] : mMenuItems)
    if (!item->menu() && !item->isSeparator() && !name.startsWith("mnuPreviousWorkspaceNames") &&
        !name.startsWith("mnuReportName_"))
      connect(item, &QAction::triggered, this, [this, name = name] { RunCommand(name); });
}

void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainForm() {
  if (TheSession().ProjectKind() == 0 || TheSession().ProjectKind() == 1)
    ControlMenuAndToolBarPropertiesOfMainFormForStandardKOVAFiles();
  if (TheSession().ProjectKind() == 2)
    ControlMenuAndToolBarPropertiesOfMainFormForEmptyFilesFast();
  ApplyCommandsNotAvailableYet();
  emit CommandStateApplied();
}

void frmTheMainForm::ApplyCommandsNotAvailableYet() {
  // Commands whose subsystem is not in the program yet stay disabled rather than doing
  // nothing or ticking themselves, whatever another command set before.
  const std::vector<QString> notYet = CommandsNotAvailableYet();
  for (const QString &name : notYet) {
    if (QAction *item = MenuItem(name))
      MarkNotAvailableYet(*item);
    else if (TheMainToolBar->HasButton(name))
      MarkNotAvailableYet(*TheMainToolBar->Button(name));
  }
  // A command the list no longer holds (it depends on the analysis) gets its own tips back;
  // the command state has set whether it is enabled.
  for (QAction *command : findChildren<QAction *>()) {
    if (!command->property(kOwnToolTip).isValid() ||
        std::find(notYet.begin(), notYet.end(), command->objectName()) != notYet.end())
      continue;
    command->setToolTip(command->property(kOwnToolTip).toString());
    command->setStatusTip(command->property(kOwnStatusTip).toString());
    command->setProperty(kOwnToolTip, QVariant());
    command->setProperty(kOwnStatusTip, QVariant());
  }
}

void frmTheMainForm::MarkNotAvailableYet(QAction &command) {
  command.setEnabled(false);
  if (!command.property(kOwnToolTip).isValid()) {
    command.setProperty(kOwnToolTip, command.toolTip());
    command.setProperty(kOwnStatusTip, command.statusTip());
  }
  const QString tip =
      QString::fromStdString(plova::NotAvailableText(NotAvailableCaption(command).toStdString()));
  command.setStatusTip(tip);
  command.setToolTip(tip);
}

frmControlPanel &frmTheMainForm::ControlPanel() {
  if (!mControlPanel) {
    mControlPanel = new frmControlPanel();
    QMdiSubWindow *frame = ShowAsMdiChild(mControlPanel);
    frame->hide();
    frame->resize(forms::Twips::ToPixels(3600), mdiArea->viewport()->height());
    // The load places the panel at the left edge below the tool bar, sets it up and
    // creates the program-wide state.
    mControlPanel->Form_Load();
    entrystore::Install([panel = QPointer<frmControlPanel>(mControlPanel)](bool tell) {
      if (panel)
        panel->StoreTheEntries(tell);
    });
  }
  return *mControlPanel;
}

double frmTheMainForm::ToolBarTopTw() const {
  const QWidget *menu = menuWidget();
  const int below = menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
  return forms::Twips::FromPixels(std::max(0, TheMainToolBar->geometry().top() - below));
}

frmMap &frmTheMainForm::Map() {
  if (!mMap) {
    mMap = new frmMap();
    ShowAsMdiChild(mMap)->hide();
  }
  return *mMap;
}

QMdiSubWindow *frmTheMainForm::ShowAsMdiChild(QWidget *window) {
  if (QMdiSubWindow *existing = MdiFrameOf(window))
    return existing;
  QMdiSubWindow *frame = mdiArea->addSubWindow(window);
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
  // A window that goes (the step forms when a new project starts) takes its frame with it: no
  // empty frame stays in the main window.
  connect(window, &QObject::destroyed, frame, &QObject::deleteLater);
  return frame;
}

QMdiSubWindow *frmTheMainForm::MdiFrameOf(QWidget *window) const {
  for (QMdiSubWindow *frame : mdiArea->subWindowList())
    if (frame->widget() == window)
      return frame;
  return nullptr;
}

double frmTheMainForm::ScaleWidth() const {
  return forms::Twips::FromPixels(mdiArea->viewport()->width());
}

namespace {

// The menu items that run the tool bar's handler with a button of the main tool bar.
const std::pair<const char *, const char *> kMenuItemsPressingAButton[] = {
    {"DataRiskMenu", "DataRiskTool"},
    {"ScreenMenu", "TableScreenTool"},
    {"InformationMenu", "InformationTool"},
    {"mnuUnivariateStatistics", "StatisticsTool"},
};

} // namespace

std::vector<QString> frmTheMainForm::CommandsNotAvailableYet() const {
  // Every menu command is in the program. The screen and risk table buttons serve the
  // human-health tables and the ecological benchmark screens and ratios; for the other
  // analyses they would open the custom tables, which are not reached from them.
  const long selected =
      TheSession().Records().analysisTypes ? TheSession().Records().analysisTypes->SelectedAnalysis() : 0;
  if (selected != kova::analyses::kHumanHealth && selected != kova::analyses::kEcological)
    return {"TableScreenTool", "DataRiskTool"};
  return {};
}

QString frmTheMainForm::NotAvailableCaption(const QAction &command) const {
  // A button without a caption of its own is named by the menu item that presses it; the
  // dots of an item that opens a window are no part of the name.
  const QString caption = command.text().remove('&').remove(QRegularExpression("[ .]+$"));
  if (!caption.isEmpty())
    return caption;
  for (const auto &[menuItem, key] : kMenuItemsPressingAButton)
    if (command.objectName() == key)
      if (const QAction *item = MenuItem(menuItem))
        return item->text();
  return command.objectName();
}

void frmTheMainForm::WireFrameCommands() {
  for (const auto &[menuItem, key] : kMenuItemsPressingAButton)
    SetCommand(menuItem, [this, key = QString(key)] { TheMainToolBar_ButtonClick(key); });
}

void frmTheMainForm::closeEvent(QCloseEvent *event) {
  // The Exit command may close the window itself; that inner request is its own.
  if (mCloseRequestRunning) {
    event->accept();
    return;
  }
  mCloseRequestRunning = true;
  const bool exited = RunCommand("ExitMenu");
  mCloseRequestRunning = false;
  if (exited)
    event->accept();
  else
    event->ignore();
}

void frmTheMainForm::ShowThePlotWindow() {
  QMdiSubWindow *plot = ShowAsMdiChild(&Map());
  if (plot->isMinimized())
    plot->showNormal();
  if (!plot->isVisible())
    plot->show();
  Map().show();
}

void frmTheMainForm::RunClosingSteps() {
  ControlMenuAndToolBarPropertiesOfMainForm();
  StatusBar1Panels[1]->setText("Ready.");
  statusBar()->repaint();
  forms::SetScreenMousePointer(forms::vbDefault);
}

void frmTheMainForm::TheMainToolBar_ButtonClick(const QString &key) {
  // The keys the handler knows; each runs the command wired under it, and a key that ends
  // without completing skips the closing steps.
  static const std::vector<QString> keys = {
      "CostLinePointerTool", "CostLineQueryTool", "MeasuringTool",   "ZoomOutTool",
      "ZoomInTool",          "ShiftPictureTool",  "RestoreTool",     "CopyToFileTool",
      "TableScreenTool",     "OpenTool",          "DataRiskTool",    "SaveTool",
      "PrintTool",           "CopyTool",          "InformationTool", "StatisticsTool",
  };
  if (std::find(keys.begin(), keys.end(), key) != keys.end() && !RunCommand(key))
    return;
  RunClosingSteps();
}

bool frmTheMainForm::CurrentLayerHasAPolygonLevel() const {
  const auto &layers = TheSession().Records().layers;
  bool hasLevel = false;
  if (layers)
    vbrt::IgnoreErrors([&] {
      const auto &layer = layers->Item(std::to_string(layers->CurrentLayerID()));
      hasLevel = layer && layer->PolygonLevel();
    });
  return hasLevel;
}
