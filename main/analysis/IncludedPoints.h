#pragma once
// The included points of a sample set that have a value, as the statistics of a
// contaminant's samples take them.
#include <vector>

namespace analysis {

// The points of a sample set: numberOfPoints of them in 1-based parallel lists, with their
// detect and include flags.
struct SamplePointLists {
  long numberOfPoints;
  const std::vector<double> &eastings;
  const std::vector<double> &northings;
  const std::vector<double> &z;
  const std::vector<double> &values;
  const std::vector<bool> &detected;
  const std::vector<bool> &included;
};

// Copies the included points that have a value (not -1e20), in order, into 1-based outputs
// (all empty when none is taken); z only for three-dimensional data. Every non-detect
// taken adds one to nonDetects, which is never reset here.
void ExtractIncludedDetectedPoints(const SamplePointLists &points, bool threeDimensional,
                                   std::vector<double> &eastingsOut, std::vector<double> &northingsOut,
                                   std::vector<double> &zOut, std::vector<double> &valuesOut, long &count,
                                   std::vector<bool> &detectedOut, long &nonDetects);

} // namespace analysis
