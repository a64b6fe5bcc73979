/*
 * Sets up a project state, runs the main window's rules over it and checks the Enabled and Visible
 * settings that come out. Most states stand in one table, each as a small change to the same
 * standard project; the tests after it cover what a table cannot show, such as no project,
 * captions, missing inputs and repeated runs. The order is fixed: the state is set first, then
 * Apply gathers it and runs the rules, then the controls are read. The tests share one main
 * window, so its controls keep what an earlier run gave them until a rule sets them again.
 */
#include "main/ui/commandstate/MainWindowRules.h"

#include <QAction>
#include <QComboBox>
#include <functional>
#include <gtest/gtest.h>

#include "main/core/Session.h"
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsCanvasEvents.h"
#include "main/core/clsHTMLReport.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/mainwindow/MainFormTargets.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "tests/main/plot/PictureContentTestsFake.h"
#include "tests/main/ui/commandstate/MainWindowStateKeeper.h"

using namespace modGlobalVariables;
using commandstate::Property;

namespace {

// A project with sample data: General analysis of soil, an officially assigned analyte
// among three, its data map shown, no canvas tool at work, no report, no locked design.
void SetProjectWithData() {
  // This function also undoes what the previous case of a loop changed. A value that a case alters
  // but that is not set again here would leak into the next case.
  CreateGlobalObjects();
  kova::CurrentSession().SetProjectKind(1);
  kova::CurrentSession().SetProjectFileName("/data/site.kvd");
  kova::CurrentSession().SetProjectHasSampleData(true);
  glPictureContent = 1;
  gbNullPictureShown = false;
  gbShowPicturesIn3D = false;
  // Analytes 1 to 3 are the single ones; an index above the count stands for a pooled analyte.
  kova::CurrentSession().Contaminants().count = 3;
  kova::CurrentSession().SetCurrentContaminant(1);
  kova::CurrentSession().Contaminants().registered.assign(15, false);
  // Only analyte 1, the current one, is assigned. Cases that need an unassigned analyte move on to
  // 2 or 3.
  kova::CurrentSession().Contaminants().registered[1] = true;
  // A new object drops the measuring, zooming and polygon flags that a case may have set; any of
  // these makes the canvas count as busy.
  gclsCanvasEvents = std::make_shared<clsCanvasEvents>();
  kova::CurrentSession().Records().mediaData->setMediaId(2);
  for (long medium : {1L, 2L, 3L})
    kova::CurrentSession().Records().mediaData->setMediaIsAvailable(medium, true);
  kova::CurrentSession().Records().analysisTypes->setNumber(7);
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(1);
  // Empty collections, so that a design or report added by one case is not found by the next.
  kova::CurrentSession().Records().marssimSampleDesigns = std::make_shared<colMARSSIMSampleDesigns>();
  kova::CurrentSession().Records().htmlReports = std::make_shared<colHTMLReports>();
}

class MainWindowRulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    frame = &frmTheMainForm::DefaultInstance();
    // The step panel's load creates the program-wide state; it is loaded before the state
    // of a case is set.
    frame->ControlPanel();
    // The rules name frmControlPanel and frmMap as controls too, so both windows are loaded before
    // any rule runs.
    frame->Map();
    keeper = std::make_unique<MainWindowStateKeeper>(*frame);
    SetProjectWithData();
  }
  // Leaves the session without a project for the next test, and drops the keeper only after that.
  void TearDown() override {
    CreateGlobalObjects();
    kova::CurrentSession().SetProjectKind(0);
    kova::CurrentSession().SetProjectFileName("");
    keeper.reset();
  }

  // Calls the rules directly with the given rule set, so the project kind does not choose it here.
  // A case for a site without data has to set kind 2 and also ask for EmptyFile. The inputs are
  // gathered at the call; a state changed later has no effect until the next Apply.
  void Apply(commandstate::RuleSet ruleSet = commandstate::RuleSet::Standard) {
    commandstate::MainFormTargets targets(*frame);
    commandstate::ApplyMainWindowRules(targets, commandstate::GatherCommandStateInputs(), ruleSet);
  }
  // No value means that the window has no control of this name, which is different from a control
  // that is off. If a name stands for several controls, the first one answers.
  std::optional<bool> Own(const QString &name, Property property) {
    commandstate::MainFormTargets targets(*frame);
    const auto controls = targets.Controls(name);
    if (controls.empty())
      return std::nullopt;
    return controls.front().Own(property);
  }
  // value() throws when the control does not exist, so a wrong name ends the test instead of
  // reading as disabled.
  bool IsEnabled(const QString &name) { return Own(name, Property::Enabled).value(); }
  bool IsVisible(const QString &name) { return Own(name, Property::Visible).value(); }

  frmTheMainForm *frame = nullptr;
  PictureContentTestsFake pictureContents;
  std::unique_ptr<MainWindowStateKeeper> keeper;
};

struct Expect {
  const char *control;
  Property property;
  bool value;
};

// One row of the table: state makes only the changes to the standard project, and expected lists
// the controls worth checking, not all that the rules set.
struct StateCase {
  const char *what;
  std::function<void()> state;
  std::vector<Expect> expected;
  commandstate::RuleSet ruleSet = commandstate::RuleSet::Standard;
};

constexpr Property E = Property::Enabled;
constexpr Property V = Property::Visible;

// The cases below use 1 for General, 2 for human health, 3 for ecological risk, 4 for the DCGL
// screens, 5 for MARSSIM data analysis and 6 for a custom analysis.
void Analysis(long analysis) {
  kova::CurrentSession().Records().analysisTypes->setSelectedAnalysis(analysis);
}
// The cases below use 2 for soil, 3 for groundwater, 8 for geobayesian data and 10 for the results
// gallery.
void Medium(long medium) {
  kova::CurrentSession().Records().mediaData->setMediaId(medium);
}
// Goes past the single analytes: with a count of 3 the index becomes 5. It reads the count, so it
// must run after the project is set up.
void PooledAnalyte() {
  kova::CurrentSession().SetCurrentContaminant(kova::CurrentSession().Contaminants().count + 2);
}

// The table is built once, but its functions run only when their case is reached, so they act on
// the session as it is then.
const std::vector<StateCase> &Cases() {
  static const std::vector<StateCase> cases = {
      {"General analysis of soil data",
       [] {},
       {{"OpenTool", E, true},
        {"StatisticsTool", E, true},
        {"InformationTool", E, true},
        {"TableScreenTool", E, false},
        {"DataRiskTool", E, false},
        {"CostLinePointerTool", E, false},
        {"MeasuringTool", E, true},
        {"RestoreTool", E, true},
        {"mnuHumanHealthRisk", V, false},
        {"mnuEcological", V, false},
        {"mnuCustom", V, false},
        {"cmbMedia", V, true},
        {"cmbMedia", E, true},
        {"mnuSetup", V, true},
        {"mnuSetup", E, true},
        {"spr", V, true},
        {"SeparatorBar11", V, true},
        {"mnuEditData", V, true},
        {"HelpMenu", E, true},
        {"frmControlPanel", E, true},
        {"frmMap", E, true},
        {"pbxInterview", E, true},
        {"TheMainToolBar", E, true},
        {"ShowHistogramMenu", E, true},
        {"mnuShowCDF", E, true},
        {"mnuHistogramStatistics", E, true},
        {"mnuHumanHealthRiskSetup", E, true}}},
      {"Human health on the results gallery",
       [] {
         // The analysis alone makes the human health menu visible; the medium then switches off
         // the commands in the list, so the menu is shown with its calculations disabled.
         Analysis(2);
         Medium(10);
       },
       {{"mnuHumanHealthRisk", V, true},
        {"CalculateRBGsMenu", E, false},
        {"ScreenMenu", E, false},
        {"DataRiskMenu", E, false},
        {"mnuConfigureHumanHealth", E, false},
        {"StatisticsTool", E, false},
        {"InformationTool", E, false},
        {"InformationMenu", E, false}}},
      {"Human health while measuring",
       [] {
         // Measuring makes the canvas busy. Menus, lists and the other canvas tools go off while
         // MeasuringTool stays on, and visibility does not change. mnuTargetRisk keeps its own
         // Enabled although mnuHumanHealthRisk is off.
         Analysis(2);
         gclsCanvasEvents->setMeasuringDistance(true);
       },
       {{"mnuTargetRisk", V, true},
        {"mnuTargetRisk", E, true},
        {"ToxicologicalLinkMenu", V, true},
        {"ScenarioParametersMenu", V, true},
        {"ToxicologicalParametersMenu", V, true},
        {"MeasuringTool", E, true},
        {"ZoomInTool", E, false},
        {"ZoomOutTool", E, false},
        {"ShiftPictureTool", E, false},
        {"RestoreTool", E, false},
        {"FileMenu", E, false},
        {"mnuHumanHealthRisk", E, false},
        {"cmbMedia", E, false},
        {"cmbInterviewComboBox", E, false},
        {"OpenTool", E, false}}},
      {"No report in the project",
       [] {},
       {{"mnuSaveReport", E, false},
        {"mnuSaveAllReports", E, false},
        {"mnuPrintReport", E, false},
        {"mnuChangeReport", E, true}}},
      {"One report in the project",
       [] { kova::CurrentSession().Records().htmlReports->Add(std::make_shared<clsHTMLReport>()); },
       {{"mnuSaveReport", E, true}, {"mnuPrintReport", E, true}}},
      {"No locked MARSSIM design",
       [] {
         // The project does hold a design here, but not a locked one, so its presence alone must
         // not enable the command.
         kova::CurrentSession().Records().marssimSampleDesigns->Add(
             "open", std::make_shared<clsMARSSIMSampleDesign>());
       },
       {{"mnuMARSSIMDataAnalysis", E, false}}},
      {"One locked MARSSIM design with measured data",
       [] {
         // Differs from the case before only in the lock, which is therefore what enables the
         // command.
         auto design = std::make_shared<clsMARSSIMSampleDesign>();
         design->setMARSSIMDesignWasLocked(true);
         kova::CurrentSession().Records().marssimSampleDesigns->Add("locked", design);
       },
       {{"mnuMARSSIMDataAnalysis", E, true}}},
      {"A pooled analyte under human health",
       [] {
         // Picture content 7 matters: ShowHistogramMenu is on here, while the next case has a
         // pooled analyte on the data map, content 1, and expects it off.
         Analysis(2);
         PooledAnalyte();
         glPictureContent = 7;
       },
       {{"mnuPairedStatistics", E, false},
        {"mnuHistogramStatistics", E, false},
        {"mnuShowBenchmarkHistogram", E, false},
        {"CalculateRBGsMenu", E, true},
        {"ShowHistogramMenu", E, true},
        {"TableScreenTool", E, true},
        {"DataRiskTool", E, true}}},
      {"A pooled analyte on the data map",
       [] { PooledAnalyte(); },
       {{"ShowHistogramMenu", E, false}, {"mnuShowCDF", E, false}, {"mnuHistogramStatistics", E, false}}},
      {"A pooled analyte under human health with the null picture",
       [] {
         // The null picture takes away what works on a picture, such as copying and measuring, but
         // not the screening table.
         Analysis(2);
         PooledAnalyte();
         gbNullPictureShown = true;
       },
       {{"TableScreenTool", E, true}, {"CopyTool", E, false}, {"MeasuringTool", E, false}}},
      // The error screen after a calculation ended: the Statistics and Tools menus and what in them
      // needs no picture stay open; what needs the picture does not.
      {"The error screen of a calculation that ended",
       [] {
         glPictureContent = 8;
         gbNullPictureShown = true;
       },
       {{"mnuStatistics", E, true},
        {"mnuNumberOfSamples", E, true},
        {"mnuSignTestNumberOfSamples", E, true},
        {"mnuUnivariateStatistics", E, false},
        {"mnuSignTest", E, false},
        {"ToolsMenu", E, true},
        {"mnuEditData", E, true},
        {"mnuImportNewData", E, true},
        {"ContaminantMangerMenu", E, true},
        {"mnuLegendManager", E, false}}},
      {"A site without data that received prior data",
       [] { kova::CurrentSession().SetProjectHasSampleData(false); },
       {{"mnuEditData", V, false}, {"mnuAddANewContaminant", V, false}, {"mnuCustomAnalysis", E, false}}},
      {"Picture content 34",
       [] { glPictureContent = 34; },
       {{"MeasuringTool", E, false},
        {"ZoomInTool", E, false},
        {"ZoomOutTool", E, false},
        {"ShiftPictureTool", E, false},
        {"RestoreTool", E, false}}},
      {"Picture content 13",
       [] { glPictureContent = 13; },
       {{"InformationTool", E, true}, {"StatisticsTool", E, false}, {"mnuStatistics", E, false}}},
      {"The variogram graph",
       [] { glPictureContent = 5; },
       {{"InformationTool", E, true}, {"InformationMenu", E, true}, {"StatisticsTool", E, false}}},
      {"The cost curve of soft data",
       [] { glPictureContent = 40; },
       {{"InformationTool", E, true}, {"InformationMenu", E, true}, {"StatisticsTool", E, false}}},
      {"The cost curve graph",
       [] { glPictureContent = 12; },
       {{"InformationTool", E, true},
        {"InformationMenu", E, true},
        {"StatisticsTool", E, false},
        {"CostLinePointerTool", E, true},
        {"CostLineQueryTool", E, true},
        {"MeasuringTool", E, false},
        {"cmbLayers", E, false},
        {"LabelCombo", E, false},
        {"mnuSearchLabels", E, false}}},
      {"Picture content 43",
       [] { glPictureContent = 43; },
       {{"CostLinePointerTool", E, false}, {"CostLineQueryTool", E, true}}},
      {"Pictures in the 3D viewer",
       [] { gbShowPicturesIn3D = true; },
       {{"MeasuringTool", E, false},
        {"ZoomInTool", E, false},
        {"RestoreTool", E, false},
        {"cmbLayers", E, false},
        {"LabelCombo", E, false},
        {"CopyTool", E, true},
        {"PrintTool", E, true},
        {"cmbMedia", E, true},
        {"AnalyteComboBox", E, true}}},
      {"Polygon editing",
       [] { gclsCanvasEvents->setPolygonEditingIsOn(true); },
       {{"cmbLayers", E, false}, {"MeasuringTool", E, false}, {"mnuStatistics", E, false}}},
      {"Ecological risk of groundwater",
       [] {
         // The next case is the same analysis on soil, medium 2, and expects DataRiskTool and
         // mnuCalculateRatios on; the medium alone makes the difference.
         Analysis(3);
         Medium(3);
       },
       {{"DataRiskTool", E, false}, {"mnuEcological", V, true}, {"mnuCalculateRatios", E, false}}},
      {"Ecological risk of soil, assigned analyte on the data map",
       [] { Analysis(3); },
       {{"DataRiskTool", E, true},
        {"mnuCalculateRatios", E, true},
        {"mnuShowDailyExposureDose", E, true},
        {"TableScreenTool", E, true},
        {"mnuBenchmarkScreen", E, true},
        {"mnuViewBenchmarks", E, true},
        {"mnuShowBenchmarkHistogram", E, true}}},
      {"Ecological risk of an analyte that is not assigned",
       [] {
         // Analyte 2 is one of the three but is not assigned. Everything else equals the case
         // before, where the same commands are on.
         Analysis(3);
         kova::CurrentSession().SetCurrentContaminant(2);
       },
       {{"DataRiskTool", E, false}, {"mnuCalculateRatios", E, false}, {"TableScreenTool", E, false}}},
      {"Zarn DCGL screens",
       [] { Analysis(4); },
       {{"TableScreenTool", E, false}, {"DataRiskTool", E, false}, {"mnuCustom", V, false}}},
      {"MARSSIM data analysis",
       [] { Analysis(5); },
       {{"TableScreenTool", E, false}, {"DataRiskTool", E, false}}},
      {"A custom analysis",
       [] { Analysis(6); },
       {{"mnuCustom", V, true},
        {"mnuCustom", E, true},
        {"TableScreenTool", E, true},
        {"mnuScreenAgainstCustomValues", E, true},
        {"mnuHumanHealthRisk", V, false}}},
      {"Geobayesian data",
       [] { Medium(8); },
       {{"LabelCombo", E, false}, {"mnuEditData", E, false}, {"mnuNumberOfSamples", E, false}}},
      {"Site without data",
       [] {
         // Content 12 is the cost curve graph, which enables both cost line tools under the
         // standard rules; the rules for a site without data must keep them off all the same.
         kova::CurrentSession().SetProjectKind(2);
         glPictureContent = 12;
       },
       {{"CostLinePointerTool", E, false},
        {"CostLineQueryTool", E, false},
        {"StatisticsTool", E, false},
        {"mnuSetup", V, false},
        {"mnuSetup", E, false},
        {"spr", V, false},
        {"SeparatorBar11", V, false},
        {"mnuStatistics", V, true},
        {"mnuStatistics", E, true},
        {"mnuNumberOfSamples", E, true},
        {"mnuSignTestNumberOfSamples", E, true},
        {"mnuUnivariateStatistics", V, false},
        {"mnuPairedStatistics", V, false},
        {"cmbMedia", E, false},
        {"cmbAnalysisType", E, false},
        {"cmbInterviewComboBox", E, true},
        {"mnuViewMorvel", E, false},
        {"SaveTool", E, true}},
       commandstate::RuleSet::EmptyFile},
      {"Site without data on picture content 34",
       [] {
         // The standard rules switch these tools off for content 34, as an earlier case shows; the
         // empty file rules do not.
         kova::CurrentSession().SetProjectKind(2);
         glPictureContent = 34;
       },
       {{"MeasuringTool", E, true}, {"RestoreTool", E, true}},
       commandstate::RuleSet::EmptyFile},
  };
  return cases;
}

} // namespace

TEST_F(MainWindowRulesTest, EachStateGivesTheCommandsTheirState) {
  for (const StateCase &c : Cases()) {
    SCOPED_TRACE(c.what);
    // Session state starts anew for every case, but the window does not: its controls still hold
    // the result of the case before. An expected value therefore has to come from a rule of this
    // run or be one that no case changes.
    SetProjectWithData();
    c.state();
    Apply(c.ruleSet);
    for (const Expect &e : c.expected) {
      const auto own = Own(e.control, e.property);
      // A missing control ends the whole test here, since there is no value to compare; a wrong
      // value is only recorded and the loop goes on.
      ASSERT_TRUE(own.has_value()) << e.control;
      EXPECT_EQ(*own, e.value) << e.control << (e.property == E ? ".Enabled" : ".Visible");
    }
  }
}

// Runs once with the canvas idle and once with zooming in switched on, because a busy canvas would
// otherwise disable FileMenu and OpenTool. Without a project the result must be the same both
// times.
TEST_F(MainWindowRulesTest, WithNoProjectOnlyOpeningCreatingRecentFilesAndExitAreOffered) {
  for (bool measuring : {false, true}) {
    SetProjectWithData();
    Apply(); // a project's state first, so that every value below is set by the branch
    kova::CurrentSession().SetProjectFileName("");
    kova::CurrentSession().SetProjectKind(0);
    gclsCanvasEvents->setZoomingIn(measuring);
    Apply();
    for (const char *on : {"FileMenu", "NewMenu", "OpenWorkspaceMenu", "ExitMenu", "OpenTool"})
      EXPECT_TRUE(IsEnabled(on)) << on;
    for (const char *off : {"SaveWorkspace", "CloseMenu", "PrintMenu", "SaveAsMenu", "PageSetupMenu",
                            "mnuImportData", "GraphicsMenu", "mnuSetup", "mnuStatistics", "ToolsMenu",
                            "mnureports", "importbarseparator", "importorseparatorbar2", "SaveTool",
                            "PrintTool", "ZoomInTool", "CostLineQueryTool", "frmControlPanel", "frmMap"})
      EXPECT_FALSE(IsEnabled(off)) << off;
    // Setup is disabled but still shown under the standard rules; under the empty file rules it is
    // hidden as well.
    EXPECT_TRUE(IsVisible("mnuSetup"));
  }
}

TEST_F(MainWindowRulesTest, EveryRecentFileAndThePlaceholderAreEnabledWithNoProject) {
  // The window may already hold items, so the test counts from what it finds. With 1 item before,
  // the four new ones get the indexes 1 to 4.
  const long before = frame->PreviousWorkspaceItemCount();
  for (int i = 0; i < 4; ++i)
    frame->LoadPreviousWorkspaceItem();
  // All are switched off by hand, so an item found enabled later was reached by the rules.
  for (QAction *item : frame->mnuPreviousWorkspaceNames)
    item->setEnabled(false);
  kova::CurrentSession().SetProjectFileName("");
  kova::CurrentSession().SetProjectKind(0);
  Apply();
  ASSERT_EQ(frame->PreviousWorkspaceItemCount(), before + 4);
  for (QAction *item : frame->mnuPreviousWorkspaceNames) {
    // A hidden item reports itself disabled until it is shown; showing it tells.
    const bool hidden = !item->isVisible();
    item->setVisible(true);
    EXPECT_TRUE(item->isEnabled()) << item->objectName().toStdString();
    // Puts the item's visibility back as it was, since the window is shared with the other tests.
    item->setVisible(!hidden);
  }
  // Goes from the highest index down, so each call takes the last item and the indexes still to
  // come stay valid.
  for (long i = before + 3; i >= before; --i)
    frame->UnloadPreviousWorkspaceItem(i);
}

TEST_F(MainWindowRulesTest, ASiteWithoutDataAndNoFileHidesSetupAndTakesTheNoProjectBranch) {
  kova::CurrentSession().SetProjectKind(2);
  kova::CurrentSession().SetProjectFileName("");
  // Both parts must take effect in one run: the empty file rules hide mnuSetup, and the missing
  // file name leaves OpenTool on while saving and the map go off.
  Apply(commandstate::RuleSet::EmptyFile);
  EXPECT_FALSE(IsVisible("mnuSetup"));
  EXPECT_FALSE(IsEnabled("mnuSetup"));
  EXPECT_TRUE(IsEnabled("OpenTool"));
  EXPECT_FALSE(IsEnabled("SaveTool"));
  EXPECT_FALSE(IsEnabled("frmMap"));
}

TEST_F(MainWindowRulesTest, TheCustomMenuIsNamedAfterTheSelectedAnalysis) {
  struct Case {
    const char *name;
    const char *caption;
  };
  // 25 characters are the longest name shown whole. The second name has 26 and is cut to its first
  // 12 characters plus three dots, 15 in all. In the third the ampersand is doubled, because Qt
  // takes a single one in a menu text as the mark of a shortcut key.
  const Case cases[] = {{"Twenty five characters ok", "Twenty five characters ok"},
                        {"Twenty six characters long", "Twenty six c..."},
                        {"Lead & Zinc", "Lead && Zinc"}};
  for (const Case &c : cases) {
    SetProjectWithData();
    Analysis(6);
    kova::CurrentSession().Records().analysisTypes->setName(6, c.name);
    Apply();
    EXPECT_EQ(frame->mnuCustom->text(), c.caption) << c.name;
  }
}

TEST_F(MainWindowRulesTest, AHiddenCustomMenuKeepsItsCaption) {
  frame->mnuCustom->setText("Earlier");
  // Analysis 1 is selected and has a name of its own, so a rule that set the caption without
  // looking at the menu's visibility would write "General" here.
  kova::CurrentSession().Records().analysisTypes->setName(1, "General");
  Apply();
  EXPECT_EQ(frame->mnuCustom->text(), "Earlier");
}

TEST_F(MainWindowRulesTest, RulesNeitherCheckNorUncheckMenuItems) {
  // Both values are tried because a rule that always checked, or always unchecked, an item would
  // go unnoticed with one of them.
  for (bool checked : {true, false}) {
    for (const char *name : {"mnuViewMorvel", "ShowHistogramMenu", "mnuLegendManager", "mnuShowReport"})
      frame->MenuItem(name)->setChecked(checked);
    Apply();
    for (const char *name : {"mnuViewMorvel", "ShowHistogramMenu", "mnuLegendManager", "mnuShowReport"})
      EXPECT_EQ(frame->MenuItem(name)->isChecked(), checked) << name;
  }
}

TEST_F(MainWindowRulesTest, ARuleOverAMissingInputLeavesItsControlAsItWas) {
  // There is no media record at all now, so a condition that reads the medium can give no value.
  kova::CurrentSession().Records().mediaData.reset();
  const char *overMedium[] = {"CalculateRBGsMenu", "mnuSingleContaminantRematch", "mnuHumanHealthRiskSetup"};
  for (const char *name : overMedium)
    frame->MenuItem(name)->setEnabled(true);
  // Set against what the rules give, to show that the run goes on past the rules that could not be
  // evaluated.
  frame->MenuItem("mnuEcoBrowse")->setEnabled(false);
  Apply();
  for (const char *name : overMedium)
    EXPECT_TRUE(IsEnabled(name)) << name;
  EXPECT_TRUE(IsEnabled("mnuEcoBrowse"));
  EXPECT_TRUE(IsEnabled("FileMenu"));
  gclsCanvasEvents.reset(); // no canvas state: the canvas counts as busy
  Apply();
  EXPECT_FALSE(IsEnabled("FileMenu"));
}

// A missing input works differently on a group than on a single rule: a rule without a value
// leaves its control alone, whereas a group whose test has no value lets its rules run.
TEST_F(MainWindowRulesTest, AGroupWhoseTestCannotBeEvaluatedIsApplied) {
  // Without a medium the test of Compatible fails, so the rules for a registered analyte
  // inside its group run: on the data map the screen table button is offered.
  Analysis(2);
  kova::CurrentSession().Records().mediaData.reset();
  Apply();
  EXPECT_TRUE(IsEnabled("TableScreenTool"));
}

TEST_F(MainWindowRulesTest, MenuItemsFollowTheButtonsSetEarlierInTheSameRun) {
  Analysis(3);
  Apply();
  // The first half has to hold before the second can mean anything: the item must be seen on with
  // its button before it is seen going off with it.
  ASSERT_TRUE(IsEnabled("DataRiskTool"));
  EXPECT_TRUE(IsEnabled("mnuCalculateRatios"));
  // Nothing else changes between the two runs. An item rule placed before its button's rule would
  // read the button as the first run left it, still on, and stay enabled.
  kova::CurrentSession().SetCurrentContaminant(
      3); // not assigned: the button goes off, and the item follows it
  Apply();
  EXPECT_FALSE(IsEnabled("DataRiskTool"));
  EXPECT_FALSE(IsEnabled("mnuCalculateRatios"));
}

// Each change starts from a run that left the item enabled. If no rule set it in the new state, it
// would simply stay on, so the rules must switch it off themselves.
TEST_F(MainWindowRulesTest, ShowDailyExposureDoseKeepsNoStateFromAnEarlierAnalyteOrMedium) {
  const std::pair<const char *, std::function<void()>> changes[] = {
      {"pooled analyte", [] { PooledAnalyte(); }},
      {"groundwater", [] { Medium(3); }},
      {"general analysis", [] { Analysis(1); }},
  };
  for (const auto &[what, change] : changes) {
    // Needed in every round, because the change made in the round before would otherwise still
    // hold.
    SetProjectWithData();
    Analysis(3);
    Apply();
    ASSERT_TRUE(IsEnabled("mnuShowDailyExposureDose"));
    change();
    Apply();
    EXPECT_FALSE(IsEnabled("mnuShowDailyExposureDose")) << what;
  }
}

// A rule that names a missing control is skipped without a word, so a misspelt name in the rules
// would go unseen in use; this test is what finds it.
TEST_F(MainWindowRulesTest, EveryControlTheRulesNameExistsOnTheMainWindow) {
  commandstate::MainFormTargets targets(*frame);
  for (const QString &name : commandstate::MainWindowRuleControls())
    EXPECT_FALSE(targets.Controls(name).empty()) << name.toStdString();
}

// Some rules read controls that others set, so the second run starts from other values than the
// first. Equal results show that no rule depends on what was there before the run. Human health
// with a pooled analyte is the state used.
TEST_F(MainWindowRulesTest, RunningTheRulesTwiceLeavesTheStateOfOneRun) {
  Analysis(2);
  PooledAnalyte();
  Apply();
  std::map<QString, std::pair<bool, bool>> once;
  // Every control is recorded before the second run, as that run overwrites the settings in place.
  for (const QString &name : commandstate::MainWindowRuleControls())
    once[name] = {IsEnabled(name), IsVisible(name)};
  Apply();
  for (const QString &name : commandstate::MainWindowRuleControls())
    EXPECT_EQ(once[name], std::make_pair(IsEnabled(name), IsVisible(name))) << name.toStdString();
}
