#include "main/analysis/modRiskFunctions.h"

#include <algorithm>

#include "main/analysis/modUnivariateStatistics.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"

#include <cstdint>
#include <string>

namespace modRiskFunctions {

std::vector<long> CollectIncludedContaminantIndexes(long count, const std::vector<long> &contaminantsOfMedium,
                                                    const std::vector<bool> &registered,
                                                    const std::vector<bool> &includedInAnalysis) {
  std::vector<long> list{0};
  for (long position = 1; position <= count && position < static_cast<long>(contaminantsOfMedium.size());
       ++position) {
    const long c = contaminantsOfMedium[static_cast<size_t>(position)];
    const auto k = static_cast<size_t>(c);
    if (c > 0 && k < registered.size() && k < includedInAnalysis.size() && registered[k] &&
        includedInAnalysis[k])
      list.push_back(c);
  }
  return list;
}

void CalculateStatisticForValues(const std::vector<double> &blockValues,
                                 const std::vector<bool> &blockIncluded, double &value, long statisticCode) {
  if (statisticCode != 6 && statisticCode != 17)
    return;
  modStatisticalFunctions::StatisticsArray statistics{};
  modStatisticalFunctions::IncludedValueStatistics(blockValues, blockIncluded, 0, statistics);
  value = statistics[statisticCode == 6 ? modStatisticalFunctions::kLargestValue
                                        : modStatisticalFunctions::kMean];
}

std::vector<long> SelectedContaminants(const ContaminantSelection &s) {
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
    indexes[i] = c < selection.matchIndices.size() ? selection.matchIndices[c] : 0;
  }
  return indexes;
}

namespace {

// "(TableIndexer = ?) OR (TableIndexer = ?) ..." with one bound value per index.
std::string IndexCondition(const std::vector<long> &indexes, std::vector<dao::Value> &values) {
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
    return !radionuclide && ((carcId == 1 && carcinogen) || (carcId == 2 && noncarcinogen));
  case 3:
    return carcinogen;
  default:
    return false;
  }
}

} // namespace modRiskFunctions
