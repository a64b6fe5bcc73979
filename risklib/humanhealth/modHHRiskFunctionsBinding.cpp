// The binders: scenario values and one toxicological profile copied into the pathway models.
#include "platform/vbrt/RtError.h"
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHCombinedWaterFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilInhalationRisk.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/clsHHVegToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHVegToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterDermalRisk.h"
#include "risklib/humanhealth/clsHHWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterInhalationRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

// ---------------------------------------------------------------- soil pathways

void BindSoilDermalScenarioParameters(clsHHSoilDermalRisk &model, long scenarioId, long mediaId,
                                      const clsHHSoilScenarioParameters &soil) {
  // The parameter set is indexed by scenario and by a soil kind, not by the media number, so the
  // media id is translated once here. The id has to be one of the soil media; Sweep::Run picks
  // them with IsSoilMedia before this binder is reached.
  const long kind = SoilKindOfMedia(mediaId);
  model.AdherenceFactor = soil.AdherenceFactor(scenarioId, kind);
  // Body weight and surface area both come from the adult getters, so the two describe the same
  // receptor and should be changed together.
  model.BodyWeight = soil.AdultBodyWeight(scenarioId, kind);
  model.ExposureDuration = soil.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = soil.ExposureFrequency(scenarioId, kind);
  model.LifeTime = soil.LifeTime(scenarioId, kind);
  model.SurfaceArea = soil.AdultSurfaceArea(scenarioId, kind);
}

// Takes the soil variants of the dermal values, because the profile keeps them under their own
// getters. No scenario or media is needed: one profile gives the same numbers to the soil dermal
// models of all scenarios.
void BindSoilDermalToxicology(clsHHSoilDermalRisk &model, const clsHHToxicologicalProfile &profile) {
  model.AbsorptionFactor = profile.AbsorptionFactor();
  model.DermalReferenceDose = profile.DermalReferenceDoseSoil();
  model.DermalSlopeFactor = profile.DermalSlopeFactorSoil();
  model.DermalSubchronicReferenceDose = profile.DermalSubchronicReferenceDoseSoil();
  model.Radionuclide = profile.Radionuclide();
}

// The order here is media first, then scenario, the reverse of the other pathway binders. Both are
// long, so a swapped call compiles without complaint and reads the wrong scenario's values.
void BindExternalExposureParameters(clsHHSoilExternalRisk &model, long mediaId, long scenarioId,
                                    const clsHHSoilScenarioParameters &soil) {
  const long kind = SoilKindOfMedia(mediaId);
  model.ExposureDuration = soil.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = soil.ExposureFrequency(scenarioId, kind);
  model.GammaExposureFactor = soil.GammaExposureTimeFactor(scenarioId, kind);
  model.GammaShieldingFactor = soil.GammaShieldingFactor(scenarioId, kind);
}

// The external model takes a single slope factor and no reference dose, which is why it has no
// hazard side when a noncarcinogenic result is asked for.
void BindSoilExternalToxicology(clsHHSoilExternalRisk &model, const clsHHToxicologicalProfile &profile) {
  model.ExternalSlopeFactor = profile.ExternalSlopeFactor();
  model.Radionuclide = profile.Radionuclide();
}

// ---------------------------------------------------------------- fish

void BindFishIngestionScenarioParameters(clsHHFishIngestionRisk &model, long scenarioId, long mediaId,
                                         const clsHHWaterScenarioParameters &water) {
  // Fish values are kept with the water scenario parameters, so the media id must be a water one
  // and is translated to the water kind.
  const long kind = WaterKindOfMedia(mediaId);
  model.BodyWeight = water.BodyWeight(scenarioId, kind);
  model.ExposureDuration = water.ExposureDuration(scenarioId, kind);
  // Fish has its own exposure frequency in the water set, whereas the duration on the line above
  // is the general one for the scenario and kind.
  model.FishExposureFrequency = water.FishExposureFrequency(scenarioId, kind);
  model.LifeTime = water.LifeTime(scenarioId, kind);
  model.FishIngestionRate = water.FishIngestionRate(scenarioId, kind);
  model.FractionIngested = water.FractionIngested(scenarioId, kind);
}

// Uses the dietary oral values, the same getters as the beef and milk binders, although the fish
// parameters come from the water set. The bioaccumulation factor is the one value here that is
// specific to fish.
void BindFishIngestionToxicology(clsHHFishIngestionRisk &model, const clsHHToxicologicalProfile &profile) {
  model.OralReferenceDose = profile.OralReferenceDoseDiet();
  model.OralSlopeFactor = profile.OralSlopeFactorDiet();
  model.Radionuclide = profile.Radionuclide();
  model.SubChronicOralReferenceDose = profile.OralSubChronicReferenceDoseDiet();
  model.BioaccumulationFactor = profile.FishBioaccumulationFactor();
}

// ---------------------------------------------------------------- consumption models

void BindBeefIngestionScenarioParameters(clsHHBeefIngestionRisk &model,
                                         const clsHHFoodIngestionParameters &food) {
  // The food parameters take neither scenario nor media, so one beef model serves all the beef
  // chains. Anything that differs between scenarios belongs in the chain models instead.
  model.BeefIngestionRate = food.BeefIngestionRate();
  model.BodyWeight = food.BodyWeight();
  model.ExposureDuration = food.ExposureDuration();
  model.ExposureFrequency = food.ExposureFrequency();
  model.FractionIngested = food.FractionIngestedBeef();
  model.LifeTime = food.LifeTime();
}

void BindBeefIngestionToxicology(clsHHBeefIngestionRisk &model, const clsHHToxicologicalProfile &profile) {
  model.OralReferenceDose = profile.OralReferenceDoseDiet();
  model.OralSlopeFactor = profile.OralSlopeFactorDiet();
  model.Radionuclide = profile.Radionuclide();
  model.SubChronicOralReferenceDose = profile.OralSubChronicReferenceDoseDiet();
}

// Milk is bound as an adult and child pair for body weight, duration and intake rate, while
// frequency, fraction ingested and lifetime are shared by both groups. Beef has a single receptor,
// so the two binders are not interchangeable.
void BindMilkIngestionScenarioParameters(clsHHMilkIngestionRisk &model,
                                         const clsHHFoodIngestionParameters &food) {
  model.AdultBodyWeight = food.AdultBodyWeight();
  model.AdultExposureDuration = food.AdultExposureDuration();
  model.AdultIngestionRate = food.MilkIngestionRateAdult();
  model.ChildBodyWeight = food.ChildBodyWeight();
  model.ChildExposureDuration = food.ChildExposureDuration();
  model.ChildIngestionRate = food.MilkIngestionRateChild();
  model.ExposureFrequency = food.ExposureFrequency();
  model.FractionIngested = food.FractionIngestedMilk();
  model.LifeTime = food.LifeTime();
}

void BindMilkIngestionToxicology(clsHHMilkIngestionRisk &model, const clsHHToxicologicalProfile &profile) {
  model.OralReferenceDose = profile.OralReferenceDoseDiet();
  model.OralSlopeFactor = profile.OralSlopeFactorDiet();
  model.Radionuclide = profile.Radionuclide();
  // The milk model spells this field OralSubChronicReferenceDose, where beef and fish have
  // SubChronicOralReferenceDose. All three are filled from the same dietary getter.
  model.OralSubChronicReferenceDose = profile.OralSubChronicReferenceDoseDiet();
}

// ---------------------------------------------------------------- food chains

void BindBeefFromSoilScenarioParameters(clsHHBeefToSoilIngestionRisk &model,
                                        const std::shared_ptr<clsHHBeefIngestionRisk> &beef, long scenarioId,
                                        long mediaId, const clsHHFarmingSoilParameters &farming) {
  const long kind = SoilKindOfMedia(mediaId);
  // The consumption model is linked here and again in the toxicology binder, so a sweep that
  // carries only one of the two sources still leaves the chain connected to it.
  model.SetInnerModel(beef);
  model.FractionOfBeefCattleFeedThatComesFromTheSite =
      farming.FractionOfBeefCattlesFoodFromSite(scenarioId, kind);
  model.FractionOfTheYearBeefCattleIsOnSite = farming.FractionOfYearBeefCattleAreOnSite(scenarioId, kind);
  model.PlantMassLoadingFactorForPasture = farming.PlantMassLoadingFactorForPasture(scenarioId, kind);
  model.QuantityOfPastureIngestedByBeefCattle =
      farming.QuantityOfPastureIngestedByBeefCattle(scenarioId, kind);
  model.QuantityOfSoilIngestedByBeefCattle = farming.QuantityOfSoilIngestedByBeefCattle(scenarioId, kind);
}

// Sets only what depends on the contaminant, so another profile can be bound later without
// touching the cattle and pasture values of the scenario.
void BindBeefFromSoilToxicology(clsHHBeefToSoilIngestionRisk &model,
                                const std::shared_ptr<clsHHBeefIngestionRisk> &beef,
                                const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(beef);
  model.BeefTransferCoefficient = profile.BeefBioaccumulationFactor();
  // The same dry-weight uptake value goes to the milk chain, so a change of getter here has to be
  // made there as well, or the two chains would disagree about the same pasture.
  model.SoilToPlantUptakeDryWeight = profile.BvDry();
  model.Radionuclide = profile.Radionuclide();
}

// The water chain needs one scenario value, the water the cattle drink; the pasture and soil
// quantities exist only in the soil chain.
void BindBeefFromWaterScenarioParameters(clsHHBeefToWaterIngestionRisk &model,
                                         const std::shared_ptr<clsHHBeefIngestionRisk> &beef, long scenarioId,
                                         long mediaId, const clsHHFarmingWaterParameters &farming) {
  model.SetInnerModel(beef);
  model.QuantityOfWaterIngestedByBeefCattle =
      farming.QuantityOfWaterIngestedByBeefCattle(scenarioId, WaterKindOfMedia(mediaId));
}

// No plant uptake is set, unlike in the soil chain; the transfer coefficient to beef is the same
// one used there.
void BindBeefFromWaterToxicology(clsHHBeefToWaterIngestionRisk &model,
                                 const std::shared_ptr<clsHHBeefIngestionRisk> &beef,
                                 const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(beef);
  model.Radionuclide = profile.Radionuclide();
  model.BeefTransferCoefficient = profile.BeefBioaccumulationFactor();
}

// Mirrors the beef chain with the dairy cattle getters. Only the plant mass loading factor is
// common to both, as it describes the pasture and not the animal.
void BindMilkFromSoilScenarioParameters(clsHHMilkToSoilIngestionRisk &model,
                                        const std::shared_ptr<clsHHMilkIngestionRisk> &milk, long scenarioId,
                                        long mediaId, const clsHHFarmingSoilParameters &farming) {
  const long kind = SoilKindOfMedia(mediaId);
  model.SetInnerModel(milk);
  model.FractionOfDairyCattleFeedThatComesFromTheSite =
      farming.FractionOfDairyCattlesFoodFromSite(scenarioId, kind);
  model.FractionOfTheYearDairyCattleIsOnSite = farming.FractionOfYearDairyCattleAreOnSite(scenarioId, kind);
  model.PlantMassLoadingFactorForPasture = farming.PlantMassLoadingFactorForPasture(scenarioId, kind);
  model.QuantityOfPastureIngestedByDairyCattle =
      farming.QuantityOfPastureIngestedByDairyCattle(scenarioId, kind);
  model.QuantityOfSoilIngestedByDairyCattle = farming.QuantityOfSoilIngestedByDairyCattle(scenarioId, kind);
}

// The inner model is the milk consumption model, and the coefficient is the one for milk. The beef
// and milk getters have similar names and the same kind of value, so a mix-up would compile and
// only show in the results.
void BindMilkFromSoilToxicology(clsHHMilkToSoilIngestionRisk &model,
                                const std::shared_ptr<clsHHMilkIngestionRisk> &milk,
                                const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(milk);
  model.MilkTransferCoefficient = profile.MilkBioaccumulationFactor();
  model.SoilToPlantUptakeDryWeight = profile.BvDry();
  model.Radionuclide = profile.Radionuclide();
}

// Reads the dairy cattle's water quantity for the water kind of the media; the farming set passed
// in has already been chosen by scenario in the sweep.
void BindMilkFromWaterScenarioParameters(clsHHMilkToWaterIngestionRisk &model,
                                         const std::shared_ptr<clsHHMilkIngestionRisk> &milk, long scenarioId,
                                         long mediaId, const clsHHFarmingWaterParameters &farming) {
  model.SetInnerModel(milk);
  model.QuantityOfWaterIngestedByDairyCattle =
      farming.QuantityOfWaterIngestedByDairyCattle(scenarioId, WaterKindOfMedia(mediaId));
}

void BindMilkFromWaterToxicology(clsHHMilkToWaterIngestionRisk &model,
                                 const std::shared_ptr<clsHHMilkIngestionRisk> &milk,
                                 const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(milk);
  model.Radionuclide = profile.Radionuclide();
  model.MilkTransferCoefficient = profile.MilkBioaccumulationFactor();
}

// ---------------------------------------------------------------- combinations

namespace {

// Common part of the soil and water totals. It assigns the collection itself and not any results,
// so nothing is added up here; the scenario and media ids tell the total which entries of the
// collection concern it.
void BindCombination(long scenarioId, long mediaId, HHCombinedPathways &model,
                     const clsHHToxicologicalProfile &profile,
                     const std::shared_ptr<const colHHRiskFunctions> &models) {
  model.RiskFunctionsToCombine = models;
  model.NumberOfPathways = 9;
  model.ScenarioId = scenarioId;
  model.MediaId = mediaId;
  model.Radionuclide = profile.Radionuclide();
}

} // namespace

// Adds the contaminant's soil saturation limit to the common part. This is the one value that a
// soil total receives and a water total does not.
void BindCombinedSoilModel(long scenarioId, long mediaId, clsHHCombinedSoilRiskFunctions &model,
                           const clsHHToxicologicalProfile &profile,
                           const std::shared_ptr<const colHHRiskFunctions> &models) {
  BindCombination(scenarioId, mediaId, model, profile, models);
  model.SoilSaturationLimit = profile.SoilSaturation();
}

void BindCombinedWaterModel(long scenarioId, long mediaId, clsHHCombinedWaterFunctions &model,
                            const clsHHToxicologicalProfile &profile,
                            const std::shared_ptr<const colHHRiskFunctions> &models) {
  BindCombination(scenarioId, mediaId, model, profile, models);
}

// ---------------------------------------------------------------- the sweeps

namespace {

// The model of the planned class under the key: a missing key raises 5, a model of
// another class 13.
template <class Model> Model &Planned(const colHHRiskFunctions &models, const std::string &key) {
  // The collection is const but its entries are not, which is what lets a binder write through the
  // returned reference. The collection keeps ownership, so the reference is good only while the
  // entry stays in it. An empty entry also fails the cast and raises 13.
  auto *model = dynamic_cast<Model *>(models.Item(key).get());
  if (!model)
    vbrt::Raise(13);
  return *model;
}
// Planned is called for its check alone: it raises 5 or 13 before the static cast, which by itself
// would accept a model of the wrong class. The result shares ownership with the collection.
template <class Model>
std::shared_ptr<Model> PlannedShared(const colHHRiskFunctions &models, const std::string &key) {
  Planned<Model>(models, key);
  return std::static_pointer_cast<Model>(models.Item(key));
}

// What one sweep hands over: the scenario values when `sets` is given, the profile when
// `profile` is given (and then the totals too).
struct Sweep {
  // A reference to the caller's pointer, not a copy, and the two sources below are plain pointers.
  // A Sweep must therefore not outlive the call that builds it; the entry points create one and
  // run it in a single statement.
  const std::shared_ptr<colHHRiskFunctions> &models;
  const HHScenarioParameterSets *sets;
  const clsHHToxicologicalProfile *profile;

  // The lookup comes before either test, so a missing or wrongly typed model raises whichever
  // source is given. Values are written straight into the models: if a later key raises, the
  // models already visited keep their new values. Both binders run before Visit returns, which is
  // why the lambdas may capture locals by reference.
  template <class Model, class ScenarioBinder, class ProfileBinder>
  void Visit(const std::string &key, ScenarioBinder scenario, ProfileBinder toxicology) const {
    Model &model = Planned<Model>(*models, key);
    if (sets)
      scenario(model, *sets);
    if (profile)
      toxicology(model, *profile);
  }

  void ConsumptionModels() const;
  void WaterMediaModels(long media, long scenario) const;
  void SoilMediaModels(long media, long scenario) const;
  void Totals() const;
  // Covers 4 media and 5 scenarios, 20 pairs in all, and each pair goes to exactly one of the two
  // media routines. The collection must hold a model for each key these routines visit, since a
  // gap stops the sweep with an error instead of being skipped.
  void Run() const {
    ConsumptionModels();
    for (long media = 1; media <= 4; ++media)
      for (long scenario = 1; scenario <= 5; ++scenario)
        IsSoilMedia(media) ? SoilMediaModels(media, scenario) : WaterMediaModels(media, scenario);
    // The totals take the radionuclide flag and the soil saturation limit from the profile, so
    // Totals dereferences that pointer without a test and must not run when it is null.
    if (profile)
      Totals();
  }
};

// These three models are stored under the bare pathway number, without media or scenario, and are
// visited once per sweep. Since the same objects are passed to the chains as inner models, a value
// changed here concerns the chains of both farming scenarios and all media.
void Sweep::ConsumptionModels() const {
  Visit<clsHHVegetableIngestionRisk>(
      "6", [](auto &m, const auto &s) { BindVegetableIngestionScenarioParameters(m, s.Food); },
      [](auto &m, const auto &p) { BindVegetableIngestionToxicology(m, p); });
  Visit<clsHHBeefIngestionRisk>(
      "8", [](auto &m, const auto &s) { BindBeefIngestionScenarioParameters(m, s.Food); },
      [](auto &m, const auto &p) { BindBeefIngestionToxicology(m, p); });
  Visit<clsHHMilkIngestionRisk>(
      "7", [](auto &m, const auto &s) { BindMilkIngestionScenarioParameters(m, s.Food); },
      [](auto &m, const auto &p) { BindMilkIngestionToxicology(m, p); });
}

// The number of models depends on the scenario. Scenarios 1 and 3 have seven per water media:
// three direct pathways, fish and three food chains. Scenario 4 has four, as it adds fish only,
// and scenarios 2 and 5 have the three direct ones.
void Sweep::WaterMediaModels(long media, long scenario) const {
  const auto key = [&](long pathway) { return PathwayModelKey(media, scenario, pathway); };
  Visit<clsHHWaterIngestionRisk>(
      key(1),
      [&](auto &m, const auto &s) { BindWaterIngestionScenarioParameters(m, scenario, media, s.Water); },
      [](auto &m, const auto &p) { BindWaterIngestionToxicology(m, p); });
  Visit<clsHHWaterInhalationRisk>(
      key(2),
      [&](auto &m, const auto &s) { BindWaterInhalationScenarioParameters(m, scenario, media, s.Water); },
      [](auto &m, const auto &p) { BindWaterInhalationToxicology(m, p); });
  Visit<clsHHWaterDermalRisk>(
      key(3), [&](auto &m, const auto &s) { BindWaterDermalScenarioParameters(m, scenario, media, s.Water); },
      [](auto &m, const auto &p) { BindWaterDermalToxicology(m, p); });
  // Fish has to come before the return below: scenario 4 has a fish model but no food chains, so
  // moving this block down would leave its fish model unbound.
  if (scenario == 1 || scenario == 3 || scenario == 4)
    Visit<clsHHFishIngestionRisk>(
        key(5),
        [&](auto &m, const auto &s) { BindFishIngestionScenarioParameters(m, scenario, media, s.Water); },
        [](auto &m, const auto &p) { BindFishIngestionToxicology(m, p); });
  if (scenario != 1 && scenario != 3)
    return;
  // The set is picked inside the scenario lambdas and not up front, because there are no sets to
  // read when only a profile is being bound. Past the guard above only 1 and 3 remain, so "not 1"
  // means 3; if the guard admits another scenario, that one would silently get the agricultural
  // values.
  const auto farming = [&](const HHScenarioParameterSets &s) -> const clsHHFarmingWaterParameters & {
    return scenario == 1 ? s.ResidentialFarmingWater : s.AgriculturalFarmingWater;
  };
  // Fetched as shared pointers because SetInnerModel takes one. The chain keys further down use
  // the same numbers, 8, 7 and 6, but combined with media and scenario, so "8" is the consumption
  // model and key(8) a chain that leads to it.
  const auto beef = PlannedShared<clsHHBeefIngestionRisk>(*models, "8");
  const auto milk = PlannedShared<clsHHMilkIngestionRisk>(*models, "7");
  const auto vegetables = PlannedShared<clsHHVegetableIngestionRisk>(*models, "6");
  Visit<clsHHBeefToWaterIngestionRisk>(
      key(8),
      [&](auto &m, const auto &s) {
        BindBeefFromWaterScenarioParameters(m, beef, scenario, media, farming(s));
      },
      [&](auto &m, const auto &p) { BindBeefFromWaterToxicology(m, beef, p); });
  Visit<clsHHMilkToWaterIngestionRisk>(
      key(7),
      [&](auto &m, const auto &s) {
        BindMilkFromWaterScenarioParameters(m, milk, scenario, media, farming(s));
      },
      [&](auto &m, const auto &p) { BindMilkFromWaterToxicology(m, milk, p); });
  Visit<clsHHVegToWaterIngestionRisk>(
      key(6),
      [&](auto &m, const auto &s) {
        BindVegetablesFromWaterScenarioParameters(m, vegetables, scenario, media, farming(s));
      },
      [&](auto &m, const auto &p) { BindVegetablesFromWaterToxicology(m, vegetables, p); });
}

// Soil has pathway 4, external exposure, in place of the fish pathway 5, and has it for all five
// scenarios. That makes seven models for scenarios 1 and 3 and four for the others, or 4 x 5 + 3 x
// 2 = 26 per soil media.
void Sweep::SoilMediaModels(long media, long scenario) const {
  const auto key = [&](long pathway) { return PathwayModelKey(media, scenario, pathway); };
  Visit<clsHHSoilIngestionRisk>(
      key(1),
      [&](auto &m, const auto &s) { BindSoilIngestionScenarioParameters(m, scenario, media, s.Soil); },
      [](auto &m, const auto &p) { BindSoilIngestionToxicology(m, p); });
  Visit<clsHHSoilInhalationRisk>(
      key(2),
      [&](auto &m, const auto &s) { BindSoilInhalationScenarioParameters(m, scenario, media, s.Soil); },
      [](auto &m, const auto &p) { BindSoilInhalationToxicology(m, p); });
  Visit<clsHHSoilDermalRisk>(
      key(3), [&](auto &m, const auto &s) { BindSoilDermalScenarioParameters(m, scenario, media, s.Soil); },
      [](auto &m, const auto &p) { BindSoilDermalToxicology(m, p); });
  // Media precedes scenario in this one call, to match the binder's own parameter order.
  Visit<clsHHSoilExternalRisk>(
      key(4), [&](auto &m, const auto &s) { BindExternalExposureParameters(m, media, scenario, s.Soil); },
      [](auto &m, const auto &p) { BindSoilExternalToxicology(m, p); });
  if (scenario != 1 && scenario != 3)
    return;
  // Same choice as for water but from the soil farming sets, and again made only when the scenario
  // binder runs, so that a sweep with a profile alone never asks for it.
  const auto farming = [&](const HHScenarioParameterSets &s) -> const clsHHFarmingSoilParameters & {
    return scenario == 1 ? s.ResidentialFarmingSoil : s.AgriculturalFarmingSoil;
  };
  const auto beef = PlannedShared<clsHHBeefIngestionRisk>(*models, "8");
  const auto milk = PlannedShared<clsHHMilkIngestionRisk>(*models, "7");
  const auto vegetables = PlannedShared<clsHHVegetableIngestionRisk>(*models, "6");
  Visit<clsHHBeefToSoilIngestionRisk>(
      key(8),
      [&](auto &m, const auto &s) {
        BindBeefFromSoilScenarioParameters(m, beef, scenario, media, farming(s));
      },
      [&](auto &m, const auto &p) { BindBeefFromSoilToxicology(m, beef, p); });
  Visit<clsHHMilkToSoilIngestionRisk>(
      key(7),
      [&](auto &m, const auto &s) {
        BindMilkFromSoilScenarioParameters(m, milk, scenario, media, farming(s));
      },
      [&](auto &m, const auto &p) { BindMilkFromSoilToxicology(m, milk, p); });
  Visit<clsHHVegToSoilIngestionRisk>(
      key(6),
      [&](auto &m, const auto &s) {
        BindVegetablesFromSoilScenarioParameters(m, vegetables, scenario, media, farming(s));
      },
      [&](auto &m, const auto &p) { BindVegetablesFromSoilToxicology(m, vegetables, p); });
}

// Each of the 20 pairs needs a total, including those without food chains. The class expected
// under the key follows the media, so a soil total stored under a water media raises 13. The
// shared pointer is passed on, not the bare collection, because the totals are given the
// collection to combine from.
void Sweep::Totals() const {
  for (long media = 1; media <= 4; ++media)
    for (long scenario = 1; scenario <= 5; ++scenario) {
      const std::string key = PathwayModelKey(media, scenario, kTotalPathway);
      if (IsSoilMedia(media))
        BindCombinedSoilModel(scenario, media, Planned<clsHHCombinedSoilRiskFunctions>(*models, key),
                              *profile, models);
      else
        BindCombinedWaterModel(scenario, media, Planned<clsHHCombinedWaterFunctions>(*models, key), *profile,
                               models);
    }
}

} // namespace

// Binds both sources in one pass, scenario values first and then the profile for each model, and
// finishes with the totals.
void BindScenarioParametersToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                    const HHScenarioParameterSets &sets,
                                    const clsHHToxicologicalProfile &profile) {
  Sweep{models, &sets, &profile}.Run();
}

// Toxicological fields keep whatever they held before, and the totals are not visited at all. On a
// new collection, BindToxicologicalProfileToModels has to follow before the totals have their
// collection, ids and flag.
void BindScenarioParametersWithoutProfile(const std::shared_ptr<colHHRiskFunctions> &models,
                                          const HHScenarioParameterSets &sets) {
  Sweep{models, &sets, nullptr}.Run();
}

// Leaves the scenario values as they are, so a series of contaminants can be run over one set of
// scenarios by calling this once per profile. Each call overwrites the fields of the previous
// profile, so results for one contaminant must be taken before the next is bound.
void BindToxicologicalProfileToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                      const clsHHToxicologicalProfile &profile) {
  Sweep{models, nullptr, &profile}.Run();
}

} // namespace modHHRiskFunctions
