/*
 * Filters parallel 1-based sample lists into equally 1-based outputs in a single pass. The outputs
 * are cleared before the inputs are read, so the two must not share vectors.
 */
#include "main/analysis/IncludedPoints.h"

#include <cstddef>

namespace analysis {

namespace {
constexpr double kMissing = -1e20;
}

void ExtractIncludedDetectedPoints(const SamplePointLists &points, bool threeDimensional,
                                   std::vector<double> &eastingsOut, std::vector<double> &northingsOut,
                                   std::vector<double> &zOut, std::vector<double> &valuesOut, long &count,
                                   std::vector<bool> &detectedOut, long &nonDetects) {
  const long numberOfPoints = points.numberOfPoints;
  const std::vector<double> &eastings = points.eastings, &northings = points.northings, &z = points.z;
  const std::vector<double> &values = points.values;
  const std::vector<bool> &detected = points.detected, &included = points.included;
  count = 0;
  for (auto *out : {&eastingsOut, &northingsOut, &zOut, &valuesOut})
    out->clear();
  detectedOut.clear();
  for (long i = 1; i <= numberOfPoints; ++i) {
    // Index 0 is never read; each list needs numberOfPoints + 1 entries, and at() throws on a
    // shorter one.
    const auto at = static_cast<std::size_t>(i);
    if (!included.at(at) || values.at(at) == kMissing)
      continue;
    // With three points and the second excluded, count ends at 2 and eastingsOut holds {0, e1,
    // e3}.
    if (count++ == 0) {
      // The outputs are 1-based: entry 0 comes with the first point taken.
      for (auto *out : {&eastingsOut, &northingsOut, &valuesOut})
        out->push_back(0.0);
      if (threeDimensional)
        zOut.push_back(0.0);
      detectedOut.push_back(false);
    }
    eastingsOut.push_back(eastings.at(at));
    northingsOut.push_back(northings.at(at));
    // For two-dimensional data zOut stays empty, without even the entry 0.
    if (threeDimensional)
      zOut.push_back(z.at(at));
    detectedOut.push_back(detected.at(at));
    valuesOut.push_back(values.at(at));
    if (!detected.at(at))
      ++nonDetects;
  }
}

} // namespace analysis
