// The main window's controls: the menu tree, the main tool bar with its keyed buttons, the
// selection and goal bars and the status bar, each control under its program name.
#include "main/ui/mainwindow/frmTheMainForm.h"

#include <QPalette>

#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QVBoxLayout>

#include "main/ui/MainToolBarPictures.h"
#include "platform/forms/Twips.h"

namespace {

// How an item starts: hidden, with a check mark box, or both.
enum Start : int { Shown = 0, Hidden = 1, Checkable = 2 };

// The tree is written flat, and depth alone says what belongs to what. A row may be at most one
// level deeper than the row before it, because BuildMenus takes the parent from the last menu
// opened; a jump from 0 to 2 would leave it without one.
struct MenuRow {
  int depth; // 0 = menu of the bar, 1 = its item, 2 = item of a submenu
  // Becomes the object name and the key in mMenuItems, so it has to be unique: a second row with
  // the same name would take the first one's place in the lookup.
  const char *name;
  const char *caption;  // "-" = separator
  const char *shortcut; // empty = none
  // Start flags joined by bits, hence an int: Hidden | Checkable is 3.
  int start;
};

// An empty string and not a null pointer, so that BuildMenus can test the first character of a
// shortcut directly.
constexpr const char *kNone = "";

// The menu tree from the left of the bar down; a row followed by deeper rows is a menu.
const MenuRow kMenuTree[] = {
    {0, "FileMenu", "File", kNone, Shown},
    {1, "NewMenu", "New", "Ctrl+N", Shown},
    {1, "OpenWorkspaceMenu", "Open", "Ctrl+O", Shown},
    {1, "CloseMenu", "Close", kNone, Shown},
    {1, "importbarseparator", "-", kNone, Shown},
    {1, "mnuImportData", "Import Data . . .", kNone, Hidden},
    {1, "importorseparatorbar2", "-", kNone, Hidden},
    {1, "SaveWorkspace", "Save", "Ctrl+S", Shown},
    {1, "SaveAsMenu", "Save As . . .", kNone, Shown},
    {1, "SeparatorBar1", "-", kNone, Shown},
    {1, "PageSetupMenu", "Page Setup", kNone, Shown},
    {1, "PrintMenu", "Print", "Ctrl+P", Shown},
    {1, "SeparatorBar3", "-", kNone, Shown},
    {1, "mnuPreviousWorkspaceNames_0", "", kNone, Hidden},
    {1, "Separatorbar0", "-", kNone, Hidden},
    {1, "ExitMenu", "Exit", kNone, Shown},
    {0, "GraphicsMenu", "Graphics", kNone, Shown},
    {1, "SetCircleRadiusMenu", "Set Circle Radius", kNone, Shown},
    {1, "mnuViewMorvel", "Show 3d View", kNone, Checkable},
    {0, "mnuSetup", "Setup", kNone, Shown},
    {1, "mnuHumanHealthRiskSetup", "Human Health Zida", kNone, Shown},
    {1, "mnuEcologicalRiskSetup", "Ecological Zida", kNone, Shown},
    {1, "mnuMARSSIMDataAnalysis", "MARSSIM Data Analysis", kNone, Shown},
    {1, "mnuCustomAnalysis", "Custom . . .", kNone, Shown},
    {1, "mnuDCGLScreens", "Zarn DCGL Screens", kNone, Shown},
    {2, "mnuSetupDCGLScreens", "Set Up Screening Values . . .", kNone, Shown},
    {2, "mnuViewDCGLScreens", "Screening Values Table", kNone, Shown},
    {2, "mnuScreenDCGLScreens", "Screen Contaminants", kNone, Shown},
    {2, "mnuDeleteDCGLScreens", "Delete Screening Values", kNone, Shown},
    {0, "mnuHumanHealthRisk", "Human Health", kNone, Shown},
    {1, "CalculateRBGsMenu", "PRG Table", kNone, Shown},
    {1, "ScreenMenu", "PRG Screen Table", kNone, Shown},
    {1, "DataRiskMenu", "Zida Table", kNone, Shown},
    {1, "mnuConfigureHumanHealth", "Configure Human Health", kNone, Shown},
    {2, "mnuTargetRisk", "Target Zida", kNone, Shown},
    {2, "mnuHHSetScreeningStatistics", "Set Screening Statistics", kNone, Shown},
    {2, "mnuHHSetExposureStatistics", "Set Exposure Statistics", kNone, Shown},
    {2, "ToxicologicalLinkMenu", "Rematch A Contaminant", kNone, Shown},
    {2, "mnuDeleteHumanHealthAnalysis", "Delete Human Health Analysis", kNone, Shown},
    {2, "ScenarioParametersMenu", "Scenario Parameters", kNone, Shown},
    {2, "mnuPhysicalParameters", "Physical Parameters", kNone, Shown},
    {2, "ToxicologicalParametersMenu", "Toxicological Parameters", kNone, Shown},
    {0, "mnuEcological", "Ecological", kNone, Shown},
    {1, "mnuViewBenchmarks", "Benchmark Table", kNone, Shown},
    {1, "mnuBenchmarkScreen", "Benchmark Screens", kNone, Shown},
    {1, "mnuCalculateRatios", "Benchmark Ratios", kNone, Shown},
    {1, "mnuShowBenchmarkHistogram", "Benchmark Histogram", kNone, Shown},
    {1, "mnuShowDailyExposureDose", "Show Daily Exposure Dose", kNone, Shown},
    {1, "mnuShowDailyRiskRatio", "Show Daily Zida Ratio", kNone, Shown},
    {1, "mnuShowDailyRadDose", "Show Daily Radiation Dose", kNone, Shown},
    {1, "mnuShowTRVValues", "TRV Table", kNone, Shown},
    {1, "mnuShowTRVHistogram", "TRV Histogram", kNone, Shown},
    {1, "mnuConfigureEcologicalRisk", "Configure Ecological Zida", kNone, Shown},
    {2, "mnuCheckEcoVersion", "Check Ecological Version", kNone, Shown},
    {2, "mnEcoScreeningStatistics", "Set Screening Statistics", kNone, Shown},
    {2, "mnuEcoExposureStatistics", "Set Exposure Statistics", kNone, Shown},
    {2, "mnusetPhysicalParameters", "Set Physical Parameters", kNone, Shown},
    {2, "mnuSetTerrestrialExposureParameters", "Set Terrestrial Exposure Parameters", kNone, Shown},
    {2, "mnuSetTerrestrialContaminantParameters", "Set Terrestrial Contaminant Parameters", kNone, Shown},
    {2, "mnuSingleContaminantRematch", "Rematch A Contaminant", kNone, Shown},
    {2, "mnuDeleteEcologicalRisk", "Delete Ecological Zida", kNone, Shown},
    {1, "mnuEcoBrowse", "Browse", kNone, Shown},
    {2, "mnuViewAllBenchmarks", "Benchmark Table From ...", kNone, Shown},
    {2, "mnuBrowseBenchmarkHistogramFrom", "Benchmark Histogram From ...", kNone, Shown},
    {2, "mnuBrowseTRVTablesFrom", "TRV Table From ...", kNone, Shown},
    {2, "mnuBrowseTRVHistogramFrom", "TRV Histogram From ...", kNone, Shown},
    {0, "mnuCustom", "Custom", kNone, Shown},
    {1, "mnuViewCustomValues", "Custom Values Table", kNone, Shown},
    {1, "mnuScreenAgainstCustomValues", "Custom Screen Table", kNone, Shown},
    {1, "mnuConfigureCustomAnalysis", "Configure Custom Analysis", kNone, Shown},
    {2, "mnuCustScreeningStatistics", "Set Screening Statistics", kNone, Shown},
    {2, "mnuRematchThisContaminant", "Rematch A Contaminant", kNone, Shown},
    {2, "mnuDeleteThisCustomAnalysis", "Delete This Analysis", kNone, Shown},
    {0, "mnuGeobayesian", "Geobayesian", kNone, Shown},
    {1, "mnuCreateANewPrior", "Create A New Prior", kNone, Shown},
    {0, "mnureports", "Reports", kNone, Shown},
    {1, "mnuChangeReport", "Report Manager", kNone, Shown},
    {1, "bar33", "-", kNone, Shown},
    {1, "mnuSaveReport", "Save Report", kNone, Shown},
    {1, "mnuSaveAllReports", "Save All Reports", kNone, Shown},
    {1, "mnuPrintReport", "Print Report", kNone, Shown},
    {1, "reportseparator1", "-", kNone, Shown},
    {1, "mnuShowReport", "Show Report Viewer", kNone, Checkable},
    {1, "mnuBringReportViewerToFront", "Bring Report Viewer To Front", kNone, Shown},
    {1, "mnuReportNameSeparator", "-", kNone, Hidden},
    {1, "mnuReportName_0", "Report Name", kNone, Hidden | Checkable},
    {0, "mnuStatistics", "Statistics", kNone, Shown},
    {1, "mnuUnivariateStatistics", "Univariate", kNone, Shown},
    {1, "ShowHistogramMenu", "Show Histogram", kNone, Checkable},
    {1, "mnuShowCDF", "Show CDF", kNone, Checkable},
    {1, "mnuHistogramStatistics", "Histogram Statistics", kNone, Shown},
    {1, "mnuPairedStatistics", "Statistical Tests", kNone, Shown},
    {2, "mnuSignTest", "Sign Test vs Decision Criteria", kNone, Shown},
    {2, "mnuWilcoxonRankSumTest", "Wilcoxon Rank Sum Test", kNone, Shown},
    {2, "mnuQuantileTest", "Quantile Test", kNone, Shown},
    {1, "mnuNumberOfSamples", "Number Of Samples", kNone, Shown},
    {2, "mnuSignTestNumberOfSamples", "Sign Test", kNone, Shown},
    {2, "mnuWilcoxonRankNumberofSamples", "Wilcoxon Rank Sum", kNone, Shown},
    {0, "ToolsMenu", "Tools", kNone, Shown},
    {1, "InformationMenu", "Information", kNone, Shown},
    {1, "mnuSearchLabels", "Search Labels", kNone, Shown},
    {1, "SeparatorBar11", "-", kNone, Shown},
    {1, "ContaminantMangerMenu", "Contaminant Manager", kNone, Shown},
    {1, "mnuLegendManager", "Legend Manager", kNone, Checkable},
    {1, "spr", "-", kNone, Shown},
    {1, "mnuSetupGeoBayesianApproach", "Add Geobayesian Data", kNone, Shown},
    {1, "mnubar", "-", kNone, Shown},
    {1, "mnuEditData", "Edit Sampled Data . . .", kNone, Shown},
    {1, "mnuImportNewData", "Import New Data From A File", kNone, Shown},
    {1, "mnuAddANewContaminant", "Add New Data Directly", kNone, Shown},
    {1, "barrrrr", "-", kNone, Shown},
    {1, "mnuShowOpenDialogueAtStartup", "Show open dialogue at startup", kNone, Checkable},
    {0, "HelpMenu", "Help", kNone, Shown},
    {1, "ContentsandIndexMenu", "Contents and Index", kNone, Shown},
    {1, "mnuKOVAWebSite", "KOVA Web Site", kNone, Shown},
    {1, "mnuReportAProblem", "Report A Problem", kNone, Shown},
    {1, "AboutKOVAMenu", "About KOVA", kNone, Shown},
    // Never in the bar: the plot window opens it as a pop-up.
    {0, "PolygonMenu", "Polygon", kNone, Hidden},
    {1, "CopyPolygonMenu", "Copy Polygon", kNone, Shown},
    {1, "PastePolygonMenu", "Paste Polygon", kNone, Shown},
    {1, "InsertAVertexMenu", "Insert A Vertex", kNone, Shown},
};

// A button's key names it to the tool bar, while pictureKey is a separate name used only to fetch
// the picture; the two mostly differ.
struct ButtonRow {
  const char *key; // empty = separator
  const char *toolTip;
  const char *pictureKey;
};

// The buttons are added in this order. The three empty rows split them into groups of five, four,
// five and two.
const ButtonRow kMainToolBarButtons[] = {
    {"OpenTool", "Open", "OpenImage"},
    {"SaveTool", "Save", "SaveImage"},
    {"PrintTool", "Print", "PrintImage"},
    {"CopyToFileTool", "Output To File", "CopyToFile"},
    {"CopyTool", "Copy Image", "CopyImage"},
    {"", "", ""},
    {"InformationTool", "Information", "InformationImage"},
    {"StatisticsTool", "Statistics", "StatisticsImage"},
    {"TableScreenTool", "Screen Table", "screentable"},
    {"DataRiskTool", "", "DataRiskImage"},
    {"", "", ""},
    {"MeasuringTool", "Measures distance between two points.", "Ruler"},
    {"ZoomInTool", "Zoom In", "Zoomin2"},
    {"ZoomOutTool", "Zoom Out", "ZoomOut2"},
    {"ShiftPictureTool", "Shift picture", "Shift2"},
    {"RestoreTool", "Restore picture to default view", "Restore3"},
    {"", "", ""},
    {"CostLinePointerTool", "Line Pointer", "CostLinePointer"},
    {"CostLineQueryTool", "Line Query Tool", "CostLineQuery"},
};

// The tip serves twice: as the list's tool tip and, when it is not empty, as the caption above the
// list. Widths are in twips, 1440 to the inch, so 3285 is about 2.3 inches.
struct ComboRow {
  const char *name;
  const char *tip;
  int widthTw;
};

// The selection bar's lists, left to right, with their designed tips; choosing an entry
// copies the entry into the tip.
const ComboRow kSelectionBar[] = {
    {"cmbAnalysisType", "Analysis Type", 3285}, {"cmbMedia", "Data Category", 2340},
    {"AnalyteComboBox", "Data Name", 4035},     {"LabelCombo", "Data Labels", 1980},
    {"cmbLayers", "Vertical Layers", 2685},
};
// The empty tip makes addCombo leave out the caption, so this list goes into its bar directly.
const ComboRow kGoalList = {"cmbInterviewComboBox", "", 5595};

// The caption is turned into a QString so that the text is compared; two plain character pointers
// would compare by address.
bool IsSeparatorRow(const MenuRow &row) {
  return QString(row.caption) == "-";
}

} // namespace

// Builds the tree in one pass over kMenuTree, then fills the members that other code uses
// directly. It has to run before anything calls MenuItem or Menu, which read the maps filled here.
void frmTheMainForm::BuildMenus() {
  const size_t rows = std::size(kMenuTree);
  // Entry d is the menu at depth d on the path to the current row. While the rows below
  // mnuDCGLScreens are read, it holds mnuSetup and mnuDCGLScreens.
  std::vector<QMenu *> open; // the menu of each depth being filled
  for (size_t i = 0; i < rows; ++i) {
    const MenuRow &row = kMenuTree[i];
    const QString name = row.name;
    // A row is a menu if the next row is deeper, so there is no flag to keep in step with the
    // table. The bound comes first because the last row has no successor.
    const bool isMenu = i + 1 < rows && kMenuTree[i + 1].depth > row.depth;
    // Closes the menus that are as deep as this row or deeper. Going from mnuDeleteDCGLScreens at
    // depth 2 to mnuHumanHealthRisk at depth 0 shrinks the list from two entries to none; a step
    // from depth 2 to depth 1 keeps just the menu of the bar.
    open.resize(static_cast<size_t>(row.depth));
    // Null for rows of depth 0. The separator and plain item branches below use the parent without
    // a test, so a depth 0 row has to be followed by a deeper one, which makes it a menu.
    QMenu *parent = row.depth > 0 ? open.back() : nullptr;
    QAction *item = nullptr;
    if (isMenu) {
      auto *menu = new QMenu(row.caption, this);
      menu->setObjectName(name);
      // A command that is not available yet says why in its tip.
      menu->setToolTipsVisible(true);
      // Menus of the bar appear in table order. PolygonMenu has no parent and is kept out of the
      // bar by its name, but the window owns it and it is registered like the others, so Menu
      // finds it.
      if (parent)
        parent->addMenu(menu);
      else if (name != "PolygonMenu")
        menuBar()->addMenu(menu);
      // A menu is shown, hidden and renamed through its action, so the action is what gets the
      // flags and the entry in mMenuItems. Menu and action share one name: Menu("mnuEcological")
      // gives the menu, MenuItem("mnuEcological") its action.
      item = menu->menuAction();
      mMenus[name] = menu;
      open.push_back(menu);
    } else if (IsSeparatorRow(row)) {
      item = parent->addSeparator();
    } else {
      item = parent->addAction(row.caption);
      if (*row.shortcut)
        item->setShortcut(QKeySequence(row.shortcut));
    }
    // Code that searches the window's children relies on this name too, as mnuLegendManager_Click
    // does with findChild.
    item->setObjectName(name);
    // The bit test yields 2 or 0, which converts to true or false; a start of 3 gives a check mark
    // box and is hidden below as well.
    item->setCheckable(row.start & Checkable);
    if (row.start & Hidden)
      item->setVisible(false);
    mMenuItems[name] = item;
  }
  // From here on the members are looked up by name, so they must follow the loop. A name that is
  // not in the table gives a null member here without any message.
  FileMenu = Menu("FileMenu");
  mnureports = Menu("mnureports");
  PolygonMenu = Menu("PolygonMenu");
  // Element 0 is the hidden item of the design and never stands for a project. Added items
  // therefore start at index 1: LoadPreviousWorkspaceItem names the first one
  // mnuPreviousWorkspaceNames_1, and UnloadPreviousWorkspaceItem refuses an index below 1.
  mnuPreviousWorkspaceNames = {MenuItem("mnuPreviousWorkspaceNames_0")};
  // New recent-project items are inserted in front of this separator, which keeps them between
  // element 0 and the Exit item.
  Separatorbar0 = MenuItem("Separatorbar0");
  ExitMenu = MenuItem("ExitMenu");
  mnuShowOpenDialogueAtStartup = MenuItem("mnuShowOpenDialogueAtStartup");
  mnuViewMorvel = MenuItem("mnuViewMorvel");
  mnuShowReport = MenuItem("mnuShowReport");
  CopyPolygonMenu = MenuItem("CopyPolygonMenu");
  PastePolygonMenu = MenuItem("PastePolygonMenu");
  mnuHumanHealthRisk = MenuItem("mnuHumanHealthRisk");
  mnuGeobayesian = MenuItem("mnuGeobayesian");
  mnuEcological = MenuItem("mnuEcological");
  mnuCustom = MenuItem("mnuCustom");
  SetCircleRadiusMenu = MenuItem("SetCircleRadiusMenu");
  PageSetupMenu = MenuItem("PageSetupMenu");
  // The report names follow the same scheme: element 0 stays hidden, and RefreshReportMenu fills
  // the items from index 1.
  mnuReportName = {MenuItem("mnuReportName_0")};
  mnuReportNameSeparator = MenuItem("mnuReportNameSeparator");
}

// Adds no tool bar break of its own, unlike the bars of BuildComboBars. It should run before them
// to stay on the top row; added later, it would join the row of the last bar.
void frmTheMainForm::BuildMainToolBar() {
  TheMainToolBar = new forms::FormsToolBar(this);
  TheMainToolBar->setObjectName("TheMainToolBar");
  TheMainToolBar->setWindowTitle("Main");
  TheMainToolBar->setMovable(false);
  TheMainToolBar->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, TheMainToolBar);
  int separators = 0;
  for (const ButtonRow &row : kMainToolBarButtons) {
    const QString key = row.key;
    if (key.isEmpty()) {
      // Separators have no key in the table, so they are numbered to get distinct ones:
      // Separator1, Separator2 and Separator3.
      TheMainToolBar->AddButton(QString("Separator%1").arg(++separators), {},
                                forms::FormsToolBar::ButtonStyle::Separator);
      continue;
    }
    // The key is what identifies the button afterwards, whatever its tip says; DataRiskTool starts
    // with no tip at all.
    TheMainToolBar->AddButton(key, row.toolTip, forms::FormsToolBar::ButtonStyle::Default, {},
                              MainToolBarPictures::Picture(row.pictureKey));
  }
}

void frmTheMainForm::BuildComboBars() {
  // Places and widths in twips as the bars lay them out; the lists accept no typing. A list
  // with a name has it as a small caption above it, so that the lists the guide and the help
  // name can be found without a width the bar does not have.
  const auto addCombo = [](QToolBar *bar, const char *name, const char *tip, int widthTw) {
    // Without a tip the bar itself is the list's parent and no cell is made; the comparison of
    // cell with bar further down tells the two cases apart.
    QWidget *cell = bar;
    if (*tip) {
      cell = new QWidget(bar);
      // Cell and caption get names derived from the list's, such as cmbMediaCell and
      // cmbMediaCaption, so they can be found without clashing with the list itself.
      cell->setObjectName(QString(name) + "Cell");
      auto *column = new QVBoxLayout(cell);
      column->setContentsMargins(2, 0, 2, 0);
      column->setSpacing(0);
      auto *caption = new QLabel(tip, cell);
      caption->setObjectName(QString(name) + "Caption");
      QFont small = caption->font();
      small.setPointSizeF(small.pointSizeF() * 0.85);
      caption->setFont(small);
      column->addWidget(caption);
    }
    auto *combo = new forms::FormsComboBox(cell);
    combo->setObjectName(name);
    combo->setToolTip(tip);
    combo->setEditable(false);
    // The fixed width keeps the bar's layout steady, however long the entries loaded later are.
    combo->setFixedWidth(forms::Twips::ToPixels(widthTw));
    // A captioned list goes below its caption in the cell's layout, and the bar receives the cell;
    // adding the list to the bar as well would pull it out of the cell.
    if (cell == bar)
      bar->addWidget(combo);
    else {
      cell->layout()->addWidget(combo);
      bar->addWidget(cell);
    }
    return combo;
  };
  const auto addBar = [this](const char *name, const char *title) {
    // The break has to come before addToolBar, because it makes the next bar added start a new
    // row. Selection and Goal therefore each get a row of their own.
    addToolBarBreak();
    auto *bar = new QToolBar(title, this);
    bar->setObjectName(name);
    bar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, bar);
    return bar;
  };
  Toolbar1 = addBar("Toolbar1", "Selection");
  std::vector<forms::FormsComboBox *> lists;
  for (const ComboRow &row : kSelectionBar)
    lists.push_back(addCombo(Toolbar1, row.name, row.tip, row.widthTw));
  // The positions are those of the rows in kSelectionBar. Reordering or inserting a row there
  // would assign the wrong list to a member unless these indexes change with it.
  cmbAnalysisType = lists[0];
  cmbMedia = lists[1];
  AnalyteComboBox = lists[2];
  LabelCombo = lists[3];
  cmbLayers = lists[4];
  // White boxes; through the palette, so that the open list keeps its own highlight.
  for (forms::FormsComboBox *combo : {cmbAnalysisType, cmbMedia, AnalyteComboBox, LabelCombo, cmbLayers}) {
    QPalette palette = combo->palette();
    palette.setColor(QPalette::Button, Qt::white);
    palette.setColor(QPalette::Base, Qt::white);
    combo->setPalette(palette);
  }
  Toolbar2 = addBar("Toolbar2", "Goal");
  // Built from a row outside kSelectionBar, so this list takes no part in the loops over that
  // table and needs its own line wherever they run, as when the tips are restored.
  cmbInterviewComboBox = addCombo(Toolbar2, kGoalList.name, kGoalList.tip, kGoalList.widthTw);
}

// Puts back texts, visibility and tips only; ticks and enabled states stay as they are. BuildMenus
// and BuildComboBars must have run, because the lists are used as soon as they are looked up.
void frmTheMainForm::RestoreTheDesignedMenusAndTips() {
  // Commands rename their items, the rules of a project's kind hide some, and lists copy
  // their choice into their tips; without a project none of that applies any more. Items
  // that start hidden are shown by their owners (the recent projects, the report names).
  for (const MenuRow &row : kMenuTree) {
    // Looks up the table's names only, so items added later, such as the recent projects from
    // index 1 on, keep their paths as text.
    QAction *item = MenuItem(row.name);
    if (!item)
      continue;
    // The dash is a marker in the table and not a text to show, so separators are skipped here but
    // are still made visible again below.
    if (!IsSeparatorRow(row))
      item->setText(row.caption);
    // Works in one direction: it shows items but hides none. mnuReportName_0 starts as 3, has the
    // Hidden bit and is left alone.
    if (!(row.start & Hidden))
      item->setVisible(true);
  }
  // Restores the tip alone; the caption above a list is a separate label that keeps its text.
  for (const ComboRow &row : kSelectionBar)
    findChild<forms::FormsComboBox *>(row.name)->setToolTip(row.tip);
  cmbInterviewComboBox->setToolTip(kGoalList.tip);
}

void frmTheMainForm::BuildStatusBar() {
  statusBar()->setObjectName("StatusBar1");
  // A null entry fills position 0 so that panels are addressed by the numbers 1 to 3, matching
  // their object names. Code that walks the whole list has to skip it.
  StatusBar1Panels.push_back(nullptr);
  for (int i = 1; i <= 3; ++i) {
    auto *panel = new QLabel(this);
    panel->setObjectName(QString("StatusBar1_Panel%1").arg(i));
    // Panel 1 has no minimum width but gets the stretch factor 1 below, so it takes the room left
    // over. Panels 2 and 3 do not stretch and keep at least 1800 twips, which is 1.25 inches.
    panel->setMinimumWidth(i == 1 ? 0 : forms::Twips::ToPixels(1800));
    // Permanent widgets stay visible while the status bar shows a temporary message; ordinary ones
    // would be covered by it.
    statusBar()->addPermanentWidget(panel, i == 1 ? 1 : 0);
    StatusBar1Panels.push_back(panel);
  }
}

// Uses find because the method is const and an unknown name must not create an entry. Callers get
// a null pointer for such a name and have to allow for it.
QAction *frmTheMainForm::MenuItem(const QString &name) const {
  const auto found = mMenuItems.find(name);
  return found == mMenuItems.end() ? nullptr : found->second;
}

// Knows only rows that have deeper rows below them. ExitMenu is a plain item despite its name, so
// it is found by MenuItem and gives null here.
QMenu *frmTheMainForm::Menu(const QString &name) const {
  const auto found = mMenus.find(name);
  return found == mMenus.end() ? nullptr : found->second;
}
