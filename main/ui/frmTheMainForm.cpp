#include "main/ui/frmTheMainForm.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "main/core/clsErrorReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsResult.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modCommonFileFunctions.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modKOVAINIFileOperations.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/plot/PictureContentTests.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/data/ProjectCreationWindows.h"
#include "main/ui/frmDataPlotRadius.h"
#include "main/ui/frmPageSetup.h"
#include "main/ui/plot/frmMap.h"
#include "platform/dao/Database.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"

namespace {
frmTheMainForm *gDefaultInstance = nullptr;
}

frmTheMainForm &frmTheMainForm::DefaultInstance() {
  if (!gDefaultInstance)
    gDefaultInstance = new frmTheMainForm();
  return *gDefaultInstance;
}

bool frmTheMainForm::IsLoaded() {
  return gDefaultInstance != nullptr;
}

frmTheMainForm::~frmTheMainForm() {
  if (gDefaultInstance == this)
    gDefaultInstance = nullptr;
}

frmTheMainForm::frmTheMainForm() {
  setObjectName("frmTheMainForm");
  setWindowTitle("KOVA");
  mdiArea = new QMdiArea(this);
  mdiArea->setObjectName("mdiArea");
  setCentralWidget(mdiArea);

  mnuFile = menuBar()->addMenu("&File");
  mnuFile->setObjectName("mnuFile");
  QAction *newItem = mnuFile->addAction("New");
  newItem->setObjectName("NewMenu");
  mnuFile->addSeparator();
  auto *templateItem = new QAction(QString(), this);
  templateItem->setObjectName("mnuPreviousWorkspaceNames_0");
  templateItem->setVisible(false);
  mnuFile->addAction(templateItem);
  mnuPreviousWorkspaceNames.push_back(templateItem);
  Separatorbar0 = mnuFile->addSeparator();
  Separatorbar0->setObjectName("Separatorbar0");
  Separatorbar0->setVisible(false);
  mnuExit = mnuFile->addAction("Exit");
  mnuExit->setObjectName("ExitMenu");
  mnuPageSetup = mnuFile->addAction("Page Setup");
  mnuPageSetup->setObjectName("PageSetupMenu");

  QMenu *edit = menuBar()->addMenu("&Edit");
  CopyPolygonMenu = edit->addAction("Copy Polygon");
  PastePolygonMenu = edit->addAction("Paste Polygon");

  QMenu *view = menuBar()->addMenu("&View");
  mnuViewMorvel = view->addAction("Show 3d View");
  mnuViewMorvel->setCheckable(true);
  mnuShowReport = view->addAction("Show Report Viewer");
  mnuShowReport->setCheckable(true);
  mnuSetCircleRadius = view->addAction("Set Circle Radius");
  mnuSetCircleRadius->setObjectName("SetCircleRadiusMenu");

  QMenu *analysis = menuBar()->addMenu("&Analysis");
  mnuHumanHealthRisk = analysis->addAction("Human Health");
  mnuGeobayesian = analysis->addAction("Geobayesian");
  mnuEcological = analysis->addAction("Ecological");
  mnuCustom = analysis->addAction("Custom");

  QMenu *tools = menuBar()->addMenu("&Tools");
  mnuShowOpenDialogueAtStartup = tools->addAction("Show open dialogue at startup");
  mnuShowOpenDialogueAtStartup->setObjectName("mnuShowOpenDialogueAtStartup");
  mnuShowOpenDialogueAtStartup->setCheckable(true);

  TheMainToolBar = addToolBar("Main");
  TheMainToolBar->setObjectName("TheMainToolBar");
  QAction *outputToFile = TheMainToolBar->addAction("Output To File");
  outputToFile->setObjectName("CopyToFileTool");
  outputToFile->setToolTip("Output To File");

  addToolBarBreak();
  Toolbar1 = addToolBar("Selection");
  Toolbar1->setObjectName("Toolbar1");
  const auto addCombo = [](QToolBar *bar, const char *name, const char *tip, int length) {
    auto *combo = new forms::FormsComboBox(bar);
    combo->setObjectName(name);
    combo->setToolTip(tip);
    combo->setMinimumContentsLength(length);
    bar->addWidget(combo);
    return combo;
  };
  cmbAnalysisType = addCombo(Toolbar1, "cmbAnalysisType", "Analysis Type", 16);
  cmbMedia = addCombo(Toolbar1, "cmbMedia", "Data Category", 16);
  AnalyteComboBox = addCombo(Toolbar1, "AnalyteComboBox", "Data Name", 20);
  LabelCombo = addCombo(Toolbar1, "LabelCombo", "Data Labels", 12);
  cmbLayers = addCombo(Toolbar1, "cmbLayers", "Vertical Layers", 12);
  addToolBarBreak();
  Toolbar2 = addToolBar("Goal");
  Toolbar2->setObjectName("Toolbar2");
  cmbInterviewComboBox = addCombo(Toolbar2, "cmbInterviewComboBox", "", 28);
  // The goal list is still the step panel's own; this one stays hidden until it moves here.
  Toolbar2->hide();

  StatusBar1Panels.push_back(nullptr);
  for (int i = 1; i <= 3; ++i) {
    auto *panel = new QLabel(this);
    panel->setObjectName(QString("StatusBar1_Panel%1").arg(i));
    statusBar()->addWidget(panel, i == 1 ? 1 : 0);
    StatusBar1Panels.push_back(panel);
  }
  statusBar()->setObjectName("StatusBar1");

  // Commands whose work the program cannot do yet stay disabled rather than doing nothing
  // or ticking themselves.
  for (QAction *notYet : {CopyPolygonMenu, PastePolygonMenu, mnuViewMorvel, mnuShowReport, mnuHumanHealthRisk,
                          mnuGeobayesian, mnuEcological, mnuCustom, outputToFile})
    MarkNotAvailableYet(*notYet);

  WireFileCommands();
  WireSelectionCommands();
  WireHumanHealthCommands();
  WireCustomCommands();
  WireEcologicalCommands();
  WireStatisticsCommands();
  WireReportCommands();
  WireDataCommands();
  WirePriorCommands();
  WireCanvasCommands();
  WireHelpCommands();
  WireLegendCommands();
  SetCommand("CopyToFileTool", [this] { OutputToFileClicked(); });
  ConnectMenuItemsToCommands();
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
  return command();
}

void frmTheMainForm::ConnectMenuItemsToCommands() {
  for (QAction *item : findChildren<QAction *>()) {
    const QString name = item->objectName();
    if (!name.isEmpty() && !name.startsWith("mnuPreviousWorkspaceNames"))
      connect(item, &QAction::triggered, this, [this, name] { RunCommand(name); });
  }
}

void frmTheMainForm::MarkNotAvailableYet(QAction &command) {
  command.setEnabled(false);
  const QString tip = command.text().remove('&') + " is not available yet.";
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
  QMdiSubWindow *plot = ShowAsMdiChild(&Map());
  if (plot->isMinimized())
    plot->showNormal();
  plot->show();
  clsErrorReport report;
  report.setErrorLocation("\\TheMainToolBar_ButtonClick");
  std::string folder, fileName;
  bool ok = false;
  using namespace modGlobalVariables;
  const long mediaId = gclsMediaData ? gclsMediaData->MediaId() : 0;
  const bool estimated = plot::CurrentPictureContentTests().PictureContentContainsEstimatedValues(
      glPictureContent, mediaId, glSampleDesignID);
  modCommonFileFunctions::ChoosePictureOutputFile(estimated, folder, fileName, ok);
  if (!ok)
    return;
  QString exportFolder = QString::fromStdString(folder);
  QString exportFile = QString::fromStdString(fileName);
  ControlPanel().SetupExport(exportFolder, exportFile);
}
