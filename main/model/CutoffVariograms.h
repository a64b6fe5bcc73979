#pragma once
// The experimental variograms of the two directions of one cutoff: stored in the
// direction objects and in the result arrays the variogram plot draws from, with the
// data, settings and results of the major direction written to "DataStraight.out".
#include <filesystem>
#include <vector>

#include "main/core/VariogramResults.h"
#include "main/model/ExperimentalVariogram.h"

class clsErrorReport;
class clsVariographyCutoff;
class clsVariographyDirection;

namespace modGeneralModeling {

// The lag and cone settings of a direction as the variogram routine takes them; with
// `threeDimensional` false the vertical cone takes every pair (dip 0, tolerance 90, band
// 1e10), since two-dimensional data lie in one plane.
VariogramDirection DirectionSettings(const clsVariographyDirection &d, bool threeDimensional);

struct VariogramSamples {
  long count = 0;
  bool useIncludeFlags = false;
  const std::vector<double> &eastings, &northings, &verticals, &values;
  const std::vector<bool> &included;
};

void VariogramModel(const VariogramSamples &samples, bool logValues, bool threeDimensional, long cutoffIndex,
                    clsVariographyCutoff &cutoff, double cutoffValue, VariogramResults &results,
                    bool keepEmptyLags, bool keepZeroValues, clsErrorReport &errors,
                    const std::filesystem::path &folder);

} // namespace modGeneralModeling
