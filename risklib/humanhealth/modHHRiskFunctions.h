#pragma once
// The human-health risk engine: the collection of pathway models of an engine object, the
// toxicological profiles built from the project's "Chemical Parameters", the binders that
// copy scenario values and a profile into the models, the marks of the pathways that take
// part, and the evaluation of a risk choice. Media codes 1 Surfacewater, 2 Soil,
// 3 Groundwater, 4 Sediment; scenario codes 1 Residential, 2 Industrial, 3 Agricultural,
// 4 Recreational, 5 Excavation; pathway codes 1 Ingestion, 2 Inhalation, 3 Dermal,
// 4 External, 5 Fish, 6 Vegetables, 7 Milk, 8 Beef, 9 Total.
//
// Soil media map onto the soil kinds (Soil 1, Sediment 2), water media onto the water kinds
// (Surfacewater 1, Groundwater 2); any other medium gives kind 0, which no load fills.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "risklib/humanhealth/HHScenarioParameterSets.h"

namespace dao {
class Recordset;
}

class clsHHToxicologicalProfile;
class colHHToxicologicalProfiles;
class colHHRiskFunctions;
class clsHHSoilIngestionRisk;
class clsHHSoilInhalationRisk;
class clsHHSoilDermalRisk;
class clsHHSoilExternalRisk;
class clsHHWaterIngestionRisk;
class clsHHWaterInhalationRisk;
class clsHHWaterDermalRisk;
class clsHHFishIngestionRisk;
class clsHHVegetableIngestionRisk;
class clsHHVegToSoilIngestionRisk;
class clsHHVegToWaterIngestionRisk;
class clsHHBeefIngestionRisk;
class clsHHBeefToSoilIngestionRisk;
class clsHHBeefToWaterIngestionRisk;
class clsHHMilkIngestionRisk;
class clsHHMilkToSoilIngestionRisk;
class clsHHMilkToWaterIngestionRisk;
class clsHHCombinedSoilRiskFunctions;
class clsHHCombinedWaterFunctions;
class HHResultsGrid;

namespace modHHRiskFunctions {

inline constexpr long kTotalPathway = 9;
// The carcinogenic choice of an evaluation: 1 carcinogenic, 2 noncarcinogenic, 3 both (the
// results window and the documentation only).
inline constexpr long kCarcinogenic = 1;
inline constexpr long kNoncarcinogenic = 2;
inline constexpr long kBothEffects = 3;

long SoilKindOfMedia(long mediaId);
long WaterKindOfMedia(long mediaId);
bool IsSoilMedia(long mediaId);
bool IsWaterMedia(long mediaId);

// ---------------------------------------------------------------- the model collection

// The names of the codes, entry 0 empty: media 1 to 4, scenarios 1 to 5, pathways 1 to 9.
struct NameTables {
  std::vector<std::string> media, scenarios, pathways;
};
const NameTables &EngineNames();

// Replaces the collection by a new one of 183 distinct models: "6" vegetables, "7" milk,
// "8" beef, then for media 1 to 4, scenario 1 to 5 and pathway 1 to 9 the model of that
// media's column under its key ("111" ... "459"), titled "<media> <scenario> <pathway>"
// from the tables, except the external model of the water media and the fish model of the
// soil media (their class titles) and the totals (no title). Nothing is bound.
void CreatePathwayModels(std::shared_ptr<colHHRiskFunctions> &models, const NameTables &names);

// ---------------------------------------------------------------- profiles

// Fills the profile from the current record of "Chemical Parameters": a Null "Names" leaves
// it as it is; otherwise the texts from "Names", "CAS", "ANATYPE", "VOL_ORG" and "Type" and
// the 34 values from the fields at (0-based) positions 5 to 38, a Null or a value that is no
// number giving 0.
void FillProfileFromRecord(clsHHToxicologicalProfile &profile, const dao::Recordset &records);
// Replaces the collection by one profile per record, in the recordset's order, each keyed
// by its "TableIndexer" as text; the recordset is left after its last record. Errors (a
// missing field, a repeated key) reach the caller, the profiles before stay in the new
// collection. An empty recordset gives an empty collection.
void LoadToxicologicalProfiles(std::shared_ptr<colHHToxicologicalProfiles> &profiles,
                               dao::Recordset &records);
void SetAllProfilesIncluded(colHHToxicologicalProfiles &profiles, bool flag);

// Clears Included of every model, then sets it on the model of the single pathway (codes 1
// to 8) when the list is empty, else on each model of the media and scenario whose code
// 1 to 8 stands in the list. A scenario of 0 becomes 1 in the caller's variable; the
// combination (9) is never marked, a missing model is passed over.
void MarkIncludedPathways(colHHRiskFunctions &models, const std::vector<long> &componentPathways,
                          long &scenarioId, long mediaId, long pathwayId);

// ---------------------------------------------------------------- binders of one model

// The scenario binders read one set at (scenario, kind of the media); the toxicology
// binders copy the profile's values of the model's route and medium and its flags. A
// food-chain binder gives the chain its consumption model first.
void BindWaterIngestionScenarioParameters(clsHHWaterIngestionRisk &model, long scenarioId, long mediaId,
                                          const clsHHWaterScenarioParameters &water);
void BindWaterIngestionToxicology(clsHHWaterIngestionRisk &model, const clsHHToxicologicalProfile &profile);
void BindWaterInhalationScenarioParameters(clsHHWaterInhalationRisk &model, long scenarioId, long mediaId,
                                           const clsHHWaterScenarioParameters &water);
void BindWaterInhalationToxicology(clsHHWaterInhalationRisk &model, const clsHHToxicologicalProfile &profile);
void BindWaterDermalScenarioParameters(clsHHWaterDermalRisk &model, long scenarioId, long mediaId,
                                       const clsHHWaterScenarioParameters &water);
void BindWaterDermalToxicology(clsHHWaterDermalRisk &model, const clsHHToxicologicalProfile &profile);
void BindFishIngestionScenarioParameters(clsHHFishIngestionRisk &model, long scenarioId, long mediaId,
                                         const clsHHWaterScenarioParameters &water);
void BindFishIngestionToxicology(clsHHFishIngestionRisk &model, const clsHHToxicologicalProfile &profile);

void BindSoilIngestionScenarioParameters(clsHHSoilIngestionRisk &model, long scenarioId, long mediaId,
                                         const clsHHSoilScenarioParameters &soil);
void BindSoilIngestionToxicology(clsHHSoilIngestionRisk &model, const clsHHToxicologicalProfile &profile);
void BindSoilInhalationScenarioParameters(clsHHSoilInhalationRisk &model, long scenarioId, long mediaId,
                                          const clsHHSoilScenarioParameters &soil);
void BindSoilInhalationToxicology(clsHHSoilInhalationRisk &model, const clsHHToxicologicalProfile &profile);
void BindSoilDermalScenarioParameters(clsHHSoilDermalRisk &model, long scenarioId, long mediaId,
                                      const clsHHSoilScenarioParameters &soil);
void BindSoilDermalToxicology(clsHHSoilDermalRisk &model, const clsHHToxicologicalProfile &profile);
// The soil scenario values of the external gamma model (with media 1 or 3 it reads kind 0).
void BindExternalExposureParameters(clsHHSoilExternalRisk &model, long mediaId, long scenarioId,
                                    const clsHHSoilScenarioParameters &soil);
void BindSoilExternalToxicology(clsHHSoilExternalRisk &model, const clsHHToxicologicalProfile &profile);

void BindVegetableIngestionScenarioParameters(clsHHVegetableIngestionRisk &model,
                                              const clsHHFoodIngestionParameters &food);
void BindVegetableIngestionToxicology(clsHHVegetableIngestionRisk &model,
                                      const clsHHToxicologicalProfile &profile);
void BindBeefIngestionScenarioParameters(clsHHBeefIngestionRisk &model,
                                         const clsHHFoodIngestionParameters &food);
void BindBeefIngestionToxicology(clsHHBeefIngestionRisk &model, const clsHHToxicologicalProfile &profile);
void BindMilkIngestionScenarioParameters(clsHHMilkIngestionRisk &model,
                                         const clsHHFoodIngestionParameters &food);
void BindMilkIngestionToxicology(clsHHMilkIngestionRisk &model, const clsHHToxicologicalProfile &profile);

void BindVegetablesFromSoilScenarioParameters(clsHHVegToSoilIngestionRisk &model,
                                              const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                              long scenarioId, long mediaId,
                                              const clsHHFarmingSoilParameters &farming);
void BindVegetablesFromSoilToxicology(clsHHVegToSoilIngestionRisk &model,
                                      const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                      const clsHHToxicologicalProfile &profile);
void BindVegetablesFromWaterScenarioParameters(clsHHVegToWaterIngestionRisk &model,
                                               const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                               long scenarioId, long mediaId,
                                               const clsHHFarmingWaterParameters &farming);
void BindVegetablesFromWaterToxicology(clsHHVegToWaterIngestionRisk &model,
                                       const std::shared_ptr<clsHHVegetableIngestionRisk> &vegetables,
                                       const clsHHToxicologicalProfile &profile);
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

// ---------------------------------------------------------------- the sweeps

// The visiting plan: the consumption models "6", "8", "7" with the food values; per water
// media and scenario its ingestion, inhalation and dermal models, the fish model of
// scenarios 1, 3 and 4, and the beef, milk and vegetable chains of scenarios 1 (residential
// farm) and 3 (agricultural farm); per soil media and scenario its ingestion, inhalation,
// dermal and external models and the same chains; each chain holding "8", "7" or "6". The
// fish models of scenarios 2 and 5, the chains of scenarios 2, 4 and 5, the external models
// of the water media and the fish models of the soil media are not bound. A key without a
// model of the planned class raises 5 or 13, the models visited before keep their values.
//
// The full sweep: scenario values and the profile, then the totals (code 9) of every media
// and scenario.
void BindScenarioParametersToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                    const HHScenarioParameterSets &sets,
                                    const clsHHToxicologicalProfile &profile);
// The scenario values alone: no toxicological value and no total is touched.
void BindScenarioParametersWithoutProfile(const std::shared_ptr<colHHRiskFunctions> &models,
                                          const HHScenarioParameterSets &sets);
// The toxicological halves and the totals, the scenario values left as they are.
void BindToxicologicalProfileToModels(const std::shared_ptr<colHHRiskFunctions> &models,
                                      const clsHHToxicologicalProfile &profile);

// ---------------------------------------------------------------- evaluation

// The PRG of the risk choice for the contaminant: the full sweep, the marks (the listed
// components for pathway 9, else the chosen model's mark added), then the chosen model's
// carcinogenic PRG (choice 1) or hazard PRG (choice 2, the age group where the model has
// them); 0 for any other choice. A missing model raises to the caller.
double EvaluatePRG(long scenarioId, long mediaId, long pathwayId, long carcinogenicChoice, long age,
                   double targetRisk, double targetIndex, const HHScenarioParameterSets &sets,
                   const clsHHToxicologicalProfile &profile,
                   const std::shared_ptr<colHHRiskFunctions> &models,
                   const std::vector<long> &componentPathways);
// The risks (choice 1, corrected or not) or hazard quotients (choice 2) of the concentrations,
// one each at the same position, never below 0; all 0 for any other choice or when the
// chosen model is missing. The term is worked out once for all concentrations: the results
// are those of the one-concentration members, bit for bit. An empty list leaves the results
// as they were.
void EvaluateRiskValues(long scenarioId, long mediaId, long pathwayId, long carcinogenicChoice, long age,
                        const HHScenarioParameterSets &sets, const clsHHToxicologicalProfile &profile,
                        const std::shared_ptr<colHHRiskFunctions> &models, bool correctedRisk,
                        const std::vector<long> &componentPathways, std::span<const double> concentrations,
                        std::vector<double> &results);

// Why the inhalation model of a soil or sediment scenario gives the contaminant no value,
// when it is for want of an emission factor (the model bound to the profile): "Inhalation
// from Soil gives no value for Arsenic: it has no particulate emission factor (PEF), ...";
// empty for a water medium, a missing model, a model that has its soil-to-air factor, or a
// contaminant without the toxicity values that a factor would turn into a value.
std::string SoilInhalationGap(const colHHRiskFunctions &models, long scenarioId, long mediaId,
                              const clsHHToxicologicalProfile &profile);

// A value above 0.01 becomes 1 - e^(-value); the others stay.
double CorrectHighRisk(double value);
// Rounds to two significant digits, a third digit of 5 or more rounding up (on the value's
// 15-digit text, so 0.000125 gives 0.00013 and 1.2499 gives 1.2). 0, a value that is not
// finite, or one below 1e-300 in size, is left as it is.
void RoundToTwoSignificantDigits(double &value);
// "" for a value not above 0 (or not finite); otherwise the value is rounded in place to two
// significant digits and written with one digit before the point and one after it, the
// exponent signed and without leading zeros (0.000125 -> "1.3E-4", 1000 -> "1.0E+3").
std::string FormatRiskValue(double &value);

// ---------------------------------------------------------------- the results table

// The table kinds of the results window.
inline constexpr long kRiskTable = 1;
inline constexpr long kPRGTable = 2;
inline constexpr long kScreenTable = 3;

// Builds the results table of the contaminants (profile keys, in row order) and pathways
// (codes, in column order; the pathway names are indexed by code), one media and scenario:
// "Name", "CAS" (and "Conc" in the risk and screen tables), then per pathway its columns: a
// carcinogenic one (carcinogenic choice 1 or 3) and a hazard one (choice 2 or 3), two hazard
// columns, adult and child, for soil or sediment ingestion and for milk. Two header rows
// when any column is split or both effects are shown. A contaminant of the other effect
// (choice 1 or 2) gets no row and leaves the last body row empty.
//   PRG table: the PRGs in the risk number form ("" when 0).
//   Risk table: corrected risks and hazard quotients, and a last row "Total" with the
//     high-risk correction of the summed uncorrected risks and the summed hazards.
//   Screen table: "Yes" when the concentration reaches the PRG, "No" below it.
// A model that gives no value for the cell's effect (its term is 0, or it has no hazard
// side), and a concentration of -1e20, show "NA"; so does a total without any value.
// Every profile's Included ends true exactly for the contaminants with a row; the pathway
// models' Included as the listed pathways mark them. A contaminant without a profile raises.
// `gaps`, when given, receives once each the reason of an inhalation "NA" that is for want
// of an emission factor (SoilInhalationGap). `totalsLeaveOut`, when given, receives for each
// row whose "Total" is a value although a listed pathway shows "NA" the sentence that names
// the pathways the total leaves out ("The Total of Arsenic leaves out Inhalation, which shows
// NA.").
void FillRiskResultsGrid(long scenarioId, long mediaId, long carcinogenicChoice,
                         const std::vector<long> &pathways, const std::vector<std::string> &pathwayNames,
                         double targetRisk, double targetIndex, colHHToxicologicalProfiles &profiles,
                         const HHScenarioParameterSets &sets,
                         const std::shared_ptr<colHHRiskFunctions> &models,
                         const std::vector<long> &contaminants, long tableKind,
                         const std::vector<double> &concentrations, HHResultsGrid &grid,
                         std::vector<std::string> *gaps = nullptr,
                         std::vector<std::string> *totalsLeaveOut = nullptr);

} // namespace modHHRiskFunctions
