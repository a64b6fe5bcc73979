#include "main/analysis/modRiskFunctions.h"

#include <algorithm>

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
  double sum = 0;
  double maximum = kNoValue;
  long n = 0;
  const size_t blocks = std::min(blockValues.size(), blockIncluded.size());
  for (size_t i = 0; i < blocks; ++i) {
    if (!blockIncluded[i] || blockValues[i] == kNoValue)
      continue;
    sum += blockValues[i];
    maximum = n == 0 ? blockValues[i] : std::max(maximum, blockValues[i]);
    ++n;
  }
  if (n == 0)
    value = kNoValue;
  else
    value = statisticCode == 6 ? maximum : sum / static_cast<double>(n);
}

} // namespace modRiskFunctions
