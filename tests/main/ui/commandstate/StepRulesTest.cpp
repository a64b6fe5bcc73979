#include "main/ui/commandstate/StepRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepFormCreation.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/mainwindow/frmControlPanel.h"
#include "main/ui/mainwindow/frmTheMainForm.h"
#include "main/ui/plot/frmMap.h"

using namespace commandstate;

namespace {

// The design list of a site without data, by position.
const std::vector<long> kSiteDesignCodes = {6, 7, 19, 8, 29, 30, 10, 18, 11, 12, 13};

bool OwnEnabled(const QWidget *w) {
  return !w->testAttribute(Qt::WA_ForceDisabled);
}

std::string Key(long step, const QString &name, int index) {
  std::string key = std::to_string(step) + " " + name.toStdString();
  if (index >= 0)
    key += "(" + std::to_string(index) + ")";
  return key;
}

class StepRulesTest : public ::testing::Test {
protected:
  void SetUp() override {
    modGlobalVariables::galDesignTypeOfComboIndex = kSiteDesignCodes;
    auto *designs = Form(16)->ctlAs<QComboBox>("cmbSampleDesigns");
    auto *levels = Form(23)->ctlAs<QComboBox>("cmbPolygonLevels");
    auto *judgmental = Form(16)->ctlAs<QComboBox>("cmbJudgementalDesign");
    const QSignalBlocker quietDesigns(designs), quietLevels(levels), quietJudgmental(judgmental);
    for (long code : kSiteDesignCodes)
      designs->addItem(QString::number(code));
    designs->setCurrentIndex(1);
    levels->addItems({"(no polygon level)", "Level A"});
    levels->setCurrentIndex(0);
    judgmental->addItems({"(New)", "Mine"});
    judgmental->setCurrentIndex(0);
    layerDesign->setEditable(true);
    in = AtRest();
  }
  void TearDown() override { modGlobalVariables::galDesignTypeOfComboIndex.clear(); }

  // A project with data, no canvas tool in use, a map shown, goal 18, an editable layer
  // design, one GIS overlay, samples spread in depth with date and detect columns.
  StepRuleInputs AtRest() {
    StepRuleInputs s;
    s.noCanvasEvent = true;
    s.state.projectFileType = 1;
    s.state.canvas = CanvasModes{};
    s.state.pictureContent = 1;
    s.state.pictureContentHasNoColorLegend = false;
    s.state.currentContaminantNumber = 1;
    s.state.numberOfContaminants = 2;
    s.state.currentContaminantIsOfficiallyAssigned = true;
    s.state.mediaId = 2;
    s.state.selectedAnalysis = 3;
    s.state.projectHasMeasuredData = true;
    s.state.dataAre3D = true;
    s.state.numberOfGISLayers = 1;
    s.state.goalId = 18;
    s.dataColumnOfRole = {0, -1, 2, 3, 4, 5, 6, 7, 8};
    s.currentLayerDesign = layerDesign;
    return s;
  }
  void UseCanvasTool(bool CanvasModes::*tool) {
    (*in.state.canvas).*tool = true;
    in.noCanvasEvent = !in.state.canvas->CanvasEventInProgress();
  }
  void NoCanvasTool() {
    in.state.canvas = CanvasModes{};
    in.noCanvasEvent = true;
  }

  StepForm *Form(long step) { return registry->Item(step); }
  QWidget *Ctl(long step, const char *name, int index = -1) {
    QWidget *w = step == kStepPanelId ? panel.ctl(name, index) : Form(step)->ctl(name, index);
    EXPECT_NE(w, nullptr) << Key(step, name, index);
    return w;
  }
  bool Enabled(long step, const char *name, int index = -1) {
    QWidget *w = Ctl(step, name, index);
    return w && OwnEnabled(w);
  }
  void Check(long step, const char *name) {
    qobject_cast<QAbstractButton *>(Ctl(step, name))->setChecked(true);
  }
  // A list entry is chosen with the list's own handler quiet: it would act on the program-wide
  // state, while the rules only read the choice.
  void Choose(long step, const char *name, int index) {
    auto *list = qobject_cast<QComboBox *>(Ctl(step, name));
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
  }

  // Every control the rules of a kind of project set, by a readable key.
  std::map<std::string, QWidget *> Controls(long projectFileType) {
    std::map<std::string, QWidget *> out;
    for (const StepRuleControl &c : StepRuleControlsOfCommandState(projectFileType)) {
      if (c.stepId == kPlotWindowId) {
        out[Key(c.stepId, c.name, -1)] = map.findChild<QWidget *>(c.name);
        continue;
      }
      StepForm *form = c.stepId == kStepPanelId ? static_cast<StepForm *>(&panel) : Form(c.stepId);
      if (!form)
        continue; // a step form taken out of the registry
      if (c.index == -2)
        for (int i : form->members(c.name))
          out[Key(c.stepId, c.name, i)] = form->ctl(c.name, i);
      else
        out[Key(c.stepId, c.name, c.index)] = form->ctl(c.name, c.index);
    }
    return out;
  }
  void SetAll(long projectFileType, bool enabled) {
    for (auto &[key, w] : Controls(projectFileType))
      if (w) // a control a test took away
        w->setEnabled(enabled);
  }
  // The keys of the controls left enabled.
  std::set<std::string> EnabledKeys(long projectFileType) {
    std::set<std::string> out;
    for (auto &[key, w] : Controls(projectFileType))
      if (OwnEnabled(w))
        out.insert(key);
    return out;
  }
  std::set<std::string> AllKeys(long projectFileType) {
    std::set<std::string> out;
    for (auto &[key, w] : Controls(projectFileType))
      out.insert(key);
    return out;
  }

  // A run over the program's own forms makes every setting it is given.
  void Apply(long projectFileType = 1) {
    const StepRuleFailures failures = ApplyStepPanelAndStepFormRules(projectFileType, in, Windows());
    EXPECT_TRUE(failures.empty()) << StepRuleFailureMessage(failures).toStdString();
  }
  StepRuleWindows Windows() {
    return StepRuleWindows{&map, &panel, registry.get(),
                           [this](long code, bool flag) { optionCalls.emplace_back(code, flag); }};
  }

  std::shared_ptr<colStepForms> registry = CreateRegisteredStepForms();
  frmControlPanel panel;
  frmMap map;
  std::shared_ptr<clsLayerDesign> layerDesign = std::make_shared<clsLayerDesign>();
  StepRuleInputs in;
  std::vector<std::pair<long, bool>> optionCalls;
};

TEST_F(StepRulesTest, EveryControlTheRulesSetExistsOnItsWindow) {
  for (long kind : {1L, 2L})
    for (const StepRuleControl &c : StepRuleControlsOfCommandState(kind)) {
      const std::string key = Key(c.stepId, c.name, c.index);
      if (c.stepId == kPlotWindowId) {
        EXPECT_NE(map.findChild<QWidget *>(c.name), nullptr) << key;
        continue;
      }
      StepForm *form = c.stepId == kStepPanelId ? static_cast<StepForm *>(&panel) : Form(c.stepId);
      ASSERT_NE(form, nullptr) << key;
      if (c.index == -2)
        EXPECT_FALSE(form->members(c.name).empty()) << key;
      else
        EXPECT_NE(form->ctl(c.name, c.index), nullptr) << key;
    }
}

TEST_F(StepRulesTest, AtRestEveryControlIsEnabledButThoseThatWaitForAChoice) {
  for (long kind : {1L, 2L}) {
    SetAll(kind, false);
    Apply(kind);
    std::set<std::string> expected = AllKeys(kind);
    for (const char *waiting :
         {"23 cmdEditSpaceDefinitions", "23 cmdDeletePolygonLevel", "16 cmdDeleteJudgmentalDesign",
          "16 cmbPreview", "16 rbtnAngle", "16 rbtnSampleNum", "16 txtbxUserAngle", "16 txtbxUserNumber",
          "16 txtbxDegrees"})
      EXPECT_EQ(expected.erase(waiting), 1u) << waiting;
    if (kind == 2) {
      EXPECT_EQ(expected.erase("23 cmdSnap"), 1u);
    }
    EXPECT_EQ(EnabledKeys(kind), expected) << kind;
  }
}

TEST_F(StepRulesTest, ZoomingShiftingOrMeasuringDisablesEverythingButTheColourLegendBox) {
  for (auto tool : {&CanvasModes::zoomingIn, &CanvasModes::zoomingOut, &CanvasModes::shiftingPicture,
                    &CanvasModes::measuringDistance}) {
    NoCanvasTool();
    UseCanvasTool(tool);
    for (long kind : {1L, 2L}) {
      SetAll(kind, true);
      optionCalls.clear();
      Apply(kind);
      EXPECT_EQ(EnabledKeys(kind), std::set<std::string>{"-1 pbxColorLegend"});
      ASSERT_EQ(optionCalls.size(), 1u);
      EXPECT_FALSE(optionCalls[0].second);
      EXPECT_FALSE(Enabled(5, "FormatFrame"));
      EXPECT_FALSE(Enabled(5, "optFormatType", 3));
    }
  }
}

TEST_F(StepRulesTest, PolygonEditingLeavesOnlyThePolygonToolsUsable) {
  Choose(23, "cmbPolygonLevels", 1);
  UseCanvasTool(&CanvasModes::polygonEditingIsOn);
  const std::set<std::string> tools = {"23 SpaceDefinitionsFrame",    "23 lblClickToEdit(1)",
                                       "23 framePolygonDrawingTools", "23 optDrawingTools(1)",
                                       "23 optDrawingTools(2)",       "23 optDrawingTools(3)",
                                       "23 cmdEditSpaceDefinitions",  "-1 pbxColorLegend"};
  SetAll(1, true);
  Apply(1);
  std::set<std::string> standard = tools;
  standard.insert("23 pbxPolygonSummary"); // the standard rules keep the summary box usable
  EXPECT_EQ(EnabledKeys(1), standard);
  SetAll(2, true);
  Apply(2);
  EXPECT_EQ(EnabledKeys(2), tools);

  // "Draw" waits while a shape is picked or drawn.
  for (bool picked : {true, false}) {
    in.polygonPickedForEditing = picked;
    in.polygonDrawingInProgress = !picked;
    Apply(1);
    EXPECT_FALSE(Enabled(23, "cmdEditSpaceDefinitions"));
  }
}

TEST_F(StepRulesTest, AddingJudgmentalSamplesLeavesOnlyTheCoreAndCustomDesignControls) {
  UseCanvasTool(&CanvasModes::addingJudgmentalPoints);
  const std::set<std::string> expected = {"16 frameCoreSampling",           "16 chkCoreSample",
                                          "16 chkShowSamplesOnOtherLayers", "16 frameCustomSampleDesigns",
                                          "16 cmdEditJudgmentalDesign",     "-1 pbxColorLegend"};
  for (long kind : {1L, 2L}) {
    SetAll(kind, true);
    Apply(kind);
    EXPECT_EQ(EnabledKeys(kind), expected) << kind;
  }
}

TEST_F(StepRulesTest, ColourLegendBoxFollowsThePictureContentOnlyForProjectsWithData) {
  UseCanvasTool(&CanvasModes::zoomingIn);
  const std::vector<std::pair<long, bool>> cases = {{5, false}, {12, false}, {40, false}, {13, true},
                                                    {1, true},  {30, true},  {61, true}};
  for (auto [content, expected] : cases) {
    in.state.pictureContent = content;
    map.pbxColorLegend->setEnabled(!expected);
    Apply(1);
    EXPECT_EQ(OwnEnabled(map.pbxColorLegend), expected) << content;
    map.pbxColorLegend->setEnabled(false);
    Apply(2);
    EXPECT_TRUE(OwnEnabled(map.pbxColorLegend)) << content;
  }
}

TEST_F(StepRulesTest, PointGridIsOffForGeobayesianDataOnlyInTheStandardRules) {
  in.state.mediaId = 8;
  Apply(1);
  EXPECT_FALSE(Enabled(kStepPanelId, "grdPointInformation"));
  EXPECT_TRUE(Enabled(kStepPanelId, "cmdNext"));
  Apply(2);
  EXPECT_TRUE(Enabled(kStepPanelId, "grdPointInformation"));
}

TEST_F(StepRulesTest, EveryStepLabelIsSetAlsoHiddenAndLoadedOnes) {
  QWidget *loaded = panel.LoadMember("lblStep", 21);
  ASSERT_NE(loaded, nullptr);
  loaded->setEnabled(true);
  Ctl(kStepPanelId, "lblStep", 20)->setVisible(false);
  UseCanvasTool(&CanvasModes::zoomingIn);
  Apply(1);
  for (int i : panel.members("lblStep"))
    EXPECT_FALSE(Enabled(kStepPanelId, "lblStep", i)) << i;
  EXPECT_EQ(panel.members("lblStep").size(), 22u);
}

TEST_F(StepRulesTest, PooledAndGeobayesianEntriesLockTheirGeostatisticsControls) {
  // (medium, current contaminant) → pooled, Geobayesian
  struct Case {
    long medium;
    long contaminant;
  };
  const std::vector<const char *> pooledOff = {"grdCorrelationModelParameters",
                                               "grdVariographyParameters",
                                               "cmbDirection",
                                               "lblExperimentalVariogram",
                                               "CorrelationModelingFrame",
                                               "ExperimentalVariographyFrame",
                                               "cmbFirstCorrelationModel",
                                               "txtNugget",
                                               "lblNugget",
                                               "lblCorrelationModel"};
  const std::vector<const char *> eitherOff = {"cmbCutoff", "TypeOfVariogramFrame",
                                               "cmbSecondCorrelationModel", "cmdEditIndicatorCutoffs"};
  for (Case c : {Case{2, 1}, Case{2, 3}, Case{8, 1}}) {
    in.state.mediaId = c.medium;
    in.state.currentContaminantNumber = c.contaminant;
    const bool pooled = c.contaminant > 2;
    const bool geobayesian = c.medium == 8;
    SetAll(1, true);
    Apply(1);
    for (const char *name : pooledOff)
      EXPECT_EQ(Enabled(11, name), !pooled) << name << " " << c.medium << "/" << c.contaminant;
    for (const char *name : eitherOff)
      EXPECT_EQ(Enabled(11, name), !(pooled || geobayesian)) << name;
    EXPECT_EQ(Enabled(14, "cmbInterpolationMethod"), !(pooled || geobayesian));
    EXPECT_EQ(Enabled(1, "chkAssumeLogNormal"), !(pooled || geobayesian));
    EXPECT_TRUE(Enabled(11, "frameCorrelationParameters"));
  }
}

TEST_F(StepRulesTest, RulesThatCopyAControlReadItsOwnSettingNotItsContainers) {
  // The step form itself disabled: Qt reports every child disabled, yet the copies follow
  // the frames' own settings.
  Form(11)->setEnabled(false);
  Form(35)->setEnabled(false);
  Apply(1);
  EXPECT_TRUE(Enabled(11, "TypeOfVariogramFrame"));
  EXPECT_TRUE(Enabled(11, "lblNugget"));
  EXPECT_TRUE(Enabled(35, "optEcoDecisionDoseBased"));
}

TEST_F(StepRulesTest, NullPictureLocksTheResultNameAndTheMARSSIMDesignChoices) {
  in.state.nullPictureIsShown = true;
  SetAll(1, true);
  Apply(1);
  for (const char *name : {"lblNewResultName", "txtNewResultName", "cmdAddToResultGallery"})
    EXPECT_FALSE(Enabled(27, name)) << name;
  for (const char *name : {"frameResultsGallery", "lstCurrentResultGalleryNames"})
    EXPECT_TRUE(Enabled(27, name)) << name;
  for (const char *name :
       {"frameLockedMARSSIMDescription", "cmbMARSSIMSampleDesignList", "frmSetMarssimClass",
        "frameSetMARSSIMStatisticalTest", "cmbSimpleGridStyle", "frameSimpleGridStyle"})
    EXPECT_FALSE(Enabled(32, name)) << name;
  EXPECT_FALSE(Enabled(32, "lblSpec", 19));
  EXPECT_FALSE(Enabled(32, "lblValue", 0));
  EXPECT_FALSE(Enabled(32, "optMARSSIMStatisticalTest", 2));

  // A site without data keeps "Show Me" and "Delete" of the MARSSIM step by the canvas alone.
  SetAll(2, false);
  Apply(2);
  EXPECT_TRUE(Enabled(32, "cmdShowMe"));
  EXPECT_TRUE(Enabled(32, "cmdDelete"));
  EXPECT_FALSE(Enabled(32, "optMarssimClass", 1));
}

TEST_F(StepRulesTest, SummaryListsFollowTheMARSSIMGoalAndDesign) {
  auto unlocked = std::make_shared<const clsMARSSIMSampleDesign>();
  auto lockedDesign = std::make_shared<clsMARSSIMSampleDesign>();
  lockedDesign->setMARSSIMDesignWasLocked(true);
  std::shared_ptr<const clsMARSSIMSampleDesign> locked = lockedDesign;
  struct Case {
    long kind;
    long goal;
    std::shared_ptr<const clsMARSSIMSampleDesign> design;
    bool canvasTool;
    std::optional<bool> expected; // none: the lists keep their state
  };
  const std::vector<Case> cases = {
      {1, 18, locked, false, true},   {1, 18, nullptr, true, false},  {1, 24, unlocked, false, false},
      {1, 24, locked, false, false},  {1, 24, nullptr, false, {}},    {1, 27, locked, false, true},
      {2, 18, locked, false, true},   {2, 24, locked, false, true},   {2, 27, locked, false, false},
      {2, 27, unlocked, false, true}, {2, 27, unlocked, true, false}, {2, 27, nullptr, false, {}},
  };
  for (const Case &c : cases) {
    in.state.goalId = c.goal;
    in.selectedMARSSIMSampleDesign = c.design;
    NoCanvasTool();
    if (c.canvasTool)
      UseCanvasTool(&CanvasModes::zoomingIn);
    for (bool before : {false, true}) {
      for (const char *list : {"lstVerticalLayerSummary", "lstPolygonSummary"})
        Ctl(23, list)->setEnabled(before);
      Apply(c.kind);
      for (const char *list : {"lstVerticalLayerSummary", "lstPolygonSummary"})
        EXPECT_EQ(Enabled(23, list), c.expected.value_or(before))
            << list << " kind " << c.kind << " goal " << c.goal << " before " << before;
    }
  }
}

TEST_F(StepRulesTest, LayerDeletionNeedsAnEditableDesignAndKeepsItsStateWithoutOne) {
  struct Case {
    std::shared_ptr<clsLayerDesign> design;
    bool editable;
    bool before;
    bool expected;
  };
  for (const Case &c : {Case{layerDesign, true, false, true}, Case{layerDesign, false, true, false},
                        Case{nullptr, true, true, true}, Case{nullptr, true, false, false}}) {
    layerDesign->setEditable(c.editable);
    in.currentLayerDesign = c.design;
    Ctl(23, "cmdDeleteLayer")->setEnabled(c.before);
    Apply(2);
    EXPECT_EQ(Enabled(23, "cmdDeleteLayer"), c.expected);
    EXPECT_TRUE(Enabled(23, "cmdAddLayer")); // the rows after it still run
  }
}

TEST_F(StepRulesTest, GraphPicturesLockTheSiteDrawingButtons) {
  Choose(23, "cmbPolygonLevels", 1);
  for (bool graph : {false, true}) {
    in.state.pictureContentHasNoColorLegend = graph;
    Apply(1);
    for (const char *name : {"cmdDrawExtent", "cmdAddPolygonLevel", "cmdDeletePolygonLevel"})
      EXPECT_EQ(Enabled(23, name), !graph) << name;
    EXPECT_TRUE(Enabled(23, "cmdEditSpaceDefinitions"));
  }
}

TEST_F(StepRulesTest, GISLayerRemovalNeedsALayerAndEveryLayerRowIsSet) {
  auto *gis = Form(21);
  gis->LoadMember("LayerCheckBox", 1);
  gis->LoadMember("ColorLabel", 1);
  gis->LoadMember("Label1", 1);
  for (long layers : {0L, 2L}) {
    in.state.numberOfGISLayers = layers;
    SetAll(1, true);
    Apply(1);
    EXPECT_EQ(Enabled(21, "cmdRemoveGISLayer"), layers > 0);
  }
  UseCanvasTool(&CanvasModes::shiftingPicture);
  Apply(2);
  for (const char *name : {"LayerCheckBox", "ColorLabel", "Label1"})
    for (int i : {0, 1})
      EXPECT_FALSE(Enabled(21, name, i)) << name << i;
}

TEST_F(StepRulesTest, VerticalSearchBoxesNeedSamplesSpreadInDepth) {
  for (bool depth : {false, true}) {
    in.state.dataAre3D = depth;
    Apply(1);
    for (int box : {2, 4, 5})
      EXPECT_EQ(Enabled(13, "SearchParametersTextBox", box), depth) << box;
    for (int box : {0, 1, 3, 6, 7, 8})
      EXPECT_TRUE(Enabled(13, "SearchParametersTextBox", box)) << box;
  }
}

TEST_F(StepRulesTest, DataQueryFollowsTheColumnsOfTheData) {
  struct Case {
    bool measured;
    long dateColumn;
    long detectColumn;
  };
  for (Case c :
       {Case{true, 8, 6}, Case{true, -1, 6}, Case{true, 8, -1}, Case{true, -1, -1}, Case{false, 8, 6}}) {
    in.state.projectHasMeasuredData = c.measured;
    in.dataColumnOfRole[8] = c.dateColumn;
    in.dataColumnOfRole[6] = c.detectColumn;
    SetAll(1, !c.measured);
    Apply(1);
    const bool date = c.measured && c.dateColumn != -1;
    const bool detect = c.measured && c.detectColumn != -1;
    const std::string label = std::to_string(c.measured) + "/" + std::to_string(c.dateColumn) + "/" +
                              std::to_string(c.detectColumn);
    for (const char *name :
         {"DateFrame", "optAllDates", "optDateRange", "cmbRecentDates", "Command6", "Command7"})
      EXPECT_EQ(Enabled(1, name), date) << name << " " << label;
    EXPECT_EQ(Enabled(1, "NonDetectFrame"), detect) << label;
    EXPECT_EQ(Enabled(1, "NonDetectOption", 2), detect) << label;
    EXPECT_EQ(Enabled(1, "optDuplicate", 0), c.measured) << label;
    EXPECT_EQ(Enabled(1, "optDuplicate", 3), date) << label;
    EXPECT_EQ(Enabled(1, "optDuplicate", 1), detect) << label;
    EXPECT_EQ(Enabled(1, "optDuplicate", 2), date && detect) << label;
    EXPECT_EQ(Enabled(1, "optValue", 1), c.measured) << label;
    EXPECT_EQ(Enabled(1, "chkAssumeLogNormal"), c.measured) << label;
    EXPECT_TRUE(Enabled(1, "Frame3")) << label;
    EXPECT_TRUE(Enabled(1, "chkIncludeOnlyRegisteredContaminants")) << label;
  }
}

TEST_F(StepRulesTest, UnreadableColumnRolesLeaveTheirControlsAsTheyWere) {
  in.dataColumnOfRole = {0, -1, 2};
  for (bool before : {false, true}) {
    Ctl(1, "DateFrame")->setEnabled(before);
    Ctl(1, "optDuplicate", 1)->setEnabled(before);
    Apply(1);
    EXPECT_EQ(Enabled(1, "DateFrame"), before);
    EXPECT_EQ(Enabled(1, "optDuplicate", 1), before);
    EXPECT_TRUE(Enabled(1, "optDuplicate", 0));
  }
}

TEST_F(StepRulesTest, EcologicalDecisionsNeedEcologicalSoilAndAnAssignedAnalyte) {
  struct Case {
    long analysis;
    long medium;
    bool assigned;
    bool expected;
  };
  for (Case c :
       {Case{3, 2, true, true}, Case{2, 2, true, false}, Case{3, 4, true, false}, Case{3, 2, false, false}}) {
    in.state.selectedAnalysis = c.analysis;
    in.state.mediaId = c.medium;
    in.state.currentContaminantIsOfficiallyAssigned = c.assigned;
    SetAll(1, !c.expected);
    Apply(1);
    for (const char *name :
         {"fEcoDecisionFrame", "optEcoDecisionBenchmarkBased", "optEcoDecisionDoseBased", "txtDoseCriteria"})
      EXPECT_EQ(Enabled(35, name), c.expected)
          << name << " " << c.analysis << "/" << c.medium << "/" << c.assigned;
  }
}

TEST_F(StepRulesTest, AnUnreadableAssignmentLeavesTheFrameAndTheOptionsCopyIt) {
  in.state.currentContaminantIsOfficiallyAssigned.reset(); // no flag for the analyte
  for (bool frame : {true, false}) {
    Ctl(35, "fEcoDecisionFrame")->setEnabled(frame);
    Ctl(35, "txtDoseCriteria")->setEnabled(!frame);
    Apply(1);
    EXPECT_EQ(Enabled(35, "fEcoDecisionFrame"), frame);
    EXPECT_EQ(Enabled(35, "txtDoseCriteria"), frame);
  }
}

TEST_F(StepRulesTest, JudgmentalAndRadialControlsFollowTheChoicesAboveThem) {
  for (long kind : {1L, 2L}) {
    Choose(16, "cmbJudgementalDesign", 0);
    Apply(kind);
    EXPECT_FALSE(Enabled(16, "cmdDeleteJudgmentalDesign"));
    Choose(16, "cmbJudgementalDesign", 1);
    Apply(kind);
    EXPECT_TRUE(Enabled(16, "cmdDeleteJudgmentalDesign"));

    Check(16, "rbtnCorners");
    Apply(kind);
    for (const char *name : {"cmbPreview", "rbtnAngle", "rbtnSampleNum", "txtbxUserAngle", "txtbxUserNumber"})
      EXPECT_FALSE(Enabled(16, name)) << name;
    Check(16, "rbtnUserDefined");
    Check(16, "rbtnAngle");
    Apply(kind);
    for (const char *name : {"cmbPreview", "rbtnAngle", "rbtnSampleNum", "txtbxUserAngle"})
      EXPECT_TRUE(Enabled(16, name)) << name;
    EXPECT_FALSE(Enabled(16, "txtbxUserNumber"));
    Check(16, "rbtnSampleNum");
    Apply(kind);
    EXPECT_FALSE(Enabled(16, "txtbxUserAngle"));
    EXPECT_TRUE(Enabled(16, "txtbxUserNumber"));
    Check(16, "rbtnCorners");

    Check(16, "rbtnDegree");
    Apply(kind);
    EXPECT_TRUE(Enabled(16, "txtbxDegrees"));
    Check(16, "rbtnRandom");
    Apply(kind);
    EXPECT_FALSE(Enabled(16, "txtbxDegrees"));
  }
}

TEST_F(StepRulesTest, SimulatedSamplingNeedsMeasuredDataAndASiteWithoutDataLeavesIt) {
  for (bool measured : {true, false}) {
    in.state.projectHasMeasuredData = measured;
    Ctl(16, "chkSimulatedSampling")->setEnabled(!measured);
    Apply(1);
    EXPECT_EQ(Enabled(16, "chkSimulatedSampling"), measured);
  }
  for (bool before : {true, false}) {
    Ctl(16, "chkSimulatedSampling")->setEnabled(before);
    Ctl(16, "chkNewSampleSeparation")->setEnabled(before);
    Apply(2);
    EXPECT_EQ(Enabled(16, "chkSimulatedSampling"), before);
    EXPECT_EQ(Enabled(16, "chkNewSampleSeparation"), before);
    EXPECT_TRUE(Enabled(16, "txtNewSampleSeparationDistance"));
  }
}

TEST_F(StepRulesTest, SampleNumberOptionsAreAskedForTheChosenDesignCode) {
  for (long kind : {1L, 2L})
    for (int position = 0; position < static_cast<int>(kSiteDesignCodes.size()); ++position) {
      Choose(16, "cmbSampleDesigns", position);
      optionCalls.clear();
      Apply(kind);
      ASSERT_EQ(optionCalls.size(), 1u);
      EXPECT_EQ(optionCalls[0].first, kSiteDesignCodes[static_cast<size_t>(position)]) << position;
      EXPECT_TRUE(optionCalls[0].second);
    }
}

TEST_F(StepRulesTest, NoChosenDesignSkipsOnlyTheSampleNumberCall) {
  Choose(16, "cmbSampleDesigns", -1);
  UseCanvasTool(&CanvasModes::zoomingIn);
  SetAll(1, true);
  Apply(1);
  EXPECT_TRUE(optionCalls.empty());
  EXPECT_FALSE(Enabled(16, "optNumberOfNewSamples", 0));
  EXPECT_FALSE(Enabled(16, "txtRatio"));
}

TEST_F(StepRulesTest, AMissingStepFormLeavesTheOtherBlocksRunning) {
  registry->Remove("27");
  registry->Remove("16");
  SetAll(1, false);
  Apply(1);
  EXPECT_TRUE(Enabled(11, "cmdVariogramAutoFit"));
  EXPECT_TRUE(Enabled(35, "fEcoDecisionFrame"));
  EXPECT_TRUE(optionCalls.empty());

  StepRuleWindows bare{nullptr, nullptr, nullptr, {}};
  EXPECT_TRUE(ApplyStepPanelAndStepFormRules(1, in, bare).empty()); // nothing to set, nothing failed
}

TEST_F(StepRulesTest, UnknownColumnRolesLeaveTheDateAndDetectControls) {
  in.dataColumnOfRole.clear();
  for (bool before : {true, false}) {
    SetAll(1, before);
    Apply(1);
    EXPECT_EQ(Enabled(1, "DateFrame"), before);
    EXPECT_EQ(Enabled(1, "NonDetectFrame"), before);
    EXPECT_EQ(Enabled(1, "optDuplicate", 2), before);
    EXPECT_TRUE(Enabled(1, "optDuplicate", 0)); // needs no column
  }
}

// A setting that raises is handed back with its step, control and error; the settings after
// it, in its own block and in the blocks after, are still made, and its control keeps its
// state.
TEST_F(StepRulesTest, ASettingThatFailsIsReportedAndTheOthersAreStillMade) {
  struct Case {
    const char *what;
    std::function<void(colStepForms &, StepRuleWindows &)> breakIt;
    long step;
    QString control;
    QString error;
    const char *keptControl; // the control whose setting failed (none for a routine)
  };
  const std::vector<Case> cases = {
      {"a read control is gone",
       [](colStepForms &forms, StepRuleWindows &) { delete forms.Item(11)->ctl("cmbDirection"); }, 11,
       "lblExperimentalVariogram", "No control cmbDirection", "lblExperimentalVariogram"},
      {"the judgmental design list is gone",
       [](colStepForms &forms, StepRuleWindows &) { delete forms.Item(16)->ctl("cmbJudgementalDesign"); }, 16,
       "cmdDeleteJudgmentalDesign", "No control cmbJudgementalDesign", "cmdDeleteJudgmentalDesign"},
      {"the main window's routine is missing",
       [](colStepForms &, StepRuleWindows &w) { w.determineWilcoxonAndSignTestOptions = nullptr; }, 16, "",
       "Object variable or With block variable not set", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TearDown();
    registry = CreateRegisteredStepForms();
    SetUp();
    StepRuleWindows windows = Windows();
    c.breakIt(*registry, windows);
    SetAll(1, false);
    const StepRuleFailures failures = ApplyStepPanelAndStepFormRules(1, in, windows);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].stepId, c.step);
    EXPECT_EQ(failures[0].control, c.control);
    EXPECT_EQ(failures[0].error, c.error);
    if (c.keptControl)
      EXPECT_FALSE(Enabled(c.step, c.keptControl));
    EXPECT_TRUE(Enabled(c.step, c.step == 11 ? "txtNugget" : "txtRatio")); // later in the same block
    EXPECT_TRUE(Enabled(35, "fEcoDecisionFrame"));                         // the last block
    EXPECT_TRUE(Enabled(kStepPanelId, "cmdNext"));
  }
}

TEST(StepRuleFailureMessage, NamesEveryFailedSettingInOneMessage) {
  EXPECT_EQ(StepRuleFailureMessage({}), QString());
  const QString message = StepRuleFailureMessage({{kPlotWindowId, "pbxColorLegend", "Object required"},
                                                  {kStepPanelId, "cmdNext", "Type mismatch"},
                                                  {16, "", "Subscript out of range"}});
  EXPECT_EQ(message, "These controls of the step panel and step forms could not be enabled or disabled:\n"
                     "the plot window, pbxColorLegend: Object required\n"
                     "the step panel, cmdNext: Type mismatch\n"
                     "step 16, the step's own settings: Subscript out of range");
}

TEST_F(StepRulesTest, OtherKindsOfProjectChangeNothing) {
  UseCanvasTool(&CanvasModes::zoomingIn);
  SetAll(1, true);
  SetAll(2, true);
  map.pbxColorLegend->setEnabled(false);
  for (long kind : {3L, -1L}) {
    EXPECT_TRUE(ApplyStepPanelAndStepFormRules(kind, in, Windows()).empty());
    EXPECT_EQ(EnabledKeys(1).size() + 1, AllKeys(1).size()) << kind;
    EXPECT_TRUE(optionCalls.empty());
  }
}

TEST_F(StepRulesTest, RunningTwiceLeavesWhatOneRunLeaves) {
  Choose(23, "cmbPolygonLevels", 1);
  UseCanvasTool(&CanvasModes::polygonEditingIsOn);
  for (long kind : {1L, 2L}) {
    Apply(kind);
    const std::set<std::string> once = EnabledKeys(kind);
    Apply(kind);
    EXPECT_EQ(EnabledKeys(kind), once);
  }
}

TEST_F(StepRulesTest, FormatStepControlsFollowTheCanvas) {
  for (bool tool : {false, true}) {
    NoCanvasTool();
    if (tool)
      UseCanvasTool(&CanvasModes::measuringDistance);
    Apply(2);
    for (const char *name : {"FormatFrame", "FormatObjectFrame", "FormatOptionsFrame", "cmdApplyFormat",
                             "cmdEditLegend", "lblFontLabel", "lblFont", "cmdEditFont"})
      EXPECT_EQ(Enabled(5, name), !tool) << name;
    for (int i = 1; i <= 6; ++i)
      EXPECT_EQ(Enabled(5, "optFormatType", i), !tool) << i;
  }
}

} // namespace

namespace {

TEST(GatherStepRuleInputs, ReadsTheStepFormInputsFromTheProgramWideState) {
  using namespace modGlobalVariables;
  const auto keepColumns = kova::CurrentSession().DataColumns().primary;
  const bool keepEdited = gbPolygonIsBeingEdited;
  const auto keepDesign = kova::CurrentSession().Records().marssimSampleDesign;
  const auto keepLayers = kova::CurrentSession().Records().layerDesigns;

  kova::CurrentSession().DataColumns().primary = {1, -1, 3, 4, -1, 6, -1, 8, 9};
  gbPolygonIsBeingEdited = true;
  kova::CurrentSession().Records().marssimSampleDesign = std::make_shared<clsMARSSIMSampleDesign>();
  kova::CurrentSession().Records().layerDesigns = std::make_shared<colLayerDesigns>();
  auto design = std::make_shared<clsLayerDesign>();
  design->setName("Layers");
  kova::CurrentSession().Records().layerDesigns->Add(design);
  CommandStateInputs state;
  state.goalId = 27;

  StepRuleInputs in = GatherStepRuleInputs(state, false);
  EXPECT_EQ(in.state.goalId, 27);
  EXPECT_FALSE(in.noCanvasEvent);
  EXPECT_EQ(in.dataColumnOfRole, kova::CurrentSession().DataColumns().primary);
  EXPECT_TRUE(in.polygonPickedForEditing);
  EXPECT_FALSE(in.polygonDrawingInProgress);
  EXPECT_EQ(in.selectedMARSSIMSampleDesign, kova::CurrentSession().Records().marssimSampleDesign);
  EXPECT_EQ(in.currentLayerDesign, nullptr); // no current design named
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Layers");
  EXPECT_EQ(GatherStepRuleInputs(state, true).currentLayerDesign, design);
  kova::CurrentSession().Records().layerDesigns->setCurrentLayerDesignName("Gone");
  EXPECT_EQ(GatherStepRuleInputs(state, true).currentLayerDesign, nullptr); // a stale name reads as none

  kova::CurrentSession().DataColumns().primary = keepColumns;
  gbPolygonIsBeingEdited = keepEdited;
  kova::CurrentSession().Records().marssimSampleDesign = keepDesign;
  kova::CurrentSession().Records().layerDesigns = keepLayers;
}

} // namespace

namespace {

TEST_F(StepRulesTest, SiteWithoutDataLeavesTheComputedSampleNumbersOnlyToTheSimpleDesigns) {
  modGlobalVariables::gcolStepForms = registry;
  frmTheMainForm &frame = frmTheMainForm::DefaultInstance();
  StepRuleWindows windows = Windows();
  windows.determineWilcoxonAndSignTestOptions = [&frame](long code, bool noCanvasEvent) {
    frame.DetermineEnableAndDisablePropertyForWilcoxonAndSignTestOptions(code, noCanvasEvent);
  };
  auto option = [this](int i) {
    return qobject_cast<QAbstractButton *>(Ctl(16, "optNumberOfNewSamples", i));
  };
  for (int position = 0; position < static_cast<int>(kSiteDesignCodes.size()); ++position) {
    Choose(16, "cmbSampleDesigns", position);
    option(1)->setChecked(true);
    EXPECT_TRUE(ApplyStepPanelAndStepFormRulesForSitesWithoutData(in, windows).empty());
    const bool simple = position >= 1 && position <= 3; // simple random, simple grid, simple unaligned grid
    EXPECT_EQ(OwnEnabled(option(1)), simple) << position;
    EXPECT_EQ(OwnEnabled(option(2)), simple) << position;
    EXPECT_EQ(option(0)->isChecked(), !simple) << position;
    EXPECT_TRUE(OwnEnabled(option(0))) << position;
  }
  modGlobalVariables::gcolStepForms.reset();
}

} // namespace
