#pragma once
// The choice among grid nodes that rank equally in a ranked sample design, made by the
// risk library's winner selection. Node coordinates are the block centres of the grid
// (Xbegin + XSize / 2 + (column - 1) * XSize, likewise for rows) at their layer's depth
// value, where the ranked values lie.
#include <vector>

namespace design {

struct TieGrid {
  long nx = 0, ny = 0;
  // Depth value of each layer, 1-based (entry 0 unused).
  std::vector<double> layerDepths{0.0};
  double xSize = 0, ySize = 0, xBegin = 0, yBegin = 0;
};

// Method 1: a random pick after mixing the clock into the random sequence; 2: a random
// pick from the sequence restarted and seeded with `seed`; 3: the node nearest the grid's
// (rounded) centre; 4: the node farthest from its nearest point of the point set (1-based
// arrays; the first node when the set is empty). Earlier nodes win equal distances. The
// winner's flat index is returned; tied must hold at least one node (error 9 otherwise)
// and the method be one of the four (error 5).
long SampleDesignFindAWinner3D(long method, const std::vector<long> &tied, const TieGrid &grid,
                               const std::vector<double> &eastings, const std::vector<double> &northings,
                               const std::vector<double> &depths, double seed);

} // namespace design
