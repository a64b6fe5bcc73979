#include "main/analysis/LibraryHumanHealthRiskServices.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsRiskParameters.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "risklib/humanhealth/HumanHealthModel.h"
#include "risklib/humanhealth/HumanHealthScenarioChoices.h"

namespace analysis {

namespace {

constexpr double kMissing = -1e20;

dao::Database *ScenarioDatabase() {
  return modGlobalVariables::gdbKOVAFile.get();
}

long CurrentMediumId() {
  return modGlobalVariables::gclsMediaData ? modGlobalVariables::gclsMediaData->MediaId() : 0;
}

// The library's failure, if any, in the program's record; true when there was none.
bool Passed(const plova::LibraryStatus &status, clsErrorReport &errors) {
  if (!status.Failed())
    return true;
  errors.setErrorID(status.errorID);
  errors.setErrorDescription(status.description);
  return false;
}

HumanHealthScenario ScenarioOf(const clsRiskParameters &choices) {
  return {choices.ScenarioId(), choices.PathwayId(),  choices.CarcId(),     choices.RadId(),
          choices.AgeId(),      choices.TargetRisk(), choices.TargetIndex()};
}

void Keep(const HumanHealthScenario &scenario, clsRiskParameters &choices) {
  choices.setScenarioId(scenario.scenarioId);
  choices.setPathwayId(scenario.pathwayId);
  choices.setCarcId(scenario.carcId);
  choices.setRadId(scenario.radId);
  choices.setAgeId(scenario.ageId);
  choices.setTargetRisk(scenario.targetRisk);
  choices.setTargetIndex(scenario.targetIndex);
}

} // namespace

void LibraryHumanHealthRiskServices::ProduceRiskForOneContaminant(long contaminant, bool correctedRisk,
                                                                  const std::vector<double> &concentrations,
                                                                  std::vector<double> &risks,
                                                                  clsErrorReport &errors) {
  plova::LibraryStatus status;
  std::vector<double> computed(concentrations.size(), kMissing);
  plova::Create<HumanHealthModel>()->ProduceRisks(ScenarioDatabase(), CurrentMediumId(), contaminant,
                                                  correctedRisk, concentrations, computed, status);
  if (!Passed(status, errors))
    return;
  // A missing concentration stays missing whatever the library put at its place.
  for (size_t i = 0; i < concentrations.size() && i < computed.size(); ++i)
    if (concentrations[i] == kMissing)
      computed[i] = kMissing;
  risks = std::move(computed);
}

double LibraryHumanHealthRiskServices::ProduceRiskForContaminants(long contaminant, bool correctedRisk,
                                                                  double concentration,
                                                                  clsErrorReport &errors) {
  // The lists of the library start at 1.
  std::vector<double> risks;
  ProduceRiskForOneContaminant(contaminant, correctedRisk, {0.0, concentration}, risks, errors);
  return errors.ErrorID() == 0 && risks.size() > 1 ? risks[1] : 0;
}

void LibraryHumanHealthRiskServices::ShowSummedRiskReport(
    const std::vector<std::array<std::string, 3>> &lines) {
  if (const SummedRiskReportWindow &window = CurrentSummedRiskReportWindow())
    window(lines);
  else
    plova::Create<HumanHealthModel>()->ShowSummedRiskReport(lines);
}

void LibraryHumanHealthRiskServices::ChooseRiskScenario(long contaminant, clsRiskParameters &choices,
                                                        clsErrorReport &errors) {
  plova::LibraryStatus status;
  HumanHealthScenario scenario = ScenarioOf(choices);
  plova::Create<HumanHealthScenarioChoices>()->ChooseScenario(ScenarioDatabase(), CurrentMediumId(),
                                                              contaminant, scenario, status);
  if (Passed(status, errors))
    Keep(scenario, choices);
}

double LibraryHumanHealthRiskServices::ProducePRGValue(long contaminant) {
  return plova::Create<HumanHealthModel>()->ProducePRGValue(ScenarioDatabase(), CurrentMediumId(),
                                                            contaminant);
}

} // namespace analysis
