/*
 * Enables and disables the plot window's legend box, the step panel and the step forms from tables
 * of rules. A caller gathers the inputs first, applies the rules for the project's file type, and
 * can then turn the returned failures into a message. Tables are built once and hold functions,
 * which are evaluated against the inputs and the live controls during a run. Rows are applied in
 * order, so a row can read what an earlier row has just set. A value that cannot be determined
 * leaves its control alone, while a run-time error is recorded and the next row goes on.
 */
#include "main/ui/commandstate/StepRules.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QWidget>
#include <optional>
#include <string>

#include "main/core/CanvasEditingState.h"
#include "main/core/Session.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modGlobalVariables.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/StepForm.h"
#include "main/ui/StepForms.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/commandstate/NamedConditions.h"
#include "main/ui/plot/frmMap.h"
#include "platform/vbrt/RtError.h"

namespace commandstate {
namespace {

// The goals whose sample designs the site set-up lists follow.
constexpr long kMARSSIMAnalysisGoal = 24;
constexpr long kMARSSIMDesignGoal = 27;

// The context of one pass over the tables. It borrows the inputs, windows and failure list by
// reference, so it must not outlive the ApplySection call that creates it. The form and stepId
// change from table to table, and the form is null outside ApplyTable.
struct Run {
  const StepRuleInputs &in;
  const StepRuleWindows &windows;
  StepRuleFailures &failures;
  StepForm *form = nullptr; // the form of the block being applied
  long stepId = kPlotWindowId;
};

// The Enabled value of a setting; no value keeps the control as it is.
using Value = std::function<Truth(const Run &)>;
using Call = std::function<void(const Run &)>;

// One row of a rule table: the Enabled property of a control, of listed members of a control
// array, of every member of an array, or of the members that another array has; or a call.
struct Setting {
  // The name is empty for a call row, and that is how the failure message recognises one. With no
  // indexes, every false and no membersOf, the row means the single control of this name.
  QString name;
  std::vector<int> indexes;
  bool every = false;
  // The array whose indexes are looked up on the form at run time. When set, it takes precedence
  // over indexes and every, and failures are reported under this name.
  QString membersOf;
  Value enabled;
  Call call;
};

// A rule table in the order of its rows.
class Table {
public:
  // Adds a separate row per name, all sharing the same value function. The function is therefore
  // evaluated again for each control, and an error on one name does not stop the names after it.
  Table &Set(std::initializer_list<const char *> names, Value value) {
    for (const char *name : names)
      mRows.push_back(Setting{name, {}, false, {}, value, {}});
    return *this;
  }
  Table &Members(const char *name, std::vector<int> indexes, Value value) {
    mRows.push_back(Setting{name, std::move(indexes), false, {}, std::move(value), {}});
    return *this;
  }
  Table &Every(const char *name, Value value) {
    mRows.push_back(Setting{name, {}, true, {}, std::move(value), {}});
    return *this;
  }
  // The members of `name` at the indexes that `array` has.
  Table &MembersOf(const char *name, const char *array, Value value) {
    mRows.push_back(Setting{name, {}, false, array, std::move(value), {}});
    return *this;
  }
  // Adds a row that runs code in its place among the others and has neither a name nor an Enabled
  // value.
  Table &Calls(Call call) {
    mRows.push_back(Setting{{}, {}, false, {}, {}, std::move(call)});
    return *this;
  }
  const std::vector<Setting> &Rows() const { return mRows; }

private:
  std::vector<Setting> mRows;
};

// A table and the id of the step form it applies to. The id is used both to look up the form and
// to label its failures.
struct Block {
  long stepId;
  Table table;
};

// ---------------------------------------------------------------- reads of inputs and controls

template <class T> T Element(const std::vector<T> &array, long index) {
  // Raises a run-time error for a bad index, which MakeSetting can record, where plain vector
  // indexing would be undefined behaviour.
  if (index < 0 || index >= static_cast<long>(array.size()))
    vbrt::Raise(9);
  return array[static_cast<size_t>(index)];
}

// The errors name the control read, which is not always the one the failed setting sets.
QWidget &Control(const Run &run, const char *name, int index = -1) {
  // A null form is treated like a missing control, so a read outside a table raises an error and
  // does not crash. An index of -1 means a control outside any array; index 1 of optGridSpec would
  // be reported as "No control optGridSpec(1)".
  QWidget *w = run.form ? run.form->ctl(name, index) : nullptr;
  if (!w) {
    const std::string member = index < 0 ? std::string() : "(" + std::to_string(index) + ")";
    vbrt::Raise(index < 0 ? 424 : 340, "No control " + std::string(name) + member);
  }
  return *w;
}

template <class W> W &ControlAs(const Run &run, const char *name, int index = -1) {
  // The cast gives null when the control exists but is of another widget class, so this error is
  // distinct from the one for a missing control.
  auto *w = qobject_cast<W *>(&Control(run, name, index));
  if (!w)
    vbrt::Raise(438, std::string("The control ") + name + " cannot be read this way");
  return *w;
}

// The control's own Enabled setting, whatever its containers show.
bool OwnEnabled(const Run &run, const char *name) {
  // Qt's isEnabled() is also false when a parent widget is disabled. This attribute records only
  // an explicit disabling of the widget itself, so a control inside a disabled frame still reports
  // its own setting.
  return !Control(run, name).testAttribute(Qt::WA_ForceDisabled);
}
bool OptionValue(const Run &run, const char *name) {
  return ControlAs<QAbstractButton>(run, name).isChecked();
}
int ListIndex(const Run &run, const char *name) {
  return ControlAs<QComboBox>(run, name).currentIndex();
}

const CommandStateInputs &State(const Run &r) {
  return r.in.state;
}
Truth NoCanvasEvent(const Run &r) {
  return r.in.noCanvasEvent;
}
Truth NoNonPolygonEvent(const Run &r) {
  // Without a canvas the answer is unknown and the row is skipped. This differs from
  // noCanvasEvent, a plain boolean taken from the inputs, which always gives an answer.
  if (!State(r).canvas)
    return std::nullopt;
  return !State(r).canvas->NonPolygonEventIsInProgress();
}
Truth NoNonJudgmentalEvent(const Run &r) {
  if (!State(r).canvas)
    return std::nullopt;
  return !State(r).canvas->NonJudgmentalEventInProgress();
}
// Entry 0 of the polygon level list stands for no polygon level.
bool PolygonLevelChosen(const Run &r) {
  // An empty selection has index -1, so it counts as no level, just as entry 0 does.
  return ListIndex(r, "cmbPolygonLevels") > 0;
}
// Unknown while the project's column roles have not been read.
Truth ColumnPresent(const Run &r, long role) {
  // A role past the end of the list is unknown, which keeps the control's state, while a stored -1
  // means the column is known to be absent, which gives False. With 7 roles read, role 6 can be
  // answered but role 8 cannot.
  if (role >= static_cast<long>(r.in.dataColumnOfRole.size()))
    return std::nullopt;
  return Element(r.in.dataColumnOfRole, role) != -1;
}
Truth DateColumnPresent(const Run &r) {
  return ColumnPresent(r, 8);
}
Truth DetectColumnPresent(const Run &r) {
  return ColumnPresent(r, 6);
}
// The design code of the design chosen in the sample design step; none while none is chosen.
std::optional<long> ChosenDesignCode(const Run &r) {
  // The position in the list is used directly as an index into the design type array, so the two
  // must be kept in the same order. A position past the end of that array raises an error for the
  // row being applied.
  const int position = ListIndex(r, "cmbSampleDesigns");
  if (position < 0)
    return std::nullopt;
  return Element(modGlobalVariables::galDesignTypeOfComboIndex, static_cast<long>(position));
}

// ---------------------------------------------------------------- values of the tables

Value Constant(bool value) {
  return [value](const Run &) { return value; };
}
// These function objects are copied into the tables when the tables are first built. A table must
// therefore not be built during static initialisation before these constants exist.
const Value kNoCanvas = NoCanvasEvent;
const Value kNoNonPolygon = NoNonPolygonEvent;
const Value kNoNonJudgmental = NoNonJudgmentalEvent;
const Value kPictureAndNoCanvas = [](const Run &r) {
  return And({PictureShown(State(r)), NoCanvasEvent(r)});
};
const Value kNotPooledAndNoCanvas = [](const Run &r) {
  return And({Not(Pooled(State(r))), NoCanvasEvent(r)});
};
const Value kNeitherGeobayesianNorPooled = [](const Run &r) {
  // Or has no value when the medium is missing, even if the contaminant is pooled, so in that case
  // the control keeps its state.
  return And({Not(Or({Geobayesian(State(r)), Pooled(State(r))})), NoCanvasEvent(r)});
};
const Value kMapAndNoCanvas = [](const Run &r) {
  return And({Not(NoLegendContent(State(r))), NoCanvasEvent(r)});
};
Value CopiesEnabledOf(const char *control) {
  // Reads the other control when the row is applied, so the row must come after the one that sets
  // that control; otherwise it copies the state left by the previous run. Only the pointer is
  // captured, so the name must be a string literal or live as long as the tables.
  return [control](const Run &r) { return And({OwnEnabled(r, control), NoCanvasEvent(r)}); };
}
Value OptionAndNoCanvas(std::initializer_list<const char *> options) {
  // The array behind an initializer_list ends with the call, so the pointers are copied into a
  // vector that the returned function owns. The names themselves are not copied and must outlive
  // the tables.
  const std::vector<const char *> names(options);
  return [names](const Run &r) {
    // Starts from the canvas test and adds one option after another. With rbtnUserDefined checked
    // and rbtnAngle unchecked the result is False. The loop reads all options even once the result
    // is False, so a missing button still raises an error.
    Truth all = NoCanvasEvent(r);
    for (const char *name : names)
      all = And({OptionValue(r, name), all});
    return all;
  };
}
// Applies `value` only for a project with measured data; False otherwise.
Value WithMeasuredData(Value value) {
  return [value](const Run &r) -> Truth {
    // The wrapped value is not evaluated here, so an unknown column role or a missing control
    // cannot keep the setting enabled: without measured data the result is a definite False.
    if (!State(r).projectHasMeasuredData)
      return false;
    return value(r);
  };
}

// The summary lists of the site set-up follow the MARSSIM designs under the MARSSIM goals.
// Standard rules: under the analysis goal any chosen design disables them. Rules for a site
// without data: under the design goal a locked chosen design disables them. With no design
// chosen under that goal they keep their state.
Truth MARSSIMListTest(const Run &r, bool siteWithoutData) {
  const long goal = siteWithoutData ? kMARSSIMDesignGoal : kMARSSIMAnalysisGoal;
  if (State(r).goalId != goal)
    return NoCanvasEvent(r);
  const clsMARSSIMSampleDesign *design = r.in.selectedMARSSIMSampleDesign.get();
  if (!design)
    return std::nullopt;
  // Under goal 27 in a site without data, a design that is not locked leaves the lists to the
  // canvas test, while a locked one disables them even when the canvas is idle. Under goal 24 in a
  // data project the lock is not consulted.
  if (siteWithoutData && !design->MARSSIMDesignWasLocked())
    return NoCanvasEvent(r);
  return false;
}

// ---------------------------------------------------------------- calls

void DetermineSampleNumberOptions(const Run &r) {
  const std::optional<long> code = ChosenDesignCode(r);
  if (!code)
    return;
  // The callback is required only once a design is chosen. An empty callback then becomes a
  // recorded failure of this row, where calling it would throw an exception that MakeSetting does
  // not catch.
  if (!r.windows.determineWilcoxonAndSignTestOptions)
    vbrt::Raise(91);
  r.windows.determineWilcoxonAndSignTestOptions(*code, r.in.noCanvasEvent);
}

template <class F> F &FormAs(const Run &r) {
  // Works only while a table is being applied, since the form is null at other times. A form of
  // another class gives null too, so a call row placed in the wrong step's table is reported as a
  // failure.
  auto *form = qobject_cast<F *>(r.form);
  if (!form)
    vbrt::Raise(438);
  return *form;
}

void SetHotSpotBoxes(const Run &r) {
  if (!ChosenDesignCode(r))
    return;
  // A local copy is passed, so nothing the form does with its argument can change the inputs
  // shared by the rest of the run.
  bool flag = r.in.noCanvasEvent;
  FormAs<frmStepSampleDesign>(r).SetEnableDisableForHotSpotSearchDesigns(flag);
}

void SetupFormatOptions(const Run &r) {
  bool flag = r.in.noCanvasEvent;
  FormAs<frmStepFormat>(r).SetupTheFormatOptions(flag);
}

// ---------------------------------------------------------------- the tables

Table StepPanelTable(bool siteWithoutData) {
  Table t;
  t.Set({"cmdBack", "cmdNext", "cmdShowMe"}, kNoCanvas).Every("lblStep", kNoCanvas);
  // In a data project a Geobayesian medium disables the point grid, and a missing medium leaves
  // the grid as it is. A site without data has no such dependence.
  if (siteWithoutData)
    t.Set({"grdPointInformation"}, kNoCanvas);
  else
    t.Set({"grdPointInformation"}, [](const Run &r) {
      return And({Not(Geobayesian(State(r))), NoCanvasEvent(r)});
    });
  return t;
}

Table ResultsGalleryTable() {
  Table t;
  t.Set({"frameResultsGallery"}, kNoCanvas)
      .Set({"lblNewResultName", "txtNewResultName"}, kPictureAndNoCanvas)
      .Set({"lstCurrentResultGalleryNames"}, kNoCanvas)
      .Set({"cmdAddToResultGallery"}, kPictureAndNoCanvas);
  return t;
}

Table CorrelationModelingTable() {
  Table t;
  // Label and frame rows that copy a control's state are placed after that control's own row. For
  // a pooled contaminant, cmbCutoff is disabled first and TypeOfVariogramFrame then reads that and
  // follows it. The same holds for cmbDirection, txtNugget and cmbFirstCorrelationModel.
  t.Set({"cmdVariogramAutoFit", "cmdShowCorrelationModeling"}, kNoCanvas)
      .Set({"grdCorrelationModelParameters", "grdVariographyParameters"}, kNotPooledAndNoCanvas)
      .Set({"cmbCutoff"}, kNeitherGeobayesianNorPooled)
      .Set({"TypeOfVariogramFrame"}, CopiesEnabledOf("cmbCutoff"))
      .Set({"frameCorrelationParameters"}, kNoCanvas)
      .Set({"cmbDirection"}, kNotPooledAndNoCanvas)
      .Set({"lblExperimentalVariogram"}, CopiesEnabledOf("cmbDirection"))
      .Set({"CorrelationModelingFrame", "ExperimentalVariographyFrame", "cmbFirstCorrelationModel"},
           kNotPooledAndNoCanvas)
      .Set({"cmbSecondCorrelationModel", "cmdEditIndicatorCutoffs"}, kNeitherGeobayesianNorPooled)
      .Set({"txtNugget"}, kNotPooledAndNoCanvas)
      .Set({"lblNugget"}, CopiesEnabledOf("txtNugget"))
      .Set({"lblCorrelationModel"}, CopiesEnabledOf("cmbFirstCorrelationModel"));
  return t;
}

Table SiteSetUpTable(bool siteWithoutData) {
  const Value marssimLists = [siteWithoutData](const Run &r) { return MARSSIMListTest(r, siteWithoutData); };
  Table t;
  t.Set({"chkUseOnlySelectedData", "EmptyPlotExtentFrame", "lblEastingExtent", "lblNorthingExtent",
         "lblMinExtent", "lblMaxExtent", "txtMaxEastingExtent", "txtMinEastingExtent", "txtMaxNorthingExtent",
         "txtMinNorthingExtent", "pbxSiteboundarySummary"},
        kNoCanvas)
      .Members("lblSiteBoundariesCoordinates", {0, 1, 2, 3, 4, 5, 6, 7}, kNoCanvas)
      .Set({"cmdDrawExtent"}, kMapAndNoCanvas)
      .Set({"cmdApplyExtents"}, kNoCanvas)
      // A site without data has no samples to snap the boundary to.
      .Set({"cmdSnap"}, siteWithoutData ? Constant(false) : kNoCanvas)
      .Set({"frameLayeringBox", "cmbLayerDesigns"}, kNoCanvas)
      .Set({"lstVerticalLayerSummary"}, marssimLists)
      .Set({"IntervaList"}, kNoCanvas)
      .Set({"cmdDeleteLayer"},
           [](const Run &r) -> Truth {
             // With no current layer design there is nothing to ask, so the delete button keeps
             // its state and is not disabled.
             if (!r.in.currentLayerDesign)
               return std::nullopt;
             return And({r.in.currentLayerDesign->Editable(), NoCanvasEvent(r)});
           })
      .Set({"cmdAddLayer"}, kNoCanvas)
      .Members("optLayerInterpolatePoint", {0, 1}, kNoCanvas)
      .Set({"lblInterpolateCaption"}, kNoCanvas)
      .Set({"SpaceDefinitionsFrame"}, kNoNonPolygon);
  // pbxPolygonSummary appears in both variants under different conditions: here it depends on
  // non-polygon events, while for a site without data it is added at the end of the table and
  // follows the general canvas test.
  if (!siteWithoutData)
    t.Set({"pbxPolygonSummary"}, kNoNonPolygon);
  // The members of lblClickToEdit are split on purpose: member 1 depends on non-polygon events,
  // while members 2, 0 and 3 further down follow the general canvas test.
  t.Members("lblClickToEdit", {1}, kNoNonPolygon)
      .Set({"cmdAddPolygonLevel"}, kMapAndNoCanvas)
      .Set({"cmdEditSpaceDefinitions"},
           [](const Run &r) {
             // Editing needs a level past entry 0 and neither a polygon picked for reshaping nor
             // one being drawn. The test is for non-polygon events, so other polygon work on the
             // canvas does not by itself disable the button.
             return And({PolygonLevelChosen(r), NoNonPolygonEvent(r), !r.in.polygonPickedForEditing,
                         !r.in.polygonDrawingInProgress});
           })
      .Set({"cmdDeletePolygonLevel"},
           [](const Run &r) {
             return And({PolygonLevelChosen(r), Not(NoLegendContent(State(r))), NoCanvasEvent(r)});
           })
      .Set({"lstPolygonsOnThisLayer", "chkShowOnlyActivePolygons", "lblSubregionCaption", "cmbPolygonLevels"},
           kNoCanvas)
      .Set({"framePolygonDrawingTools"}, kNoNonPolygon)
      .Every("optDrawingTools", kNoNonPolygon)
      .Members("lblClickToEdit", {2, 0, 3}, kNoCanvas)
      .Members("lblVerticalLayerSummaries", {0, 1}, kNoCanvas)
      .Set({"cmdEditLayerDesignCaption", "pbxVerticalSummary"}, kNoCanvas)
      .Members("lblPolygonSummary", {0, 2}, kNoCanvas)
      .Set({"cmdEditPolygonCaption"}, kNoCanvas)
      .Set({"lstPolygonSummary"}, marssimLists);
  if (siteWithoutData)
    t.Set({"pbxPolygonSummary"}, kNoCanvas);
  return t;
}

Table AutoDocumentationTable() {
  Table t;
  t.Set({"frameReportAdd", "frameActiveReport", "cmbCurrentReport", "cmbChangeReport", "cmbAdd"}, kNoCanvas);
  return t;
}

Table GISLayersTable() {
  Table t;
  // Which LayerCheckBox members exist is found on the form when the rows run, so the last row
  // follows the current set of layer boxes. A ColorLabel at an index without a matching check box
  // is not touched.
  t.Set({"LayerPictureBox"}, kNoCanvas)
      .Every("Label1", kNoCanvas)
      .Set({"cmdApplyGISLayers", "cmdAddGISLayer"}, kNoCanvas)
      .Set({"cmdRemoveGISLayer"},
           [](const Run &r) {
             return And({State(r).numberOfGISLayers > 0, NoCanvasEvent(r)});
           })
      .Set({"chkHideLayers", "lblGISLayerOn", "lblGISColorChoice"}, kNoCanvas)
      .Every("LayerCheckBox", kNoCanvas)
      .MembersOf("ColorLabel", "LayerCheckBox", kNoCanvas);
  return t;
}

Table MARSSIMDesignTable(bool siteWithoutData) {
  Table t;
  if (siteWithoutData)
    t.Set({"cmdShowMe"}, kNoCanvas);
  // These controls also need a picture to be shown, unlike cmdShowMe and cmdDelete, which depend
  // on the canvas alone and have rows only for a site without data.
  t.Set({"frameLockedMARSSIMDescription", "cmbMARSSIMSampleDesignList", "frmSetMarssimClass"},
        kPictureAndNoCanvas)
      .Members("optMarssimClass", {0, 1, 2}, kPictureAndNoCanvas)
      .Set({"frameSetMARSSIMStatisticalTest"}, kPictureAndNoCanvas)
      .Members("optMARSSIMStatisticalTest", {1, 2}, kPictureAndNoCanvas)
      .Set({"cmbSimpleGridStyle", "frameSimpleGridStyle"}, kPictureAndNoCanvas);
  if (siteWithoutData)
    t.Set({"cmdDelete"}, kNoCanvas);
  t.Every("lblSpec", kPictureAndNoCanvas).Every("lblValue", kPictureAndNoCanvas);
  return t;
}

Table SearchNeighborhoodTable() {
  Table t;
  // Boxes 2, 4 and 5 are set twice, and the later row decides. For data that are not 3D they are
  // first enabled with the rest and then disabled, so swapping the two rows would leave them
  // enabled.
  t.Members("Label1", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, kNoCanvas)
      .Members("SearchParametersTextBox", {0, 1, 2, 3, 4, 5, 6, 7, 8}, kNoCanvas)
      .Set({"SearchDesignFrame", "PowerTextBox"}, kNoCanvas)
      // Vertical radius, Z angle and rotation mean something only for samples spread in depth.
      .Members("SearchParametersTextBox", {4, 2, 5}, [](const Run &r) {
        return And({NoCanvasEvent(r), State(r).dataAre3D});
      });
  return t;
}

Table InterpolationChoiceTable() {
  Table t;
  t.Set({"cmbInterpolationMethod"}, kNeitherGeobayesianNorPooled);
  return t;
}

Table CrossValidationTable() {
  Table t;
  t.Members("optCrossValidateOptions", {0, 1, 2}, kNoCanvas).Set({"cmdCrossValidate"}, kNoCanvas);
  return t;
}

Table SampleDesignTable(bool siteWithoutData) {
  Table t;
  t.Set({"frameCoreSampling", "chkCoreSample", "chkShowSamplesOnOtherLayers", "frameCustomSampleDesigns",
         "cmdEditJudgmentalDesign"},
        kNoNonJudgmental)
      .Set({"lblJudgmentalDesignNames", "cmbJudgementalDesign"}, kNoCanvas)
      .Set({"cmdDeleteJudgmentalDesign"}, [](const Run &r) {
        const bool saved = ControlAs<QComboBox>(r, "cmbJudgementalDesign").currentText() != "(New)";
        return And({saved, NoCanvasEvent(r)});
      });
  if (siteWithoutData)
    t.Set({"txtNewSampleSeparationDistance"}, kNoCanvas);
  // Member 0 of optNumberOfNewSamples is set after the call, so its row has the last word on that
  // option whatever the call did to it.
  t.Set({"frameNumberOfSamples"}, kNoCanvas)
      .Calls(DetermineSampleNumberOptions)
      .Members("optNumberOfNewSamples", {0}, kNoCanvas);
  // Simulated sampling needs measured data to draw on, so a site without data has no row for it.
  // The separation distance box has a row in both variants, but its check box has one only here.
  if (!siteWithoutData)
    t.Set({"chkSimulatedSampling"}, [](const Run &r) {
       return And({State(r).projectHasMeasuredData, NoCanvasEvent(r)});
     }).Set({"chkNewSampleSeparation", "txtNewSampleSeparationDistance"}, kNoCanvas);
  // The user-defined grid rows read option buttons on the same form: txtbxUserAngle needs both
  // rbtnUserDefined and rbtnAngle checked, while txtbxUserNumber needs rbtnSampleNum in place of
  // rbtnAngle. SetHotSpotBoxes runs after the frames and shape boxes have been set, so it can
  // override them, but the rows after it are applied on top of its result.
  t.Set({"SamplingDesignFrame", "cmbSampleDesigns", "lblSampleDesignDescription", "txtNumberOfNewSamples",
         "frameRandomSeed", "lblRandomSeedForAllRandomDesigns", "txtRandomSeedForAllDesigns",
         "lblRandomSeedExplanation", "frameSimpleGridStyle", "cmbSimpleGridStyle", "frameGridSpec"},
        kNoCanvas)
      .Members("optGridSpec", {0, 1}, kNoCanvas)
      .Set({"lblEasting",
            "lblNorthing",
            "txtNumberNorthing",
            "txtSizeNorthing",
            "txtNumberEasting",
            "txtSizeEasting",
            "frameMorvelEllipgrid",
            "frameMorvelEllipgridEllipseSpecifications",
            "lblMorvelEllipGridNumberOfSimulations",
            "txtMorvelEllipgridNumberOfSimulations",
            "lblMorvelEllipgridEllipseX",
            "lblMorvelEllipgridEllipseYLength",
            "lblMorvelEllipgridEllipseZlength",
            "txtMorvelEllipgridEllipseXLength",
            "txtMorvelEllipgridEllipseYLength",
            "txtMorvelEllipgridEllipseZLength",
            "frameRadial",
            "frameType",
            "frameUserDefined",
            "txtDistFixed",
            "txtbxDistFixed",
            "pbxNestingType",
            "rbtnCorners",
            "rbtnNeighbors",
            "rbtnBoth",
            "rbtnUserDefined"},
           kNoCanvas)
      .Set({"cmbPreview", "rbtnAngle", "rbtnSampleNum"}, OptionAndNoCanvas({"rbtnUserDefined"}))
      .Set({"txtbxUserAngle"}, OptionAndNoCanvas({"rbtnUserDefined", "rbtnAngle"}))
      .Set({"txtbxUserNumber"}, OptionAndNoCanvas({"rbtnUserDefined", "rbtnSampleNum"}))
      .Set({"frameTieBreakOptions"}, kNoCanvas)
      .Members("optTieBreak", {1, 2, 3}, kNoCanvas)
      .Set({"lblRandomSeed", "txtRandomSeedForTieBreaker", "frameAreaOfConcernDesign"}, kNoCanvas)
      .Members("optAreaOfConcernSampleDesign", {0, 1}, kNoCanvas)
      .Set({"lblAreaOfConcernSimulations", "txtNumberOfAreaOfConcernSampleSimulations", "frameElipgrid",
            "frameShape", "frameHotSpotShape", "frameGridAngle", "pbxElipse", "txtShape", "txtbxHotSpotShape",
            "rbtnRandom", "rbtnDegree"},
           kNoCanvas)
      .Set({"txtbxDegrees"}, OptionAndNoCanvas({"rbtnDegree"}))
      .Set({"frameHotSpotDefinition", "txtShapeArea", "txtAxisLength"}, kNoCanvas)
      .Calls(SetHotSpotBoxes)
      .Set({"txtIn2", "txtIn3"}, kNoCanvas)
      .Members("cmbxUnitsSquared", {1}, kNoCanvas)
      .Set({"frameSampleCost", "txtValidationCost", "txtCollectionCost", "txtAnalysisCost"}, kNoCanvas)
      .Members("txtBudget", {1}, kNoCanvas)
      .Set({"txtbxValidationCost", "txtbxCollectionCost", "txtbxAnalysisCost", "txtbxBudget",
            "frameProbability", "txtProbabilityGoal", "txtbxProbabilityGoal", "frameGridDefinition",
            "txtGridType", "cmbxGridType", "txtIn", "iGridType", "txtXLength", "txtYLength", "txtRatio"},
           kNoCanvas);
  return t;
}

Table GridSpecsTable() {
  Table t;
  t.Set({"cmdShowGrid"}, kNoCanvas)
      .Members("optGridSpec", {0, 1}, kNoCanvas)
      .Set({"txtNumberEasting", "txtNumberNorthing", "txtSizeEasting", "txtSizeNorthing", "lblEasting",
            "lblNorthing"},
           kNoCanvas);
  return t;
}

Table PriorDataTable() {
  Table t;
  t.Set({"lblEditProfessionalJudgmentData"}, kNoCanvas);
  return t;
}

Table DataQueryTable() {
  const Value date = [](const Run &r) { return And({DateColumnPresent(r), NoCanvasEvent(r)}); };
  const Value detect = [](const Run &r) { return And({DetectColumnPresent(r), NoCanvasEvent(r)}); };
  Table t;
  // The frames come before the options that copy them. With measured data, a date column and no
  // detect column, optDuplicate members 0 and 3 are enabled and members 1 and 2 disabled, as
  // member 2 needs both columns. While the column roles are unread, DateFrame and NonDetectFrame
  // keep their state and the copying rows pass that state on.
  t.Set({"Frame3"}, kNoCanvas)
      .Set({"DateFrame"}, WithMeasuredData(date))
      .Set({"optAllDates", "optDateRange", "cmbRecentDates", "Command6", "Command7"},
           WithMeasuredData(CopiesEnabledOf("DateFrame")))
      .Set({"NonDetectFrame"}, WithMeasuredData(detect))
      .Members("NonDetectOption", {0, 1, 2}, WithMeasuredData(CopiesEnabledOf("NonDetectFrame")))
      .Members("optDuplicate", {0}, WithMeasuredData(kNoCanvas))
      .Members("optDuplicate", {3}, WithMeasuredData(date))
      .Members("optDuplicate", {1}, WithMeasuredData(detect))
      .Members("optDuplicate", {2}, WithMeasuredData([](const Run &r) {
                 return And({DateColumnPresent(r), DetectColumnPresent(r), NoCanvasEvent(r)});
               }))
      .Members("optValue", {0, 1, 2}, WithMeasuredData(kNoCanvas))
      .Set({"chkAssumeLogNormal"}, WithMeasuredData(kNeitherGeobayesianNorPooled))
      .Set({"chkIncludeOnlyRegisteredContaminants"}, kNoCanvas);
  return t;
}

Table LISATable() {
  Table t;
  t.Members("optLISAChoice", {1, 2, 3}, kNoCanvas)
      .Set({"txtLISASearchRadius", "frameLISAChoice", "lblLISASearchRadius", "lblLISAMainCaption"},
           kNoCanvas);
  return t;
}

Table CostTable() {
  Table t;
  t.Members("lblCostPerBlock", {0, 1}, kNoCanvas).Set({"txtCostPerBlock", "CostInformationFrame"}, kNoCanvas);
  return t;
}

Table FormatTable() {
  Table t;
  // The form decides about its own controls, so this step has a single call row and adds nothing
  // to the list of controls given by StepRuleControlsOfCommandState.
  t.Calls(SetupFormatOptions);
  return t;
}

Table DecisionFrameworkTable() {
  Table t;
  t.Members("DecisionFrameworkOption", {0, 1}, kNoCanvas)
      .Set({"txtPostRemedial", "Label8", "DecisionFrameworkFrame", "lblDensity", "txtDensity",
            "chkCalculateOverburden"},
           kNoCanvas);
  return t;
}

Table EcologicalFrameworkTable() {
  Table t;
  t.Set({"fEcoDecisionFrame"}, [](const Run &r) {
     // An unreadable assignment flag leaves the frame as it is.
     return And({AnalysisIs(State(r), {3}), MediumIs(State(r), {2}), Assigned(State(r)), NoCanvasEvent(r)});
   }).Set({"optEcoDecisionBenchmarkBased", "optEcoDecisionDoseBased", "txtDoseCriteria"}, [](const Run &r) {
    // No canvas test is repeated here because the frame's value already includes it. If the
    // frame's row was skipped, the three controls take on the state the frame already had.
    return OwnEnabled(r, "fEcoDecisionFrame");
  });
  return t;
}

const std::vector<Block> &DataProjectBlocks() {
  // Built on first use and shared by all later runs, which works because the rows hold no run
  // state and receive it as an argument. The blocks are applied in the order listed here, not by
  // step id.
  static const std::vector<Block> blocks = {{27, ResultsGalleryTable()},
                                            {11, CorrelationModelingTable()},
                                            {23, SiteSetUpTable(false)},
                                            {6, AutoDocumentationTable()},
                                            {21, GISLayersTable()},
                                            {32, MARSSIMDesignTable(false)},
                                            {13, SearchNeighborhoodTable()},
                                            {14, InterpolationChoiceTable()},
                                            {28, CrossValidationTable()},
                                            {16, SampleDesignTable(false)},
                                            {12, GridSpecsTable()},
                                            {18, PriorDataTable()},
                                            {1, DataQueryTable()},
                                            {30, LISATable()},
                                            {15, CostTable()},
                                            {5, FormatTable()},
                                            {26, DecisionFrameworkTable()},
                                            {35, EcologicalFrameworkTable()}};
  return blocks;
}

const std::vector<Block> &SiteWithoutDataBlocks() {
  // Steps without a block here, such as 11 and 13, are not touched for a site without data, so
  // their controls keep whatever state they had.
  static const std::vector<Block> blocks = {{23, SiteSetUpTable(true)},
                                            {6, AutoDocumentationTable()},
                                            {21, GISLayersTable()},
                                            {32, MARSSIMDesignTable(true)},
                                            {16, SampleDesignTable(true)},
                                            {12, GridSpecsTable()},
                                            {5, FormatTable()}};
  return blocks;
}

const Table &StepPanelRules(bool siteWithoutData) {
  static const Table standard = StepPanelTable(false);
  static const Table empty = StepPanelTable(true);
  return siteWithoutData ? empty : standard;
}

// ---------------------------------------------------------------- the engine

// Makes one setting of `control`; a run-time error it raises is kept among the run's
// failures so that the settings after it are still made.
template <class Statement> void MakeSetting(Run &run, const QString &control, Statement &&statement) {
  // Only RtError is caught. Any other exception leaves the whole run, and the failures collected
  // so far are lost with it.
  try {
    statement();
  } catch (const vbrt::RtError &error) {
    run.failures.push_back({run.stepId, control, QString::fromStdString(error.Description())});
  }
}

std::vector<QWidget *> Targets(const Setting &s, const StepForm &form) {
  if (s.membersOf.isEmpty())
    return RuleTargets(form, s.name, s.indexes, s.every);
  std::vector<int> indexes = form.members(s.membersOf);
  // An empty index list would make the row look like one for a plain control, so an array with no
  // members has to stop here with no targets.
  if (indexes.empty())
    return {};
  return RuleTargets(form, s.name, indexes, false);
}

void ApplySetting(const Setting &s, const Run &run) {
  if (s.call) {
    s.call(run);
    return;
  }
  // Evaluated once, before the targets are looked up, so an error while reading the inputs leaves
  // all members of the row unchanged.
  const Truth enabled = s.enabled(run);
  // Tests for a missing value, not for False: False goes on and disables the targets.
  if (!enabled)
    return;
  for (QWidget *w : Targets(s, *run.form))
    w->setEnabled(*enabled);
}

void ApplyTable(const Table &table, Run &run, long stepId, StepForm *form) {
  // A form that is not available is passed over without recording a failure, so an empty failure
  // list does not show that all tables were applied.
  if (!form)
    return;
  run.form = form;
  run.stepId = stepId;
  // A row bound to another array is reported under the array it reads, as that is the name its
  // lookup depends on.
  for (const Setting &s : table.Rows())
    MakeSetting(run, s.membersOf.isEmpty() ? s.name : s.membersOf, [&] { ApplySetting(s, run); });
  run.form = nullptr;
}

void ApplyColourLegendBox(Run &run, bool siteWithoutData) {
  if (!run.windows.plotWindow)
    return;
  run.stepId = kPlotWindowId;
  MakeSetting(run, "pbxColorLegend", [&] {
    auto *box = run.windows.plotWindow->findChild<QWidget *>("pbxColorLegend");
    if (!box)
      vbrt::Raise(424);
    // Computed afresh from the state, since the inputs carry only the canvas condition and not the
    // one for the picture content.
    const RunConditions conditions = ComputeRunConditions(run.in.state, siteWithoutData);
    // Content 13 is let through although it is in the excluded list. Under the standard rules
    // content 5 disables the box while 13 and 7 enable it; under the rules for a site without data
    // content 5 enables it too.
    box->setEnabled(run.in.state.pictureContent == 13 || conditions.ContentNotIn_5_12_13_40);
  });
}

StepRuleFailures ApplySection(const StepRuleInputs &inputs, const StepRuleWindows &windows,
                              bool siteWithoutData) {
  StepRuleFailures failures;
  Run run{inputs, windows, failures};
  ApplyColourLegendBox(run, siteWithoutData);
  ApplyTable(StepPanelRules(siteWithoutData), run, kStepPanelId, windows.stepPanel);
  // Without a form collection a null form is passed on and ApplyTable skips the block.
  for (const Block &block : siteWithoutData ? SiteWithoutDataBlocks() : DataProjectBlocks())
    ApplyTable(block.table, run, block.stepId,
               windows.stepForms ? windows.stepForms->Item(block.stepId) : nullptr);
  return failures;
}

QString PlaceOf(const StepRuleFailure &failure) {
  if (failure.stepId == kPlotWindowId)
    return "the plot window";
  if (failure.stepId == kStepPanelId)
    return "the step panel";
  return QString("step %1").arg(failure.stepId);
}

void AddControls(std::vector<StepRuleControl> &out, long id, const Table &table) {
  for (const Setting &s : table.Rows()) {
    // The controls a call changes are known only to the called code, so they cannot be listed from
    // the table.
    if (s.call)
      continue;
    // The third field is -2 for a whole array, -1 for a plain control and otherwise the member's
    // index, so optGridSpec with {0, 1} gives two entries. A control set by two rows is listed
    // twice, as is member 4 of SearchParametersTextBox.
    if (s.every)
      out.push_back({id, s.name, -2});
    else if (!s.membersOf.isEmpty())
      out.push_back({id, s.membersOf, -2});
    else if (s.indexes.empty())
      out.push_back({id, s.name, -1});
    else
      for (int i : s.indexes)
        out.push_back({id, s.name, i});
  }
}

} // namespace

StepRuleInputs GatherStepRuleInputs(const CommandStateInputs &state, bool noCanvasEvent) {
  using namespace modGlobalVariables;
  StepRuleInputs in;
  // The state is copied, so later changes to the caller's object do not reach the run. Controls,
  // by contrast, are read live while the tables are applied.
  in.state = state;
  in.noCanvasEvent = noCanvasEvent;
  in.dataColumnOfRole = kova::CurrentSession().DataColumns().primary;
  // The plot window shows the vertices of a polygon picked for reshaping; it keeps no flag
  // for a shape being drawn, so none is taken to be.
  in.polygonPickedForEditing = gbPolygonIsBeingEdited;
  in.polygonDrawingInProgress = gbNewPolygonInProgress;
  in.selectedMARSSIMSampleDesign = kova::CurrentSession().Records().marssimSampleDesign;
  // With no layer designs, or if reading the current one raises an error, currentLayerDesign stays
  // empty and the row for cmdDeleteLayer is skipped.
  if (kova::CurrentSession().Records().layerDesigns)
    vbrt::IgnoreErrors(
        [&] { in.currentLayerDesign = kova::CurrentSession().Records().layerDesigns->CurrentLayerDesign(); });
  return in;
}

StepRuleFailures ApplyStepPanelAndStepFormRulesForDataProjects(const StepRuleInputs &inputs,
                                                               const StepRuleWindows &windows) {
  return ApplySection(inputs, windows, false);
}

StepRuleFailures ApplyStepPanelAndStepFormRulesForSitesWithoutData(const StepRuleInputs &inputs,
                                                                   const StepRuleWindows &windows) {
  return ApplySection(inputs, windows, true);
}

StepRuleFailures ApplyStepPanelAndStepFormRules(long projectFileType, const StepRuleInputs &inputs,
                                                const StepRuleWindows &windows) {
  // Types 0 and 1 share the data project rules and type 2 has its own. Any other type changes no
  // control and returns an empty list, the same result as a run without failures.
  if (projectFileType == 0 || projectFileType == 1)
    return ApplyStepPanelAndStepFormRulesForDataProjects(inputs, windows);
  if (projectFileType == 2)
    return ApplyStepPanelAndStepFormRulesForSitesWithoutData(inputs, windows);
  return {};
}

QString StepRuleFailureMessage(const StepRuleFailures &failures) {
  if (failures.empty())
    return {};
  QString message = "These controls of the step panel and step forms could not be enabled or disabled:";
  for (const StepRuleFailure &failure : failures) {
    // Call rows have no control name, so a general phrase takes its place.
    const QString control = failure.control.isEmpty() ? QString("the step's own settings") : failure.control;
    // The three texts are filled in by one call, so a "%1" inside an error text is kept as it is
    // and not taken for a placeholder, as it could be with chained arg calls.
    message += QString("\n%1, %2: %3").arg(PlaceOf(failure), control, failure.error);
  }
  return message;
}

std::vector<StepRuleControl> StepRuleControlsOfCommandState(long projectFileType) {
  const bool siteWithoutData = projectFileType == 2;
  // The legend box is set by its own function and not by a table row, so it has to be added here
  // by hand.
  std::vector<StepRuleControl> out{{kPlotWindowId, "pbxColorLegend", -1}};
  AddControls(out, kStepPanelId, StepPanelRules(siteWithoutData));
  for (const Block &block : siteWithoutData ? SiteWithoutDataBlocks() : DataProjectBlocks())
    AddControls(out, block.stepId, block.table);
  return out;
}

} // namespace commandstate
