#pragma once
// The cells of a range walked in the order the grid draws its cells from back to front for
// the present view: three nested loops along the axes of the sides iMaxSide, iMaxSideSecond
// and iMaxSideThird, each from its range's low end to its high end when its side's step is
// positive and the other way otherwise. The shells around a box cut and its block layers
// draw their triangles in this order.
#include "viewer3d/grid/GridDrawingOrder.h"

#include <array>
#include <cstdint>

namespace oxel {

// Cell ranges per axis 0 (x), 1 (y), 2 (z), each (low, high); an empty range on any axis
// walks nothing. `outerStep` is called at every step of the outer loop with the steps made
// so far (from 1), `visit` with every cell (x, y, z).
template <class OuterStep, class Visit>
void walkCellsBackToFront(const GridDrawingOrder &order,
                          const std::array<std::array<std::int32_t, 2>, 3> &ranges, OuterStep outerStep,
                          Visit visit) {
  const int sides[3] = {order.iMaxSide, order.iMaxSideSecond, order.iMaxSideThird};
  int axes[3];
  std::int32_t start[3], stop[3], step[3];
  for (int p = 0; p < 3; ++p) {
    const auto s = static_cast<std::size_t>(sides[p]);
    axes[p] = order.RelevantLoopVariable[s];
    const auto &range = ranges[static_cast<std::size_t>(axes[p])];
    if (range[1] < range[0])
      return;
    step[p] = order.LoopStepFactorforSide[s] > 0 ? 1 : -1;
    start[p] = step[p] > 0 ? range[0] : range[1];
    stop[p] = step[p] > 0 ? range[1] : range[0];
  }
  const auto within = [](std::int32_t v, std::int32_t last, std::int32_t s) {
    return s > 0 ? v <= last : v >= last;
  };
  std::int32_t cell[3];
  std::int32_t count = 0;
  for (cell[axes[0]] = start[0]; within(cell[axes[0]], stop[0], step[0]); cell[axes[0]] += step[0]) {
    outerStep(++count);
    for (cell[axes[1]] = start[1]; within(cell[axes[1]], stop[1], step[1]); cell[axes[1]] += step[1])
      for (cell[axes[2]] = start[2]; within(cell[axes[2]], stop[2], step[2]); cell[axes[2]] += step[2])
        visit(cell[0], cell[1], cell[2]);
  }
}

// The axis of the outer loop.
inline int outerLoopAxis(const GridDrawingOrder &order) {
  return order.RelevantLoopVariable[static_cast<std::size_t>(order.iMaxSide)];
}

} // namespace oxel
