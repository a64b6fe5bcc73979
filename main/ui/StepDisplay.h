#pragma once
// The common display of a step form and the control rules of the steps.
#include <QString>
#include <vector>

class colStepForms;
class clsLayerDesign;
class clsMARSSIMSampleDesign;
class QWidget;
class StepForm;

// The arguments of one display of a step.
struct StepDisplayArgs {
  long stepId = 0;
  bool pooled = false;
  long interpolationScheme = 0;
  long samplingChoice = 0;
  long methodForChoosingNumberOfSamples = 0;
  long analysisType = 0;
  long goalId = 0;
  long mediumId = 0;
  const clsMARSSIMSampleDesign *marssimDesign = nullptr;
  long projectKind = 1;
  const clsLayerDesign *layerDesign = nullptr;
};

// Whether a step is "Show the results": 4 in the goals that compute a picture, 31 in the
// results gallery's goal. Selecting it draws the picture; it has nothing to set.
bool IsShowTheResultsStep(long stepId);

// Takes every step form off the screen, the child window that frames it too.
void HideEveryStepForm(colStepForms &forms);

// Hides the previous step form, makes the step's form current, hides its controls (option
// buttons excepted), places it beside the step panel, applies the step's rules and shows
// its Help button. Every setting that cannot be made is skipped. "Show the results" has
// nothing to set: its blank form is made current, and no step form (nor its frame) stays
// shown.
void DisplayStep(colStepForms &forms, const StepDisplayArgs &args);

// Applies the control rules of a step to a form that is already current and cleared.
void ApplyStepRules(StepForm &form, const StepDisplayArgs &args);
// The layout of the sampling step for a sampling choice.
void ApplySamplingStepRules(StepForm &form, long samplingChoice);
// Whether the sampling step shows the number of new samples for a sampling choice (the
// count the analyst picks); a design without it (Threshold Radial, the grid designs) never
// reads the box.
bool SamplingChoiceShowsNumberOfNewSamples(long samplingChoice);

// Every control that the rules of a step name: (step id, name, index; -1 for a single
// control, -2 for "every member").
struct StepRuleControl {
  long stepId;
  QString name;
  int index;
};
std::vector<StepRuleControl> StepRuleControls();

// The controls one row of a rule table reaches on a form, as the form stands now: the single
// control (no indexes, not `every`), the listed members, or every member of the array from
// `firstMember`. A name or member that the form lacks is left out.
std::vector<QWidget *> RuleTargets(const StepForm &form, const QString &name, const std::vector<int> &indexes,
                                   bool every, int firstMember = 0);

// Whether a layer design is fixed or holds a lock.
bool LayerDesignIsFixedOrLocked(const clsLayerDesign *design);
