#pragma once
// The results of the last picture that have no place among the current analyte's arrays:
// the estimation variances and the values a remedial picture decided on, the data screen's
// exceedance flags, and the experimental variograms of every cutoff. The session holds them
// with the analyte; forgetting the analyte (a closed project, a new one) empties them.
#include <vector>

#include "main/core/VariogramResults.h"

namespace kova {

struct ProgramResults {
  std::vector<double> blockVariances;
  std::vector<double> blockEstimates;
  std::vector<bool> dataScreenFlags;
  modGeneralModeling::VariogramResults variograms;
};

} // namespace kova
