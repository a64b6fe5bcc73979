#pragma once
// The qualifying-node updates of the ranked designs on large grids. They give exactly the
// flags and count of modGeneralModeling::IdentifyQualifyingSampleNodes and
// IdentifyNewlyDisqualifiedNodes, but a sample can only rule out the nodes whose centres lie
// at it or nearer than the separation distance, so each sample visits the window of columns
// and rows around it instead of every node of the grid visiting every sample.
#include <vector>

#include "main/model/NodeDataPoints.h"

class clsErrorReport;
class clsGeospatialParameters;

namespace design {

// As modGeneralModeling::IdentifyQualifyingSampleNodes, arguments in its order.
void QualifyNodes(const clsGeospatialParameters &settings, const std::vector<bool> &eligible, long &count,
                  std::vector<bool> &qualifying, bool separation,
                  const modGeneralModeling::NodeDataPoints &data, bool initialise, double separationDistance,
                  clsErrorReport &errors);

// As modGeneralModeling::IdentifyNewlyDisqualifiedNodes, arguments in its order.
void DisqualifyNodesNearNewPoints(const clsGeospatialParameters &settings, std::vector<bool> &qualifying,
                                  const std::vector<double> &newEastings,
                                  const std::vector<double> &newNorthings, const std::vector<double> &newZ,
                                  bool separation, double separationDistance, long &count,
                                  clsErrorReport &errors);

} // namespace design
