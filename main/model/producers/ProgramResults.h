#pragma once
// The program-wide results of the last picture that have no place among the current
// analyte's arrays: the estimation variances and the values a remedial picture decided on,
// the data screen's exceedance flags, and the experimental variograms of every cutoff.
#include <vector>

#include "main/model/CutoffVariograms.h"

namespace producers {

struct ProgramResults {
  std::vector<double> blockVariances;
  std::vector<double> blockEstimates;
  std::vector<bool> dataScreenFlags;
  modGeneralModeling::VariogramResults variograms;
};

// The one record of the running program; emptied by ResetProgramResults.
ProgramResults &CurrentProgramResults();
void ResetProgramResults();

} // namespace producers
