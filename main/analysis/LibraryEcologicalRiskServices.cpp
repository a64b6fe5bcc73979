#include "main/analysis/LibraryEcologicalRiskServices.h"

#include "main/core/clsEcologicalRiskParameters.h"
#include "main/core/clsMediaData.h"
#include "main/core/modGlobalVariables.h"
#include "platform/dao/Database.h"
#include "risklib/ecological/EcoBenchmarkScreening.h"
#include "risklib/ecological/EcoRisk.h"

namespace analysis {

namespace {

constexpr double kMissing = -1e20;
// The library computes doses for soil only; the current medium is not consulted.
constexpr long kSoil = 2;

// A missing concentration stays missing whatever the library put at its place.
void KeepMissing(const std::vector<double> &concentrations, std::vector<double> &results) {
  for (size_t i = 0; i < concentrations.size() && i < results.size(); ++i)
    if (concentrations[i] == kMissing)
      results[i] = kMissing;
}

clsEcologicalRiskParameters &Choices() {
  using modGlobalVariables::gclsEcologicalRiskParameters;
  if (!gclsEcologicalRiskParameters)
    gclsEcologicalRiskParameters = std::make_shared<clsEcologicalRiskParameters>();
  return *gclsEcologicalRiskParameters;
}

long CurrentMediumId() {
  return modGlobalVariables::gclsMediaData ? modGlobalVariables::gclsMediaData->MediaId() : 0;
}

} // namespace

void LibraryEcologicalRiskServices::RetrieveBenchmarkRatios(const std::string &contaminantName,
                                                            const std::vector<double> &concentrations,
                                                            std::vector<double> &ratios,
                                                            bool askForBenchmarkType, bool &ok) {
  ok = false;
  if (!modGlobalVariables::gdbKOVAFile)
    return;
  clsEcologicalRiskParameters &choices = Choices();
  std::string type = choices.BenchmarkChoice();
  double value = choices.BenchmarkValue();
  bool cancelled = false, exists = false;
  plova::Create<EcoBenchmarkScreening>()->KOVARetrieveBenchmarkRatios(
      *modGlobalVariables::gdbKOVAFile, CurrentMediumId(), contaminantName, type, value, cancelled, exists,
      concentrations, ratios, askForBenchmarkType);
  choices.setBenchmarkChoice(type);
  choices.setBenchmarkValue(value);
  KeepMissing(concentrations, ratios);
  ok = exists && !cancelled;
}

void LibraryEcologicalRiskServices::RetrieveDailyDose(const std::string &contaminantName,
                                                      const std::vector<double> &concentrations,
                                                      std::vector<double> &doses, bool askForDoseType,
                                                      bool &ok) {
  ok = false;
  if (!modGlobalVariables::gdbKOVAFile)
    return;
  clsEcologicalRiskParameters &choices = Choices();
  std::string species = choices.CommonSpeciesName(), sexAge = choices.SexAge(),
              pathwayNames = choices.PathwayNamesSelected();
  std::array<bool, 5> pathways{};
  for (long p = 1; p <= 4; ++p)
    pathways[size_t(p)] = choices.PathwaysSelected(p);
  bool cancelled = false;
  plova::Create<EcoRisk>()->KOVARetrieveDailyDose(contaminantName, concentrations, kSoil,
                                                  *modGlobalVariables::gdbKOVAFile, species, sexAge,
                                                  pathwayNames, pathways, doses, cancelled, askForDoseType);
  choices.setCommonSpeciesName(species);
  choices.setSexAge(sexAge);
  choices.setPathwayNamesSelected(pathwayNames);
  for (long p = 1; p <= 4; ++p)
    choices.setPathwaysSelected(p, pathways[size_t(p)]);
  KeepMissing(concentrations, doses);
  ok = !cancelled;
}

} // namespace analysis
