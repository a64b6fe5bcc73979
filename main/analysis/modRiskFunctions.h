#pragma once
// The risk screening's own computations: which contaminants of a medium take part in a
// pooled screening, their representative concentrations by an analysis's statistic code,
// the statistic of a picture's included block estimates, the high-risk correction and the
// human-health contaminant selection and risk types.
#include <memory>
#include <string>
#include <vector>

#include "main/analysis/SamplesAtLocations.h"
#include "main/analysis/modUnivariateStatistics.h"

namespace dao {
class Database;
class Recordset;
} // namespace dao
namespace kova {
class Session;
}

namespace modRiskFunctions {

// The value the program writes for "no value".
inline constexpr double kNoValue = -1e20;

// The contaminant numbers of a medium (`contaminantsOfMedium` 1..count, entry 0 unused),
// in their order, whose registered and included-in-analysis flags are both set; empty
// (besides entry 0) when there is none. The result is 1-based.
std::vector<long> CollectIncludedContaminantIndexes(long count, const std::vector<long> &contaminantsOfMedium,
                                                    const std::vector<bool> &registered,
                                                    const std::vector<bool> &includedInAnalysis);

// The value a statistic code selects from a statistics array ("present" is not kNoValue):
// 6 the largest value, 16 the largest detect, 18 the upper confidence limit of the mean
// (in the units of the data when lognormal) and 20 the smaller of 16 and that limit (16 on a
// tie), each 0 when what it needs is missing; 17 the mean (in the units of the data when
// lognormal) as it stands; any other code kNoValue.
double SelectExposureStatisticValue(bool lognormal,
                                    const modStatisticalFunctions::StatisticsArray &statistics,
                                    long statisticCode);

// One representative concentration per listed contaminant (1-based `contaminants`, with
// their lognormal flags in the same order): its samples under the data query that lie
// exactly at an included point of the picture (1..numberOfPoints) and have a value, their
// statistics and the value the code selects; 0 for every code but 17 when none lies there.
// The loop runs under its own progress window ("Processing contaminants i of n"), which
// the analyst can cancel, as can the retrieval. ok is false after a cancel (failure empty)
// or a failure (its description); the concentrations worked out so far stay.
struct RepresentativeConcentrations {
  std::vector<double> concentrations{0.0};
  std::vector<long> sampleCounts{0}; // the samples each concentration comes from
  bool ok = false;
  std::string failure;
};
RepresentativeConcentrations CalculateRepresentativeConcentrations(
    long numberOfPoints, const std::vector<bool> &included, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths, long numberOfContaminants,
    bool threeDimensional, const std::vector<long> &contaminants, const std::vector<bool> &lognormal,
    long statisticCode, const std::vector<std::string> &names,
    const analysis::RetrieveSamplesAtLocations &retrieve);

// The high-risk correction: a risk r above 0.01 becomes 1 - exp(-r); 0.01 and less (and
// kNoValue) stay as they are. The array form corrects every entry in place.
double HighRiskValue(double risk);
void ApplyHighRiskCorrection(std::vector<double> &risks);

// The statistic of the blocks whose include flag is set and whose value is not kNoValue:
// code 17 their mean, code 6 their maximum; kNoValue when there is no such block. Other
// codes leave `value` unchanged. The lists are parallel (0-based).
void CalculateStatisticForValues(const std::vector<double> &blockValues,
                                 const std::vector<bool> &blockIncluded, double &value, long statisticCode);

// The contaminants a human-health computation works on: the current contaminant (a number
// from 1 to numberOfContaminants), or for a pooled entry (a larger number) the registered
// and included contaminants of the current medium. Lists are 1-based.
struct ContaminantSelection {
  long chemicalId = 0;
  long numberOfContaminants = 0;
  long mediaContaminantCount = 0;
  std::vector<long> contaminantsOfMedium; // the medium's contaminant numbers
  std::vector<long> matchIndices;         // per contaminant: its "Chemical Parameters" TableIndexer
  std::vector<bool> registered;           // per contaminant: matched to the analysis
  std::vector<bool> included;             // per contaminant: included
};

// The selection of a contaminant number (a pooled entry above the number of contaminants; 0
// the medium as a whole, as its pooled entry) from the session: its current medium's contaminants,
// their matches to the selected analysis and their included flags.
ContaminantSelection ProgramContaminantSelection(const kova::Session &session, long contaminant);

// The contaminant numbers of the selection, in the medium's order (1-based): a single
// contaminant when it is registered (its included flag is not consulted), else none.
std::vector<long> SelectedContaminants(const ContaminantSelection &selection);
// Their analysis indexes, in the same order (1-based).
std::vector<long> SelectedAnalysisIndexes(const ContaminantSelection &selection);
// The "Chemical Parameters" rows of the analysis indexes (1-based), ordered by TableIndexer;
// none for an empty list. The indexes reach the query as bound parameters.
std::shared_ptr<dao::Recordset> OpenToxicologicalProfiles(dao::Database &db,
                                                          const std::vector<long> &indexes);

// The risk types of the "Chemical Parameters" rows of the analysis indexes (1-based, as the
// flags): radionuclide when ANATYPE is "Radionuclides", carcinogen when TYPE is "Carcinogen"
// or "Both", noncarcinogen when it is "Noncarcinogen" or "Both", volatile organic when
// VOL_ORG is "Yes", inorganic when ANATYPE is "Inorganics" (exact comparisons). An empty
// list leaves the flags as they are; an index without a row, or a row without those texts,
// gives false for it.
struct RiskTypes {
  std::vector<bool> radionuclide, carcinogen, noncarcinogen, volatileOrganic, inorganic;
};
void ClassifyContaminantsByRiskType(const std::vector<long> &indexes, dao::Database &db, RiskTypes &types);

// Whether a contaminant of these risk types takes part in a pooled risk of the analyte
// choice (1 radionuclides, 2 chemicals, 3 both) and carcinogenic choice (1 carcinogens,
// 2 noncarcinogens): radionuclides under 1; chemicals that are carcinogens, or
// noncarcinogens, under 2; carcinogens of either kind under 3.
bool FitsRiskChoice(long radId, long carcId, bool radionuclide, bool carcinogen, bool noncarcinogen);

} // namespace modRiskFunctions
