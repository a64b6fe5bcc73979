#pragma once
// How the risk engine prepares its pathway models for one contaminant: the toxicological
// profiles built from the project's "Chemical Parameters", the binders that copy scenario
// values and a profile into the models, and the marks of the pathways that take part. Media
// codes 1 Surfacewater, 2 Soil, 3 Groundwater, 4 Sediment; scenario codes 1 Residential,
// 2 Industrial, 3 Agricultural, 4 Recreational, 5 Excavation; pathway codes 1 Ingestion,
// 2 Inhalation, 3 Dermal, 4 External, 5 Fish, 6 Vegetables, 7 Milk, 8 Beef, 9 Total.
//
// Soil media map onto the soil kinds (Soil 1, Sediment 2), water media onto the water kinds
// (Surfacewater 1, Groundwater 2); any other medium gives kind 0, which no load fills.
#include <memory>
#include <vector>

#include "risklib/humanhealth/HHScenarioParameterSets.h"

namespace dao {
class Recordset;
}

class clsHHToxicologicalProfile;
class colHHToxicologicalProfiles;
class colHHRiskFunctions;
class clsHHSoilDermalRisk;
class clsHHSoilExternalRisk;
class clsHHFishIngestionRisk;
class clsHHBeefIngestionRisk;
class clsHHBeefToSoilIngestionRisk;
class clsHHBeefToWaterIngestionRisk;
class clsHHMilkIngestionRisk;
class clsHHMilkToSoilIngestionRisk;
class clsHHMilkToWaterIngestionRisk;
class clsHHCombinedSoilRiskFunctions;
class clsHHCombinedWaterFunctions;

namespace modHHRiskFunctions {

long SoilKindOfMedia(long mediaId);
long WaterKindOfMedia(long mediaId);

// ---------------------------------------------------------------- profiles

// Fills the profile from the current record of "Chemical Parameters": a Null "Names" leaves
// it as it is; otherwise the texts from "Names", "CAS", "ANATYPE", "VOL_ORG" and "Type" and
// the 34 values from the fields at (0-based) positions 5 to 38, a Null or a value that is no
// number giving 0.
void FillToxicologicalProfileFromRecord(clsHHToxicologicalProfile &profile, const dao::Recordset &records);
// One profile per record, in the recordset's order, each keyed by its "TableIndexer" as text.
// Errors (a missing field, a repeated key) reach the caller.
std::unique_ptr<colHHToxicologicalProfiles> BuildToxicologicalProfiles(dao::Recordset &records);
void SetAllProfilesIncluded(colHHToxicologicalProfiles &profiles, bool flag);

// Clears Included of every model, then sets it on the model of the single pathway (codes 1
// to 8) when the list is empty, else on each model of the media and scenario whose code
// 1 to 8 stands in the list. A scenario of 0 becomes 1 in the caller's variable; the
// combination (9) is never marked, a missing model is passed over.
void MarkIncludedPathways(colHHRiskFunctions &models, const std::vector<long> &componentPathways,
                          long &scenarioId, long mediaId, long pathwayId);

// ---------------------------------------------------------------- binders of one model

void BindSoilDermalModel(clsHHSoilDermalRisk &model, long scenarioId, long mediaId,
                         const clsHHSoilScenarioParameters &soil, const clsHHToxicologicalProfile &profile);
void BindSoilDermalToxicology(clsHHSoilDermalRisk &model, const clsHHToxicologicalProfile &profile);
void BindSoilExternalModel(clsHHSoilExternalRisk &model, long scenarioId, long mediaId,
                           const clsHHSoilScenarioParameters &soil, const clsHHToxicologicalProfile &profile);
void BindSoilExternalToxicology(clsHHSoilExternalRisk &model, const clsHHToxicologicalProfile &profile);

void BindFishIngestionScenarioParameters(clsHHFishIngestionRisk &model, long scenarioId, long mediaId,
                                         const clsHHWaterScenarioParameters &water);
void BindFishIngestionToxicology(clsHHFishIngestionRisk &model, const clsHHToxicologicalProfile &profile);

void BindBeefIngestionScenarioParameters(clsHHBeefIngestionRisk &model,
                                         const clsHHFoodIngestionParameters &food);
void BindBeefIngestionToxicology(clsHHBeefIngestionRisk &model, const clsHHToxicologicalProfile &profile);
void BindMilkIngestionScenarioParameters(clsHHMilkIngestionRisk &model,
                                         const clsHHFoodIngestionParameters &food);
void BindMilkIngestionToxicology(clsHHMilkIngestionRisk &model, const clsHHToxicologicalProfile &profile);

void BindBeefFromSoilScenarioParameters(clsHHBeefToSoilIngestionRisk &model,
                                        const std::shared_ptr<clsHHBeefIngestionRisk> &beef, long scenarioId,
                                        long mediaId, const clsHHFarmingSoilParameters &farming);
void BindBeefFromSoilToxicology(clsHHBeefToSoilIngestionRisk &model,
                                const std::shared_ptr<clsHHBeefIngestionRisk> &beef,
                                const clsHHToxicologicalProfile &profile);
void BindBeefFromWaterScenarioParameters(clsHHBeefToWaterIngestionRisk &model,
                                         const std::shared_ptr<clsHHBeefIngestionRisk> &beef, long scenarioId,
                                         long mediaId, const clsHHFarmingWaterParameters &farming);
void BindBeefFromWaterToxicology(clsHHBeefToWaterIngestionRisk &model,
                                 const std::shared_ptr<clsHHBeefIngestionRisk> &beef,
                                 const clsHHToxicologicalProfile &profile);
void BindMilkFromSoilScenarioParameters(clsHHMilkToSoilIngestionRisk &model,
                                        const std::shared_ptr<clsHHMilkIngestionRisk> &milk, long scenarioId,
                                        long mediaId, const clsHHFarmingSoilParameters &farming);
void BindMilkFromSoilToxicology(clsHHMilkToSoilIngestionRisk &model,
                                const std::shared_ptr<clsHHMilkIngestionRisk> &milk,
                                const clsHHToxicologicalProfile &profile);
void BindMilkFromWaterScenarioParameters(clsHHMilkToWaterIngestionRisk &model,
                                         const std::shared_ptr<clsHHMilkIngestionRisk> &milk, long scenarioId,
                                         long mediaId, const clsHHFarmingWaterParameters &farming);
void BindMilkFromWaterToxicology(clsHHMilkToWaterIngestionRisk &model,
                                 const std::shared_ptr<clsHHMilkIngestionRisk> &milk,
                                 const clsHHToxicologicalProfile &profile);

void BindCombinedSoilModel(long scenarioId, long mediaId, clsHHCombinedSoilRiskFunctions &model,
                           const clsHHToxicologicalProfile &profile,
                           const std::shared_ptr<const colHHRiskFunctions> &models);
void BindCombinedWaterModel(long scenarioId, long mediaId, clsHHCombinedWaterFunctions &model,
                            const clsHHToxicologicalProfile &profile,
                            const std::shared_ptr<const colHHRiskFunctions> &models);

// ---------------------------------------------------------------- the whole collection

// Binds every model of the collection that this binding knows: the beef "8" and milk "7"
// consumption models with the food values; per water media the fish models of scenarios 1,
// 3 and 4 and the beef and milk food chains of scenarios 1 (residential farm) and 3
// (agricultural farm); per soil media the dermal and external models of every scenario and
// the beef and milk food chains of scenarios 1 and 3, each food chain holding "8" or "7";
// then the combination (code 9) of every media and scenario. Keys without a model are
// passed over; the fish models of scenarios 2 and 5, the food chains of scenarios 2, 4 and
// 5 and the external models under the water keys are not bound.
void BindScenarioParametersToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                    const HHScenarioParameterSets &sets,
                                    const clsHHToxicologicalProfile &profile);
// The toxicological halves of the same binders, the scenario values left as they are.
void BindToxicologicalProfileToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                      const clsHHToxicologicalProfile &profile);

} // namespace modHHRiskFunctions
