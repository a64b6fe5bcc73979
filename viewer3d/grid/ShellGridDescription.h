#pragma once
// The geometry of the value grid as the shells and the cuts receive it: x and y levels as a
// begin and a spacing, z levels as a list (first level at index 0), and the factors applied
// to lengths in volumes. Block centres and cell corners come from here only, so that the
// same centre is the same number wherever it is used and the sides of the box of block
// centres compare exactly.
#include "viewer3d/grid/modMarchingTetrahedrons.h"

#include <cstdint>
#include <span>
#include <vector>

namespace oxel {

struct ShellGridDescription {
  std::int32_t numberXValues = 0;
  std::int32_t numberYValues = 0;
  double xBegin = 0, yBegin = 0;
  double xDelta = 0, yDelta = 0;
  std::vector<double> zValues;
  modMarchingTetrahedrons::VolumeScale scale;

  std::int32_t numberZValues() const { return static_cast<std::int32_t>(zValues.size()); }
  std::int64_t numberBlocks() const;
  // Centres of block i (1-based) along each axis.
  double blockCentreX(std::int32_t i) const { return xBegin + (i - 1) * xDelta + xDelta / 2; }
  double blockCentreY(std::int32_t j) const { return yBegin + (j - 1) * yDelta + yDelta / 2; }
  double blockCentreZ(std::int32_t k) const {
    return (zValues[static_cast<std::size_t>(k - 1)] + zValues[static_cast<std::size_t>(k)]) / 2;
  }
  // The value of block (i, j, k), 1-based, from an array whose element 0 is block 1.
  std::int64_t blockIndex(std::int32_t i, std::int32_t j, std::int32_t k) const;
  // The box of block centres; raises nothing for grids without cells (the box is then
  // meaningless and no caller uses it).
  modMarchingTetrahedrons::SideBox boxOfBlockCentres() const;
};

} // namespace oxel
