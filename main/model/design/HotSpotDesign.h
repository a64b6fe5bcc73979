#pragma once
// The three-dimensional hot spot search: how well a sample grid finds an ellipsoid placed
// anywhere in the active layers and turned any way.
#include <vector>

#include "main/core/Feedback.h"

class clsElipGrid;
class clsErrorReport;
class clsMorvelEllipGridParameters;
class colLayer;

namespace modGeneralModeling {
// One sample at the centre of every included block of the design's sample grid, layer by
// layer at the layer's vertical interpolation point. A cancel leaves -1 in the record.
void Build3DHotSpotSampleGrid(const clsMorvelEllipGridParameters &design, std::vector<double> &eastings,
                              std::vector<double> &northings, std::vector<double> &z, clsErrorReport &errors,
                              kova::Feedback &progress);
// Builds the sample grid, simulates over the grid's box and the layers' depth range, and
// stores the probability of a hit and the average number of hits in the design.
void CalculateMorvelHotSpotSearchDesign(clsMorvelEllipGridParameters &design, std::vector<double> &eastings,
                                        std::vector<double> &northings, std::vector<double> &z,
                                        clsErrorReport &errors, kova::Feedback &progress);
// The box the ellipsoid's centre is placed in.
struct HotSpotBox {
  double eastingMinimum, northingMinimum, zMinimum;
  double eastingMaximum, northingMaximum, zMaximum;
};
// Places the ellipsoid (semi-axes xSize, ySize, zSize) the given number of times at random
// in the box, inside an active layer and its polygons, turned by three random angles, and
// counts the samples inside it. Without samples nothing is hit. When no placement is found
// after many tries the record says so and nothing is computed.
void SimulateEllipsoidHits(const std::vector<double> &eastings, const std::vector<double> &northings,
                           const std::vector<double> &z, long simulations, double xSize, double ySize,
                           double zSize, const HotSpotBox &within, double &probability, double &averageHits,
                           const colLayer &layers, clsErrorReport &errors);
// Every field of the two-dimensional hot spot design back to its cleared value.
void ClearElipGridParameters(clsElipGrid &design);
} // namespace modGeneralModeling
