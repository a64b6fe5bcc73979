#include "viewer3d/grid/modBlockPicking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "viewer3d/grid/CMorvelGrid.h"

namespace oxel::modBlockPicking {

namespace {

// The levels of one axis in rising order, with the block number (from 1) of the cell above
// each level; empty when the levels do not run one way. Equal levels are kept: the cell
// between them is a flat block (a one-layer map of zero thickness), drawn as a face that
// the line meets where it crosses the face's plane.
struct Axis {
  std::vector<double> edges;
  std::vector<std::int32_t> blockAbove;

  static Axis of(const std::vector<double> &levels) {
    Axis axis;
    if (levels.size() < 2)
      return axis;
    const bool rising = levels.back() >= levels.front();
    for (std::size_t a = 1; a < levels.size(); ++a)
      if (rising ? levels[a] < levels[a - 1] : levels[a] > levels[a - 1])
        return axis;
    const std::int32_t n = static_cast<std::int32_t>(levels.size());
    for (std::int32_t s = 0; s < n; ++s) {
      axis.edges.push_back(rising ? levels[static_cast<std::size_t>(s)]
                                  : levels[static_cast<std::size_t>(n - 1 - s)]);
      axis.blockAbove.push_back(rising ? s + 1 : n - 1 - s);
    }
    return axis;
  }
  std::int32_t cells() const { return static_cast<std::int32_t>(edges.size()) - 1; }
  double edge(std::int32_t s) const { return edges[static_cast<std::size_t>(s)]; }
  // The cell (0-based, in rising order) that a line at the coordinate, moving the way
  // `direction` says, is in or reaches first: where cells meet at the coordinate, the one
  // it is leaving does not count and flat cells there come before the cell beyond them.
  std::int32_t cellReached(double coordinate, double direction) const {
    const double c = std::clamp(coordinate, edges.front(), edges.back());
    if (direction >= 0) {
      const std::int32_t e =
          static_cast<std::int32_t>(std::lower_bound(edges.begin(), edges.end(), c) - edges.begin());
      if (e == 0)
        return 0;
      if (edge(e) > c)
        return e - 1;                  // inside cell e - 1
      return std::min(e, cells() - 1); // cell e - 1 ends here: the next one starts here
    }
    const std::int32_t u =
        static_cast<std::int32_t>(std::upper_bound(edges.begin(), edges.end(), c) - edges.begin());
    if (u > cells())
      return cells() - 1;
    if (edge(u - 1) < c)
      return u - 1;            // inside cell u - 1
    return std::max(u - 2, 0); // cell u - 1 starts here: the one below ends here
  }
};

std::vector<double> regularLevels(std::int32_t count, double begin, double delta) {
  std::vector<double> levels;
  for (std::int32_t i = 0; i < count; ++i)
    levels.push_back(begin + i * delta);
  return levels;
}

} // namespace

std::optional<PickedBlock> FirstBlockOnLine(const CMorvelGrid &grid, const std::array<double, 3> &from,
                                            const std::array<double, 3> &to, std::span<const double> values,
                                            const std::vector<bool> &include, double minimumView,
                                            double maximumView) {
  const std::array<Axis, 3> axes = {
      Axis::of(regularLevels(grid.numberXValues(), grid.xBegin(), grid.xDelta())),
      Axis::of(regularLevels(grid.numberYValues(), grid.yBegin(), grid.yDelta())),
      Axis::of(grid.getZValues())};
  for (const Axis &axis : axes)
    if (axis.cells() < 1)
      return std::nullopt;
  std::array<double, 3> d{};
  for (int a = 0; a < 3; ++a)
    d[a] = to[a] - from[a];
  // The part of the line inside the grid's box.
  double enter = 0, leave = 1;
  for (int a = 0; a < 3; ++a) {
    const double low = axes[a].edges.front(), high = axes[a].edges.back();
    if (d[a] == 0) {
      if (from[a] < low || from[a] > high)
        return std::nullopt;
      continue;
    }
    double t0 = (low - from[a]) / d[a], t1 = (high - from[a]) / d[a];
    if (t0 > t1)
      std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  if (enter > leave)
    return std::nullopt;
  // Step from cell to cell along the line, the nearest cell face first.
  std::array<std::int32_t, 3> cell{};
  for (int a = 0; a < 3; ++a)
    cell[a] = axes[a].cellReached(from[a] + enter * d[a], d[a]);
  double entered = enter;
  const std::int32_t nx = grid.numberXValues() - 1, ny = grid.numberYValues() - 1;
  for (;;) {
    const std::int32_t i = axes[0].blockAbove[static_cast<std::size_t>(cell[0])];
    const std::int32_t j = axes[1].blockAbove[static_cast<std::size_t>(cell[1])];
    const std::int32_t k = axes[2].blockAbove[static_cast<std::size_t>(cell[2])];
    const std::int32_t index = i + nx * (j - 1) + nx * ny * (k - 1);
    const std::size_t at = static_cast<std::size_t>(index - 1);
    if (at < values.size() && (include.empty() || (at < include.size() && include[at])) &&
        values[at] >= minimumView && values[at] <= maximumView)
      return PickedBlock{i, j, k, index, values[at], entered};
    double next = std::numeric_limits<double>::infinity();
    int axisToStep = -1;
    for (int a = 0; a < 3; ++a) {
      if (d[a] == 0)
        continue;
      const std::size_t s = static_cast<std::size_t>(cell[a]);
      const double edge = d[a] > 0 ? axes[a].edges[s + 1] : axes[a].edges[s];
      const double t = (edge - from[a]) / d[a];
      if (t < next) {
        next = t;
        axisToStep = a;
      }
    }
    if (axisToStep < 0 || next > leave)
      return std::nullopt;
    cell[axisToStep] += d[axisToStep] > 0 ? 1 : -1;
    entered = std::max(entered, next);
    if (cell[axisToStep] < 0 || cell[axisToStep] >= axes[axisToStep].cells())
      return std::nullopt;
  }
}

} // namespace oxel::modBlockPicking
