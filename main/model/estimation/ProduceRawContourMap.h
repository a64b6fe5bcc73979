#pragma once
// The one entry through which producers, sample designs, cost curves and cross
// validation obtain estimates on the block grid: it sizes the estimate and variance
// arrays for all layers and runs the method chosen for the contaminant.
#include "main/model/estimation/EstimationContext.h"

#include <vector>

class clsVariographySet;

namespace modGeneralModeling {
struct OrdinaryKrigingResults;
}

namespace modGeneralModeling {

struct RawContourMapRequest {
  RawContourMapRequest(const clsGeospatialParameters &settings_, const estimation::SampleArrays &samples_,
                       const std::vector<bool> &blockIncluded_)
      : settings(settings_), samples(samples_), blockIncluded(blockIncluded_) {}
  const clsGeospatialParameters &settings;
  const estimation::SampleArrays &samples;
  const std::vector<bool> &blockIncluded;         // read by the closing check
  const clsVariographySet *variography = nullptr; // the two kriging methods only
  bool logNormal = false;
  bool threeDimensional = false;
  long gslibOption = 1;
  double gslibParameter = 0;
  bool writeDataFile = true;
  // Estimates from the samples given, in this process, leaving the work files alone.
  bool inProcess = false;
  bool showMessages = true;
  kova::Feedback *progress = nullptr;
  // Receives the closing check's note of samples the search could not reach (empty when
  // none); none: not wanted.
  std::string *note = nullptr;
  // Ordinary kriging only: where the caller keeps the results of its runs over this grid,
  // and the blocks of a layer whose estimates a run handed them back must make again (see
  // OrdinaryKrigingMethod). Inverse distance, nearest neighbour and indicator kriging keep
  // the estimates of their earlier run in `keptEstimate` instead (which must not be the
  // estimate array handed to the run); natural neighbour estimates every block.
  OrdinaryKrigingResults *keptKriging = nullptr;
  const std::vector<bool> *blocksToRedo = nullptr;
  const std::vector<double> *keptEstimate = nullptr;
};

// Runs the chosen scheme (5 natural neighbour, 4 indicator kriging, 3 ordinary kriging,
// 2 inverse distance, 1 nearest neighbour) into estimate and variance (1-based, nx·ny·N
// entries, 0 for layers not interpolated); a scheme outside 1 to 5 leaves both at 0.
void ProduceRawContourMap(const RawContourMapRequest &request, std::vector<double> &estimate,
                          std::vector<double> &variance, clsErrorReport &errors);

} // namespace modGeneralModeling
