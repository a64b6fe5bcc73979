/*
 * Decides which controls of a step form are seen, and where they stand, from the state of the
 * project. DisplayStep hides the form shown before, makes the wanted one current, clears and
 * places it, and then calls ApplyStepRules. That function turns the arguments into the flags of a
 * Ctx and runs the step's table of Rule rows in order, so a row may measure from a control that an
 * earlier row has moved. Step 16 has no table: its frames are stacked by the running top of a
 * SamplingLayout, picked by the number of the sampling choice.
 */
#include "main/ui/StepDisplay.h"

#include "main/ui/StepPanelHost.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <map>

#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/ui/StepForms.h"
#include "main/ui/clsInterview.h"
#include "main/ui/colStepForms.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/RtError.h"

namespace {

// These distances go to the Tw calls of the form, so they are twips (1440 to the inch) and not
// pixels.
constexpr double kMargin = 50;
constexpr double kGap = 100;
constexpr double kStartTop = 0;
// The height of a frame's caption: what lies inside a frame starts below it.
constexpr double kCaptionHeight = 240;

// What the conditions of the rules read. It holds references to the arguments and the form, so it
// must not outlive the ApplyStepRules call that builds it.
struct Ctx {
  const StepDisplayArgs &a;
  StepForm &form;
  bool designLocked;
  bool siteWithoutData;
  bool kriging;
  bool lisaGoal;
  bool boundaryFixed;
  bool layersFixed;
  bool polygonsFixed;
  // Differs from boundaryFixed in one case: medium 10 fixes the boundary but does not set this
  // flag, so the click-to-edit labels can still be shown.
  bool marssimEditLock;
};

using Cond = std::function<bool(const Ctx &)>;

// Form leaves a control where the form has it. MarginStart puts it at the top margin, and the
// other three measure from the control named in the rule's `ref`. TopBelow changes only the top,
// while MarginBelow also moves the left edge to the margin.
enum class Place { Form, MarginStart, MarginBelow, TopBelow, RightOf };

// One setting of a rule table. `indexes` empty and not `every`: a single control.
struct Rule {
  QString name;
  std::vector<int> indexes;
  bool every = false;
  // A false `when` leaves the control untouched, neither hidden nor moved, whereas a false
  // `visible` hides it.
  Cond when;    // the row runs only when this holds (null: always)
  Cond visible; // Visible = this (null: shown)
  Place place = Place::Form;
  // Looked up as a control without an index. If the form lacks it, the rule still sets visibility
  // but moves nothing.
  QString ref;
  int firstMember = 0; // with `every`: the lowest index named
};

Rule R(const char *name, Cond visible = {}, Place place = Place::Form, const char *ref = "") {
  return Rule{name, {}, false, {}, std::move(visible), place, ref};
}
// For named elements of a control array; an index the form does not have is passed over.
Rule A(const char *name, std::vector<int> idx, Cond visible = {}) {
  return Rule{name, std::move(idx), false, {}, std::move(visible), Place::Form, ""};
}
// The members are asked of the form each time the rule is applied, so elements loaded since the
// table was built are reached as well.
Rule Every(const char *name, Cond visible = {}) {
  return Rule{name, {}, true, {}, std::move(visible), Place::Form, ""};
}
// Every member but the hidden template 0.
Rule EveryLoaded(const char *name) {
  return Rule{name, {}, true, {}, {}, Place::Form, "", 1};
}
// Takes the rule by value, so it can wrap the result of another builder inside a table row.
Rule When(Rule rule, Cond when) {
  rule.when = std::move(when);
  return rule;
}

// An option the form does not have counts as not selected.
bool OptionSelected(const StepForm &form, const char *name, int index) {
  auto *option = form.ctlAs<QAbstractButton>(name, index);
  return option && option->isChecked();
}

// A MARSSIM design: its list, and either the settings of a design being made or the
// description of a locked one.
std::vector<Rule> MARSSIMDesignRules() {
  // The conditions capture nothing and read the Ctx they are given, so rules built once serve
  // every later display.
  const Cond locked = [](const Ctx &c) { return c.designLocked; };
  const Cond notLocked = [](const Ctx &c) { return !c.designLocked; };
  const Cond emptySite = [](const Ctx &c) { return c.siteWithoutData; };
  // The last row to name a control decides. The first row shows cmbMARSSIMSampleDesignList, and
  // the emptySite row then keeps it only for a site without data; otherwise lblMARSSIMDesignName
  // is shown. The frameSimpleGridStyle row reads the option buttons when it is applied, so a
  // changed class shows its effect only when the rules run again.
  return {R("cmbMARSSIMSampleDesignList"),
          R("frmSetMarssimClass", notLocked),
          A("optMarssimClass", {0, 1, 2}, notLocked),
          R("frameSetMARSSIMStatisticalTest", notLocked),
          A("optMARSSIMStatisticalTest", {1, 2}, notLocked),
          R("cmbSimpleGridStyle", notLocked),
          R("frameSimpleGridStyle",
            [](const Ctx &c) { return !c.designLocked && !OptionSelected(c.form, "optMarssimClass", 2); }),
          R("frameLockedMARSSIMDescription", locked),
          Every("lblSpec", locked),
          Every("Line1", locked),
          Every("lblValue", locked),
          R("cmdShowMe", emptySite),
          R("cmdDelete", [](const Ctx &c) { return c.siteWithoutData && c.designLocked; }),
          R("cmbMARSSIMSampleDesignList", emptySite),
          R("lblMARSSIMDesignName", [](const Ctx &c) { return !c.siteWithoutData; }),
          R("cmdHelp")};
}

// The site's extent, its layering and its space definitions: each editable until fixed,
// then summarised.
std::vector<Rule> SiteDefinitionRules() {
  // Three independent pairs: each part swaps its editing controls for its summary by its own flag.
  // With the layers fixed and the boundary open, the extent boxes stand above the layer summary.
  const Cond notBoundary = [](const Ctx &c) { return !c.boundaryFixed; };
  const Cond boundary = [](const Ctx &c) { return c.boundaryFixed; };
  const Cond notLayers = [](const Ctx &c) { return !c.layersFixed; };
  const Cond layers = [](const Ctx &c) { return c.layersFixed; };
  const Cond notPolygons = [](const Ctx &c) { return !c.polygonsFixed; };
  const Cond polygons = [](const Ctx &c) { return c.polygonsFixed; };
  // The frame rows must keep their order: frameLayeringBox is placed below EmptyPlotExtentFrame,
  // and SpaceDefinitionsFrame below frameLayeringBox, each from the position its reference has at
  // that moment. The click-to-edit labels 0 and 3 appear only when their part is fixed and
  // marssimEditLock is false.
  return {R("EmptyPlotExtentFrame", {}, Place::MarginStart),
          R("lblEastingExtent", notBoundary),
          R("lblNorthingExtent", notBoundary),
          R("lblMinExtent", notBoundary),
          R("lblMaxExtent", notBoundary),
          R("txtMaxEastingExtent", notBoundary),
          R("txtMinEastingExtent", notBoundary),
          R("txtMaxNorthingExtent", notBoundary),
          R("txtMinNorthingExtent", notBoundary),
          R("cmdDrawExtent", notBoundary),
          R("cmdSnap", [](const Ctx &c) { return !c.boundaryFixed && !c.siteWithoutData; }),
          R("cmdApplyExtents", notBoundary),
          R("pbxSiteboundarySummary", boundary),
          A("lblSiteBoundariesCoordinates", {0, 1, 2, 3, 4, 5, 6, 7}, boundary),
          A("Line1", {0, 1, 2, 3}, boundary),
          R("frameLayeringBox", {}, Place::MarginBelow, "EmptyPlotExtentFrame"),
          R("cmbLayerDesigns", notLayers),
          R("IntervaList", notLayers),
          R("cmdDeleteLayer", notLayers),
          R("cmdAddLayer", notLayers),
          A("optLayerInterpolatePoint", {0, 1}, notLayers),
          R("lblInterpolateCaption", notLayers),
          R("pbxVerticalSummary", layers),
          A("lblVerticalLayerSummaries", {0, 1}, layers),
          R("lstVerticalLayerSummary", layers),
          R("cmdEditLayerDesignCaption", layers),
          R("SpaceDefinitionsFrame", {}, Place::MarginBelow, "frameLayeringBox"),
          R("lblSubregionCaption", notPolygons),
          R("cmbPolygonLevels", notPolygons),
          R("cmdEditSpaceDefinitions", notPolygons),
          R("lstPolygonsOnThisLayer", notPolygons),
          A("lblClickToEdit", {1}, notPolygons),
          A("lblClickToEdit", {0}, [](const Ctx &c) { return c.polygonsFixed && !c.marssimEditLock; }),
          A("lblClickToEdit", {3}, [](const Ctx &c) { return c.layersFixed && !c.marssimEditLock; }),
          A("lblClickToEdit", {2}),
          R("chkShowOnlyActivePolygons"),
          R("cmdAddPolygonLevel", notPolygons),
          R("cmdDeletePolygonLevel", notPolygons),
          R("framePolygonDrawingTools", notPolygons),
          Every("optDrawingTools", notPolygons),
          R("chkUseOnlySelectedData", notPolygons),
          R("pbxPolygonSummary", polygons),
          R("lstPolygonSummary", polygons),
          R("cmdEditPolygonCaption", polygons),
          A("lblPolygonSummary", {0, 2}, polygons),
          R("pbxSiteExtents"),
          R("pbxPolygons"),
          R("pbxLayers")};
}

// Built on the first call and kept from then on, keyed by step id. An id without an entry gets no
// rules, which is the case for 4, 16 and 31.
const std::map<long, std::vector<Rule>> &RuleTables() {
  static const Cond lisa = [](const Ctx &c) { return c.lisaGoal; };
  static const Cond notLisa = [](const Ctx &c) { return !c.lisaGoal; };
  static const Cond pooled = [](const Ctx &c) { return c.a.pooled; };
  static const Cond notPooled = [](const Ctx &c) { return !c.a.pooled; };
  static const Cond kriging = [](const Ctx &c) { return c.kriging; };

  // Step 30 names lblLISASearchRadius twice under opposite conditions, so exactly one row places
  // it: below the choice frame for goal 22, else below the caption. The text box row comes after
  // both because it takes its position from the label. In step 14 the first frameIKParameters row
  // shows or hides the frame, and the second moves it only when kriging holds.
  static const std::map<long, std::vector<Rule>> tables = {
      {32, MARSSIMDesignRules()},
      {1,
       {R("DateFrame", {}, Place::MarginStart), R("Frame3", {}, Place::MarginBelow, "DateFrame"),
        R("NonDetectFrame", {}, Place::MarginBelow, "Frame3"), R("Frame4"), R("Command6"), R("Command7"),
        R("optAllDates"), R("optDateRange"), R("cmbRecentDates"), A("NonDetectOption", {0, 1, 2}),
        A("optDuplicate", {0, 1, 2, 3}), A("optValue", {0, 1, 2}), R("chkAssumeLogNormal")}},
      {30,
       {R("lblLISAMainCaption"),
        When(R("frameLISAChoice", {}, Place::MarginBelow, "lblLISAMainCaption"), lisa),
        When(A("optLISAChoice", {1, 2, 3}), lisa),
        When(R("lblLISASearchRadius", {}, Place::MarginBelow, "frameLISAChoice"), lisa),
        When(R("lblLISASearchRadius", {}, Place::MarginBelow, "lblLISAMainCaption"), notLisa),
        R("txtLISASearchRadius", {}, Place::RightOf, "lblLISASearchRadius")}},
      {28,
       {R("frameCrossValidation", {}, Place::MarginStart), R("cmdCrossValidate"),
        A("optCrossValidateOptions", {0, 1, 2})}},
      {27,
       {R("frameResultsGallery", {}, Place::MarginStart), R("lblNewResultName"), R("txtNewResultName"),
        R("lstCurrentResultGalleryNames"), R("cmdAddToResultGallery")}},
      {26,
       {R("DecisionFrameworkFrame", {}, Place::MarginStart), A("DecisionFrameworkOption", {0, 1}),
        R("Label8", notPooled), R("txtPostRemedial", notPooled), R("lblDensity"), R("txtDensity"),
        R("chkCalculateOverburden"), R("frameEngineeringConsiderations"), R("frameDecisionScale")}},
      {35,
       {R("fEcoDecisionFrame", {}, Place::MarginStart), R("optEcoDecisionBenchmarkBased"),
        R("optEcoDecisionDoseBased"), R("txtDoseCriteria"), R("cmdHelp")}},
      {5,
       {R("FormatFrame", {}, Place::MarginStart), R("FormatObjectFrame"), R("FormatOptionsFrame"),
        Every("optFormatType"), R("lblNumberFormat"), R("cmbNumberFormat"), R("lblCaption"),
        R("TitleTextBox"), R("lblFontLabel"), R("lblFont"), R("cmdEditFont"), R("cmdApplyFormat"),
        R("cmdEditLegend")}},
      {6,
       {R("frameActiveReport"), R("frameReportAdd"), R("cmbChangeReport"), R("cmbAdd"), Every("chkbxAutoDoc"),
        R("cmdHelp"), R("cmbCurrentReport")}},
      {11,
       {R("frameCorrelationParameters", {}, Place::MarginStart), R("TypeOfVariogramFrame"),
        R("ExperimentalVariographyFrame"), R("CorrelationModelingFrame"), R("cmdRose"), R("cmbCutoff"),
        R("cmdEditIndicatorCutoffs"), R("lblExperimentalVariogram"), R("cmbDirection"),
        R("grdVariographyParameters"), R("lblCorrelationModel"), R("cmbFirstCorrelationModel"),
        R("cmbSecondCorrelationModel"), R("grdCorrelationModelParameters"), R("lblNugget"), R("txtNugget"),
        R("cmdVariogramAutoFit"), R("cmdShowCorrelationModeling")}},
      {12,
       {R("frameGridSpec"), A("optGridSpec", {1, 0}), R("lblEasting"), R("lblNorthing"), R("txtSizeEasting"),
        R("txtSizeNorthing"), R("txtNumberEasting"), R("txtNumberNorthing"), R("cmdShowGrid")}},
      {14,
       {R("cmbInterpolationMethod"), R("frameIKParameters", kriging),
        When(R("frameIKParameters", kriging, Place::TopBelow, "cmbInterpolationMethod"), kriging),
        A("lblIKParameters", {0, 2, 3}, kriging), R("txtPercentile", kriging),
        R("chkUseForAllContaminants", kriging)}},
      {13,
       {R("SearchDesignFrame", {}, Place::MarginStart), R("MultipleModelGrid", pooled),
        A("Label1", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, notPooled),
        Every("SearchParametersTextBox", notPooled), R("PowerTextBox", notPooled)}},
      {15,
       {R("CostInformationFrame", {}, Place::MarginStart), R("txtCostPerBlock"),
        A("lblCostPerBlock", {0, 1})}},
      {18, {R("lblEditProfessionalJudgmentData", {}, Place::MarginStart)}},
      {21,
       {R("GISLayersFrame", {}, Place::MarginStart), EveryLoaded("LayerCheckBox"), EveryLoaded("LayerLabel"),
        EveryLoaded("ColorLabel"), R("VScroll1"), R("cmdAddGISLayer"), R("cmdApplyGISLayers"),
        R("cmdRemoveGISLayer"), R("chkHideLayers"), R("LayerPictureBox"), A("Label1", {0}),
        R("lblGISColorChoice"), R("lblGISLayerOn")}},
      {23, SiteDefinitionRules()},
  };
  return tables;
}

// Applies one row to all its targets: first the visibility, then the position.
void ApplyRule(const Rule &rule, const Ctx &ctx) {
  if (rule.when && !rule.when(ctx))
    return;
  StepForm &form = ctx.form;
  const std::vector<QWidget *> targets =
      RuleTargets(form, rule.name, rule.indexes, rule.every, rule.firstMember);
  // Looked up once per rule; it stays null for a row that names no reference.
  QWidget *ref = rule.ref.isEmpty() ? nullptr : form.ctl(rule.ref);
  for (QWidget *w : targets) {
    // Hidden controls are placed as well, so a later row can measure from them.
    w->setVisible(rule.visible ? rule.visible(ctx) : true);
    switch (rule.place) {
    case Place::Form:
      break;
    case Place::MarginStart:
      form.SetLeftTw(w, kMargin);
      form.SetTopTw(w, kStartTop);
      break;
    case Place::MarginBelow:
      if (ref) {
        form.SetLeftTw(w, kMargin);
        // A reference at 0 that is 1200 high puts the control at 0 + 1200 + 100 = 1300.
        form.SetTopTw(w, form.TopTw(ref) + form.HeightTw(ref) + kGap);
      }
      break;
    case Place::TopBelow:
      if (ref)
        form.SetTopTw(w, form.TopTw(ref) + form.HeightTw(ref) + kGap);
      break;
    case Place::RightOf:
      if (ref) {
        // The top is then taken from the reference, so both stand on one line.
        form.SetLeftTw(w, form.LeftTw(ref) + form.WidthTw(ref) + kGap);
        form.SetTopTw(w, form.TopTw(ref));
      }
      break;
    }
  }
}

// Both ends of a range belong to it: with {1, 5} and {7, 8}, 5 and 7 are in and 6 is not.
bool In(long k, std::initializer_list<std::pair<long, long>> ranges) {
  for (const auto &[lo, hi] : ranges)
    if (k >= lo && k <= hi)
      return true;
  return false;
}

// Where the step form stands: beside the step panel, over the full client height.
void PlaceBesidePanel(StepForm &form) {
  // When the host has placed the form, nothing more is done here, showing it included. Otherwise
  // the form goes to the origin at its own height and is shown.
  if (CurrentStepPanelHost().PlaceBesidePanel(form))
    return;
  form.PlaceFormTw(0, 0, form.FormHeightTw());
  form.show();
}

} // namespace

// Turns a rule's name and indexes into widgets. `every` is tested first, so the indexes count only
// without it, and an empty index list means the one control of that name.
std::vector<QWidget *> RuleTargets(const StepForm &form, const QString &name, const std::vector<int> &indexes,
                                   bool every, int firstMember) {
  std::vector<QWidget *> targets;
  if (every) {
    // With members 0, 1 and 2 and a firstMember of 1, the targets are 1 and 2.
    for (int i : form.members(name))
      if (i >= firstMember)
        targets.push_back(form.ctl(name, i));
  } else if (indexes.empty()) {
    targets.push_back(form.ctl(name));
  } else {
    for (int i : indexes)
      targets.push_back(form.ctl(name, i));
  }
  // A control the form lacks comes back as null. Dropping it here lets a rule pass over it, and
  // callers can use each target without a test.
  std::erase(targets, nullptr);
  return targets;
}

// No layer design at all counts as open, so the layering part stays editable.
bool LayerDesignIsFixedOrLocked(const clsLayerDesign *design) {
  return design && design->FixedOrLocked();
}

void ApplyStepRules(StepForm &form, const StepDisplayArgs &a) {
  // The sampling step depends on the sampling choice alone; the other arguments are not read for
  // it.
  if (a.stepId == 16) {
    ApplySamplingStepRules(form, a.samplingChoice);
    return;
  }
  const auto &tables = RuleTables();
  auto it = tables.find(a.stepId);
  // A step without a table keeps its controls as the caller left them.
  if (it == tables.end())
    return;
  const bool designLocked = a.marssimDesign && a.marssimDesign->MARSSIMDesignWasLocked();
  bool polygonsFixed = false;
  // Only a form of this class can answer the question. On any other form, or when the question
  // raises an error, polygonsFixed stays false and the polygon controls remain editable.
  if (auto *site = qobject_cast<frmStepEmptyFileExtents *>(&form))
    vbrt::IgnoreErrors([&] {
      polygonsFixed = site->PolygonSummariesShouldBeShown(a.layerDesign, a.mediumId, a.analysisType, a.goalId,
                                                          a.marssimDesign);
    });
  // Filled by position, so the order must follow the members of Ctx; two swapped flags would still
  // compile. Goal 27 with a locked design sets both boundaryFixed and marssimEditLock, and goal 27
  // with an unlocked one sets neither by itself.
  const Ctx ctx{a,
                form,
                designLocked,
                a.projectKind == 2,
                a.interpolationScheme == 3 || a.interpolationScheme == 4,
                a.goalId == 22,
                a.mediumId == 10 || a.analysisType == 5 || (a.goalId == 27 && designLocked),
                LayerDesignIsFixedOrLocked(a.layerDesign),
                polygonsFixed,
                a.analysisType == 5 || (a.goalId == 27 && designLocked)};
  // Each row has its own error guard, so one that fails does not keep the rows after it from
  // running.
  for (const Rule &rule : it->second)
    vbrt::IgnoreErrors([&] { ApplyRule(rule, ctx); });
}

namespace {

// The sampling step's frames stacked from the top of the panel, each below the one before.
struct SamplingLayout {
  StepForm &form;
  // The top edge for the next frame. Only place() advances it, so a control that is merely shown
  // takes up no room in the stack.
  double top = kStartTop;

  // An index of -1 means a control that is not an element of an array. A missing control is
  // skipped.
  void show(const char *name, int index = -1) {
    if (QWidget *w = form.ctl(name, index))
      w->setVisible(true);
  }
  void showAll(const char *name) {
    for (int i : form.members(name))
      form.ctl(name, i)->setVisible(true);
  }
  // Puts a frame at the running top and moves that top below it. A frame the form lacks returns
  // early, so it leaves no gap.
  void place(const char *name, bool setLeft = true) {
    QWidget *w = form.ctl(name);
    if (!w)
      return;
    if (setLeft)
      form.SetLeftTw(w, kMargin);
    form.SetTopTw(w, top);
    w->setVisible(true);
    // A first frame 900 high, placed at 0, leaves the top at 1000 for the next one.
    top += kGap + form.HeightTw(w);
  }
  void showSampleGrid() {
    // The grid frame keeps the left edge it has on the form.
    place("frameGridSpec", false);
    show("optGridSpec", 1);
    show("optGridSpec", 0);
    for (const char *n : {"lblEasting", "lblNorthing", "txtSizeEasting", "txtSizeNorthing",
                          "txtNumberEasting", "txtNumberNorthing"})
      show(n);
  }
};

// The design list, then the frames of how many samples and where: cores, radial nesting,
// custom designs, sample counts, random seeds, separation and the simple grid style.
void ShowSampleSettingFrames(SamplingLayout &layout, long k) {
  auto show = [&](const char *name, int index = -1) { layout.show(name, index); };
  auto showAll = [&](const char *name) { layout.showAll(name); };
  auto place = [&](const char *name) { layout.place(name); };
  // Shown for every choice. The blocks that follow run in the order in which their frames stand on
  // screen, so swapping two blocks swaps the frames.
  place("SamplingDesignFrame");
  show("cmbSampleDesigns");
  show("lblSampleDesignDescription");
  // Within 1 to 30 this leaves out 10 to 13, 18 and 26.
  if (In(k, {{1, 9}, {14, 17}, {19, 25}, {27, 30}})) {
    place("frameCoreSampling");
    show("chkCoreSample");
    show("chkShowSamplesOnOtherLayers");
    show("Shape1", 0);
    show("Shape1", 1);
  }
  if (k == 9) {
    place("frameRadial");
    for (const char *n :
         {"frameType", "rbtnCorners", "rbtnNeighbors", "rbtnBoth", "rbtnUserDefined", "frameUserDefined",
          "rbtnAngle", "rbtnSampleNum", "txtbxUserAngle", "txtbxUserNumber", "pbxNestingType", "cmbPreview",
          "txtDistFixed", "txtbxDistFixed"})
      show(n);
  }
  if (k == 6) {
    place("frameCustomSampleDesigns");
    for (const char *n : {"lblJudgmentalDesignNames", "cmbJudgementalDesign", "cmdEditJudgmentalDesign",
                          "cmdDeleteJudgmentalDesign"})
      show(n);
  }
  if (SamplingChoiceShowsNumberOfNewSamples(k)) {
    place("frameNumberOfSamples");
    showAll("optNumberOfNewSamples");
    show("txtNumberOfNewSamples");
  }
  // Choice 19 gets the sample count, the seed and the grid style together; 30 gets the seed
  // without a sample count.
  if (k == 7 || k == 8 || k == 19 || k == 30) {
    place("frameRandomSeed");
    show("lblRandomSeedForAllRandomDesigns");
    show("lblRandomSeedExplanation");
    show("txtRandomSeedForAllDesigns");
  }
  if (In(k, {{1, 4}}))
    show("chkSimulatedSampling");
  // These two are shown where the form has them and do not move the running top.
  if (In(k, {{1, 5}, {14, 17}, {20, 25}, {27, 28}})) {
    show("chkNewSampleSeparation");
    show("txtNewSampleSeparationDistance");
  }
  if (k == 19 || k == 26) {
    place("frameSimpleGridStyle");
    show("cmbSimpleGridStyle");
  }
}

// The frames of the ellipsoid grid, sample grid and area of concern designs.
void ShowGridDesignFrames(SamplingLayout &layout, long k) {
  auto show = [&](const char *name, int index = -1) { layout.show(name, index); };
  auto place = [&](const char *name) { layout.place(name); };
  auto showSampleGrid = [&] { layout.showSampleGrid(); };
  // The ellipsoid frame is placed first, so the sample grid lands below it.
  if (k == 13) {
    place("frameMorvelEllipgrid");
    for (const char *n : {"frameMorvelEllipgridEllipseSpecifications", "lblMorvelEllipgridEllipseX",
                          "lblMorvelEllipgridEllipseYLength", "lblMorvelEllipgridEllipseZlength",
                          "txtMorvelEllipgridEllipseXLength", "txtMorvelEllipgridEllipseYLength",
                          "txtMorvelEllipgridEllipseZLength", "lblMorvelEllipGridNumberOfSimulations",
                          "txtMorvelEllipgridNumberOfSimulations"})
      show(n);
    showSampleGrid();
  }
  if (k == 29)
    showSampleGrid();
  if (k == 30)
    showSampleGrid();
  // Choice 20 also has the core, sample count and separation controls from
  // ShowSampleSettingFrames, so this frame follows those.
  if (k == 20) {
    place("frameAreaOfConcernDesign");
    show("optAreaOfConcernSampleDesign", 0);
    show("optAreaOfConcernSampleDesign", 1);
    show("lblAreaOfConcernSimulations");
    show("txtNumberOfAreaOfConcernSampleSimulations");
  }
}

// The hot spot designs' frame with its inner frames below its caption, and their controls.
void ShowHotSpotFrames(SamplingLayout &layout, long k) {
  StepForm &form = layout.form;
  auto show = [&](const char *name, int index = -1) { layout.show(name, index); };
  auto place = [&](const char *name) { layout.place(name); };
  // At most one pass gets beyond the test; for a choice outside these four the function does
  // nothing.
  for (long hotSpotType : {10L, 18L, 11L, 12L}) {
    if (k != hotSpotType)
      continue;
    // The grid definition is common to all four. Choice 10 adds the cost frame; 11 adds shape and
    // probability; 12 adds shape and definition; 18 adds shape, definition and probability.
    std::vector<const char *> inner = {"frameGridDefinition"};
    if (k == 10)
      inner.push_back("frameSampleCost");
    else {
      inner.push_back("frameShape");
      if (k == 18 || k == 12)
        inner.push_back("frameHotSpotDefinition");
      if (k == 18 || k == 11)
        inner.push_back("frameProbability");
    }
    // The inner frames stand below the caption of the hot spot frame, which would otherwise
    // lie under the first one's.
    double innerTop = kCaptionHeight;
    for (const char *n : inner) {
      QWidget *w = form.ctl(n);
      if (!w)
        continue;
      form.SetLeftTw(w, kMargin);
      form.SetTopTw(w, innerTop);
      w->setVisible(true);
      // Inner frames follow each other without a gap: one at 240 that is 1000 high puts the next
      // at 1240. This top counts inside the hot spot frame and is separate from the running top of
      // the layout.
      innerTop += form.HeightTw(w);
    }
    // Placed once for the whole group, so the running top moves by the height of the outer frame
    // and not by those of the inner ones.
    place("frameElipgrid");
    // Each name that can enter `inner` needs an entry here, because the at() below throws for one
    // that is missing.
    static const std::map<QString, std::vector<const char *>> innerControls = {
        {"frameGridDefinition",
         {"cmbxGridType", "txtGridType", "iGridType", "txtXLength", "txtbxXlength", "txtYLength",
          "txtbxYLength", "txtRatio", "txtbxRatio"}},
        {"frameSampleCost",
         {"txtValidationCost", "txtbxValidationCost", "txtCollectionCost", "txtbxCollectionCost",
          "txtAnalysisCost", "txtbxAnalysisCost", "txtbxBudget"}},
        {"frameShape",
         {"frameHotSpotShape", "txtShape", "txtbxHotSpotShape", "frameGridAngle", "rbtnRandom", "rbtnDegree",
          "txtbxDegrees", "pbxElipse"}},
        {"frameHotSpotDefinition",
         {"txtShapeArea", "txtbxHotSpotArea", "txtAxisLength", "txtbxHotSpotAxisLength"}},
        {"frameProbability", {"txtProbabilityGoal", "txtbxProbabilityGoal", "txtPercentage"}}};
    for (const char *n : inner) {
      for (const char *c : innerControls.at(n))
        show(c);
      // txtBudget is reached through index 1, which the plain name lists above cannot express.
      if (QString(n) == "frameSampleCost")
        show("txtBudget", 1);
    }
  }
}

// The tie break options, then the step's help button below everything shown.
void ShowTieBreakAndHelp(SamplingLayout &layout, long k) {
  StepForm &form = layout.form;
  auto show = [&](const char *name, int index = -1) { layout.show(name, index); };
  auto place = [&](const char *name) { layout.place(name); };
  // A reference and not a copy: place() below may still advance the top, and the help button must
  // get the value after that.
  const double &top = layout.top;
  // Choice 20 is left out here although it has the separation controls, and so is 19.
  if (In(k, {{1, 5}, {14, 17}, {21, 25}, {27, 28}})) {
    place("frameTieBreakOptions");
    for (int i = 1; i <= 3; ++i)
      show("optTieBreak", i);
    show("lblRandomSeed");
    show("txtRandomSeedForTieBreaker");
  }
  if (QWidget *help = form.ctl("cmdStepHelp")) {
    // The button takes the final top without advancing it, so this has to remain the last step of
    // the layout.
    form.SetLeftTw(help, kMargin);
    form.SetTopTw(help, top);
    help->setVisible(true);
  }
}

} // namespace

// Within 1 to 30 the choices 6, 9 to 13, 18, 26, 29 and 30 give false.
bool SamplingChoiceShowsNumberOfNewSamples(long samplingChoice) {
  return In(samplingChoice, {{1, 5}, {7, 8}, {14, 17}, {19, 25}, {27, 28}});
}

// One layout passes through all four functions and carries the running top, so their order is the
// order of the frames from top to bottom. They only show controls and never hide one: whatever an
// earlier choice showed must be hidden before this is called.
void ApplySamplingStepRules(StepForm &form, long k) {
  SamplingLayout layout{form};
  ShowSampleSettingFrames(layout, k);
  ShowGridDesignFrames(layout, k);
  ShowHotSpotFrames(layout, k);
  ShowTieBreakAndHelp(layout, k);
}

void HideEveryStepForm(colStepForms &forms) {
  for (const auto &each : forms) {
    each->hide();
    // The parent is hidden only when it is an MDI frame; a form standing in another widget leaves
    // that widget visible.
    if (auto *frame = qobject_cast<QMdiSubWindow *>(each->parentWidget()))
      frame->hide();
  }
}

bool IsShowTheResultsStep(long stepId) {
  return stepId == 4 || stepId == 31;
}

void DisplayStep(colStepForms &forms, const StepDisplayArgs &args) {
  // Guarded by itself, so that trouble in hiding the old form does not stop the new one from being
  // displayed.
  vbrt::IgnoreErrors([&] {
    if (StepForm *previous = forms.CurrentStepForm()) {
      previous->hide();
      if (QWidget *frame = previous->parentWidget())
        frame->hide();
    }
  });
  StepForm *form = forms.Item(args.stepId);
  // Set before the null test: an id without a form leaves no form current, and the previous one is
  // already hidden.
  forms.setCurrentStepForm(form);
  if (!form)
    return;
  // "Show the results" draws the picture (or the stored result) on the map and has no
  // settings: no blank form stands beside the map, not even the one start-up placed there.
  if (IsShowTheResultsStep(args.stepId)) {
    // The form stays current although it is hidden.
    HideEveryStepForm(forms);
    return;
  }
  // Has to come before the rules. A row whose `when` is false hides nothing, and the sampling
  // functions only show, so controls from the last display would otherwise remain.
  form->HideAllButOptions();
  // If placing the form fails, its controls are still set up by the rules below.
  vbrt::IgnoreErrors([&] { PlaceBesidePanel(*form); });
  ApplyStepRules(*form, args);
  // Shown for every step that has the button, whether or not its rules name it.
  if (QWidget *help = form->ctl("cmdStepHelp"))
    help->setVisible(true);
}

// Lists controls that the rules name, as step, name and index. An index of -2 stands for every
// member of an array, -1 for a control without an index, and 0 or above for that element. One
// control can appear several times.
std::vector<StepRuleControl> StepRuleControls() {
  std::vector<StepRuleControl> out;
  for (const auto &[step, rules] : RuleTables())
    for (const Rule &rule : rules) {
      if (rule.every)
        out.push_back({step, rule.name, -2});
      else if (rule.indexes.empty())
        out.push_back({step, rule.name, -1});
      else
        for (int i : rule.indexes)
          out.push_back({step, rule.name, i});
      // A reference is listed too, since a rule cannot place its control without it.
      if (!rule.ref.isEmpty())
        out.push_back({step, rule.ref, -1});
    }
  // Step 16 has no table to read, so its names are repeated here by hand; a control renamed in the
  // sampling functions must be renamed here as well.
  for (const char *n : {"SamplingDesignFrame",
                        "cmbSampleDesigns",
                        "lblSampleDesignDescription",
                        "frameCoreSampling",
                        "chkCoreSample",
                        "chkShowSamplesOnOtherLayers",
                        "frameRadial",
                        "frameType",
                        "rbtnCorners",
                        "rbtnNeighbors",
                        "rbtnBoth",
                        "rbtnUserDefined",
                        "frameUserDefined",
                        "rbtnAngle",
                        "rbtnSampleNum",
                        "txtbxUserAngle",
                        "txtbxUserNumber",
                        "pbxNestingType",
                        "cmbPreview",
                        "txtDistFixed",
                        "txtbxDistFixed",
                        "frameCustomSampleDesigns",
                        "lblJudgmentalDesignNames",
                        "cmbJudgementalDesign",
                        "cmdEditJudgmentalDesign",
                        "cmdDeleteJudgmentalDesign",
                        "frameNumberOfSamples",
                        "txtNumberOfNewSamples",
                        "frameRandomSeed",
                        "lblRandomSeedForAllRandomDesigns",
                        "lblRandomSeedExplanation",
                        "txtRandomSeedForAllDesigns",
                        "chkSimulatedSampling",
                        "chkNewSampleSeparation",
                        "txtNewSampleSeparationDistance",
                        "frameSimpleGridStyle",
                        "cmbSimpleGridStyle",
                        "frameMorvelEllipgrid",
                        "frameGridSpec",
                        "frameAreaOfConcernDesign",
                        "txtNumberOfAreaOfConcernSampleSimulations",
                        "frameElipgrid",
                        "frameGridDefinition",
                        "frameSampleCost",
                        "frameShape",
                        "frameHotSpotDefinition",
                        "frameProbability",
                        "frameTieBreakOptions",
                        "lblRandomSeed",
                        "txtRandomSeedForTieBreaker",
                        "cmdStepHelp",
                        "txtbxBudget",
                        "pbxElipse",
                        "txtbxProbabilityGoal"})
    out.push_back({16, n, -1});
  for (auto [n, i] : std::initializer_list<std::pair<const char *, int>>{{"Shape1", 0},
                                                                         {"Shape1", 1},
                                                                         {"optGridSpec", 0},
                                                                         {"optGridSpec", 1},
                                                                         {"optAreaOfConcernSampleDesign", 0},
                                                                         {"optAreaOfConcernSampleDesign", 1},
                                                                         {"optTieBreak", 1},
                                                                         {"optTieBreak", 2},
                                                                         {"optTieBreak", 3},
                                                                         {"txtBudget", 1},
                                                                         {"optNumberOfNewSamples", 0}})
    out.push_back({16, n, i});
  return out;
}

void clsInterview::SetVisiblePropertiesForStepID(long stepId, colStepForms &stepForms, bool pooledData,
                                                 long interpolationScheme, long samplingChoice,
                                                 long methodForChoosingNumberOfSamples, long analysisType,
                                                 long goalId, long mediumId,
                                                 const clsMARSSIMSampleDesign *marssimDesign,
                                                 long projectKind, const clsLayerDesign *layerDesign) const {
  // The arguments are filled by position and many neighbours are of type long, so a swapped pair
  // would compile unnoticed. The two design pointers may be null and are used only during this
  // call.
  DisplayStep(stepForms, StepDisplayArgs{stepId, pooledData, interpolationScheme, samplingChoice,
                                         methodForChoosingNumberOfSamples, analysisType, goalId, mediumId,
                                         marssimDesign, projectKind, layerDesign});
}
