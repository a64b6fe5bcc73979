#pragma once
// The experimental variograms of the two directions of one cutoff: stored in the
// direction objects and in the result arrays the variogram plot draws from, with the
// data, settings and results of the major direction written to "DataStraight.out".
#include <filesystem>
#include <vector>

#include "main/model/ExperimentalVariogram.h"

class clsErrorReport;
class clsVariographyCutoff;
class clsVariographyDirection;

namespace modGeneralModeling {

// The lag and cone settings of a direction as the variogram routine takes them; with
// `threeDimensional` false the vertical cone takes every pair (dip 0, tolerance 90, band
// 1e10), since two-dimensional data lie in one plane.
VariogramDirection DirectionSettings(const clsVariographyDirection &d, bool threeDimensional);

// Results by cutoff (0..10), direction (0..5: 1 major, 2 minor) and lag (1-based). The lag
// range only grows, so that lags of a cutoff computed earlier stay readable.
struct VariogramResults {
  std::vector<std::vector<std::vector<double>>> lagDistances, variogramValues;
  std::vector<std::vector<std::vector<long>>> numberOfPairs;
  std::vector<std::vector<long>> counts;
  // Makes room for lags 0..lagCount + 4 of every cutoff and direction.
  void Size(long lagCount);
};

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
