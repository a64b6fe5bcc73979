/*
 * Runs the risk library's human-health calculations and its scenario dialog for the open project.
 * The two risk calls and the PRG call share one path: ModelFor finds the contaminant's analysis
 * indexes, opens their profile rows and loads a fresh model, which is then asked with the
 * session's medium and risk choices. The lists handed over count from 1, with element 0 as filler.
 * The dialog builds its own library object and changes the caller's choices only once it has
 * closed without a cancel. A vbrt::RtError from the library ends up in the error record, except in
 * the PRG call, which answers 0.
 */
#include "main/analysis/LibraryHumanHealthRiskServices.h"

#include "main/analysis/SummedRiskReportWindow.h"
#include "main/analysis/modRiskFunctions.h"
#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/HumanHealthModel.h"
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"

namespace analysis {

namespace {

// Marks a concentration or risk that is absent. It is compared with ==, so only exactly this value
// counts as missing; a result of arithmetic on it would pass as a real number.
constexpr double kMissing = -1e20;
constexpr const char *kNoProject = "The human-health risk needs an open project: none is open.";
constexpr const char *kNoProfiles =
    "The contaminant has no human-health toxicological parameters: it is not matched to the human-health "
    "analysis.";

// Gives 0 when the session has no media data, and that 0 then goes to the library as the medium.
long CurrentMediumId(const kova::Session &session) {
  return session.Records().mediaData ? session.Records().mediaData->MediaId() : 0;
}

// Puts pathway i at index i by filling element 0: pathways 4 and 7 give {0, 4, 7}, and a record
// without pathways gives {0}, not an empty list.
std::vector<long> ComponentPathways(const clsRiskParameters &choices) {
  std::vector<long> components{0};
  for (long i = 1; i <= choices.NumberOfComponentPathways(); ++i)
    components.push_back(choices.ComponentPathways(i));
  return components;
}

// The fallback is static because a reference is returned: a local default record would be gone
// before the caller read it. It is const and shared by all calls, so nothing can be stored in it.
const clsRiskParameters &Choices(const kova::Session &session) {
  static const clsRiskParameters none;
  return session.Records().riskParameters ? *session.Records().riskParameters : none;
}

// A model for the open project holding the profiles of the contaminant's selection; none
// (with the reason in the record) when there is no project or no matched contaminant.
std::unique_ptr<HumanHealthModel> ModelFor(const kova::Session &session, long contaminant,
                                           std::vector<long> &analyteIds, clsErrorReport &errors) {
  // This test has to come first, as the database pointer is dereferenced below to open the
  // profiles.
  if (!session.ProjectDatabase()) {
    errors.setErrorID(91);
    errors.setErrorDescription(kNoProject);
    return nullptr;
  }
  // The indexes are handed out before the profiles are looked for, so the caller's list is
  // replaced even when no model comes back.
  analyteIds = modRiskFunctions::SelectedAnalysisIndexes(
      modRiskFunctions::ProgramContaminantSelection(session, contaminant));
  const auto records = modRiskFunctions::OpenToxicologicalProfiles(*session.ProjectDatabase(), analyteIds);
  if (!records) {
    errors.setErrorID(-1);
    errors.setErrorDescription(kNoProfiles);
    return nullptr;
  }
  std::unique_ptr<HumanHealthModel> model = plova::Create<HumanHealthModel>();
  // The model gets a plain pointer and no share in the database, so the session must keep it open
  // while the model is in use. The callers here drop the model when they return.
  model->SetScenarioDatabase(session.ProjectDatabase().get());
  model->SetTableOfToxicologicalProfiles(*records);
  return model;
}

} // namespace

// Computes one risk per concentration, position by position from 1. The caller's risks are
// replaced only at the very end, so after a failure they still hold their old values and the error
// record tells why.
void LibraryHumanHealthRiskServices::ProduceRiskForOneContaminant(const kova::Session &session,
                                                                  long contaminant, bool correctedRisk,
                                                                  const std::vector<double> &concentrations,
                                                                  std::vector<double> &risks,
                                                                  clsErrorReport &errors) {
  try {
    std::vector<long> ids;
    const auto model = ModelFor(session, contaminant, ids, errors);
    if (!model)
      return;
    const clsRiskParameters &c = Choices(session);
    std::vector<double> computed;
    // Position 1 of the ids is the first selected index, as element 0 is filler.
    model->ProduceMultipleRiskValuesForOneContaminants(
        CurrentMediumId(session), c.ScenarioId(), c.RadId(), c.CarcId(), c.AgeId(), c.PathwayId(),
        ComponentPathways(c), ids.at(1), correctedRisk, concentrations, computed);
    // Brings the result to the length of the input, so the loop below can index both alike: three
    // values for five concentrations get two zeros added, and surplus values are cut off.
    computed.resize(concentrations.size(), 0.0);
    // A missing concentration stays missing whatever the library put at its place.
    for (size_t i = 1; i < concentrations.size(); ++i)
      if (concentrations[i] == kMissing)
        computed[i] = kMissing;
    risks = std::move(computed);
  } catch (const vbrt::RtError &error) {
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
  }
}

// Computes a single risk by passing lists with one entry after the filler. Failures also return 0,
// so a caller can tell them from a true zero risk only by the error record.
double LibraryHumanHealthRiskServices::ProduceRiskForContaminants(const kova::Session &session,
                                                                  long contaminant, bool correctedRisk,
                                                                  double concentration,
                                                                  clsErrorReport &errors) {
  try {
    std::vector<long> ids;
    const auto model = ModelFor(session, contaminant, ids, errors);
    if (!model)
      return 0;
    const clsRiskParameters &c = Choices(session);
    std::vector<double> risks;
    model->ProduceSingleRiskValueForOneOrMoreContaminants(
        CurrentMediumId(session), c.ScenarioId(), c.RadId(), c.CarcId(), c.AgeId(), c.PathwayId(),
        ComponentPathways(c), {0, ids.at(1)}, correctedRisk, {0, concentration}, risks);
    // The missing mark wins over whatever the library computed; otherwise a result too short to
    // have a position 1 counts as 0.
    return concentration == kMissing ? kMissing : risks.size() > 1 ? risks[1] : 0;
  } catch (const vbrt::RtError &error) {
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
    return 0;
  }
}

void LibraryHumanHealthRiskServices::ShowSummedRiskReport(
    const std::vector<std::array<std::string, 3>> &lines) {
  ShowSummedRiskReportWindow(lines);
}

// Works in two stages. Until the profiles are loaded, an error is reported in the record and ends
// the call; after that the dialog is shown, and its answers are copied only when it was not
// cancelled.
void LibraryHumanHealthRiskServices::ChooseRiskScenario(const kova::Session &session, long contaminant,
                                                        clsRiskParameters &choices, clsErrorReport &errors) {
  std::unique_ptr<HumanHealthScenarioChoices> scenario;
  std::vector<long> indexes;
  try {
    // Raised inside the try so that a missing project reaches the error record by the same catch
    // as a library error.
    if (!session.ProjectDatabase())
      vbrt::Raise(91, kNoProject);
    scenario = plova::Create<HumanHealthScenarioChoices>();
    // The dialog object starts from the current choices, so what the analyst leaves alone comes
    // back unchanged.
    scenario->MediaChoice = CurrentMediumId(session);
    scenario->AgeChoice = choices.AgeId();
    scenario->AnatypeChoice = choices.RadId();
    scenario->CarcinogenicChoice = choices.CarcId();
    scenario->PathwayChoice = choices.PathwayId();
    scenario->ScenarioChoice = choices.ScenarioId();
    for (long i = 1; i <= choices.NumberOfComponentPathways(); ++i)
      scenario->SetComponentPathways(i, choices.ComponentPathways(i));
    indexes = modRiskFunctions::SelectedAnalysisIndexes(
        modRiskFunctions::ProgramContaminantSelection(session, contaminant));
    const auto records = modRiskFunctions::OpenToxicologicalProfiles(*session.ProjectDatabase(), indexes);
    if (!records) {
      errors.setErrorID(-1);
      errors.setErrorDescription(kNoProfiles);
      return;
    }
    scenario->SetTableOfToxicologicalProfiles(*records);
  } catch (const vbrt::RtError &error) {
    errors.setErrorID(error.Number());
    errors.setErrorDescription(error.Description());
    return;
  }
  // From here a failing step is skipped; the dialog raises before it shows when the
  // profiles do not fit the indexes.
  for (size_t i = 1; i < indexes.size(); ++i)
    scenario->SetToxicologicalIndex(static_cast<long>(i), indexes[i]);
  // A dialog that fails leaves the choices as they were and adds nothing to the error record,
  // unlike a cancel, which is noted there.
  if (!vbrt::IgnoreErrors([&] { scenario->ShowScenarioChoices(); }))
    return;
  // The analyst left without a choice: the computation that asked stops, as after any cancel.
  if (scenario->Canceled) {
    errors.setUserCanceled();
    return;
  }
  choices.setAgeId(scenario->AgeChoice);
  choices.setRadId(scenario->AnatypeChoice);
  choices.setCarcId(scenario->CarcinogenicChoice);
  choices.setPathwayId(scenario->PathwayChoice);
  choices.setScenarioId(scenario->ScenarioChoice);
  // The dialog may return another number of pathways than it was given, so its own count sets the
  // length of the copy.
  const long components = scenario->NumberOfComponentPathways();
  choices.setNumberOfComponentPathways(components);
  for (long i = 1; i <= components; ++i)
    choices.setComponentPathways(i, scenario->ComponentPathways(i));
}

// The error record is local and dropped on return: no project, no profiles, a library error and an
// empty result all look like 0 to the caller.
double LibraryHumanHealthRiskServices::ProducePRGValue(const kova::Session &session, long contaminant) {
  clsErrorReport errors;
  try {
    std::vector<long> ids;
    const auto model = ModelFor(session, contaminant, ids, errors);
    if (!model)
      return 0;
    const clsRiskParameters &c = Choices(session);
    std::vector<double> prgs;
    // Unlike the risk calls, this one passes the whole index list, along with the target risk and
    // target index; the value at position 1 is the one returned.
    model->ProducePRGValues(CurrentMediumId(session), c.ScenarioId(), c.RadId(), c.CarcId(), c.AgeId(),
                            c.PathwayId(), ComponentPathways(c), c.TargetRisk(), c.TargetIndex(), ids, prgs);
    return prgs.size() > 1 ? prgs[1] : 0;
  } catch (const vbrt::RtError &) {
    return 0;
  }
}

} // namespace analysis
