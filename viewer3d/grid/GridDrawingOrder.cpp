/*
 * Works out, for one eye position, from which side of the grid box each axis has to be walked so
 * that farther cells come first. compute measures the squared distance from the eye to the centre
 * of each of the six sides, then ranks the sides into an outer, a middle and an inner loop on
 * three different axes. The result holds plain numbers and keeps no link to the grid, so it must
 * be computed again when the eye or the grid changes.
 */
#include "viewer3d/grid/GridDrawingOrder.h"

#include "viewer3d/grid/CMorvelGrid.h"

namespace oxel {

namespace {

int axisOfSide(int side) {
  // Sides 1 and 2 give axis 0, 3 and 4 axis 1, 5 and 6 axis 2.
  return (side - 1) / 2;
}

// The farthest side among those whose axis passes the filter; on a tie the lower side.
template <class Filter> int farthestSide(const GridDrawingOrder &o, Filter accept) {
  int best = -1;
  for (int s = 1; s <= 6; ++s) {
    if (!accept(axisOfSide(s)))
      continue;
    if (best < 0 ||
        o.squaredDistance[static_cast<std::size_t>(s)] > o.squaredDistance[static_cast<std::size_t>(best)])
      best = s;
  }
  return best;
}

} // namespace

GridDrawingOrder GridDrawingOrder::compute(const CMorvelGrid &grid, bool drawIsoSurface, double eyeX,
                                           double eyeY, double eyeZ) {
  GridDrawingOrder o;
  // An isosurface cell lies between two neighbouring block centres, so each axis has one cell
  // fewer than blocks.
  const std::int32_t less = drawIsoSurface ? 1 : 0;
  o.NumberValues = {grid.numberXValues() - less, grid.numberYValues() - less, grid.numberZValues() - less};
  const auto &z = grid.getZValues();
  const std::size_t nz = z.size();
  o.bound[0] = {grid.xBegin(), grid.xBegin() + o.NumberValues[0] * grid.xDelta()};
  o.bound[1] = {grid.yBegin(), grid.yBegin() + o.NumberValues[1] * grid.yDelta()};
  // The z list must not be empty. For an isosurface, a list ending in 20, 30 puts the upper bound
  // at 25.
  o.bound[2] = {z.front(), drawIsoSurface && nz >= 2 ? (z[nz - 2] + z[nz - 1]) / 2 : z.back()};
  const double eye[3] = {eyeX, eyeY, eyeZ};
  for (int s = 1; s <= 6; ++s) {
    const int d = axisOfSide(s);
    const bool isMax = s % 2 == 0;
    const std::size_t i = static_cast<std::size_t>(s);
    o.RelevantLoopVariable[i] = d;
    const std::int32_t last = o.NumberValues[static_cast<std::size_t>(d)] - 1;
    o.LoopStart[i] = isMax ? last : 1;
    o.LoopStop[i] = isMax ? 1 : last;
    // The step leads away from the side: upwards from a minimum side, downwards from a maximum
    // side. walkCellsBackToFront uses only its sign.
    o.LoopStepFactorforSide[i] = isMax ? -1 : 1;
    double squared = 0;
    for (int e = 0; e < 3; ++e) {
      const auto &b = o.bound[static_cast<std::size_t>(e)];
      const double at = e == d ? b[isMax ? 1 : 0] : (b[0] + b[1]) / 2;
      // Squares rank the same as distances, so no root is needed. For a box from 0 to 10 on each
      // axis and the eye at (20, 5, 5), side 1 gets 400, side 2 gets 100 and the other four get
      // 250.
      squared += (eye[e] - at) * (eye[e] - at);
    }
    o.squaredDistance[i] = squared;
  }
  o.iMaxSide = farthestSide(o, [](int) { return true; });
  const int first = axisOfSide(o.iMaxSide);
  // Leaving out the axes already taken gives each loop its own axis. In the example above the
  // sides are 1, 3 and 5, the ties going to the lower side.
  o.iMaxSideSecond = farthestSide(o, [&](int d) { return d != first; });
  const int second = axisOfSide(o.iMaxSideSecond);
  o.iMaxSideThird = farthestSide(o, [&](int d) { return d != first && d != second; });
  for (int d = 0; d < 3; ++d) {
    const int minSide = 2 * d + 1, maxSide = 2 * d + 2;
    // The >= makes the minimum side the farther one on a tie, as farthestSide does.
    const bool minFarther = o.squaredDistance[static_cast<std::size_t>(minSide)] >=
                            o.squaredDistance[static_cast<std::size_t>(maxSide)];
    o.sortedDistancesToSide[static_cast<std::size_t>(1 + d)] = minFarther ? minSide : maxSide;
    o.sortedDistancesToSide[static_cast<std::size_t>(4 + d)] = minFarther ? maxSide : minSide;
  }
  return o;
}

std::array<int, 3> GridDrawingOrder::loopAxes() const {
  return {RelevantLoopVariable[static_cast<std::size_t>(iMaxSide)],
          RelevantLoopVariable[static_cast<std::size_t>(iMaxSideSecond)],
          RelevantLoopVariable[static_cast<std::size_t>(iMaxSideThird)]};
}

} // namespace oxel
