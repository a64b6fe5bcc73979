// The main window's frame: its menu tree, tool bars, combo bars and status bar as the
// analyst finds them, the tool bar's button dispatch with its closing steps, the canvas
// tools, the clipboard copy, the print failure and the close request.
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/core/clsGraphStructure.h"
#include "main/ui/plot/PicturePrinting.h"
#include "main/ui/plot/frmMap.h"
#include "tests/support/TestHome.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

#include "main/core/CanvasEditingState.h"
#include "main/core/CurveValues.h"
#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsSelectionState.h"
#include "main/core/clsUserSample.h"
#include "main/core/clslayer.h"
#include "main/core/colLayer.h"
#include "main/core/modGlobalVariables.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/ui/analysis/CostLineQuery.h"
#include "main/ui/frmPageSetup.h"
#include "platform/forms/Clipboard.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/main/plot/PictureDispatcherFake.h"
#include "tests/support/SessionTestSupport.h"

using namespace modGlobalVariables;

namespace {

// Each test works on the window that DefaultInstance hands out, on the current session and on the
// global variables. Drawing and printing go to a fake dispatcher, and prompts go to a scripted
// responder, so a test can count the one and read the other. Tests that add to the window or the
// map take their additions out again at their end.
class MainFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The window as start-up leaves it, whatever the tests before left behind.
    modMiscellaneousCode::ResetSession();
    // The window is fetched after the reset, so the pointer and the connection below belong to the
    // state that the reset leaves.
    frame = &frmTheMainForm::DefaultInstance();
    // The lambda captures this, so the connection must not outlive the fixture. The context object
    // closingRunsWatch sees to that: Qt drops the connection when the object is destroyed.
    QObject::connect(frame, &frmTheMainForm::CommandStateApplied, &closingRunsWatch,
                     [this] { ++closingRuns; });
    // From here on a redraw or a print asked for by the window lands in the fake, which counts it
    // in redraws or prints.
    previousDispatcher = plot::SetPictureDispatcher(&dispatcher);
  }
  // The fake is a member of the fixture, so it has to be out of the plot code before the fixture
  // is destroyed.
  void TearDown() override { plot::SetPictureDispatcher(nullptr); }
  // Clears the marks of the closing steps, so that a run of them shows.
  void ClearClosingMarks() {
    // Any text other than "Ready." would do. It has to differ, because ClosingStepsRan takes
    // "Ready." as the sign that the panel was written again.
    frame->StatusBar1Panels[1]->setText("busy");
    // The count grows over the whole test, so the present value is kept and a later run shows as
    // an increase.
    closingRunsBefore = closingRuns;
  }
  // Asks for two signs at once: the panel says "Ready." and CommandStateApplied was emitted since
  // the last ClearClosingMarks. Call ClearClosingMarks right before the action under test, or an
  // earlier run counts as this one.
  bool ClosingStepsRan() const {
    return frame->StatusBar1Panels[1]->text() == "Ready." && closingRuns > closingRunsBefore;
  }
  // Applies the command state of an open project of soil data with its picture shown, then
  // closes the project again.
  void ApplyTheCommandStateOfAnOpenProject() {
    // The name, the kind, the sample data flag and the picture variables are set together before
    // the command state is worked out, since it depends on the project and on the picture shown.
    kova::CurrentSession().SetProjectFileName("open.kvd");
    kova::CurrentSession().SetProjectKind(1);
    kova::CurrentSession().SetProjectHasSampleData(true);
    glPictureContent = 1;
    gbNullPictureShown = false;
    kova::CurrentSession().Records().mediaData->setMediaId(2);
    frame->ControlMenuAndToolBarPropertiesOfMainForm();
    // Items and tips keep what was just applied, as nothing here applies the state again. The name
    // and the kind go back to those of no project, while the sample data flag, the picture content
    // and the media id stay as set for the rest of the test.
    kova::CurrentSession().SetProjectFileName("");
    kova::CurrentSession().SetProjectKind(0);
  }

  frmTheMainForm *frame = nullptr;
  // Tests read its redraws and prints counters and set printError to make a print fail.
  PictureDispatcherFake dispatcher;
  plot::PictureDispatcher *previousDispatcher = nullptr;
  int closingRunsBefore = 0;
  int closingRuns = 0;
  // Declared after closingRuns and therefore destroyed before it, so the lambda cannot count into
  // a member that is already gone.
  QObject closingRunsWatch; // ends the count's connection with the test
  forms::ScriptedResponder responder;
  // Must stay below responder: it is built with a reference to it, and members are destroyed in
  // reverse order, so the scope ends while the responder still exists.
  forms::ScopedResponder scope{responder};
};

// One menu item of the tree, flattened to a row. Depth 0 is the bar itself, and an item of a
// submenu is one deeper than the item that opens it.
struct MenuRow {
  int depth;
  QString name, caption, shortcut;
  bool hidden, checkable;
  // std::tie builds tuples of references, so the fields are compared in turn without copying the
  // strings. A field added to the struct has to be added to both sides, or rows that differ in it
  // count as equal.
  bool operator==(const MenuRow &o) const {
    return std::tie(depth, name, caption, shortcut, hidden, checkable) ==
           std::tie(o.depth, o.name, o.caption, o.shortcut, o.hidden, o.checkable);
  }
};

// GoogleTest uses this to print both rows when a comparison fails. The Save item, for example,
// prints as: 1 SaveWorkspace "Save" Ctrl+S. The operator has to stay in the namespace of MenuRow
// to be found.
std::ostream &operator<<(std::ostream &out, const MenuRow &r) {
  return out << r.depth << " " << r.name.toStdString() << " \"" << r.caption.toStdString() << "\" "
             << r.shortcut.toStdString() << (r.hidden ? " hidden" : "") << (r.checkable ? " checkable" : "");
}

// Items of a run-time item array (recent projects, report names) beyond its template are
// made by the commands that own them, not by the window.
bool IsLoadedArrayItem(const QAction &item) {
  // The number must start with 1 to 9, so mnuPreviousWorkspaceNames_0, the template, does not
  // match and stays in the tree, while _1 and _10 do match. Being static, the pattern is compiled
  // once.
  static const QRegularExpression loaded("^mnuPreviousWorkspaceNames_[1-9][0-9]*$");
  // An item without an "Index" property yields an invalid QVariant, whose toInt() is 0, so
  // ordinary items and a template with index 0 are kept.
  return loaded.match(item.objectName()).hasMatch() || item.property("Index").toInt() > 0;
}

// Walks the tree depth first and appends to rows: an item comes directly before the items of its
// submenu, so FileMenu at depth 0 is followed by NewMenu at depth 1. The caller passes the depth
// of the first level, and rows already in the vector stay.
void CollectMenu(const QList<QAction *> &items, int depth, std::vector<MenuRow> &rows) {
  for (QAction *item : items) {
    // Loaded items depend on which projects and reports were used before, so counting them would
    // make the row numbers differ from run to run.
    if (IsLoadedArrayItem(*item))
      continue;
    // Separators get the caption "-" whatever text the action holds. toString() gives the portable
    // form, so a shortcut reads "Ctrl+N" on any platform. The visible flag is the item's own: the
    // items below the hidden mnuHumanHealthRisk are themselves expected as not hidden.
    rows.push_back({depth, item->objectName(), item->isSeparator() ? "-" : item->text(),
                    item->shortcut().toString(), !item->isVisible(), item->isCheckable()});
    // menu() is null for an item that opens no submenu, which ends the recursion.
    if (item->menu())
      CollectMenu(item->menu()->actions(), depth + 1, rows);
  }
}

// The menu tree as the analyst finds it when the window opens: the menus of the analysis
// types wait hidden for a project that has them.
const std::vector<MenuRow> kExpectedMenuBar = {
    {0, "FileMenu", "File", "", false, false},
    {1, "NewMenu", "New", "Ctrl+N", false, false},
    {1, "OpenWorkspaceMenu", "Open", "Ctrl+O", false, false},
    {1, "CloseMenu", "Close", "", false, false},
    {1, "importbarseparator", "-", "", false, false},
    {1, "mnuImportData", "Import Data . . .", "", true, false},
    {1, "importorseparatorbar2", "-", "", true, false},
    {1, "SaveWorkspace", "Save", "Ctrl+S", false, false},
    {1, "SaveAsMenu", "Save As . . .", "", false, false},
    {1, "SeparatorBar1", "-", "", false, false},
    {1, "PageSetupMenu", "Page Setup", "", false, false},
    {1, "PrintMenu", "Print", "Ctrl+P", false, false},
    {1, "SeparatorBar3", "-", "", false, false},
    {1, "mnuPreviousWorkspaceNames_0", "", "", true, false},
    {1, "Separatorbar0", "-", "", true, false},
    {1, "ExitMenu", "Exit", "", false, false},
    {0, "GraphicsMenu", "Graphics", "", false, false},
    {1, "SetCircleRadiusMenu", "Set Circle Radius", "", false, false},
    {1, "mnuViewMorvel", "Show 3d View", "", false, true},
    {0, "mnuSetup", "Setup", "", false, false},
    {1, "mnuHumanHealthRiskSetup", "Human Health Zida", "", false, false},
    {1, "mnuEcologicalRiskSetup", "Ecological Zida", "", false, false},
    {1, "mnuMARSSIMDataAnalysis", "MARSSIM Data Analysis", "", false, false},
    {1, "mnuCustomAnalysis", "Custom . . .", "", false, false},
    {1, "mnuDCGLScreens", "Zarn DCGL Screens", "", false, false},
    {2, "mnuSetupDCGLScreens", "Set Up Screening Values . . .", "", false, false},
    {2, "mnuViewDCGLScreens", "Screening Values Table", "", false, false},
    {2, "mnuScreenDCGLScreens", "Screen Contaminants", "", false, false},
    {2, "mnuDeleteDCGLScreens", "Delete Screening Values", "", false, false},
    {0, "mnuHumanHealthRisk", "Human Health", "", true, false},
    {1, "CalculateRBGsMenu", "PRG Table", "", false, false},
    {1, "ScreenMenu", "PRG Screen Table", "", false, false},
    {1, "DataRiskMenu", "Zida Table", "", false, false},
    {1, "mnuConfigureHumanHealth", "Configure Human Health", "", false, false},
    {2, "mnuTargetRisk", "Target Zida", "", false, false},
    {2, "mnuHHSetScreeningStatistics", "Set Screening Statistics", "", false, false},
    {2, "mnuHHSetExposureStatistics", "Set Exposure Statistics", "", false, false},
    {2, "ToxicologicalLinkMenu", "Rematch A Contaminant", "", false, false},
    {2, "mnuDeleteHumanHealthAnalysis", "Delete Human Health Analysis", "", false, false},
    {2, "ScenarioParametersMenu", "Scenario Parameters", "", false, false},
    {2, "mnuPhysicalParameters", "Physical Parameters", "", false, false},
    {2, "ToxicologicalParametersMenu", "Toxicological Parameters", "", false, false},
    {0, "mnuEcological", "Ecological", "", true, false},
    {1, "mnuViewBenchmarks", "Benchmark Table", "", false, false},
    {1, "mnuBenchmarkScreen", "Benchmark Screens", "", false, false},
    {1, "mnuCalculateRatios", "Benchmark Ratios", "", false, false},
    {1, "mnuShowBenchmarkHistogram", "Benchmark Histogram", "", false, false},
    {1, "mnuShowDailyExposureDose", "Show Daily Exposure Dose", "", false, false},
    {1, "mnuShowDailyRiskRatio", "Show Daily Zida Ratio", "", false, false},
    {1, "mnuShowDailyRadDose", "Show Daily Radiation Dose", "", false, false},
    {1, "mnuShowTRVValues", "TRV Table", "", false, false},
    {1, "mnuShowTRVHistogram", "TRV Histogram", "", false, false},
    {1, "mnuConfigureEcologicalRisk", "Configure Ecological Zida", "", false, false},
    {2, "mnuCheckEcoVersion", "Check Ecological Version", "", false, false},
    {2, "mnEcoScreeningStatistics", "Set Screening Statistics", "", false, false},
    {2, "mnuEcoExposureStatistics", "Set Exposure Statistics", "", false, false},
    {2, "mnusetPhysicalParameters", "Set Physical Parameters", "", false, false},
    {2, "mnuSetTerrestrialExposureParameters", "Set Terrestrial Exposure Parameters", "", false, false},
    {2, "mnuSetTerrestrialContaminantParameters", "Set Terrestrial Contaminant Parameters", "", false, false},
    {2, "mnuSingleContaminantRematch", "Rematch A Contaminant", "", false, false},
    {2, "mnuDeleteEcologicalRisk", "Delete Ecological Zida", "", false, false},
    {1, "mnuEcoBrowse", "Browse", "", false, false},
    {2, "mnuViewAllBenchmarks", "Benchmark Table From ...", "", false, false},
    {2, "mnuBrowseBenchmarkHistogramFrom", "Benchmark Histogram From ...", "", false, false},
    {2, "mnuBrowseTRVTablesFrom", "TRV Table From ...", "", false, false},
    {2, "mnuBrowseTRVHistogramFrom", "TRV Histogram From ...", "", false, false},
    {0, "mnuCustom", "Custom", "", true, false},
    {1, "mnuViewCustomValues", "Custom Values Table", "", false, false},
    {1, "mnuScreenAgainstCustomValues", "Custom Screen Table", "", false, false},
    {1, "mnuConfigureCustomAnalysis", "Configure Custom Analysis", "", false, false},
    {2, "mnuCustScreeningStatistics", "Set Screening Statistics", "", false, false},
    {2, "mnuRematchThisContaminant", "Rematch A Contaminant", "", false, false},
    {2, "mnuDeleteThisCustomAnalysis", "Delete This Analysis", "", false, false},
    {0, "mnuGeobayesian", "Geobayesian", "", true, false},
    {1, "mnuCreateANewPrior", "Create A New Prior", "", false, false},
    {0, "mnureports", "Reports", "", false, false},
    {1, "mnuChangeReport", "Report Manager", "", false, false},
    {1, "bar33", "-", "", false, false},
    {1, "mnuSaveReport", "Save Report", "", false, false},
    {1, "mnuSaveAllReports", "Save All Reports", "", false, false},
    {1, "mnuPrintReport", "Print Report", "", false, false},
    {1, "reportseparator1", "-", "", false, false},
    {1, "mnuShowReport", "Show Report Viewer", "", false, true},
    {1, "mnuBringReportViewerToFront", "Bring Report Viewer To Front", "", false, false},
    {1, "mnuReportNameSeparator", "-", "", true, false},
    {1, "mnuReportName_0", "Report Name", "", true, true},
    {0, "mnuStatistics", "Statistics", "", false, false},
    {1, "mnuUnivariateStatistics", "Univariate", "", false, false},
    {1, "ShowHistogramMenu", "Show Histogram", "", false, true},
    {1, "mnuShowCDF", "Show CDF", "", false, true},
    {1, "mnuHistogramStatistics", "Histogram Statistics", "", false, false},
    {1, "mnuPairedStatistics", "Statistical Tests", "", false, false},
    {2, "mnuSignTest", "Sign Test vs Decision Criteria", "", false, false},
    {2, "mnuWilcoxonRankSumTest", "Wilcoxon Rank Sum Test", "", false, false},
    {2, "mnuQuantileTest", "Quantile Test", "", false, false},
    {1, "mnuNumberOfSamples", "Number Of Samples", "", false, false},
    {2, "mnuSignTestNumberOfSamples", "Sign Test", "", false, false},
    {2, "mnuWilcoxonRankNumberofSamples", "Wilcoxon Rank Sum", "", false, false},
    {0, "ToolsMenu", "Tools", "", false, false},
    {1, "InformationMenu", "Information", "", false, false},
    {1, "mnuSearchLabels", "Search Labels", "", false, false},
    {1, "SeparatorBar11", "-", "", false, false},
    {1, "ContaminantMangerMenu", "Contaminant Manager", "", false, false},
    {1, "mnuLegendManager", "Legend Manager", "", false, true},
    {1, "spr", "-", "", false, false},
    {1, "mnuSetupGeoBayesianApproach", "Add Geobayesian Data", "", false, false},
    {1, "mnubar", "-", "", false, false},
    {1, "mnuEditData", "Edit Sampled Data . . .", "", false, false},
    {1, "mnuImportNewData", "Import New Data From A File", "", false, false},
    {1, "mnuAddANewContaminant", "Add New Data Directly", "", false, false},
    {1, "barrrrr", "-", "", false, false},
    {1, "mnuShowOpenDialogueAtStartup", "Show open dialogue at startup", "", false, true},
    {0, "HelpMenu", "Help", "", false, false},
    {1, "ContentsandIndexMenu", "Contents and Index", "", false, false},
    {1, "mnuKOVAWebSite", "KOVA Web Site", "", false, false},
    {1, "mnuReportAProblem", "Report A Problem", "", false, false},
    {1, "AboutKOVAMenu", "About KOVA", "", false, false},
};

TEST_F(MainFormTest, MenuBarHoldsTheWholeTreeInOrderWithCaptionsShortcutsAndStartState) {
  EXPECT_EQ(frame->windowTitle(), "KOVA");
  std::vector<MenuRow> rows;
  CollectMenu(frame->menuBar()->actions(), 0, rows);
  // The sizes have to agree before the rows are compared by index: with fewer rows in the window
  // the loop would miss expected ones, with more it would read past the end of the table.
  ASSERT_EQ(rows.size(), kExpectedMenuBar.size());
  // Rows are compared one at a time, so a failure names the row. Row 0 is FileMenu and row 1 is
  // NewMenu; one misplaced item makes the rows after it fail as well.
  for (size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i], kExpectedMenuBar[i]) << "row " << i;
}

TEST_F(MainFormTest, PolygonMenuIsAPopUpOutsideTheMenuBar) {
  // Stops the test at a null menu, since the next lines use the pointer.
  ASSERT_TRUE(frame->PolygonMenu);
  EXPECT_EQ(frame->PolygonMenu->objectName(), "PolygonMenu");
  EXPECT_EQ(frame->PolygonMenu->title(), "Polygon");
  for (QAction *top : frame->menuBar()->actions())
    EXPECT_NE(top->menu(), frame->PolygonMenu) << "never in the bar";
  std::vector<MenuRow> rows;
  // The walk starts at depth 1, so the rows look like those of items below a top menu although
  // this menu hangs under none.
  CollectMenu(frame->PolygonMenu->actions(), 1, rows);
  EXPECT_EQ(rows, (std::vector<MenuRow>{{1, "CopyPolygonMenu", "Copy Polygon", "", false, false},
                                        {1, "PastePolygonMenu", "Paste Polygon", "", false, false},
                                        {1, "InsertAVertexMenu", "Insert A Vertex", "", false, false}}));
  // MenuItem looks an item up by its object name, and this one is found although its menu is not
  // part of the bar.
  EXPECT_EQ(frame->MenuItem("CopyPolygonMenu"), frame->CopyPolygonMenu);
}

TEST_F(MainFormTest, ItemArraysStartWithTheirHiddenTemplates) {
  // A size of exactly 1 means that the template stands alone. The test needs this start, as the
  // item loaded further down takes the next place.
  ASSERT_EQ(frame->mnuPreviousWorkspaceNames.size(), 1u);
  EXPECT_FALSE(frame->mnuPreviousWorkspaceNames[0]->isVisible());
  ASSERT_EQ(frame->mnuReportName.size(), 1u);
  EXPECT_EQ(frame->mnuReportName[0]->text(), "Report Name");
  EXPECT_FALSE(frame->mnuReportName[0]->isVisible());
  EXPECT_EQ(frame->mnuReportNameSeparator, frame->MenuItem("mnuReportNameSeparator"));
  EXPECT_EQ(frame->FileMenu, frame->Menu("FileMenu"));
  EXPECT_EQ(frame->mnureports, frame->Menu("mnureports"));
  // A recent project item is loaded into the File menu just before its separator.
  QAction *loaded = frame->LoadPreviousWorkspaceItem();
  // The list is read after the load, so it contains the new item. With one item loaded, the
  // template is at 12, the new item at 13 and Separatorbar0 at 14, and 13 + 1 equals 14. If both
  // were absent the test would still fail, as -1 + 1 is not -1.
  const QList<QAction *> file = frame->FileMenu->actions();
  EXPECT_EQ(file.indexOf(loaded) + 1, file.indexOf(frame->Separatorbar0));
  // Place 1 is the item just loaded, behind the template at 0. Taking it out brings the array back
  // to the template alone, the state checked at the start of this test.
  frame->UnloadPreviousWorkspaceItem(1);
}

TEST_F(MainFormTest, MainToolBarHoldsTheKeyedButtonsWithTipsPicturesAndSeparators) {
  // One expected place on the bar, in order from the left.
  struct Button {
    QString key, tip;
  };
  // Empty key: separator.
  const std::vector<Button> expected = {
      {"OpenTool", "Open"},
      {"SaveTool", "Save"},
      {"PrintTool", "Print"},
      {"CopyToFileTool", "Output To File"},
      {"CopyTool", "Copy Image"},
      {"", ""},
      {"InformationTool", "Information"},
      {"StatisticsTool", "Statistics"},
      {"TableScreenTool", "Screen Table"},
      {"DataRiskTool", ""},
      {"", ""},
      {"MeasuringTool", "Measures distance between two points."},
      {"ZoomInTool", "Zoom In"},
      {"ZoomOutTool", "Zoom Out"},
      {"ShiftPictureTool", "Shift picture"},
      {"RestoreTool", "Restore picture to default view"},
      {"", ""},
      {"CostLinePointerTool", "Line Pointer"},
      {"CostLineQueryTool", "Line Query Tool"},
  };
  const QList<QAction *> buttons = frame->TheMainToolBar->actions();
  // The table has 16 buttons and 3 separators, so 19 actions are expected. The check comes before
  // the indexed loop to keep the index in range.
  ASSERT_EQ(buttons.size(), static_cast<qsizetype>(expected.size()));
  // The list decides below whether a button's own tip can be expected. If the call returns a
  // temporary, the const reference keeps it alive to the end of the test.
  const auto &notYet = frame->CommandsNotAvailableYet();
  for (size_t i = 0; i < expected.size(); ++i) {
    const QAction *button = buttons[static_cast<int>(i)];
    SCOPED_TRACE(expected[i].key.toStdString());
    // A separator carries no key, tip or picture to compare, so its kind and its place are what is
    // checked.
    if (expected[i].key.isEmpty()) {
      EXPECT_TRUE(button->isSeparator());
      continue;
    }
    EXPECT_EQ(button->objectName(), expected[i].key);
    // The canvas tools switch on and off, but that state is kept in flags of clsCanvasEvents and
    // not as a checked button.
    EXPECT_FALSE(button->isCheckable()) << "plain push buttons";
    EXPECT_FALSE(button->icon().isNull());
    // A command not available yet says so in its tip instead.
    if (std::find(notYet.begin(), notYet.end(), expected[i].key) == notYet.end())
      EXPECT_EQ(button->toolTip(), expected[i].tip);
  }
  // This button is checked apart from the loop because its empty caption matters elsewhere: the
  // text that says it is not available has to take the name "Zida Table" from another place.
  EXPECT_EQ(frame->TheMainToolBar->Button("DataRiskTool")->text(), "") << "no caption, so no tip of its own";
}

TEST_F(MainFormTest, ComboBarsHoldTheSelectionListsAndTheGoalListOnRowsOfTheirOwn) {
  const std::vector<std::pair<forms::FormsComboBox *, QString>> selection = {
      {frame->cmbAnalysisType, "Analysis Type"}, {frame->cmbMedia, "Data Category"},
      {frame->AnalyteComboBox, "Data Name"},     {frame->LabelCombo, "Data Labels"},
      {frame->cmbLayers, "Vertical Layers"},
  };
  // The place in the vector is also the place on Toolbar1, so the order of the pairs above is part
  // of what is tested.
  for (size_t i = 0; i < selection.size(); ++i) {
    const auto &[combo, tip] = selection[i];
    EXPECT_EQ(combo->toolTip(), tip);
    EXPECT_FALSE(combo->isEditable());
    // Each list sits under its caption, the name the guide gives it, in bar order.
    QWidget *cell = frame->Toolbar1->widgetForAction(frame->Toolbar1->actions().value(static_cast<int>(i)));
    // value() yields a null action for a place past the end instead of reading out of range, so a
    // bar with too few entries is met here and not by a crash further down.
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(combo->parentWidget(), cell) << "in bar order";
    EXPECT_EQ(cell->parentWidget(), frame->Toolbar1);
    // The caption label is found by a naming rule: its object name is that of the combo box with
    // "Caption" appended. Renaming one without the other breaks the lookup.
    const auto *caption = cell->findChild<QLabel *>(combo->objectName() + "Caption");
    ASSERT_NE(caption, nullptr) << tip.toStdString();
    EXPECT_EQ(caption->text(), tip);
    ASSERT_NE(qobject_cast<QVBoxLayout *>(cell->layout()), nullptr) << "a column";
    // A QVBoxLayout places its items from top to bottom, so the lower index is the one higher up.
    EXPECT_LT(cell->layout()->indexOf(caption), cell->layout()->indexOf(combo)) << "above its list";
  }
  EXPECT_EQ(frame->cmbInterviewComboBox->parentWidget(), frame->Toolbar2);
  EXPECT_EQ(frame->cmbInterviewComboBox->toolTip(), "");
  EXPECT_FALSE(frame->cmbInterviewComboBox->isEditable());
  // toolBarBreak() is true when a break stands before the given tool bar, which is what starts a
  // new row.
  EXPECT_TRUE(frame->toolBarBreak(frame->Toolbar1)) << "a row of its own";
  EXPECT_TRUE(frame->toolBarBreak(frame->Toolbar2)) << "a row of its own";
  EXPECT_EQ(frame->StatusBar1Panels.size(), 4u) << "three panels from 1";
}

TEST_F(MainFormTest, CommandsNotAvailableYetAreDisabledAndSaySoAndOthersStayAvailable) {
  // Whatever other commands enabled, the command state keeps the listed ones disabled; in
  // an open project with its picture shown the commands the program carries out stay usable.
  for (QAction *command : frame->findChildren<QAction *>())
    command->setEnabled(true);
  ApplyTheCommandStateOfAnOpenProject();
  for (const QString &name : frame->CommandsNotAvailableYet()) {
    SCOPED_TRACE(name.toStdString());
    // The list mixes names of menu items with keys of tool bar buttons, so a name that is no menu
    // item is looked up on the bar. It must be found in one of the two, because the pointer is
    // used right after.
    QAction *command = frame->MenuItem(name);
    if (!command)
      command = frame->TheMainToolBar->Button(name);
    EXPECT_FALSE(command->isEnabled());
    EXPECT_TRUE(command->toolTip().endsWith(" is not available yet.")) << command->toolTip().toStdString();
    // The tip is a name followed by the fixed ending, so a leading space would mean that the name
    // was empty.
    EXPECT_FALSE(command->toolTip().startsWith(" ")) << "named by a caption";
    const bool checked = command->isChecked();
    // trigger() on a disabled QAction neither runs it nor toggles it. The checked state is
    // compared with the one before, since the list may hold checkable items such as those that
    // show a view.
    command->trigger();
    EXPECT_EQ(command->isChecked(), checked) << "a disabled command never ticks itself";
  }
  // The button itself has no caption, so this tip shows that a name is supplied for it.
  EXPECT_EQ(frame->TheMainToolBar->Button("DataRiskTool")->toolTip(), "Zida Table is not available yet.");
  // The 3D view is in the program.
  const std::vector<QString> notYet = frame->CommandsNotAvailableYet();
  EXPECT_EQ(std::find(notYet.begin(), notYet.end(), QString("mnuViewMorvel")), notYet.end());
  EXPECT_FALSE(frame->MenuItem("mnuViewMorvel")->toolTip().endsWith(" is not available yet."));
  // Commands the program carries out stay available.
  for (QAction *command :
       {frame->ExitMenu, frame->SetCircleRadiusMenu, frame->PageSetupMenu, frame->CopyPolygonMenu,
        frame->PastePolygonMenu, frame->MenuItem("NewMenu"), frame->MenuItem("OpenWorkspaceMenu"),
        frame->MenuItem("SaveAsMenu"), frame->MenuItem("mnuSearchLabels"),
        frame->MenuItem("ContaminantMangerMenu"), frame->MenuItem("AboutKOVAMenu"),
        frame->MenuItem("mnuCustomAnalysis"), frame->MenuItem("mnuSetTerrestrialExposureParameters"),
        frame->MenuItem("mnuSetTerrestrialContaminantParameters"), frame->TheMainToolBar->Button("OpenTool"),
        frame->TheMainToolBar->Button("CopyTool")}) {
    // Names the command in a failure message, because the loop variable is a bare pointer.
    SCOPED_TRACE(command->objectName().toStdString());
    EXPECT_TRUE(command->isEnabled());
  }
  EXPECT_TRUE(frame->HasCommand("ExitMenu"));
}

TEST_F(MainFormTest, TheScreenAndRiskTableButtonsAreAvailableForTheHumanHealthAndEcologicalAnalysesOnly) {
  ASSERT_TRUE(kova::CurrentSession().Records().analysisTypes);
  // The selection is kept so that the end of the test can put it back.
  const long before = kova::CurrentSession().Records().analysisTypes->SelectedAnalysis();
  // The list is fetched anew on each call because it changes with the selected analysis. A copy
  // taken once would go on answering for the old selection.
  const auto listed = [this](const QString &name) {
    const std::vector<QString> notYet = frame->CommandsNotAvailableYet();
    return std::find(notYet.begin(), notYet.end(), name) != notYet.end();
  };
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(2);
  EXPECT_FALSE(listed("TableScreenTool"));
  EXPECT_FALSE(listed("DataRiskTool"));
  EXPECT_FALSE(listed("mnuHumanHealthRisk"));
  // The set-up wizard, the parameter editors and the three rematches of one contaminant
  // (through the single-match window) are all in the program.
  for (const char *name : {"mnuHumanHealthRiskSetup", "ScenarioParametersMenu", "mnuPhysicalParameters",
                           "ToxicologicalParametersMenu", "ToxicologicalLinkMenu",
                           "mnuSingleContaminantRematch", "mnuRematchThisContaminant"})
    EXPECT_FALSE(listed(name)) << name;
  // Asking for the list does not touch the buttons; their tips change when the command state is
  // applied. This step checks that the tip follows the list for analysis 2.
  ApplyTheCommandStateOfAnOpenProject();
  EXPECT_FALSE(frame->TheMainToolBar->Button("DataRiskTool")->toolTip().endsWith(" is not available yet."));
  // The ecological analysis takes them for its benchmark screens and ratios.
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(3);
  EXPECT_FALSE(listed("TableScreenTool"));
  EXPECT_FALSE(listed("DataRiskTool"));
  for (const char *name : {"mnuViewBenchmarks", "mnuBenchmarkScreen", "mnuCalculateRatios"})
    EXPECT_FALSE(listed(name)) << name;
  // Two analyses that are neither the human health nor the ecological one. For both the two
  // buttons have to be back on the list.
  for (long other : {1L, 6L}) {
    kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(other);
    EXPECT_TRUE(listed("TableScreenTool")) << other;
    EXPECT_TRUE(listed("DataRiskTool")) << other;
  }
  // Analysis 6 is still selected from the last pass of the loop, so the tip that was free of the
  // ending under analysis 2 has to carry it again.
  ApplyTheCommandStateOfAnOpenProject();
  EXPECT_EQ(frame->TheMainToolBar->Button("DataRiskTool")->toolTip(), "Zida Table is not available yet.");
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(before);
}

// Another session installed beneath the window, with the general analysis selected: the
// buttons follow the analysis of the window's own session.
TEST_F(MainFormTest, TheScreenAndRiskTableButtonsFollowTheSessionTheWindowHolds) {
  // The session is taken from the window before another one is installed, so held stays the
  // window's own throughout the test.
  kova::Session &held = frame->TheSession();
  ASSERT_TRUE(held.Records().analysisTypes);
  const long before = held.Records().analysisTypes->SelectedAnalysis();
  kova::Session other;
  other.Records().analysisTypes = std::make_shared<clsAnalysisTypes>();
  other.Records().analysisTypes->setSelectedAnalysis(1);
  // Declared after other, so it is destroyed first and the local session still exists for as long
  // as it is installed.
  sessiontest::InstalledSession installed(other);
  // The installed session stays on analysis 1, for which the test before shows TableScreenTool as
  // listed. If the window asked the installed session instead of its own, the search would find
  // the name and both passes would fail.
  for (long analysis : {kova::analyses::kHumanHealth, kova::analyses::kEcological}) {
    held.Records().analysisTypes->setSelectedAnalysis(analysis);
    const std::vector<QString> notYet = frame->CommandsNotAvailableYet();
    EXPECT_EQ(std::find(notYet.begin(), notYet.end(), QString("TableScreenTool")), notYet.end()) << analysis;
  }
  // The window's session is used beyond this test's locals, so its selection is put back.
  held.Records().analysisTypes->setSelectedAnalysis(before);
}

// The MARSSIM data analysis set-up is in the program: once a project with data holds a
// locked survey design, Setup > MARSSIM Data Analysis is there to choose, also after the
// reminder was answered with No or the project was opened again.
TEST_F(MainFormTest, MarssimDataAnalysisSetUpIsOnTheSetupMenuOnceASurveyDesignIsLocked) {
  // A listed command is kept disabled whatever the project holds, so being absent from the list is
  // the precondition for the rest of the test.
  const std::vector<QString> notYet = frame->CommandsNotAvailableYet();
  EXPECT_EQ(std::find(notYet.begin(), notYet.end(), QString("mnuMARSSIMDataAnalysis")), notYet.end());
  // The project is opened by hand here, because the command state is applied twice and the helper
  // of the fixture closes the project after one application.
  kova::CurrentSession().SetProjectFileName("open.kvd");
  kova::CurrentSession().SetProjectKind(1);
  kova::CurrentSession().SetProjectHasSampleData(true);
  glPictureContent = 1;
  gbNullPictureShown = false;
  // A new collection makes "Unit A" the one design of the project, so its lock alone decides the
  // outcome.
  kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  auto design = std::make_shared<clsMARSSIMSampleDesign>();
  design->setName("Unit A");
  kova::CurrentSession().Records().marssimSampleDesigns->Add(design);
  QAction *command = frame->MenuItem("mnuMARSSIMDataAnalysis");
  ASSERT_NE(command, nullptr);
  // The unlocked pass comes first. With the rest of the project unchanged, the item turning from
  // disabled to enabled can come from the lock alone.
  for (bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked" : "not locked");
    // The design is changed through the pointer kept here after it was added, so the collection
    // has to refer to this same object for the lock to be seen.
    design->setMARSSIMDesignWasLocked(locked);
    frame->ControlMenuAndToolBarPropertiesOfMainForm();
    EXPECT_EQ(command->isEnabled(), locked);
    // Disabled for want of a locked design is a different state from not being available yet, and
    // the tip must not mix the two up, in the unlocked pass either.
    EXPECT_FALSE(command->toolTip().endsWith(" is not available yet.")) << command->toolTip().toStdString();
  }
  kova::CurrentSession().SetProjectFileName("");
  kova::CurrentSession().SetProjectKind(0);
}

// Keys whose commands other areas wire: the frame runs the wired command, and the closing
// steps only when it completed.
TEST_F(MainFormTest, KeysOfOtherAreasRunTheirCommandAndCloseOnlyWhenItCompleted) {
  for (const char *key :
       {"OpenTool", "SaveTool", "TableScreenTool", "DataRiskTool", "InformationTool", "StatisticsTool"}) {
    for (bool completes : {true, false}) {
      SCOPED_TRACE(std::string(key) + (completes ? " completes" : " ends early"));
      int runs = 0;
      // The result of the wired function tells the frame whether the command completed. A new
      // function is wired on each pass, with that pass's own counter and outcome.
      frame->SetCompletingCommand(key, [&] {
        ++runs;
        return completes;
      });
      ClearClosingMarks();
      // The handler is called directly with the key, so it does not matter whether the button is
      // enabled at the moment.
      frame->TheMainToolBar_ButtonClick(key);
      EXPECT_EQ(runs, 1);
      EXPECT_EQ(ClosingStepsRan(), completes);
      // ClosingStepsRan is already false when one of its two signs is missing. This line asks for
      // more: the panel text has to be untouched after a command that ended early.
      if (!completes)
        EXPECT_EQ(frame->StatusBar1Panels[1]->text(), "busy");
    }
  }
}

TEST_F(MainFormTest, AnUnknownKeyRunsOnlyTheClosingSteps) {
  int runs = 0;
  // A command is wired under the unknown key on purpose. As it does not run, the dispatch goes by
  // the keys it knows and not by whatever has been wired.
  frame->SetCommand("NoSuchTool", [&] { ++runs; });
  ClearClosingMarks();
  frame->TheMainToolBar_ButtonClick("NoSuchTool");
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(ClosingStepsRan());
  // Keys compare with case.
  frame->SetCommand("opentool", [&] { ++runs; });
  // "opentool" differs from the known key "OpenTool" in case alone, and it too has a wired command
  // that must not run. The shared counter therefore stays at 0.
  frame->TheMainToolBar_ButtonClick("opentool");
  EXPECT_EQ(runs, 0);
}

// A failure a command lets through (a failed write after its work is stored) is told once and
// ends the command; it never leaves the handler of the menu item, which would end the program.
TEST_F(MainFormTest, AFailureACommandLetsThroughIsToldAndEndsOnlyTheCommand) {
  // Raises a run-time error with a number and a description from inside the command, which leaves
  // it through the error and not by a return.
  frame->SetCommand("FailingTool", [] { vbrt::Raise(61, "Disk full"); });
  // Drops prompts recorded so far, so that the comparison below proves exactly one prompt.
  responder.clear();
  // false is also the result of a command that did not complete, so a caller handles a failure and
  // an early end alike. An error that got out of RunCommand would fail the test at this line.
  EXPECT_FALSE(frame->RunCommand("FailingTool"));
  EXPECT_EQ(responder.promptTexts(), QStringList{"Disk full"});
}

TEST_F(MainFormTest, PressingAButtonAndChoosingItsMenuItemRunTheSameKey) {
  const std::vector<std::pair<QString, QString>> pairs = {{"DataRiskMenu", "DataRiskTool"},
                                                          {"ScreenMenu", "TableScreenTool"},
                                                          {"InformationMenu", "InformationTool"},
                                                          {"mnuUnivariateStatistics", "StatisticsTool"}};
  // The command is wired under the key of the button alone and then run by the name of the menu
  // item. It can run only if the frame leads the item to that key.
  for (const auto &[menuItem, key] : pairs) {
    SCOPED_TRACE(menuItem.toStdString());
    int runs = 0;
    // Counts and completes in one expression: the first run makes runs 1, and 1 > 0 is true.
    frame->SetCompletingCommand(key, [&] { return ++runs > 0; });
    ClearClosingMarks();
    EXPECT_TRUE(frame->RunCommand(menuItem));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(ClosingStepsRan());
  }
  // The enabled ones run from the menu and the button themselves.
  frame->MenuItem("InformationMenu")->setEnabled(true);
  frame->TheMainToolBar->Button("OpenTool")->setEnabled(true);
  int runs = 0;
  frame->SetCompletingCommand("InformationTool", [&] { return ++runs > 0; });
  frame->MenuItem("InformationMenu")->trigger();
  EXPECT_EQ(runs, 1);
  frame->SetCompletingCommand("OpenTool", [&] { return ++runs > 0; });
  frame->TheMainToolBar->Button("OpenTool")->trigger();
  // The counter is shared by both triggers: one run came from the menu item and the second from
  // the button.
  EXPECT_EQ(runs, 2);
}

// Presses each canvas tool twice and checks the flags, the helper lines and the closing steps
// after each press. Flags and lines are given as member pointers, so one loop serves the four
// tools.
TEST_F(MainFormTest, CanvasToolButtonsFlipOnlyTheirOwnFlagAndHideTheirLines) {
  using Getter = bool (clsCanvasEvents::*)() const;
  // flag is the getter that the tool's button has to flip. lines holds pointers to members of
  // frmMap, each naming a canvas item that the button has to hide.
  struct Case {
    const char *key;
    Getter flag;
    std::vector<PlotCanvasItem * frmMap::*> lines;
  };
  const Case cases[] = {
      {"ZoomInTool", &clsCanvasEvents::ZoomingIn, {&frmMap::TraceLine}},
      {"ZoomOutTool", &clsCanvasEvents::ZoomingOut, {&frmMap::TraceLine}},
      {"ShiftPictureTool", &clsCanvasEvents::ShiftingPicture, {&frmMap::XShiftLine, &frmMap::YShiftLine}},
      {"MeasuringTool", &clsCanvasEvents::MeasuringDistance, {}},
  };
  // The getters of the four tools, to check that a press leaves the other three flags alone.
  const Getter all[] = {&clsCanvasEvents::ZoomingIn, &clsCanvasEvents::ZoomingOut,
                        &clsCanvasEvents::ShiftingPicture, &clsCanvasEvents::MeasuringDistance};
  frmMap &map = frame->Map();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.key);
    // A new object for each tool, so that no flag is carried over from the tool before.
    gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
    for (auto line : c.lines)
      (map.*line)->SetVisible(true);
    // The first press switches the tool on and the second one off. The lines were made visible
    // once before the first press, so the second pass checks that they stay hidden.
    for (bool expected : {true, false}) {
      ClearClosingMarks();
      frame->TheMainToolBar_ButtonClick(c.key);
      // Calls the getter through the member pointer on the global object. The parentheses around
      // the selection are needed, as the call would otherwise bind first.
      EXPECT_EQ(((*gclsCanvasEvents).*c.flag)(), expected);
      for (Getter other : all)
        if (other != c.flag)
          EXPECT_FALSE(((*gclsCanvasEvents).*other)());
      for (auto line : c.lines)
        EXPECT_FALSE((map.*line)->Visible());
      EXPECT_TRUE(ClosingStepsRan());
    }
  }
}

// The table in the test before lists no lines for this tool. Here a measurement is under way, and
// a single press has to clear the tool's flag, the progress flag and the line.
TEST_F(MainFormTest, MeasuringInProgressIsEndedByTheMeasuringButton) {
  // Both flags are set because a measurement in progress is a state within the switched-on tool.
  // The press then switches off and not on.
  gclsCanvasEvents->setMeasuringDistance(true);
  gclsCanvasEvents->setActualMeasuringInProgress(true);
  frame->Map().XShiftLine->SetVisible(true);
  frame->TheMainToolBar_ButtonClick("MeasuringTool");
  EXPECT_FALSE(gclsCanvasEvents->MeasuringDistance());
  EXPECT_FALSE(gclsCanvasEvents->ActualMeasuringInProgress());
  EXPECT_FALSE(frame->Map().XShiftLine->Visible());
}

TEST_F(MainFormTest, CostLinePointerPlacesTheLinesAtTheCurveEndsForTheDecisionScaleAndHidesThem) {
  frmMap &map = frame->Map();
  // The box is 200 by 100 pixels and its user scale runs from 0 at the left to 50 at the right and
  // from 100 at the top down to 0, so y grows upwards.
  map.resize(400, 300);
  map.GraphicsPictureBox->resize(200, 100);
  map.GraphicsPictureBox->Scale(0, 100, 50, 0);
  // A cost graph drawn one canvas unit per goal and per dollar.
  clsGraphStructure &graph = *kova::CurrentSession().Records().graphStructure;
  // The range of values and the range of canvas places are made equal on both axes, so goal 2 lies
  // at x = 2 and cost 40 at y = 40. The expected places below can be read straight from the
  // curves.
  graph.HorizontalPlotMinimum = graph.XLocationOfMinimumXValue = 0;
  graph.HorizontalPlotMaximum = graph.XLocationOfMaximumXValue = 50;
  graph.VerticalPlotMinimum = graph.YLocationOfMinimumYValue = 0;
  graph.VerticalPlotMaximum = graph.YLocationOfMaximumYValue = 100;
  // The lines start at the curve's end of the smallest goal: goals ascend on the Block
  // scale and descend on the Site scale. A prior's curve is a block scale curve, whatever scale
  // the analyst set for the measured data.
  struct Case {
    long scale, medium;
    std::vector<double> goals, costs;
    double x, y;
  } cases[] = {{1, 2, {0, 2, 5, 9}, {0, 40, 25, 7}, 2, 40},
               {2, 2, {0, 9, 5, 2}, {0, 7, 25, 40}, 2, 40},
               {2, 8, {0, 2, 5, 9}, {0, 40, 25, 7}, 2, 40}};
  for (const Case &c : cases) {
    // Joins both settings in one number: 102, 202 and 208 for the three cases.
    SCOPED_TRACE(c.scale * 100 + c.medium);
    kova::CurrentSession().Curves().costCurveX = c.goals;
    kova::CurrentSession().Curves().costCurveY = c.costs;
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(c.scale);
    kova::CurrentSession().Records().mediaData->setMediaId(c.medium);
    // The button toggles, so the pointer has to be off for the first press to switch it on.
    kova::CurrentSession().Selection()->setCostLinePointerOn(false);
    frame->TheMainToolBar_ButtonClick("CostLinePointerTool");
    EXPECT_TRUE(kova::CurrentSession().Selection()->CostLinePointerOn());
    EXPECT_TRUE(map.TheCostLines[1]->Visible());
    EXPECT_TRUE(map.TheCostLines[2]->Visible());
    EXPECT_DOUBLE_EQ(map.TheCostLines[1]->X1(), c.x);
    EXPECT_DOUBLE_EQ(map.TheCostLines[1]->X2(), c.x);
    EXPECT_DOUBLE_EQ(map.TheCostLines[2]->Y1(), c.y);
    EXPECT_DOUBLE_EQ(map.TheCostLines[2]->Y2(), c.y);
    // 7 is the lowest cost of the curve in each of the three cases, so the upright line ends there
    // and not at 0, the bottom of the canvas.
    EXPECT_DOUBLE_EQ(map.TheCostLines[1]->Y2(), 7) << "down to the curve's floor";
    ClearClosingMarks();
    frame->TheMainToolBar_ButtonClick("CostLinePointerTool");
    EXPECT_FALSE(kova::CurrentSession().Selection()->CostLinePointerOn());
    EXPECT_FALSE(map.TheCostLines[1]->Visible());
    EXPECT_FALSE(map.TheCostLines[2]->Visible());
    EXPECT_TRUE(ClosingStepsRan());
  }
  // Without a cost curve the pointer is switched on and nothing else happens.
  kova::CurrentSession().Curves().costCurveX.clear();
  kova::CurrentSession().Curves().costCurveY.clear();
  ClearClosingMarks();
  frame->TheMainToolBar_ButtonClick("CostLinePointerTool");
  EXPECT_TRUE(kova::CurrentSession().Selection()->CostLinePointerOn());
  EXPECT_FALSE(map.TheCostLines[1]->Visible());
  EXPECT_TRUE(ClosingStepsRan());
}

// Stands in for the query window and records what it would have been given.
class CostLineQueryFake : public analysis::CostLineQuery {
public:
  void ShowTheForm(const std::vector<double> &x, const std::vector<double> &y, const std::string &xFormat,
                   const std::string &yFormat, analysis::CurveEnds ends) override {
    // The vectors arrive as references, so they are copied into the record and can be compared
    // after the call has ended.
    shown.push_back({x, y, xFormat, yFormat, ends});
  }
  struct Shown {
    std::vector<double> x, y;
    std::string xFormat, yFormat;
    analysis::CurveEnds ends;
  };
  std::vector<Shown> shown;
};

TEST_F(MainFormTest, LineQueryShowsTheCostCurveOrTheCDFAndNothingForOtherPictures) {
  CostLineQueryFake query;
  // The pointer to this local object is held by the analysis code, so it is taken out again at the
  // end of the test before the object goes.
  analysis::SetCostLineQuery(&query);
  // Point 0 is a filler here too. The two curves have different lengths and values, so handing
  // over the wrong one shows in the comparison.
  kova::CurrentSession().Curves().costCurveX = {0, 1, 2};
  kova::CurrentSession().Curves().costCurveY = {0, 10, 20};
  kova::CurrentSession().Curves().cdfValues = {0, 3, 4, 8};
  kova::CurrentSession().Curves().cdfFrequencies = {0, 0.25, 0.5, 1};
  kova::CurrentSession().Records().pictureProperties->setCurrentXAxisNumberFormat("0.0");
  kova::CurrentSession().Records().pictureProperties->setCurrentYAxisNumberFormat("0%");
  // A block-scale cost curve holds its end values beyond both ends, a site-scale one only
  // above the site average as it is; the other curves hold nothing beyond their ends.
  struct Case {
    long content, scale;
    const std::vector<double> *x, *y;
    analysis::CurveEnds ends;
  } cases[] = {
      {12,
       1,
       &kova::CurrentSession().Curves().costCurveX,
       &kova::CurrentSession().Curves().costCurveY,
       {true, true}},
      {12,
       2,
       &kova::CurrentSession().Curves().costCurveX,
       &kova::CurrentSession().Curves().costCurveY,
       {false, true}},
      {40, 1, &kova::CurrentSession().Curves().costCurveX, &kova::CurrentSession().Curves().costCurveY, {}},
      {43,
       1,
       &kova::CurrentSession().Curves().cdfValues,
       &kova::CurrentSession().Curves().cdfFrequencies,
       {}},
      {44,
       2,
       &kova::CurrentSession().Curves().cdfValues,
       &kova::CurrentSession().Curves().cdfFrequencies,
       {}},
      {7, 1, nullptr, nullptr, {}},
      {2, 1, nullptr, nullptr, {}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.content);
    // Content 12 occurs twice, so the scale is needed to tell the two cases apart.
    SCOPED_TRACE(c.scale);
    // Records are dropped before each press, so the size of 1 below belongs to this case.
    query.shown.clear();
    glPictureContent = c.content;
    kova::CurrentSession().Records().remedialDesign->setDecisionFrameworkScale(c.scale);
    ClearClosingMarks();
    frame->TheMainToolBar_ButtonClick("CostLineQueryTool");
    EXPECT_TRUE(ClosingStepsRan());
    // The closing steps were already checked above, so a picture without a curve still ends as a
    // completed command.
    if (!c.x) {
      EXPECT_TRUE(query.shown.empty());
      continue;
    }
    ASSERT_EQ(query.shown.size(), 1u);
    EXPECT_EQ(query.shown[0].x, *c.x);
    EXPECT_EQ(query.shown[0].y, *c.y);
    EXPECT_EQ(query.shown[0].xFormat, "0.0");
    EXPECT_EQ(query.shown[0].yFormat, "0%");
    EXPECT_EQ(query.shown[0].ends, c.ends);
  }
  analysis::SetCostLineQuery(nullptr);
  // For pictures without a curve the button stays silent: the analyst gets no message about it.
  EXPECT_TRUE(responder.prompts().empty());
}

TEST_F(MainFormTest, RestoreRedrawsTheUnzoomedPictureWithTheLegendAtTheTopLeft) {
  frmMap &map = frame->Map();
  map.GraphicsPictureBox->resize(200, 100);
  map.GraphicsPictureBox->Scale(10, 90, 60, 40);
  // The legend is moved away from the corner so that its return to (0, 0) can be seen.
  map.pbxColorLegend->move(50, 30);
  for (bool gis : {false, true}) {
    SCOPED_TRACE(gis);
    kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(true);
    kova::CurrentSession().Records().pictureProperties->setShowingXY(true);
    kova::CurrentSession().Records().pictureProperties->setShowingGIS(gis);
    map.GISViewWasZoomed = true;
    // The counter of the fake keeps growing over both passes, so the present value is kept and an
    // increase of exactly one is expected.
    const long redraws = dispatcher.redraws;
    ClearClosingMarks();
    frame->TheMainToolBar_ButtonClick("RestoreTool");
    EXPECT_FALSE(kova::CurrentSession().Records().pictureProperties->ThePictureIsZoomed());
    // The mark of a zoomed GIS view is cleared only when that view is showing. In the first pass
    // gis is false and the mark stays true; in the second gis is true and it becomes false.
    EXPECT_EQ(map.GISViewWasZoomed, !gis);
    EXPECT_EQ(map.pbxColorLegend->pos(), QPoint(0, 0));
    EXPECT_EQ(dispatcher.redraws, redraws + 1);
    EXPECT_TRUE(ClosingStepsRan());
  }
}

// A dispatcher whose redraw shows the whole map: the zoomed user scale gives way to the
// default view.
class UnzoomingDispatcher : public PictureDispatcherFake {
public:
  // Keeps a reference, so the canvas has to outlive the dispatcher.
  explicit UnzoomingDispatcher(forms::PictureBox &canvas) : mCanvas(canvas) {}
  void MasterGraphControl() override {
    // The base class does the counting, so without this call the test that uses the class would
    // see no redraw.
    PictureDispatcherFake::MasterGraphControl();
    // The scale changes while the redraw runs, so whatever the Restore command places before the
    // redraw is placed on the zoomed scale.
    mCanvas.Scale(0, 100, 400, 0);
  }

private:
  forms::PictureBox &mCanvas;
};

// The scale changes during the redraw, so the markers have to be placed again afterwards. Leaving
// borders aside, easting 20 lies at pixel 40 while 100 units fill 200 pixels. With 400 units
// across the same width, pixel 40 reads as 80, so a marker left in place would be 60 units off.
TEST_F(MainFormTest, RestoreCentresTheJudgmentalMarkersOnTheirSamplesAgain) {
  frmMap &map = frame->Map();
  map.GraphicsPictureBox->resize(200, 100);
  // Zoomed in on the samples.
  map.GraphicsPictureBox->Scale(0, 60, 100, 30);
  // Element 0 is a filler; the samples are 1 at (20, 40) and 2 at (75, 55), both inside the zoomed
  // view.
  kova::CurrentSession().Analyte().newSampleEastings = {0, 20, 75};
  kova::CurrentSession().Analyte().newSampleNorthings = {0, 40, 55};
  kova::CurrentSession().Analyte().newSampleDepths = {0, 0, 0};
  gcolUserSamples = std::make_shared<colUserSamples>();
  map.AddJudgementalVertices(2, kova::CurrentSession().Analyte().newSampleEastings,
                             kova::CurrentSession().Analyte().newSampleNorthings,
                             kova::CurrentSession().Analyte().newSampleDepths, {0, 0, 0}, *gcolUserSamples);
  glPictureContent = 13;
  kova::CurrentSession().Settings().sampleDesignID = 6;
  UnzoomingDispatcher unzooming(*map.GraphicsPictureBox);
  plot::SetPictureDispatcher(&unzooming);
  frame->TheMainToolBar_ButtonClick("RestoreTool");
  // A single redraw is asserted first, because without one the scale would not have changed and
  // the centres would prove nothing.
  ASSERT_EQ(unzooming.redraws, 1);
  for (long key : {1, 2}) {
    SCOPED_TRACE(key);
    // Centres are converted between canvas and user units, so they are compared with a small
    // tolerance and not for equality.
    EXPECT_NEAR(map.JudgementalSamplePoint.CentreX(key),
                kova::CurrentSession().Analyte().newSampleEastings[key], 1e-9);
    EXPECT_NEAR(map.JudgementalSamplePoint.CentreY(key),
                kova::CurrentSession().Analyte().newSampleNorthings[key], 1e-9);
  }
  map.RemoveAllJudgementalVertices();
  // The local dispatcher ends with this test, so the one of the fixture goes back in before that.
  plot::SetPictureDispatcher(&dispatcher);
}

TEST_F(MainFormTest, ChoosingALayerOnAJudgmentalDesignShowsTheSamplesOfThatLayer) {
  frmMap &map = frame->Map();
  kova::CurrentSession().Records().layers = std::make_shared<colLayer>();
  // Builds two layers that touch: z = 0 gives order 1 from 0 to 10, and z = 1 gives order 2 from
  // 10 to 20.
  for (long z : {0, 1}) {
    auto layer = std::make_shared<clslayer>();
    layer->setZOrder(z + 1);
    layer->setZMinimum(z * 10);
    layer->setZMaximum(z * 10 + 10);
    kova::CurrentSession().Records().layers->AddExistingLayer(layer);
  }
  kova::CurrentSession().Records().layers->setCurrentLayerID(1);
  // The rows of the list have to follow the order of the layers, since the test chooses a layer by
  // its position: position 0 is the layer from 0 to 10.
  frame->cmbLayers->Clear();
  frame->cmbLayers->AddItem("0 - 10");
  frame->cmbLayers->AddItem("10 - 20");
  // One sample in each layer, the lower one hidden while the upper layer is shown.
  const std::vector<double> eastings = {0, 20, 75}, northings = {0, 40, 55}, depths = {0, 5, 15};
  gcolUserSamples = std::make_shared<colUserSamples>();
  map.AddJudgementalVertices(2, eastings, northings, depths, {0, 0, 0}, *gcolUserSamples);
  map.RevealJudgementalVertices(*gcolUserSamples, 0, 10);
  glPictureContent = 13;
  kova::CurrentSession().Settings().sampleDesignID = 6;
  // The lower layer comes first because the upper one is shown at the start, so both passes are
  // real changes of the choice.
  struct Case {
    int layerPosition;
    bool upperShown, lowerShown;
  } cases[] = {{1, false, true}, {0, true, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.layerPosition);
    // Setting the position stands for the analyst's choice: nothing else is called before the
    // markers are checked. Position 1 covers 10 to 20, so sample 2 at depth 15 shows and sample 1
    // at depth 5 is hidden.
    frame->cmbLayers->SetListIndex(c.layerPosition);
    EXPECT_EQ(map.JudgementalSamplePoint.Item(1).visible, c.upperShown);
    EXPECT_EQ(map.JudgementalSamplePoint.Item(2).visible, c.lowerShown);
  }
  map.RemoveAllJudgementalVertices();
}

TEST_F(MainFormTest, CopyPutsTheCanvasOnTheClipboardAndKeepsItsUserScale) {
  frmMap &map = frame->Map();
  forms::PictureBox &canvas = *map.GraphicsPictureBox;
  // The first copy shows the plot window; the canvas then keeps its size.
  frame->resize(1000, 700);
  frame->show();
  // This copy is not checked itself. It brings the plot window up, so that the resize below and
  // the drawing after it meet a canvas that no longer changes.
  frame->TheMainToolBar_ButtonClick("CopyTool");
  frame->MdiFrameOf(&map)->resize(500, 400);
  // Lets the pending resize and layout events run, so the sizes read next are the final ones.
  QApplication::processEvents();
  // The two pixels probed later are one in from the top-left corner and one in from the
  // bottom-right, so the canvas needs some extent for them to fall inside and outside the box.
  ASSERT_GT(canvas.width(), 4);
  ASSERT_GT(canvas.height(), 4);
  // A user scale with y growing upwards, as maps have it.
  canvas.Scale(1000, 2500, 1800, 2050);
  canvas.Cls();
  // The scale spans 800 units across and 450 down, and the box reaches 400 and 225 of them, which
  // is exactly half each way. The colour has red in its lowest byte, so 0x0000FF is pure red.
  canvas.Line(1000, 2500, 1400, 2275, 0x0000FF, forms::Canvas::BoxStyle::BoxFilled);
  // The scale is noted before the copy, because the copy must hand the canvas back with the same
  // user scale or later drawing would land in the wrong place.
  const double left = canvas.ScaleLeft(), top = canvas.ScaleTop();
  const double width = canvas.ScaleWidth(), height = canvas.ScaleHeight();
  // Replaces the image of the first copy with text, so an image found afterwards can only come
  // from the second one.
  forms::Clipboard::SetText("before");
  ClearClosingMarks();
  frame->TheMainToolBar_ButtonClick("CopyTool");
  EXPECT_EQ(canvas.ScaleMode(), forms::vbUser);
  EXPECT_EQ(canvas.ScaleLeft(), left);
  EXPECT_EQ(canvas.ScaleTop(), top);
  EXPECT_EQ(canvas.ScaleWidth(), width);
  EXPECT_EQ(canvas.ScaleHeight(), height);
  ASSERT_TRUE(forms::Clipboard::HasImage());
  const QImage copied = forms::Clipboard::GetImage();
  EXPECT_EQ(copied.size(), canvas.size());
  // The drawn box fills the top-left quarter in red; the rest is the white canvas.
  EXPECT_EQ(QColor(copied.pixel(1, 1)), QColor(255, 0, 0));
  EXPECT_EQ(QColor(copied.pixel(copied.width() - 2, copied.height() - 2)), QColor(255, 255, 255));
  EXPECT_TRUE(ClosingStepsRan());
}

// Answers the "Printer Setup" dialog once it is shown.
void AnswerPrinterSetup(bool ok) {
  // ok is captured by value, because the function has returned by the time the timer fires.
  QTimer::singleShot(0, [ok] {
    // The cast gives null when no modal window is open or when it is of another type, and the
    // assertion then ends the lambda before a button is used.
    auto *dialog = qobject_cast<frmPageSetup *>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    (ok ? dialog->cmbOK : dialog->cmbCancel)->click();
  });
}

TEST_F(MainFormTest, PrintDrawsOnThePrinterAfterOkAndReportsAFailureWithItsDescription) {
  if (!plotprinting::InstalledPrinters().isEmpty())
    GTEST_SKIP() << "this computer has a printer: the print dialog would be asked, not for a PDF";
  const QString pdf = QString::fromStdString(kova::test::MakeScratchFolder("print-tool")) + "/map.pdf";
  modGlobalVariables::glPictureContent = 1;
  // prints is the number of calls expected at the dispatcher, ready tells whether the closing
  // steps run, and an empty message means that no prompt is expected.
  struct Case {
    bool ok;
    std::string error;
    long prints;
    bool ready;
    QString message;
  } cases[] = {
      {true, "", 1, true, "The picture was printed to " + pdf + "."},
      {false, "", 0, true, ""},
      {true, "Printer out of paper", 1, false,
       "An error (Printer out of paper) occurred while printing.  Terminating print job."},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.error + (c.ok ? " ok" : " cancel"));
    // The error object is global, so it is cleared to make the final check speak for this case
    // alone.
    vbrt::Err().Clear();
    dispatcher.prints = 0;
    // An empty text lets the fake's print succeed; any other text makes it fail with that
    // description.
    dispatcher.printError = c.error;
    responder.clear();
    ClearClosingMarks();
    // Queued before the button is pressed, since the press returns only after the dialog has been
    // answered.
    AnswerPrinterSetup(c.ok);
    // Without a printer the analyst is asked where the PDF goes.
    QFile::remove(pdf);
    forms::FileDialogAnswer file;
    file.accepted = true;
    file.fileName = pdf;
    // After Cancel no file is asked for, so an answer queued then would remain for the next case.
    if (c.ok)
      responder.queueDialog(file);
    frame->TheMainToolBar_ButtonClick("PrintTool");
    // The failing case counts 1 as well: the print was started and failed, while after Cancel it
    // was never started.
    EXPECT_EQ(dispatcher.prints, c.prints);
    // Cancel still ends with the closing steps, as the command ran to its end. The failed print
    // leaves the panel at "busy".
    EXPECT_EQ(ClosingStepsRan(), c.ready);
    EXPECT_EQ(responder.promptTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    EXPECT_EQ(vbrt::Err().Number, 0) << "the error is cleared";
  }
  // The picture content is a global variable, so it goes back to 0 for whatever runs next.
  modGlobalVariables::glPictureContent = 0;
}

TEST_F(MainFormTest, CloseRequestRunsExitAndIsRefusedWhenExitDoesNotComplete) {
  for (bool completes : {false, true}) {
    SCOPED_TRACE(completes);
    int runs = 0;
    frame->SetCompletingCommand("ExitMenu", [&] {
      ++runs;
      return completes;
    });
    // A close event starts out accepted, so the refusing pass proves that the window actively
    // ignores it.
    QCloseEvent request;
    // sendEvent() delivers at once and returns after the handler, so the event can be read on the
    // next lines. It also leaves the window itself open between the two passes.
    QApplication::sendEvent(frame, &request);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(request.isAccepted(), completes);
  }
  // An Exit command that closes the window itself is not run a second time.
  int runs = 0;
  // The command calls close() while the frame is already handling a close, so a second close event
  // arrives inside the first. It must not run Exit again, or the two would call each other without
  // end.
  frame->SetCompletingCommand("ExitMenu", [&] {
    ++runs;
    frame->close();
    return true;
  });
  frame->show();
  // close() returns true when the event was accepted, so the nested call must not turn the outer
  // request into a refusal.
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(runs, 1);
}

} // namespace
