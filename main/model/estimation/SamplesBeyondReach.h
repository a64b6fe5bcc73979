#pragma once
// The samples a run's search can never take: those inside an interpolated layer that no
// block of the layer finds within its search ellipsoid although one would at the same
// depth, because they lie too far above or below the depth where the layer's blocks are
// estimated. The closing check of a run of three-dimensional data tells the analyst how many
// and why, so that a map made without some of its samples never passes for one made with
// them.
#include "main/model/estimation/EstimationContext.h"

#include <string>
#include <vector>

namespace estimation {

struct LayerBeyondReach {
  long layer = 0;             // its number in the layer design
  double top = 0, bottom = 0; // its ZMinimum and ZMaximum
  double level = 0;           // the depth where its blocks are estimated
  long samples = 0;           // the run's samples inside the layer
  long beyond = 0;            // of those, the ones only their depth keeps from every block
  double radiusNeeded = 0;    // the vertical radius that reaches them all (0 when tilted)
};

// The interpolated layers with samples beyond the search's reach, in layer order. A block
// is looked for among the 5 x 5 blocks around the sample's own (at the grid's edge, the
// nearest inside it): the block nearest in the search's distance lies among them unless
// the horizontal anisotropy is extreme for the blocks' shape.
std::vector<LayerBeyondReach> SamplesBeyondVerticalReach(const SampleArrays &samples,
                                                         const clsGeospatialParameters &settings);
// The closing message: how many samples of which layer, why, and what to change; empty
// when there are none.
std::string SamplesBeyondReachMessage(const std::vector<LayerBeyondReach> &layers,
                                      const clsGeospatialParameters &settings);
// The same in short, for the status line of the picture; empty when there are none.
std::string SamplesBeyondReachNote(const std::vector<LayerBeyondReach> &layers);

} // namespace estimation
