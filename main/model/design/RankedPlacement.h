#pragma once
// What the ranked designs share around their placements: the messages of a search that
// finds no qualifying node, the grid the tie breaker works on, and the grid's node centres.
#include <string>

#include "main/model/design/TieBreaker.h"

class clsGeospatialParameters;

namespace design {

inline constexpr const char *kNoQualifyingNodesText =
    "Given the conditions of the new sampling scheme, there are no qualifying grid points available to use "
    "as new sample locations.";

// The message of qualifying nodes running out after `identified` placements.
std::string NoMoreQualifyingNodesText(long identified);

// The estimation grid of the settings with each layer's vertical interpolation point.
TieGrid TieGridOf(const clsGeospatialParameters &settings);

struct NodeCentre {
  double x = 0, y = 0, z = 0;
  long column = 0, row = 0, layer = 0;
};

// The block centre of a flat node index at its layer's depth value.
NodeCentre CentreOfNode(long index, const TieGrid &grid);

} // namespace design
