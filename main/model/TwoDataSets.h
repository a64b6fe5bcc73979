#pragma once
// The two data sets of a two-sample comparison: the included samples' values of each set,
// or only the pairs of included samples that share a place exactly (easting, northing and
// depth). A sample sharing its place with several samples of the other set is paired with
// each, in the order first set, then second set.
#include <string>
#include <utility>
#include <vector>

namespace modTwoDataSets {

// One set's samples, 1-based (entry 0 unused).
struct SampleSet {
  std::vector<double> eastings{0.0}, northings{0.0}, depths{0.0}, values{0.0};
  std::vector<bool> included{false};
  // Whether each sample is a detect; its value is then its measurement, else the value the
  // project's non-detect choice gives it.
  std::vector<bool> detects{false};
  long Count() const { return static_cast<long>(values.size()) - 1; }
  bool Included(long i) const { return static_cast<size_t>(i) < included.size() && included[size_t(i)]; }
  bool NonDetect(long i) const { return static_cast<size_t>(i) < detects.size() && !detects[size_t(i)]; }
};

// The values (1-based) of the included samples, in sample order.
std::vector<double> IncludedValues(const SampleSet &set);

// The paired values (1-based) and their number.
void DetermineColocatedData(const SampleSet &first, const SampleSet &second,
                            std::vector<double> &firstColocated, std::vector<double> &secondColocated,
                            long &numberOfColocated);

// How many of the values IncludedValues (colocated false) or DetermineColocatedData
// (colocated true) gives each set are non-detects.
std::pair<long, long> NonDetectCounts(const SampleSet &first, const SampleSet &second, bool colocated);

// A data set as the analyst chose it: its contaminant, medium and layer, as the choice names them.
struct DataSetChoice {
  std::string contaminant, medium, layer;
};
// The names the comparison tells the two data sets by: their contaminants' names; where both
// sets are of one contaminant, each with its medium, and where the media are one too, with
// medium and layer ("Arsenic (Soil)" beside "Arsenic (Background)").
std::pair<std::string, std::string> DistinctNames(const DataSetChoice &first, const DataSetChoice &second);

// "Of your included data points n are colocated."
std::string ColocatedMessage(long numberOfColocated);

} // namespace modTwoDataSets
