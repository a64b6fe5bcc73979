// The binders: scenario values and one toxicological profile copied into the pathway models.
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHCombinedWaterFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"

namespace modHHRiskFunctions {

// ---------------------------------------------------------------- soil pathways

void BindSoilDermalModel(clsHHSoilDermalRisk &model, long scenarioId, long mediaId,
                         const clsHHSoilScenarioParameters &soil, const clsHHToxicologicalProfile &profile) {
  const long kind = SoilKindOfMedia(mediaId);
  model.AdherenceFactor = soil.AdherenceFactor(scenarioId, kind);
  model.BodyWeight = soil.AdultBodyWeight(scenarioId, kind);
  model.ExposureDuration = soil.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = soil.ExposureFrequency(scenarioId, kind);
  model.LifeTime = soil.LifeTime(scenarioId, kind);
  model.SurfaceArea = soil.AdultSurfaceArea(scenarioId, kind);
  BindSoilDermalToxicology(model, profile);
}

void BindSoilDermalToxicology(clsHHSoilDermalRisk &model, const clsHHToxicologicalProfile &profile) {
  model.AbsorptionFactor = profile.AbsorptionFactor();
  model.DermalReferenceDose = profile.DermalReferenceDoseSoil();
  model.DermalSlopeFactor = profile.DermalSlopeFactorSoil();
  model.DermalSubchronicReferenceDose = profile.DermalSubchronicReferenceDoseSoil();
  model.Radionuclide = profile.Radionuclide();
}

void BindSoilExternalModel(clsHHSoilExternalRisk &model, long scenarioId, long mediaId,
                           const clsHHSoilScenarioParameters &soil,
                           const clsHHToxicologicalProfile &profile) {
  const long kind = SoilKindOfMedia(mediaId);
  model.ExposureDuration = soil.ExposureDuration(scenarioId, kind);
  model.ExposureFrequency = soil.ExposureFrequency(scenarioId, kind);
  model.GammaExposureFactor = soil.GammaExposureTimeFactor(scenarioId, kind);
  model.GammaShieldingFactor = soil.GammaShieldingFactor(scenarioId, kind);
  BindSoilExternalToxicology(model, profile);
}

void BindSoilExternalToxicology(clsHHSoilExternalRisk &model, const clsHHToxicologicalProfile &profile) {
  model.ExternalSlopeFactor = profile.ExternalSlopeFactor();
  model.Radionuclide = profile.Radionuclide();
}

// ---------------------------------------------------------------- fish

void BindFishIngestionScenarioParameters(clsHHFishIngestionRisk &model, long scenarioId, long mediaId,
                                         const clsHHWaterScenarioParameters &water) {
  const long kind = WaterKindOfMedia(mediaId);
  model.BodyWeight = water.BodyWeight(scenarioId, kind);
  model.ExposureDuration = water.ExposureDuration(scenarioId, kind);
  model.FishExposureFrequency = water.FishExposureFrequency(scenarioId, kind);
  model.LifeTime = water.LifeTime(scenarioId, kind);
  model.FishIngestionRate = water.FishIngestionRate(scenarioId, kind);
  model.FractionIngested = water.FractionIngested(scenarioId, kind);
}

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
  model.OralSubChronicReferenceDose = profile.OralSubChronicReferenceDoseDiet();
}

// ---------------------------------------------------------------- food chains

void BindBeefFromSoilScenarioParameters(clsHHBeefToSoilIngestionRisk &model,
                                        const std::shared_ptr<clsHHBeefIngestionRisk> &beef, long scenarioId,
                                        long mediaId, const clsHHFarmingSoilParameters &farming) {
  const long kind = SoilKindOfMedia(mediaId);
  model.SetInnerModel(beef);
  model.FractionOfBeefCattleFeedThatComesFromTheSite =
      farming.FractionOfBeefCattlesFoodFromSite(scenarioId, kind);
  model.FractionOfTheYearBeefCattleIsOnSite = farming.FractionOfYearBeefCattleAreOnSite(scenarioId, kind);
  model.PlantMassLoadingFactorForPasture = farming.PlantMassLoadingFactorForPasture(scenarioId, kind);
  model.QuantityOfPastureIngestedByBeefCattle =
      farming.QuantityOfPastureIngestedByBeefCattle(scenarioId, kind);
  model.QuantityOfSoilIngestedByBeefCattle = farming.QuantityOfSoilIngestedByBeefCattle(scenarioId, kind);
}

void BindBeefFromSoilToxicology(clsHHBeefToSoilIngestionRisk &model,
                                const std::shared_ptr<clsHHBeefIngestionRisk> &beef,
                                const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(beef);
  model.BeefTransferCoefficient = profile.BeefBioaccumulationFactor();
  model.SoilToPlantUptakeDryWeight = profile.BvDry();
  model.Radionuclide = profile.Radionuclide();
}

void BindBeefFromWaterScenarioParameters(clsHHBeefToWaterIngestionRisk &model,
                                         const std::shared_ptr<clsHHBeefIngestionRisk> &beef, long scenarioId,
                                         long mediaId, const clsHHFarmingWaterParameters &farming) {
  model.SetInnerModel(beef);
  model.QuantityOfWaterIngestedByBeefCattle =
      farming.QuantityOfWaterIngestedByBeefCattle(scenarioId, WaterKindOfMedia(mediaId));
}

void BindBeefFromWaterToxicology(clsHHBeefToWaterIngestionRisk &model,
                                 const std::shared_ptr<clsHHBeefIngestionRisk> &beef,
                                 const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(beef);
  model.Radionuclide = profile.Radionuclide();
  model.BeefTransferCoefficient = profile.BeefBioaccumulationFactor();
}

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

void BindMilkFromSoilToxicology(clsHHMilkToSoilIngestionRisk &model,
                                const std::shared_ptr<clsHHMilkIngestionRisk> &milk,
                                const clsHHToxicologicalProfile &profile) {
  model.SetInnerModel(milk);
  model.MilkTransferCoefficient = profile.MilkBioaccumulationFactor();
  model.SoilToPlantUptakeDryWeight = profile.BvDry();
  model.Radionuclide = profile.Radionuclide();
}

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

// ---------------------------------------------------------------- the whole collection

namespace {

// The model of that class under the key, or none.
template <class Model> std::shared_ptr<Model> Find(const colHHRiskFunctions &models, const std::string &key) {
  return models.Contains(key) ? std::dynamic_pointer_cast<Model>(models.Item(key)) : nullptr;
}

// Runs the binders of every model the collection holds: with the scenario values when
// `sets` is given, else the toxicological halves only.
void BindModels(const std::shared_ptr<colHHRiskFunctions> &models, const HHScenarioParameterSets *sets,
                const clsHHToxicologicalProfile &profile) {
  const auto beef = Find<clsHHBeefIngestionRisk>(*models, "8");
  const auto milk = Find<clsHHMilkIngestionRisk>(*models, "7");
  if (beef) {
    if (sets)
      BindBeefIngestionScenarioParameters(*beef, sets->Food);
    BindBeefIngestionToxicology(*beef, profile);
  }
  if (milk) {
    if (sets)
      BindMilkIngestionScenarioParameters(*milk, sets->Food);
    BindMilkIngestionToxicology(*milk, profile);
  }
  for (long media = 1; media <= 4; ++media) {
    const bool soilMedia = media == 2 || media == 4;
    for (long scenario = 1; scenario <= 5; ++scenario) {
      const auto key = [&](long pathway) { return PathwayModelKey(media, scenario, pathway); };
      const bool farm = scenario == 1 || scenario == 3;
      if (soilMedia) {
        if (const auto dermal = Find<clsHHSoilDermalRisk>(*models, key(3))) {
          if (sets)
            BindSoilDermalModel(*dermal, scenario, media, sets->Soil, profile);
          else
            BindSoilDermalToxicology(*dermal, profile);
        }
        if (const auto external = Find<clsHHSoilExternalRisk>(*models, key(4))) {
          if (sets)
            BindSoilExternalModel(*external, scenario, media, sets->Soil, profile);
          else
            BindSoilExternalToxicology(*external, profile);
        }
        const clsHHFarmingSoilParameters *farming = !sets           ? nullptr
                                                    : scenario == 1 ? &sets->ResidentialFarmingSoil
                                                                    : &sets->AgriculturalFarmingSoil;
        if (const auto milkChain = Find<clsHHMilkToSoilIngestionRisk>(*models, key(7)); milkChain && farm) {
          if (farming)
            BindMilkFromSoilScenarioParameters(*milkChain, milk, scenario, media, *farming);
          BindMilkFromSoilToxicology(*milkChain, milk, profile);
        }
        if (const auto beefChain = Find<clsHHBeefToSoilIngestionRisk>(*models, key(8)); beefChain && farm) {
          if (farming)
            BindBeefFromSoilScenarioParameters(*beefChain, beef, scenario, media, *farming);
          BindBeefFromSoilToxicology(*beefChain, beef, profile);
        }
        if (const auto total = Find<clsHHCombinedSoilRiskFunctions>(*models, key(9)))
          BindCombinedSoilModel(scenario, media, *total, profile, models);
      } else {
        if (const auto fish = Find<clsHHFishIngestionRisk>(*models, key(5));
            fish && scenario != 2 && scenario != 5) {
          if (sets)
            BindFishIngestionScenarioParameters(*fish, scenario, media, sets->Water);
          BindFishIngestionToxicology(*fish, profile);
        }
        const clsHHFarmingWaterParameters *farming = !sets           ? nullptr
                                                     : scenario == 1 ? &sets->ResidentialFarmingWater
                                                                     : &sets->AgriculturalFarmingWater;
        if (const auto milkChain = Find<clsHHMilkToWaterIngestionRisk>(*models, key(7)); milkChain && farm) {
          if (farming)
            BindMilkFromWaterScenarioParameters(*milkChain, milk, scenario, media, *farming);
          BindMilkFromWaterToxicology(*milkChain, milk, profile);
        }
        if (const auto beefChain = Find<clsHHBeefToWaterIngestionRisk>(*models, key(8)); beefChain && farm) {
          if (farming)
            BindBeefFromWaterScenarioParameters(*beefChain, beef, scenario, media, *farming);
          BindBeefFromWaterToxicology(*beefChain, beef, profile);
        }
        if (const auto total = Find<clsHHCombinedWaterFunctions>(*models, key(9)))
          BindCombinedWaterModel(scenario, media, *total, profile, models);
      }
    }
  }
}

} // namespace

void BindScenarioParametersToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                    const HHScenarioParameterSets &sets,
                                    const clsHHToxicologicalProfile &profile) {
  BindModels(models, &sets, profile);
}

void BindToxicologicalProfileToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                      const clsHHToxicologicalProfile &profile) {
  BindModels(models, nullptr, profile);
}

} // namespace modHHRiskFunctions
