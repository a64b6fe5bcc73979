#include "main/analysis/modRiskFunctions.h"

#include <algorithm>

#include "main/analysis/modUnivariateStatistics.h"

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

} // namespace modRiskFunctions
