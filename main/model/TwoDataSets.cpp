#include "main/model/TwoDataSets.h"

#include <map>
#include <tuple>

namespace modTwoDataSets {

std::vector<double> IncludedValues(const SampleSet &set) {
  std::vector<double> values{0.0};
  for (long i = 1; i <= set.Count(); ++i)
    if (set.Included(i))
      values.push_back(set.values[size_t(i)]);
  return values;
}

namespace {

// The pairs of included samples that share their place (first set's, second set's sample).
std::vector<std::pair<long, long>> ColocatedPairs(const SampleSet &first, const SampleSet &second) {
  std::vector<std::pair<long, long>> pairs;
  // The second set's included samples by exact place, in sample order, so that the pairs
  // come out as the nested walk over both sets gives them without comparing every pair.
  std::map<std::tuple<double, double, double>, std::vector<long>> byPlace;
  for (long j = 1; j <= second.Count(); ++j)
    if (second.Included(j))
      byPlace[{second.eastings[size_t(j)], second.northings[size_t(j)], second.depths[size_t(j)]}].push_back(
          j);
  for (long i = 1; i <= first.Count(); ++i) {
    if (!first.Included(i))
      continue;
    const auto found =
        byPlace.find({first.eastings[size_t(i)], first.northings[size_t(i)], first.depths[size_t(i)]});
    if (found == byPlace.end())
      continue;
    for (long j : found->second)
      pairs.emplace_back(i, j);
  }
  return pairs;
}

} // namespace

void DetermineColocatedData(const SampleSet &first, const SampleSet &second,
                            std::vector<double> &firstColocated, std::vector<double> &secondColocated,
                            long &numberOfColocated) {
  firstColocated.assign(1, 0.0);
  secondColocated.assign(1, 0.0);
  for (const auto &[i, j] : ColocatedPairs(first, second)) {
    firstColocated.push_back(first.values[size_t(i)]);
    secondColocated.push_back(second.values[size_t(j)]);
  }
  numberOfColocated = static_cast<long>(firstColocated.size()) - 1;
}

std::pair<long, long> NonDetectCounts(const SampleSet &first, const SampleSet &second, bool colocated) {
  std::pair<long, long> counts{0, 0};
  if (colocated) {
    for (const auto &[i, j] : ColocatedPairs(first, second)) {
      counts.first += first.NonDetect(i) ? 1 : 0;
      counts.second += second.NonDetect(j) ? 1 : 0;
    }
    return counts;
  }
  for (long i = 1; i <= first.Count(); ++i)
    counts.first += first.Included(i) && first.NonDetect(i) ? 1 : 0;
  for (long j = 1; j <= second.Count(); ++j)
    counts.second += second.Included(j) && second.NonDetect(j) ? 1 : 0;
  return counts;
}

std::pair<std::string, std::string> DistinctNames(const DataSetChoice &first, const DataSetChoice &second) {
  if (first.contaminant != second.contaminant)
    return {first.contaminant, second.contaminant};
  if (first.medium != second.medium)
    return {first.contaminant + " (" + first.medium + ")", second.contaminant + " (" + second.medium + ")"};
  const auto withLayer = [](const DataSetChoice &set) {
    return set.contaminant + " (" + set.medium + ", " + set.layer + ")";
  };
  return {withLayer(first), withLayer(second)};
}

std::string ColocatedMessage(long numberOfColocated) {
  return "Of your included data points " + std::to_string(numberOfColocated) + " are colocated.";
}

} // namespace modTwoDataSets
