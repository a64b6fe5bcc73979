#pragma once
// The adaptive fill design: each new sample goes to the qualifying node farthest (in three
// dimensions) from every counted data point and every new sample already placed, so the
// new samples fill the largest holes the data leave.
#include "main/model/producers/PictureState.h"

class clsErrorReport;

namespace design {

struct AdaptiveFillRequest {
  long requested = 0;
  bool separation = false;
  double separationDistance = 0;
  bool core = false;
  // Only data points whose include flag is set count.
  bool selectedDataOnly = false;
  long tieBreaker = 4;
  long tieBreakerSeed = -999;
};

// Leaves the new samples and the samples' include flags in the results; `identified` is the
// number of placements (a core counts once). A cancel gives ErrorID -1 and keeps the earlier
// picture; running out of qualifying nodes ends the design with a message, keeping the
// points placed.
void CalculateAdaptiveFillSampleLocations(const producers::PictureInputs &inputs,
                                          const AdaptiveFillRequest &request,
                                          producers::PictureResults &results, long &identified,
                                          clsErrorReport &errors);

} // namespace design
