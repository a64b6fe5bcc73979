/*
 * Counts and numbers the blocks between the grid's levels and finds the box around their centres.
 */
#include "viewer3d/grid/ShellGridDescription.h"

namespace oxel {

using namespace modMarchingTetrahedrons;

std::int64_t ShellGridDescription::numberBlocks() const {
  if (numberXValues < 2 || numberYValues < 2 || numberZValues() < 2)
    return 0;
  // Widening the first factor makes the whole product 64-bit.
  return std::int64_t{numberXValues - 1} * (numberYValues - 1) * (numberZValues() - 1);
}

// Runs x fastest, then y, then z: with 3 by 2 blocks per layer, block (2, 1, 2) is 1 + 0 + 6 = 7.
std::int64_t ShellGridDescription::blockIndex(std::int32_t i, std::int32_t j, std::int32_t k) const {
  const std::int64_t nx = numberXValues - 1, ny = numberYValues - 1;
  return (i - 1) + nx * (j - 1) + nx * ny * (k - 1);
}

SideBox ShellGridDescription::boxOfBlockCentres() const {
  SideBox box;
  box.xMin = blockCentreX(1);
  box.xMax = blockCentreX(numberXValues - 1);
  box.yMin = blockCentreY(1);
  box.yMax = blockCentreY(numberYValues - 1);
  // blockCentreZ reads two neighbouring levels from the list.
  if (numberZValues() >= 2) {
    box.zMin = blockCentreZ(1);
    box.zMax = blockCentreZ(numberZValues() - 1);
  }
  return box;
}

} // namespace oxel
