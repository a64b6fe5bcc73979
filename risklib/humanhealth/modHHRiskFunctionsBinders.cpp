// The binders of the ingestion, inhalation, water dermal and vegetable models: scenario
// values and one toxicological profile copied into a model.
#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilInhalationRisk.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/clsHHVegToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHVegToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterDermalRisk.h"
#include "risklib/humanhealth/clsHHWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterInhalationRisk.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

// ---------------------------------------------------------------- water pathways

void BindWaterIngestionScenarioParameters(clsHHWaterIngestionRisk &model, long scenarioId, long mediaId,
                                          const clsHHWaterScenarioParameters &water) {
  // The scenario tables are indexed by water kind, not by media code: media 3 (Groundwater) in
  // scenario 1 reads entry (1, 2). Passing the media code straight on would read the wrong entry.
  // The scenario code is used unchanged.
  const long kind = WaterKindOfMedia(mediaId);
  model.BodyWeight = water.BodyWeight(scenarioId, kind);
  model.ExposureDuration = water.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = water.ExposureFrequency(scenarioId, kind);
  model.LifeTime = water.LifeTime(scenarioId, kind);
  model.WaterIngestionRate = water.WaterIngestionRate(scenarioId, kind);
}

// Writes no field that the scenario binder of this model writes, so either half can be run again
// alone and leaves the other's values standing. The sweep that changes only the profile depends on
// this split.
void BindWaterIngestionToxicology(clsHHWaterIngestionRisk &model, const clsHHToxicologicalProfile &profile) {
  model.OralReferenceDose = profile.OralReferenceDoseWater();
  model.OralSlopeFactor = profile.OralSlopeFactorWater();
  // The flag comes from the same profile as the doses and the slope factor. A model is bound again
  // for the next contaminant, so a field left out here would keep the previous contaminant's
  // value.
  model.Radionuclide = profile.Radionuclide();
  model.SubChronicOralReferenceDose = profile.OralSubChronicReferenceDoseWater();
}

// Unlike the ingestion and dermal binders, this one copies no body weight; the inhalation model
// gets only duration, frequency, rate and lifetime.
void BindWaterInhalationScenarioParameters(clsHHWaterInhalationRisk &model, long scenarioId, long mediaId,
                                           const clsHHWaterScenarioParameters &water) {
  const long kind = WaterKindOfMedia(mediaId);
  model.ExposureDuration = water.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = water.ExposureFrequency(scenarioId, kind);
  model.InhalationRate = water.InhalationRate(scenarioId, kind);
  model.LifeTime = water.LifeTime(scenarioId, kind);
}

void BindWaterInhalationToxicology(clsHHWaterInhalationRisk &model,
                                   const clsHHToxicologicalProfile &profile) {
  model.InhalationReferenceDose = profile.InhalationReferenceDoseWater();
  model.InhalationSlopeFactor = profile.InhalationSlopeFactorWater();
  model.InhalationSubChronicReferenceDose = profile.InhalationSubChronicReferenceDoseWater();
  model.Radionuclide = profile.Radionuclide();
  // This factor is the water one, and the soil inhalation binder has no counterpart to it. It is
  // copied for every contaminant, whatever the radionuclide flag says.
  model.RadionuclideInhalationExposureFactor = profile.RadionuclideWaterInhalationExposureFactor();
  model.Volatile = profile.VolatileOrganic();
}

void BindWaterDermalScenarioParameters(clsHHWaterDermalRisk &model, long scenarioId, long mediaId,
                                       const clsHHWaterScenarioParameters &water) {
  const long kind = WaterKindOfMedia(mediaId);
  model.BodyWeight = water.BodyWeight(scenarioId, kind);
  model.ExposureDuration = water.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = water.ExposureFrequency(scenarioId, kind);
  // Of the water pathways bound here, only the dermal one takes an exposure time besides the
  // duration and the frequency; the three are separate inputs and must not be interchanged.
  model.ExposureTime = water.ExposureTime(scenarioId, kind);
  model.SurfaceArea = water.SurfaceArea(scenarioId, kind);
  model.LifeTime = water.LifeTime(scenarioId, kind);
}

void BindWaterDermalToxicology(clsHHWaterDermalRisk &model, const clsHHToxicologicalProfile &profile) {
  model.DermalReferenceDose = profile.DermalReferenceDoseWater();
  model.DermalSlopeFactor = profile.DermalSlopeFactorWater();
  model.DermalSubchronicReferenceDose = profile.DermalSubchronicReferenceDoseWater();
  // The permeability is a property of the contaminant and so comes from the profile, while the
  // skin area it works with comes from the scenario half. A dermal result needs both halves bound.
  model.PermeabilityConstant = profile.PermeabilityConstant();
  model.Radionuclide = profile.Radionuclide();
}

// ---------------------------------------------------------------- soil pathways

void BindSoilIngestionScenarioParameters(clsHHSoilIngestionRisk &model, long scenarioId, long mediaId,
                                         const clsHHSoilScenarioParameters &soil) {
  // Soil (media 2) gives kind 1 and Sediment (media 4) gives kind 2, so a sediment model in
  // scenario 4 reads entry (4, 2) of the same tables that serve soil.
  const long kind = SoilKindOfMedia(mediaId);
  // Adult and child each have their own weight, duration and ingestion rate, because this pathway
  // reports a separate hazard for each age group. Crossing one pair would still give plausible
  // numbers, so keep the prefixes matched.
  model.AdultBodyWeight = soil.AdultBodyWeight(scenarioId, kind);
  model.AdultExposureDuration = soil.AdultExposureDuration(scenarioId, kind);
  model.AdultIngestionRate = soil.AdultIngestionRate(scenarioId, kind);
  model.ChildBodyWeight = soil.ChildBodyWeight(scenarioId, kind);
  model.ChildExposureDuration = soil.ChildExposureDuration(scenarioId, kind);
  model.ChildIngestionRate = soil.ChildIngestionRate(scenarioId, kind);
  // From here on the values are common to both age groups.
  model.ExposureFrequency = soil.ExposureFrequency(scenarioId, kind);
  model.FractionIngested = soil.FractionIngested(scenarioId, kind);
  model.LifeTime = soil.LifeTime(scenarioId, kind);
}

// The toxicity values are not split by age; one set serves the adult and the child side. The soil
// variants are taken for sediment too, since the profile is asked without a medium.
void BindSoilIngestionToxicology(clsHHSoilIngestionRisk &model, const clsHHToxicologicalProfile &profile) {
  model.OralReferenceDose = profile.OralReferenceDoseSoil();
  model.OralSlopeFactor = profile.OralSlopeFactorSoil();
  model.OralSubChronicReferenceDose = profile.OralSubChronicReferenceDoseSoil();
  model.Radionuclide = profile.Radionuclide();
}

void BindSoilInhalationScenarioParameters(clsHHSoilInhalationRisk &model, long scenarioId, long mediaId,
                                          const clsHHSoilScenarioParameters &soil) {
  const long kind = SoilKindOfMedia(mediaId);
  model.ExposureDuration = soil.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = soil.ExposureFrequency(scenarioId, kind);
  model.InhalationRate = soil.InhalationRate(scenarioId, kind);
  model.LifeTime = soil.LifeTime(scenarioId, kind);
}

void BindSoilInhalationToxicology(clsHHSoilInhalationRisk &model, const clsHHToxicologicalProfile &profile) {
  model.InhalationReferenceDose = profile.InhalationReferenceDoseSoil();
  model.InhalationSlopeFactor = profile.InhalationSlopeFactorSoil();
  model.InhalationSubChronicReferenceDose = profile.InhalationSubChronicReferenceDoseSoil();
  // The particulate and the volatilization factor are both copied whatever the volatile flag says;
  // no choice between them is made here. SoilInhalationGap examines the bound model, so this
  // binder has to run before it.
  model.ParticulateEmissionFactor = profile.ParticulateEmissionFactor();
  model.Radionuclide = profile.Radionuclide();
  model.VolatilizationFactor = profile.VolatilizationFactor();
  model.Volatile = profile.VolatileOrganic();
  model.SoilSaturationLimit = profile.SoilSaturation();
}

// ---------------------------------------------------------------- vegetables

void BindVegetableIngestionScenarioParameters(clsHHVegetableIngestionRisk &model,
                                              const clsHHFoodIngestionParameters &food) {
  // No scenario or media code is passed: one consumption model serves the vegetable chains of all
  // media and scenarios, so a change to these values reaches every chain that holds it.
  model.BodyWeight = food.BodyWeight();
  model.ExposureDuration = food.ExposureDuration();
  model.ExposureFrequency = food.ExposureFrequency();
  model.FractionIngested = food.FractionIngestedVegetable();
  model.LifeTime = food.LifeTime();
  model.VegetableIngestionRate = food.VegetableIngestionRate();
}

void BindVegetableIngestionToxicology(clsHHVegetableIngestionRisk &model,
                                      const clsHHToxicologicalProfile &profile) {
  // The diet values apply even when the contamination starts in soil or water, because the person
  // takes it in with food.
  model.OralReferenceDose = profile.OralReferenceDoseDiet();
  model.OralSlopeFactor = profile.OralSlopeFactorDiet();
  model.Radionuclide = profile.Radionuclide();
  model.SubChronicOralReferenceDose = profile.OralSubChronicReferenceDoseDiet();
}

void BindVegetablesFromSoilScenarioParameters(clsHHVegToSoilIngestionRisk &model,
                                              const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                              long scenarioId, long mediaId,
                                              const clsHHFarmingSoilParameters &farming) {
  // The chain adds only the transfer into the plant; body weight, intake and diet toxicity sit in
  // the consumption model, which has to be bound by its own two binders.
  model.SetInnerModel(vegetables);
  model.PlantMassLoadingFactorForVegetables =
      farming.PlantMassLoadingFactorForVegetables(scenarioId, SoilKindOfMedia(mediaId));
}

void BindVegetablesFromSoilToxicology(clsHHVegToSoilIngestionRisk &model,
                                      const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                      const clsHHToxicologicalProfile &profile) {
  // Set here as well as in the scenario half, so that a sweep running only one of the halves still
  // leaves the chain with its consumption model.
  model.SetInnerModel(vegetables);
  model.SoilToPlantUptakeWetWeight = profile.BvWet();
  // The chain keeps its own flag beside the one in the consumption model. Both must be bound from
  // the same profile, or the two would describe different contaminants.
  model.Radionuclide = profile.Radionuclide();
}

void BindVegetablesFromWaterScenarioParameters(clsHHVegToWaterIngestionRisk &model,
                                               const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                               long scenarioId, long mediaId,
                                               const clsHHFarmingWaterParameters &farming) {
  // The farming values for irrigation are looked up by water kind, so Surfacewater and Groundwater
  // can differ within one scenario.
  const long kind = WaterKindOfMedia(mediaId);
  model.SetInnerModel(vegetables);
  model.AboveGroundExposureTime = farming.AboveGroundExposureTimeForVegetables(scenarioId, kind);
  model.AreaDensityForRootZone = farming.AreaDensityForRootZone(scenarioId, kind);
  model.InterceptionFraction = farming.InterceptionFraction(scenarioId, kind);
  model.IrrigationPeriod = farming.IrrigationPeriod(scenarioId, kind);
  model.IrrigationRate = farming.IrrigationRate(scenarioId, kind);
  // The same getter name as in the soil chain, but read from the water farming set and by water
  // kind, so the two chains can hold different loading factors.
  model.PlantMassLoadingFactor = farming.PlantMassLoadingFactorForVegetables(scenarioId, kind);
  model.SoilLeachingRate = farming.SoilLeachingRate(scenarioId, kind);
  model.TranslocationFactor = farming.TranslocationFactor(scenarioId, kind);
  // This half-life belongs to the farming scenario. The contaminant's own is the separate field
  // HalfLife, filled by the toxicology half.
  model.WeatheringHalfLife = farming.WeatherHalfLife(scenarioId, kind);
  model.WetPlantYield = farming.WetPlantYield(scenarioId, kind);
  model.LongTermDepositionAndBuildup = farming.LongTermDepositionAndBuildup(scenarioId, kind);
}

void BindVegetablesFromWaterToxicology(clsHHVegToWaterIngestionRisk &model,
                                       const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                       const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(vegetables);
  model.HalfLife = profile.HalfLife();
  // The same wet-weight uptake value that the soil chain receives, so both chains agree on the
  // uptake for one contaminant.
  model.SoilToPlantUptakeWetWeight = profile.BvWet();
  model.Radionuclide = profile.Radionuclide();
}

} // namespace modHHRiskFunctions
