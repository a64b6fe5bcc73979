#pragma once
// The last section of the command state: which controls of the plot window's colour legend
// box, of the step panel and of the registered step forms the analyst can use, for a project
// with sample data (also the state while no project is loaded) and for a site without data.
// The rules are tables of (control, condition) run by the step display's rule engine. A form
// that is not there, or a condition whose input is not known (no design chosen, the project's
// column roles not read), leaves its controls as they are. Each setting is tried on its own:
// one that cannot be made (a rule naming a control the form lacks or reading it as the wrong
// kind) does not stop the others and is handed back to the caller among the run's failures.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "main/ui/StepDisplay.h"
#include "main/ui/commandstate/CommandStateInputs.h"

class QWidget;
class StepForm;
class clsLayerDesign;
class clsMARSSIMSampleDesign;
class colStepForms;

namespace commandstate {

// What the section reads: the inputs of the run with its no-canvas-event condition, and what
// only the step forms read besides.
struct StepRuleInputs {
  CommandStateInputs state;
  // Computed once at the start of the rule routine.
  bool noCanvasEvent = true;
  // By data role 0 to 8: the column holding the role in the project's data, -1 for none.
  std::vector<long> dataColumnOfRole;
  bool polygonPickedForEditing = false;
  bool polygonDrawingInProgress = false;
  // The MARSSIM sample design chosen in its step, and the current layer design; none when
  // there is none.
  std::shared_ptr<const clsMARSSIMSampleDesign> selectedMARSSIMSampleDesign;
  std::shared_ptr<const clsLayerDesign> currentLayerDesign;
};
// The section's inputs for a run over `state` whose no-canvas-event condition is given,
// with the rest read from the program-wide state as it stands.
StepRuleInputs GatherStepRuleInputs(const CommandStateInputs &state, bool noCanvasEvent);

// The windows the section sets, and the main window's method that sets the sample-number
// options of the sample design step by the chosen design.
struct StepRuleWindows {
  QWidget *plotWindow = nullptr;
  StepForm *stepPanel = nullptr;
  const colStepForms *stepForms = nullptr;
  std::function<void(long designCode, bool noCanvasEvent)> determineWilcoxonAndSignTestOptions;
};

// A setting the section could not make: the step id (or one of the two ids below), the
// control it names (empty for a step form's own routine) and the run-time error met.
struct StepRuleFailure {
  long stepId = 0;
  QString control;
  QString error;
};
using StepRuleFailures = std::vector<StepRuleFailure>;

// The section of the standard rules (a project with sample data).
[[nodiscard]] StepRuleFailures ApplyStepPanelAndStepFormRulesForDataProjects(const StepRuleInputs &inputs,
                                                                             const StepRuleWindows &windows);
// The section of the rules for a site without data.
[[nodiscard]] StepRuleFailures
ApplyStepPanelAndStepFormRulesForSitesWithoutData(const StepRuleInputs &inputs,
                                                  const StepRuleWindows &windows);
// The section for the kind of project: 0 or 1 the standard rules, 2 the site without data;
// nothing for any other kind.
[[nodiscard]] StepRuleFailures ApplyStepPanelAndStepFormRules(long projectFileType,
                                                              const StepRuleInputs &inputs,
                                                              const StepRuleWindows &windows);
// The one message telling the analyst which settings of a run could not be made; empty when
// all were.
QString StepRuleFailureMessage(const StepRuleFailures &failures);

// The design codes of the sample design list positions are the program-wide list's.

// Step id of the step panel and of the plot window in the list of named controls.
constexpr long kStepPanelId = 0;
constexpr long kPlotWindowId = -1;
// Every control whose Enabled the section of a kind of project sets: (step id or one of the
// two ids above, name, index; -1 for a single control, -2 for "every member"). The controls
// that rules read are among them.
std::vector<StepRuleControl> StepRuleControlsOfCommandState(long projectFileType);

} // namespace commandstate
