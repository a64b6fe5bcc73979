/*
 * Runs the main window: it creates the plot window and the control panel on first use, keeps the
 * commands by name and sets which menu items and buttons are enabled. Menu items call RunCommand
 * with their name, and tool bar buttons go through TheMainToolBar_ButtonClick, which uses a method
 * of the window or a command stored under the button's key. A tool that returns true is followed
 * by RunClosingSteps, which works out the command state again. Each such pass ends by disabling
 * the commands that are not available, so that step has to stay last.
 */
#include "main/ui/frmTheMainForm.h"
#include "risklib/common/NotAvailable.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include <QCloseEvent>

#include "main/analysis/PriorCreation.h"
#include "main/core/CurveValues.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modCommonFileFunctions.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureContentTests.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/analysis/CostLineQuery.h"
#include "main/ui/analysis/PriorSteps.h"
#include "main/ui/commandstate/CommandStateInputs.h"
#include "main/ui/commandstate/MainFormTargets.h"
#include "main/ui/commandstate/MainWindowRules.h"
#include "main/ui/commandstate/NamedConditions.h"
#include "main/ui/commandstate/StepRules.h"
#include "main/ui/data/DataManagementWindows.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/frmDataPlotRadius.h"
#include "main/ui/frmPageSetup.h"
#include "main/ui/modPictureBoxtoClipboard.h"
#include "main/ui/plot/PicturePrinting.h"
#include "main/ui/plot/StandingWindowsFit.h"
#include "main/ui/plot/frmMap.h"
#include "platform/dao/Database.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

namespace {
frmTheMainForm *gDefaultInstance = nullptr;
constexpr long kNewSamplesPicture = 13;
constexpr long kJudgmentalDesign = 6;
} // namespace

// Creates the window on the first call and again after it was destroyed, because the destructor
// clears the pointer. Use IsLoaded to ask whether it exists without creating it.
frmTheMainForm &frmTheMainForm::DefaultInstance() {
  if (!gDefaultInstance)
    gDefaultInstance = new frmTheMainForm();
  return *gDefaultInstance;
}

bool frmTheMainForm::IsLoaded() {
  return gDefaultInstance != nullptr;
}

frmTheMainForm::~frmTheMainForm() {
  // The set-up screen must not go on to the creation of a window that is gone.
  if (mPriorCreation && &analysis::CurrentPriorCreation() == mPriorCreation)
    analysis::SetPriorCreation(nullptr);
  if (gDefaultInstance == this)
    gDefaultInstance = nullptr;
}

frmTheMainForm::frmTheMainForm() {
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

  // Needs the menus and the tool bar, since it looks up each command in them.
  ApplyCommandsNotAvailableYet();

  WireControllerCommands();
  WireSelectionCommands();
  WireFrameCommands();
  // Menu items look their command up by name when triggered, so a command set or replaced after
  // this point is still found.
  ConnectMenuItemsToCommands();
  connect(TheMainToolBar, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { TheMainToolBar_ButtonClick(key); });
}

void frmTheMainForm::SetCommand(const QString &name, std::function<void()> command) {
  // A command without a result counts as completed, so its tool bar button is followed by the
  // closing steps. One that may stop halfway is set with SetCompletingCommand and returns false to
  // skip them.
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
  // An unknown name gives the same false as a command that did not complete. For a tool bar key
  // this means no closing steps, and for "ExitMenu" that the window stays open.
  if (found == mCommands.end())
    return false;
  // A copy, so a command that rewires itself runs to its end.
  const std::function<bool()> command = found->second;
  return command();
}

void frmTheMainForm::ConnectMenuItemsToCommands() {
  // Submenus and separators run nothing; the item arrays are connected by their owners.
  for (const auto &[name, item] : mMenuItems)
    if (!item->menu() && !item->isSeparator() && !name.startsWith("mnuPreviousWorkspaceNames") &&
        !name.startsWith("mnuReportName_"))
      connect(item, &QAction::triggered, this, [this, name = name] { RunCommand(name); });
}

void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainForm() {
  if (modGlobalVariables::glKOVAFileType == 0 || modGlobalVariables::glKOVAFileType == 1)
    ControlMenuAndToolBarPropertiesOfMainFormForStandardKOVAFiles();
  if (modGlobalVariables::glKOVAFileType == 2)
    ControlMenuAndToolBarPropertiesOfMainFormForEmptyFilesFast();
  // Comes after the rules because they may have enabled some of these commands. It runs for every
  // file type, including one that matches neither rule set.
  ApplyCommandsNotAvailableYet();
  emit CommandStateApplied();
}

namespace {

// One rule routine: the main window's own controls, then (with a project open) the plot
// window's colour legend box, the step panel and the step forms.
void RunRuleRoutine(frmTheMainForm &form, commandstate::RuleSet ruleSet) {
  const commandstate::CommandStateInputs inputs = commandstate::GatherCommandStateInputs();
  commandstate::MainFormTargets targets(form);
  // When the main window's rules report false, the step panel and the step forms are left as they
  // are.
  if (!commandstate::ApplyMainWindowRules(targets, inputs, ruleSet))
    return;
  const bool emptyFile = ruleSet == commandstate::RuleSet::EmptyFile;
  // step 10: step panel and step form rules
  const commandstate::StepRuleInputs stepInputs = commandstate::GatherStepRuleInputs(
      inputs, commandstate::ComputeRunConditions(inputs, emptyFile).NoCanvasEvent);
  const commandstate::StepRuleWindows windows = commandstate::StepRuleWindowsOf(form);
  if (emptyFile)
    commandstate::ApplyStepPanelAndStepFormRulesForSitesWithoutData(stepInputs, windows);
  else
    commandstate::ApplyStepPanelAndStepFormRulesForDataProjects(stepInputs, windows);
}

} // namespace

void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainFormForStandardKOVAFiles() {
  RunRuleRoutine(*this, commandstate::RuleSet::Standard);
}

void frmTheMainForm::ControlMenuAndToolBarPropertiesOfMainFormForEmptyFilesFast() {
  RunRuleRoutine(*this, commandstate::RuleSet::EmptyFile);
}

void frmTheMainForm::ApplyCommandsNotAvailableYet() {
  // Commands whose subsystem is not in the program yet stay disabled rather than doing
  // nothing or ticking themselves, whatever another command set before.
  for (const QString &name : CommandsNotAvailableYet()) {
    // A name is tried as a menu item first and then as a button; a name that is neither is passed
    // over.
    if (QAction *item = MenuItem(name))
      MarkNotAvailableYet(*item);
    else if (TheMainToolBar->HasButton(name))
      MarkNotAvailableYet(*TheMainToolBar->Button(name));
  }
}

void frmTheMainForm::MarkNotAvailableYet(QAction &command) {
  command.setEnabled(false);
  const QString tip =
      QString::fromStdString(plova::NotAvailableText(NotAvailableCaption(command).toStdString()));
  command.setStatusTip(tip);
  command.setToolTip(tip);
}

frmControlPanel &frmTheMainForm::ControlPanel() {
  if (!mControlPanel) {
    // The member is set before Form_Load runs, so a call to ControlPanel() made during the load
    // gets this panel and does not create a second one.
    mControlPanel = new frmControlPanel();
    QMdiSubWindow *frame = ShowAsMdiChild(mControlPanel);
    frame->hide();
    // At 96 dots per inch a pixel is 15 twips, so 3600 twips are 240 pixels.
    frame->resize(forms::Twips::ToPixels(3600), mdiArea->viewport()->height());
    // The load places the panel at the left edge below the tool bar, sets it up and
    // creates the program-wide state.
    mControlPanel->Form_Load();
  }
  return *mControlPanel;
}

double frmTheMainForm::ToolBarTopTw() const {
  const QWidget *menu = menuWidget();
  // QRect::bottom() is the last row inside the rectangle, hence the + 1. A menu from 0 to 21 ends
  // at 22, so a tool bar at 30 is 8 pixels below it. A tool bar that lies higher than the menu's
  // end gives 0.
  const int below = menu && menu->isVisible() ? menu->geometry().bottom() + 1 : 0;
  return forms::Twips::FromPixels(std::max(0, TheMainToolBar->geometry().top() - below));
}

frmMap &frmTheMainForm::Map() {
  if (!mMap) {
    mMap = new frmMap();
    // The window joins the MDI area hidden, so that code may use its controls without opening it;
    // ShowThePlotWindow brings it up.
    ShowAsMdiChild(mMap)->hide();
  }
  return *mMap;
}

QMdiSubWindow *frmTheMainForm::ShowAsMdiChild(QWidget *window) {
  if (QMdiSubWindow *existing = MdiFrameOf(window))
    return existing;
  QMdiSubWindow *frame = mdiArea->addSubWindow(window);
  // Closing the frame now hides it and does not delete it with its content. The stored pointers to
  // the plot window and the control panel depend on that.
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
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

void frmTheMainForm::OutputToFileClicked() {
  ShowThePlotWindow();
  clsErrorReport report;
  report.setErrorLocation("\\TheMainToolBar_ButtonClick");
  std::string folder, fileName;
  bool ok = false;
  using namespace modGlobalVariables;
  // A media id of 0 stands for no current medium here.
  const long mediaId = gclsMediaData ? gclsMediaData->MediaId() : 0;
  const bool estimated = plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(
      glPictureContent, mediaId, glSampleDesignID);
  modCommonFileFunctions::ChoosePictureOutputFile(estimated, folder, fileName, ok);
  // Without a confirmed file nothing is exported and the control panel is not touched.
  if (!ok)
    return;
  QString exportFolder = QString::fromStdString(folder);
  QString exportFile = QString::fromStdString(fileName);
  ControlPanel().SetupExport(exportFolder, exportFile);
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

std::vector<QString> frmTheMainForm::CommandsNotAvailableYet() {
  // The risk and statistics library (its tests too, after the program's own choice of two
  // data sets), the 3D viewer and the reports are not in the program yet; nor are the
  // exports of a picture's data.
  static const std::vector<QString> notBuilt = {
      "mnuHumanHealthRisk",
      "mnuEcological",
      "mnuCustom",
      "mnuHumanHealthRiskSetup",
      "mnuEcologicalRiskSetup",
      "mnuCustomAnalysis",
      "mnuMARSSIMDataAnalysis",
      "mnuSignTest",
      "mnuWilcoxonRankSumTest",
      "mnuNumberOfSamples",
      "mnuUnivariateStatistics",
      "StatisticsTool",
      "TableScreenTool",
      "DataRiskTool",
      "mnuViewMorvel",
      "mnuChangeReport",
      "mnuSaveReport",
      "mnuSaveAllReports",
      "mnuPrintReport",
      "mnuShowReport",
      "mnuBringReportViewerToFront",
      "CopyToFileTool",
  };
  // The fixed list is copied because the names below depend on what is installed at the moment of
  // the call. Once those windows are installed, the next pass no longer disables their commands.
  std::vector<QString> names = notBuilt;
  // The data editor, the information grid and the new contaminant dialog.
  if (!datawindows::DataManagementWindowsAreInstalled())
    names.insert(names.end(), {"mnuEditData", "mnuAddANewContaminant", "InformationMenu", "InformationTool"});
  // The name dialog and the painting window of a new prior.
  if (!analysis::PriorStepsAreInstalled())
    names.insert(names.end(), {"mnuSetupGeoBayesianApproach", "mnuCreateANewPrior"});
  return names;
}

QString frmTheMainForm::NotAvailableCaption(const QAction &command) const {
  // A button without a caption of its own is named by the menu item that presses it; the
  // dots of an item that opens a window are no part of the name.
  const QString caption = command.text().remove('&').remove(QRegularExpression("[ .]+$"));
  if (!caption.isEmpty())
    return caption;
  // For a button without text such as DataRiskTool this finds DataRiskMenu and uses its text. A
  // button that no menu item presses falls back to its object name.
  for (const auto &[menuItem, key] : kMenuItemsPressingAButton)
    if (command.objectName() == key)
      if (const QAction *item = MenuItem(menuItem))
        return item->text();
  return command.objectName();
}

void frmTheMainForm::WireFrameCommands() {
  // The menu item takes the same path as the button. DataRiskMenu calls the handler with
  // "DataRiskTool", which has no method of its own and so runs the command stored under that key,
  // followed by the closing steps if it completes.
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
  // The window closes only if the Exit command reports completion; if it returns false, or no such
  // command is set, the request is ignored. The flag is raised around the call so that a close
  // made by the command itself does not start it again.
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
  // The content has a visibility of its own, so showing the frame is not enough if the content was
  // hidden separately.
  Map().show();
}

void frmTheMainForm::RunClosingSteps() {
  ControlMenuAndToolBarPropertiesOfMainForm();
  StatusBar1Panels[1]->setText("Ready.");
  // Draws the status text at once, without waiting for the event loop.
  statusBar()->repaint();
  forms::SetScreenMousePointer(forms::vbDefault);
}

void frmTheMainForm::TheMainToolBar_ButtonClick(const QString &key) {
  // The keys in the order the handler compares them; the first that matches runs.
  static const std::vector<std::pair<QString, bool (frmTheMainForm::*)()>> ownKeys = {
      {"CostLinePointerTool", &frmTheMainForm::CostLinePointerTool},
      {"CostLineQueryTool", &frmTheMainForm::CostLineQueryTool},
      {"MeasuringTool", &frmTheMainForm::MeasuringTool},
      {"ZoomOutTool", &frmTheMainForm::ZoomOutTool},
      {"ZoomInTool", &frmTheMainForm::ZoomInTool},
      {"ShiftPictureTool", &frmTheMainForm::ShiftPictureTool},
      {"RestoreTool", &frmTheMainForm::RestoreTool},
      {"CopyToFileTool", &frmTheMainForm::CopyToFileTool},
      {"TableScreenTool", nullptr},
      {"OpenTool", nullptr},
      {"DataRiskTool", nullptr},
      {"SaveTool", nullptr},
      {"PrintTool", &frmTheMainForm::PrintTool},
      {"CopyTool", &frmTheMainForm::CopyTool},
      {"InformationTool", nullptr},
      {"StatisticsTool", nullptr},
  };
  for (const auto &[name, handler] : ownKeys) {
    if (name != key)
      continue;
    // Keys without a handler here are the commands of other areas, wired under the key.
    const bool completed = handler ? (this->*handler)() : RunCommand(key);
    if (completed)
      RunClosingSteps();
    return;
  }
  // Reached by a key that is not in the table: it does nothing except bring the command state up
  // to date.
  RunClosingSteps();
}

bool frmTheMainForm::CostLinePointerTool() {
  using namespace modGlobalVariables;
  if (!gclsSelectionState)
    return true;
  gclsSelectionState->setCostLinePointerOn(!gclsSelectionState->CostLinePointerOn());
  // The flag has just been reversed, so this is the case of switching the pointer off, and both
  // lines are hidden.
  if (!gclsSelectionState->CostLinePointerOn()) {
    Map().TheCostLines[1]->SetVisible(false);
    Map().TheCostLines[2]->SetVisible(false);
    return true;
  }
  // Without a cost curve there is no end point to place the lines on.
  const std::vector<double> &x = gadCostCurveX;
  const std::vector<double> &y = gadCostCurveY;
  // The shorter array sets the limit, and element 1 is read below, so fewer than two elements
  // leave the lines where they are.
  const size_t n = std::min(x.size(), y.size());
  if (n < 2)
    return true;
  const bool blockScale = gclsRemedialDesign && gclsRemedialDesign->DecisionFrameworkScale() == 1;
  // The lines go to opposite ends of the curve depending on the scale. With x = {0, 10, 20, 30}
  // and y = {0, 5, 7, 9}, scale 1 gives the point (10, 9) and any other scale (30, 5). Element 0
  // is not used as an end point.
  const double lineX = blockScale ? x[1] : x[n - 1];
  const double lineY = blockScale ? y[n - 1] : y[1];
  Map().MoveTheCostLines(static_cast<float>(lineX), static_cast<float>(lineY));
  return true;
}

bool frmTheMainForm::CostLineQueryTool() {
  using namespace modGlobalVariables;
  const std::vector<double> *x = nullptr;
  const std::vector<double> *y = nullptr;
  if (glPictureContent == 12 || glPictureContent == 40) {
    x = &gadCostCurveX;
    y = &gadCostCurveY;
  } else if (glPictureContent == 43 || glPictureContent == 44) {
    x = &gadCDFValues;
    y = &gadCDFFrequencies;
  }
  // For any other picture x stays null and no window opens. The picture's number formats are
  // needed too, so nothing opens without picture properties either.
  if (x && gclsPictureProperties)
    analysis::CurrentCostLineQuery().ShowTheForm(*x, *y, gclsPictureProperties->CurrentXAxisNumberFormat(),
                                                 gclsPictureProperties->CurrentYAxisNumberFormat());
  return true;
}

bool frmTheMainForm::MeasuringTool() {
  auto &events = modGlobalVariables::gclsCanvasEvents;
  if (events) {
    // During an actual measurement the click ends it, clearing both flags and hiding the line.
    // Otherwise it only switches the mode: a first click turns measuring on, and a second one
    // before a measurement has begun turns it off.
    if (events->MeasuringDistance() && events->ActualMeasuringInProgress()) {
      events->setMeasuringDistance(false);
      events->setActualMeasuringInProgress(false);
      Map().XShiftLine->SetVisible(false);
    } else {
      events->setMeasuringDistance(!events->MeasuringDistance());
    }
  }
  ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool frmTheMainForm::ZoomOutTool() {
  if (auto &events = modGlobalVariables::gclsCanvasEvents)
    events->setZoomingOut(!events->ZoomingOut());
  // Hidden on switching the mode on as well as off, so no line from an earlier drag stays on the
  // picture.
  Map().TraceLine->SetVisible(false);
  ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool frmTheMainForm::ZoomInTool() {
  if (auto &events = modGlobalVariables::gclsCanvasEvents)
    events->setZoomingIn(!events->ZoomingIn());
  Map().TraceLine->SetVisible(false);
  ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool frmTheMainForm::ShiftPictureTool() {
  if (auto &events = modGlobalVariables::gclsCanvasEvents)
    events->setShiftingPicture(!events->ShiftingPicture());
  // A shift uses two lines, so both are hidden, whichever way the mode was switched.
  Map().XShiftLine->SetVisible(false);
  Map().YShiftLine->SetVisible(false);
  ControlMenuAndToolBarPropertiesOfMainForm();
  return true;
}

bool frmTheMainForm::RestoreTool() {
  using namespace modGlobalVariables;
  frmMap &map = Map();
  if (gclsPictureProperties) {
    // The zoom flags are cleared before the redraw below. The plot window remembers the zoom of
    // the GIS view separately, and that is cleared only when the XY view with overlays is the one
    // being restored.
    gclsPictureProperties->setThePictureIsZoomed(false);
    if (gclsPictureProperties->ShowingXY() && gclsPictureProperties->ShowingGIS())
      map.GISViewWasZoomed = false;
  }
  map.MoveTheColorLegend(map.GraphicsPictureBox->ScaleLeft(), map.GraphicsPictureBox->ScaleTop());
  plot::CurrentPictureDispatcher().MasterGraphControl();
  // The markers keep their size on the screen, so the restored scale moves their centres
  // off the samples until they are placed again.
  if (glPictureContent == kNewSamplesPicture && glSampleDesignID == kJudgmentalDesign) {
    const std::vector<double> &eastings = gCurrentAnalyte.newSampleEastings;
    // The count leaves out element 0: vectors of 4 elements are passed with 3 vertices.
    map.MoveJudgementalVertices(static_cast<long>(eastings.size()) - 1, eastings,
                                gCurrentAnalyte.newSampleNorthings);
  }
  const long mediaId = gclsMediaData ? gclsMediaData->MediaId() : 0;
  // The polygon is unloaded only if the picture rests on a grid definition and the current layer
  // has a polygon level. The layer is not looked up when the first test fails.
  if (plot::CurrentPictureContentTests().PictureContentIsBasedOnAGridDefinition(glPictureContent,
                                                                                glSampleDesignID, mediaId) &&
      CurrentLayerHasAPolygonLevel())
    UnloadThePolygon();
  return true;
}

bool frmTheMainForm::CurrentLayerHasAPolygonLevel() {
  const auto &layers = modGlobalVariables::gcolLayer;
  // Stays false when there are no layers, when the current layer is null, or when looking it up by
  // its number raises an error, so the caller needs no error handling.
  bool hasLevel = false;
  if (layers)
    vbrt::IgnoreErrors([&] {
      const auto &layer = layers->Item(std::to_string(layers->CurrentLayerID()));
      hasLevel = layer && layer->PolygonLevel();
    });
  return hasLevel;
}

bool frmTheMainForm::CopyToFileTool() {
  OutputToFileClicked();
  return true;
}

bool frmTheMainForm::PrintTool() {
  ShowThePlotWindow();
  try {
    frmPageSetup dialog;
    // Cancelling the page setup skips the printing but still runs the closing steps.
    if (dialog.ShowForm())
      plotprinting::PrintTheCurrentPicture(false);
    RunClosingSteps();
  } catch (const vbrt::RtError &error) {
    // A run-time error from the dialog, the printing or the closing steps ends up here and is
    // reported once; the stored error is then cleared so that later code does not find it.
    forms::MsgBox(QString::fromStdString("An error (" + error.Description() +
                                         ") occurred while printing.  Terminating print job."));
    vbrt::Err().Clear();
  }
  // The closing steps ran inside the print job's error handling.
  return false;
}

bool frmTheMainForm::CopyTool() {
  ShowThePlotWindow();
  forms::PictureBox &canvas = *Map().GraphicsPictureBox;
  // The scale is read before the copy because it is put back afterwards. Each value is restored in
  // its own IgnoreErrors, so one that is refused does not keep the others from being set.
  const double left = canvas.ScaleLeft();
  const double height = canvas.ScaleHeight();
  const double width = canvas.ScaleWidth();
  const double top = canvas.ScaleTop();
  forms::Clipboard::Clear();
  modPictureBoxtoClipboard::CopyPictureToClipboard(canvas, false);
  // Each statement on its own, errors ignored, as the copy leaves them.
  vbrt::IgnoreErrors([&] { canvas.SetScaleLeft(left); });
  vbrt::IgnoreErrors([&] { canvas.SetScaleHeight(height); });
  vbrt::IgnoreErrors([&] { canvas.SetScaleWidth(width); });
  vbrt::IgnoreErrors([&] { canvas.SetScaleTop(top); });
  return true;
}
