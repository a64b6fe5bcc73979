// The human-health pathway models over the blocks of a risk map: 10^6 concentrations in one
// call must take well under half a second, the term being computed once per call (the total
// of the soil pathways collects its components' terms anew for every single concentration).
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "risklib/humanhealth/HHScenarioParameterSets.h"
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace {

// Runs one fixed set of random concentrations through the models that a ResidentialSoil fixture
// has created and bound. Each benchmark builds its own fixture and input before its timing loop,
// so the loop covers the model calls and not the setup. Two benchmarks ask the same total model
// for the same corrected risks, once as a vector call and once per element, so their item rates
// compare directly. The third walks seven models by key and overwrites one output vector.
std::vector<double> Concentrations(size_t n) {
  // The fixed seed gives each benchmark the same sequence, so a difference in time comes from the
  // calls and not from the data.
  std::mt19937 generator(11);
  // The parameters are those of the logarithm: the median is e^1, about 2.7, and the draws are
  // positive with a long upper tail.
  std::lognormal_distribution<double> draw(1, 2);
  std::vector<double> values(n);
  for (double &v : values)
    v = draw(generator);
  return values;
}

// The residential soil models of one contaminant in the engine's collection, bound as the
// engine binds them, with dermal contact, beef and milk included in the total.
struct ResidentialSoil {
  // The order matters: the models are created first, then the parameter sets and the profile are
  // filled, and only then are they bound and the pathways marked.
  ResidentialSoil() {
    modHHRiskFunctions::CreatePathwayModels(models, modHHRiskFunctions::EngineNames());
    // The cast shares ownership with the collection's entry, so the binding done through the
    // collection below also reaches this model.
    total = std::dynamic_pointer_cast<clsHHCombinedSoilRiskFunctions>(models->Item("219"));
    sets.Soil.SetAdultBodyWeight(1, 1, 70);
    sets.Soil.SetLifeTime(1, 1, 70);
    sets.Soil.SetExposureDuration(1, 1, 30);
    sets.Soil.SetExposureFrequency(1, 1, 350);
    sets.Soil.SetAdultSurfaceArea(1, 1, 0.57);
    sets.Soil.SetAdherenceFactor(1, 1, 0.2);
    sets.Food.SetBeefIngestionRate(0.075);
    sets.Food.SetBodyWeight(70);
    sets.Food.SetExposureDuration(30);
    sets.Food.SetExposureFrequency(350);
    sets.Food.SetFractionIngestedBeef(0.44);
    sets.Food.SetLifeTime(70);
    sets.Food.SetMilkIngestionRateAdult(0.3);
    sets.Food.SetMilkIngestionRateChild(0.5);
    sets.Food.SetAdultBodyWeight(70);
    sets.Food.SetChildBodyWeight(15);
    sets.Food.SetAdultExposureDuration(24);
    sets.Food.SetChildExposureDuration(6);
    sets.Food.SetFractionIngestedMilk(0.4);
    sets.ResidentialFarmingSoil.SetQuantityOfPastureIngestedByBeefCattle(1, 1, 11.77);
    sets.ResidentialFarmingSoil.SetFractionOfYearBeefCattleAreOnSite(1, 1, 1);
    sets.ResidentialFarmingSoil.SetFractionOfBeefCattlesFoodFromSite(1, 1, 1);
    sets.ResidentialFarmingSoil.SetQuantityOfSoilIngestedByBeefCattle(1, 1, 0.5);
    sets.ResidentialFarmingSoil.SetPlantMassLoadingFactorForPasture(1, 1, 0.25);
    sets.ResidentialFarmingSoil.SetQuantityOfPastureIngestedByDairyCattle(1, 1, 16.9);
    sets.ResidentialFarmingSoil.SetFractionOfYearDairyCattleAreOnSite(1, 1, 1);
    sets.ResidentialFarmingSoil.SetFractionOfDairyCattlesFoodFromSite(1, 1, 1);
    sets.ResidentialFarmingSoil.SetQuantityOfSoilIngestedByDairyCattle(1, 1, 0.4);
    profile.SetAnatype("Inorganics");
    profile.SetDermalSlopeFactorSoil(1.5);
    profile.SetAbsorptionFactor(0.03);
    profile.SetOralSlopeFactorDiet(1.5);
    profile.SetBeefBioaccumulationFactor(0.002);
    profile.SetMilkBioaccumulationFactor(0.00006);
    profile.SetBvDry(0.036);
    // Binding follows the last setter, so the models get complete values whether they read them
    // here or at the first calculation.
    modHHRiskFunctions::BindScenarioParametersToModels(models, sets, profile);
    long scenario = 1;
    modHHRiskFunctions::MarkIncludedPathways(*models, {3, 4, 7, 8}, scenario, 2, 9);
  }
  std::shared_ptr<colHHRiskFunctions> models;
  std::shared_ptr<clsHHCombinedSoilRiskFunctions> total;
  // Sets and profile are members and not locals of the constructor, so they stay alive while the
  // benchmarks use the models bound to them.
  HHScenarioParameterSets sets;
  clsHHToxicologicalProfile profile;
};

void BM_TotalSoilRisksInOneCall(benchmark::State &state) {
  ResidentialSoil soil;
  const auto c = Concentrations(static_cast<size_t>(state.range(0)));
  // The output gets one element per concentration before timing starts.
  std::vector<double> risks(c.size());
  for (auto _ : state) {
    soil.total->CorrectedCarcinogenicRisks(c, risks);
    benchmark::DoNotOptimize(risks.data());
  }
  // Counts concentrations and not calls: with 1,000,000 per iteration, two iterations report
  // 2,000,000 items.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TotalSoilRisksOneByOne(benchmark::State &state) {
  ResidentialSoil soil;
  const auto c = Concentrations(static_cast<size_t>(state.range(0)));
  std::vector<double> risks(c.size());
  for (auto _ : state) {
    // The scalar method is called once per element, 1,000,000 times per iteration, with the same
    // inputs as the vector call.
    for (size_t i = 0; i < c.size(); ++i)
      risks[i] = soil.total->CorrectedCarcinogenicRisk(c[i]);
    benchmark::DoNotOptimize(risks.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Every residential soil model of the total: risk, corrected risk and hazard of 10^6
// concentrations each.
void BM_EveryModelInOneCall(benchmark::State &state) {
  ResidentialSoil soil;
  const auto c = Concentrations(static_cast<size_t>(state.range(0)));
  std::vector<double> out(c.size());
  for (auto _ : state) {
    // The last key is the total that the fixture also holds as its own pointer.
    for (const char *key : {"7", "8", "213", "214", "217", "218", "219"}) {
      const auto &model = soil.models->Item(key);
      // The calls share one output vector, so each overwrites the result before it and no
      // allocation is needed between models.
      model->UnCorrectedCarcinogenicRisks(c, out);
      model->CorrectedCarcinogenicRisks(c, out);
      // A model that does not derive from the hazard interface gives null here and is timed with
      // two calls instead of three.
      if (const auto *hazard = dynamic_cast<const HHNoncarcinogenicRisk *>(model.get()))
        hazard->NonCarcinogenicRisks(c, out);
      benchmark::DoNotOptimize(out.data());
    }
  }
}

} // namespace

BENCHMARK(BM_TotalSoilRisksInOneCall)->Arg(1000000)->Unit(benchmark::kMillisecond);
// The iteration count is fixed at two, which limits this slow variant to 2,000,000 scalar calls;
// the other two leave the count to the library.
BENCHMARK(BM_TotalSoilRisksOneByOne)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EveryModelInOneCall)->Arg(1000000)->Unit(benchmark::kMillisecond);
