/*
 * Turns contaminant samples and block estimates into the figures of a risk screening and decides
 * which contaminants take part. Samples pass from the retrieval callback through a visitor into
 * one statistics array per contaminant, from which a statistic code picks a single value.
 * Separately, a selection is reduced to contaminant numbers, then to analysis indexes, and these
 * key the queries on the Chemical Parameters table. Contaminant and index lists carry an unused
 * entry 0, so a list of size 1 means "none". The functions share no state beyond the arguments
 * they are given.
 */
#include "main/analysis/modRiskFunctions.h"

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <exception>
#include <string>

#include "main/analysis/modAnalysisFunctions.h"
#include "main/core/SingleProgress.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/vbrt/RtError.h"

namespace modRiskFunctions {

std::vector<long> CollectIncludedContaminantIndexes(long count, const std::vector<long> &contaminantsOfMedium,
                                                    const std::vector<bool> &registered,
                                                    const std::vector<bool> &includedInAnalysis) {
  std::vector<long> list{0};
  for (long position = 1; position <= count && position < static_cast<long>(contaminantsOfMedium.size());
       ++position) {
    const long c = contaminantsOfMedium[static_cast<size_t>(position)];
    const auto k = static_cast<size_t>(c);
    // A number beyond either flag list is skipped, not treated as an error. With the medium's list
    // {0, 4, 2, 7}, a count of 3 and both flags set for 4 and 7 only, the result is {0, 4, 7}.
    if (c > 0 && k < registered.size() && k < includedInAnalysis.size() && registered[k] &&
        includedInAnalysis[k])
      list.push_back(c);
  }
  return list;
}

double SelectExposureStatisticValue(bool lognormal, const modStatisticalFunctions::StatisticsArray &s,
                                    long statisticCode) {
  using namespace modStatisticalFunctions;
  const auto present = [](double v) { return v != kNoValue; };
  const double detect = s[kLargestDetect];
  // For lognormal data entry 3 is on the log scale, so the limit has to come from entry 18 to be
  // comparable with the detect, which is in raw units.
  const double limit = s[lognormal ? kUpperConfidenceLimitInDataUnits : kUpperConfidenceLimit];
  switch (statisticCode) {
  case 6:
    return present(s[kLargestValue]) ? s[kLargestValue] : 0;
  case 16:
    return present(detect) ? detect : 0;
  case 17:
    return s[lognormal ? kMeanInDataUnits : kMean];
  case 18:
    // A limit alone is not enough: without a detect the codes 18 and 20 give 0. With a largest
    // detect of 5 and a limit of 7, code 18 gives 7 and code 20 gives 5.
    return present(detect) && present(limit) ? limit : 0;
  case 20:
    return present(detect) && present(limit) ? modAnalysisFunctions::MinimumOfTwo(detect, limit) : 0;
  default:
    return kNoValue;
  }
}

RepresentativeConcentrations CalculateRepresentativeConcentrations(
    long numberOfPoints, const std::vector<bool> &included, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths, long numberOfContaminants,
    bool threeDimensional, const std::vector<long> &contaminants, const std::vector<bool> &lognormal,
    long statisticCode, const std::vector<std::string> &names,
    const analysis::RetrieveSamplesAtLocations &retrieve) {
  RepresentativeConcentrations result;
  // The window closes on every way out, when it goes out of scope.
  const auto progress = kova::CreateSingleProgress("", true);
  try {
    // Entry 0 is not a contaminant; the test for an empty list keeps the unsigned subtraction from
    // wrapping around.
    const size_t n = contaminants.empty() ? 0 : contaminants.size() - 1;
    const analysis::IncludedLocations locations(numberOfPoints, included, eastings, northings, depths);
    // Sized before the visit, so the callback can write by position and a cancelled run still
    // returns full-length lists, with 0 for contaminants not reached.
    result.concentrations.assign(n + 1, 0.0);
    result.sampleCounts.assign(n + 1, 0);
    result.ok = analysis::VisitSamplesAtLocations(
        locations, threeDimensional, contaminants, names, retrieve, *progress,
        [&](long i, long c, analysis::ExtractedSamples &kept) {
          const auto k = static_cast<size_t>(i);
          const bool logs = k < lognormal.size() && lognormal[k];
          modStatisticalFunctions::StatisticsArray statistics{};
          // For lognormal data this call overwrites kept.values with logarithms, so the raw values
          // are gone afterwards. Here c is the contaminant number, which decides whether the entry
          // counts as pooled, while i is only its position in the list.
          modStatisticalFunctions::CalculateUnivariateStatistics(
              c, numberOfContaminants, statistics, kept.eastings, kept.northings, kept.depths, kept.values,
              kept.detected, threeDimensional, logs);
          result.concentrations[k] = SelectExposureStatisticValue(logs, statistics, statisticCode);
          result.sampleCounts[k] = kept.count;
        });
  } catch (const vbrt::RtError &error) {
    // A failure becomes part of the result and does not reach the caller as an exception; entries
    // already written stay in the lists.
    result.ok = false;
    result.failure = error.Description();
  } catch (const std::exception &error) {
    result.ok = false;
    result.failure = error.what();
  }
  return result;
}

double HighRiskValue(double risk) {
  // A risk of 2 becomes 1 - exp(-2), about 0.865. A second pass would turn that into about 0.579,
  // so the correction must be applied just once to a given risk.
  return risk != kNoValue && risk > 0.01 ? 1.0 - std::exp(-risk) : risk;
}

void ApplyHighRiskCorrection(std::vector<double> &risks) {
  for (double &r : risks)
    r = HighRiskValue(r);
}

void CalculateStatisticForValues(const std::vector<double> &blockValues,
                                 const std::vector<bool> &blockIncluded, double &value, long statisticCode) {
  if (statisticCode != 6 && statisticCode != 17)
    return;
  modStatisticalFunctions::StatisticsArray statistics{};
  // Starts at position 0 because block lists, unlike the contaminant lists, have no unused first
  // entry.
  modStatisticalFunctions::IncludedValueStatistics(blockValues, blockIncluded, 0, statistics);
  // Code 17 reads entry 1 here, not entry 17: IncludedValueStatistics puts its mean in entry 1 and
  // leaves entry 17 at -1e20.
  value = statistics[statisticCode == 6 ? modStatisticalFunctions::kLargestValue
                                        : modStatisticalFunctions::kMean];
}

std::vector<long> SelectedContaminants(const ContaminantSelection &s) {
  // This test must come first: a pooled number lies above the contaminant count and stands for a
  // whole group, so it is not looked up in the flags itself.
  if (s.chemicalId > s.numberOfContaminants)
    return CollectIncludedContaminantIndexes(s.mediaContaminantCount, s.contaminantsOfMedium, s.registered,
                                             s.included);
  const auto c = static_cast<size_t>(s.chemicalId);
  if (s.chemicalId > 0 && c < s.registered.size() && s.registered[c])
    return {0, s.chemicalId};
  return {0};
}

std::vector<long> SelectedAnalysisIndexes(const ContaminantSelection &selection) {
  std::vector<long> indexes = SelectedContaminants(selection);
  for (size_t i = 1; i < indexes.size(); ++i) {
    const auto c = static_cast<size_t>(indexes[i]);
    // A contaminant outside the match list gets index 0 and is not dropped, so positions stay
    // aligned with the list of contaminant numbers.
    indexes[i] = c < selection.matchIndices.size() ? selection.matchIndices[c] : 0;
  }
  return indexes;
}

namespace {

// "(TableIndexer = ?) OR (TableIndexer = ?) ..." with one bound value per index.
std::string IndexCondition(const std::vector<long> &indexes, std::vector<dao::Value> &values) {
  // Placeholders and bound values grow in step, since they are matched by order: {0, 12, 7} gives
  // two terms joined by OR and the values 12, 7. An empty list gives an empty condition, which
  // would leave the WHERE clause incomplete, so both callers return before reaching this point.
  std::string condition;
  for (size_t i = 1; i < indexes.size(); ++i) {
    condition += (i > 1 ? " OR " : "") + std::string("([Chemical Parameters].TableIndexer = ?)");
    values.emplace_back(static_cast<std::int32_t>(indexes[i]));
  }
  return condition;
}

} // namespace

std::shared_ptr<dao::Recordset> OpenToxicologicalProfiles(dao::Database &db,
                                                          const std::vector<long> &indexes) {
  if (indexes.size() < 2)
    return nullptr;
  std::vector<dao::Value> values;
  const std::string condition = IndexCondition(indexes, values);
  return db.OpenRecordset(
      "Select * from [Chemical Parameters] where (" + condition + ") ORDER BY TableIndexer;", values);
}

void ClassifyContaminantsByRiskType(const std::vector<long> &indexes, dao::Database &db, RiskTypes &types) {
  if (indexes.size() < 2)
    return;
  const size_t n = indexes.size();
  // Cleared before the query, so flags of an earlier call cannot survive for an index that has no
  // row.
  for (auto *flags : {&types.radionuclide, &types.carcinogen, &types.noncarcinogen, &types.volatileOrganic,
                      &types.inorganic})
    flags->assign(n, false);
  std::vector<dao::Value> values;
  const std::string condition = IndexCondition(indexes, values);
  const auto rows = db.OpenRecordset(
      "Select ANATYPE, TYPE, VOL_ORG, TableIndexer from [Chemical Parameters] where " + condition, values);
  const auto text = [&](const char *field) {
    const dao::Value value = (*rows)(field);
    return value.IsNull() ? std::string() : value.AsString();
  };
  for (; !rows->Eof(); rows->MoveNext()) {
    const long indexer = static_cast<long>((*rows)("TableIndexer").AsDouble());
    const std::string anatype = text("ANATYPE"), type = text("TYPE"), volatileOrganic = text("VOL_ORG");
    // The scan goes on after a match, because the same index may stand at several positions and
    // each needs its flags.
    for (size_t i = 1; i < n; ++i) {
      if (indexes[i] != indexer)
        continue;
      types.radionuclide[i] = anatype == "Radionuclides";
      types.carcinogen[i] = type == "Carcinogen" || type == "Both";
      types.noncarcinogen[i] = type == "Noncarcinogen" || type == "Both";
      types.volatileOrganic[i] = volatileOrganic == "Yes";
      types.inorganic[i] = anatype == "Inorganics";
    }
  }
}

bool FitsRiskChoice(long radId, long carcId, bool radionuclide, bool carcinogen, bool noncarcinogen) {
  switch (radId) {
  case 1:
    return radionuclide;
  case 2:
    // The carcinogenic choice matters only in this case. A chemical of type "Both" fits either
    // choice, while a radionuclide is refused whatever its other flags say.
    return !radionuclide && ((carcId == 1 && carcinogen) || (carcId == 2 && noncarcinogen));
  case 3:
    return carcinogen;
  default:
    return false;
  }
}

} // namespace modRiskFunctions
