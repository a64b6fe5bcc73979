#pragma once
// The order in which the grid's blocks or cells are visited for the present viewpoint: the
// six sides of the grid box sorted by their distance from the eye, and three nested loops
// that each start at the farther side of their axis, so translucent boxes are drawn back to
// front. The shells and cuts draw their cells in the same order.
#include <array>
#include <cstdint>

namespace oxel {

class CMorvelGrid;

struct GridDrawingOrder {
  // Per axis 0 (x), 1 (y), 2 (z): levels when blocks are drawn, cells when the isosurface is.
  std::array<std::int32_t, 3> NumberValues{};
  // bound[axis][0] minimum, bound[axis][1] maximum of the box.
  std::array<std::array<double, 2>, 3> bound{};
  // Per side 1..6 (xMin, xMax, yMin, yMax, zMin, zMax); element 0 unused.
  std::array<int, 7> RelevantLoopVariable{};
  std::array<std::int32_t, 7> LoopStart{}, LoopStop{}, LoopStepFactorforSide{};
  std::array<double, 7> squaredDistance{};
  int iMaxSide = 0, iMaxSideSecond = 0, iMaxSideThird = 0;
  // Positions 1..3 the farther side of x, y, z; 4..6 the nearer ones.
  std::array<int, 7> sortedDistancesToSide{};

  static GridDrawingOrder compute(const CMorvelGrid &grid, bool drawIsoSurface, double eyeX, double eyeY,
                                  double eyeZ);
  // The loops' axes, outer first.
  std::array<int, 3> loopAxes() const;
};

} // namespace oxel
