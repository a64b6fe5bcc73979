/*
 * Works out the cleanup goal for one contaminant and stores it, with a text describing it, in the
 * remedial design. The selected analysis and the medium decide which helpers run; each asks the
 * goal sources, or the analyst through them, and reports failure through the error record. The
 * helpers run in a fixed order, the first failure ends the work, and a later one can replace the
 * goal an earlier one set. The stored text is also read back on the next call, to recognise a goal
 * the analyst typed.
 */
#include "main/core/clsAnalysisTypes.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRemedialDesign.h"
#include "main/core/clsRiskParameters.h"
#include "main/model/AnalystMessages.h"
#include "main/model/DecisionGoalSources.h"
#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/Format.h"

namespace modGeneralModeling {

namespace {

constexpr long kGeobayesianData = 8;
const char *const kRiskNotCalculated = "Zida component could not be calculated or was equal to zero";

void Show(const std::string &text) {
  model::TellAnalyst(text);
}

// The fixed id -1 marks the goal as not determined; noLocation also replaces the recorded error
// location with "(NA)".
void Refuse(clsErrorReport &errors, const std::string &description, bool noLocation) {
  errors.setErrorDescription(description);
  errors.setErrorID(-1);
  if (noLocation)
    errors.setErrorLocation("(NA)");
}

// Goal and text must change together, because LastTypedGoal judges from the text whether the
// stored number was typed.
void SetGoal(clsRemedialDesign &design, double goal, const std::string &description) {
  design.setTheDecisionGoal(goal);
  design.setDecisionGoalDescription(description);
}

std::string NameOf(const std::vector<std::string> &names, long contaminant) {
  return contaminant >= 0 && contaminant < static_cast<long>(names.size())
             ? names[static_cast<size_t>(contaminant)]
             : std::string();
}

// Class 0 takes the second of the two fetched limits, classes 1 and 2 the first. If the source
// does not proceed, only the error id is set and the design keeps its former goal.
bool DcglGoal(const std::string &name, long marssimClass, clsRemedialDesign &design, clsErrorReport &errors,
              bool showGoal, model::DecisionGoalSources &sources) {
  double dcglW = 0, dcglEmc = 0;
  bool proceed = false;
  sources.GetMARSSIMParameters(name, dcglW, dcglEmc, proceed);
  if (!proceed) {
    errors.setErrorID(-1);
    return false;
  }
  if (marssimClass == 0)
    SetGoal(design, dcglEmc, "Your DCGLemc is currently " + vbrt::CStr(dcglEmc));
  else if (marssimClass == 1 || marssimClass == 2)
    SetGoal(design, dcglW, "Your DCGLw is currently " + vbrt::CStr(dcglW));
  if (showGoal)
    Show(design.DecisionGoalDescription());
  return true;
}

bool EcologicalGoal(long medium, const std::string &name, clsRemedialDesign &design, clsErrorReport &errors,
                    bool showGoal, double &working, model::DecisionGoalSources &sources) {
  std::string description;
  double value = 0;
  bool ok = false;
  sources.RetrieveEcologicalPRG(medium, name, description, value, ok);
  if (!ok) {
    Show("Ecological value not available or canceled.");
    Refuse(errors, "Unavailable ecological value.", false);
    return false;
  }
  // Handed back to the caller so that, for geobayesian data, the dialog that follows offers this
  // value instead of the last typed one.
  working = value;
  SetGoal(design, value, description);
  if (showGoal)
    Show(description + "=" + vbrt::CStr(value));
  return true;
}

const char *const kNoProbability = "The Probability Cleanup Value must be a probability from 0 to 1.";

// Both ends are allowed, and a value that is not a number fails both comparisons, so it is refused
// as well.
bool IsProbability(double value) {
  return value >= 0 && value <= 1;
}

// These prefixes do double duty: UserDefinedGoal writes them in front of the number and
// LastTypedGoal looks for them. Changing the wording here changes both sides together.
std::string TypedGoalPrefix(bool geobayesian) {
  return geobayesian ? "Prob = " : "User Defined = ";
}

// The goal offered in the dialog: the one the analyst last typed in the dialog of the same
// kind; 0 when the goal in force came from elsewhere. Before any goal was worked out since the
// project was opened, the one last typed for the contaminant, which the project keeps as its
// concentration-based goal (0 when it keeps none).
double LastTypedGoal(const clsRemedialDesign &design, bool geobayesian, long contaminant) {
  const std::string prefix = TypedGoalPrefix(geobayesian);
  const std::string &description = design.DecisionGoalDescription();
  if (description.empty()) {
    // The kept goal can be the missing mark, which must not appear in the dialog as a number, so 0
    // is offered.
    const double kept = design.ConcentrationBasedGoal(contaminant);
    return kept == clsRemedialDesign::kMissing ? 0 : kept;
  }
  // The text must be longer than the prefix, since a cancelled dialog leaves the bare prefix
  // behind. "User Defined = 5" counts as typed in the ordinary dialog but not in the probability
  // one, which looks for "Prob = " and so offers 0.
  const bool typed = description.size() > prefix.size() && description.compare(0, prefix.size(), prefix) == 0;
  return typed ? design.TheDecisionGoal() : 0;
}

// Asks for the goal with working as the number first offered. Only probabilities are checked for
// range; any other number typed is taken as it is.
bool UserDefinedGoal(bool geobayesian, long contaminant, const std::string &name, clsRemedialDesign &design,
                     clsErrorReport &errors, double working, model::DecisionGoalSources &sources) {
  const std::string prefix = TypedGoalPrefix(geobayesian);
  // The project holds no concentration unit: the goal is meant in the unit of the values.
  const std::string unit =
      geobayesian ? "A probability from 0 to 1." : "In the unit of the " + name + " values.";
  const char *caption = geobayesian ? "Probability Cleanup Value" : "User defined decision goal";
  bool ok = false;
  sources.AskUserDefinedDecisionGoal(caption, unit, working, ok);
  // A probability outside 0 to 1 is refused and asked again, the number typed offered.
  while (ok && geobayesian && !IsProbability(working)) {
    Show(kNoProbability);
    sources.AskUserDefinedDecisionGoal(caption, unit, working, ok);
  }
  // Set before the cancel test on purpose of order: after a cancel the design still has its old
  // goal number, but a text without a number, so that goal is no longer offered as a typed one.
  design.setDecisionGoalDescription(prefix);
  if (!ok) {
    errors.setUserCanceled();
    return false;
  }
  // The goal reads back as the number typed, every digit of it.
  SetGoal(design, working, prefix + vbrt::ShortestNumber(working));
  // The goal typed is the contaminant's own: the project keeps it.
  design.setConcentrationBasedGoal(contaminant, working);
  return true;
}

// Contaminant numbers up to numberOfContaminants get a goal calculated from their own risk
// scenario. A higher number has no scenario, and its goal is the overall target risk or target
// index held in the risk parameters.
bool HumanHealthGoal(clsRiskParameters &risk, long contaminant, long numberOfContaminants,
                     clsRemedialDesign &design, clsErrorReport &errors, bool showGoal,
                     model::DecisionGoalSources &sources) {
  if (contaminant <= numberOfContaminants) {
    // The scenario has to be chosen before the goal is produced, and a failed choice ends the work
    // before the library is asked for a number.
    sources.ChooseRiskScenario(contaminant, errors);
    // A scenario that could not be chosen keeps its own reason in the record.
    if (errors.ErrorID() != 0)
      return false;
    double goal = 0;
    // The call is wrapped to learn whether the library showed a note of its own while calculating;
    // only then is the message below left out. The goal is refused in both cases.
    const bool told = model::RiskLibraryToldAnalyst([&] { goal = sources.ProducePRGValue(contaminant); });
    // Zero serves as the sign of a failed calculation, so a goal of exactly 0 is never stored
    // here.
    if (goal == 0) {
      // The library's own note already says what is wrong.
      if (!told)
        Show(std::string(kRiskNotCalculated) + ". Check toxicological and scenario parameters.");
      Refuse(errors, kRiskNotCalculated, true);
      return false;
    }
    SetGoal(design, goal, "HH PRG = " + vbrt::CStr(goal));
  } else if (risk.CarcId() == 1) {
    SetGoal(design, risk.TargetRisk(), "Zida Goal = " + vbrt::CStr(risk.TargetRisk()));
  } else {
    SetGoal(design, risk.TargetIndex(), "Health Index Goal = " + vbrt::CStr(risk.TargetIndex()));
  }
  if (showGoal)
    Show(design.DecisionGoalDescription());
  return true;
}

// The design also remembers which field the criterion came from and, for each analysis, its
// column. These are set only after a successful fetch, so a failure leaves the former selection in
// place.
bool CustomGoal(long matchIndex, long analysis, clsRemedialDesign &design, clsErrorReport &errors,
                bool showGoal, model::DecisionGoalSources &sources) {
  long column = 0;
  double value = -1e20;
  std::string columnName;
  bool ok = false;
  sources.RetrieveCustomScreeningCriterion(matchIndex, column, value, columnName, ok);
  if (!ok) {
    Show("Custom criteria not available.");
    Refuse(errors, "Custom criteria not available.", true);
    return false;
  }
  design.setSelectedCriteriaFieldName(columnName);
  design.setSelectedCustomCriteria(analysis, column);
  SetGoal(design, value, columnName + " = " + vbrt::CStr(value));
  if (showGoal)
    Show(design.DecisionGoalDescription());
  return true;
}

} // namespace

// Success is seen by the caller only in the error record, as nothing is returned. The steps are
// separate tests, not alternatives: geobayesian data asks for a typed probability under every
// analysis that gets that far, so an ecological goal is first fetched and then offered in that
// dialog.
void DetermineDecisionGoal(clsRiskParameters &risk, long contaminant, long numberOfContaminants,
                           const clsMediaData &media, clsRemedialDesign &design,
                           const std::vector<long> &matchIndices, const std::vector<std::string> &names,
                           const clsAnalysisTypes &analysisTypes, long marssimClass, clsErrorReport &errors,
                           bool showGoal, model::DecisionGoalSources &sources) {
  using namespace kova::analyses;
  const long analysis = analysisTypes.SelectedAnalysis();
  const std::string name = NameOf(names, contaminant);
  const bool geobayesian = media.MediaId() == kGeobayesianData;
  // Read before any step runs, because the steps overwrite the text and the goal it is taken from.
  double working = LastTypedGoal(design, geobayesian, contaminant);
  if (analysis == kDCGLScreens && !DcglGoal(name, marssimClass, design, errors, showGoal, sources))
    return;
  if (analysis == kEcological &&
      !EcologicalGoal(media.MediaId(), name, design, errors, showGoal, working, sources))
    return;
  if ((analysis == kGeneral || analysis == kMARSSIMDataAnalysis || geobayesian) &&
      !UserDefinedGoal(geobayesian, contaminant, name, design, errors, working, sources))
    return;
  if (analysis == kHumanHealth &&
      !HumanHealthGoal(risk, contaminant, numberOfContaminants, design, errors, showGoal, sources))
    return;
  if (analysisTypes.CurrentAnalysisIsCustom()) {
    // A contaminant outside the list is looked up with match index 0 instead of reading past the
    // end.
    const long matchIndex = contaminant >= 0 && contaminant < static_cast<long>(matchIndices.size())
                                ? matchIndices[static_cast<size_t>(contaminant)]
                                : 0;
    CustomGoal(matchIndex, analysis, design, errors, showGoal, sources);
  }
}

} // namespace modGeneralModeling
