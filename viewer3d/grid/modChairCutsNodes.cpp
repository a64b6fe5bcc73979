// Node search along one axis and the value at a point of the block grid.
#include "viewer3d/grid/modChairCuts.h"

#include <algorithm>

namespace oxel::modChairCuts {

namespace {

// Node numbers count from 1 throughout these searches, so n must lie between 1 and the number of
// nodes.
double node(std::span<const double> nodes, std::int32_t n) {
  return nodes[static_cast<std::size_t>(n - 1)];
}

// One axis of an interpolation: the first node index used, whether the second is used,
// the factor toward it and the layer of each (value layers may run against the nodes).
struct AxisBlend {
  std::int32_t first = 1, second = 1;
  bool two = false;
  double t = 0;
  bool valid = true;
};

// Nodes must ascend. When the values are stored in the opposite order, only the layer numbers are
// mirrored: with 5 nodes and cell 2, nodes 2 and 3 use layers 4 and 3.
AxisBlend blendAlong(double at, std::int32_t cell, std::span<const double> nodes, bool descending) {
  AxisBlend b;
  const auto n = static_cast<std::int32_t>(nodes.size());
  // A single node gives one layer with weight 1, whatever the cell index is. An axis without nodes
  // is invalid.
  if (n < 2) {
    b.valid = n == 1;
    return b;
  }
  if (cell < 1 || cell > n - 1) {
    b.valid = false;
    return b;
  }
  b.two = true;
  // t is not clamped, so a coordinate beyond the end nodes, which findCellIndex assigns to the end
  // cell, is extrapolated.
  b.t = (at - node(nodes, cell)) / (node(nodes, cell + 1) - node(nodes, cell));
  b.first = descending ? n - cell + 1 : cell;
  b.second = descending ? n - cell : cell + 1;
  return b;
}

} // namespace

bool isBetween(double value, double bound1, double bound2) {
  return (bound1 <= value && value <= bound2) || (bound2 <= value && value <= bound1);
}

// Coordinates outside the range go to the first or last cell. A result of 0 means no cell, as for
// an empty axis or a NaN.
std::int32_t findCellIndex(double x, std::span<const double> nodes) {
  const auto n = static_cast<std::int32_t>(nodes.size());
  if (n == 0)
    return 0;
  if (x <= node(nodes, 1))
    return 1;
  if (x >= node(nodes, n))
    return n - 1;
  // Ascending nodes: the first interval whose upper node is not below x is the first that
  // holds it. A NaN passes neither clamp and is held by none.
  if (x != x)
    return 0;
  // The search starts at the second node, so the iterator's distance from the start is already the
  // 1-based cell. For nodes 10, 20, 30, x = 20 gives cell 1 and x = 25 gives cell 2.
  const auto upper = std::lower_bound(nodes.begin() + 1, nodes.end(), x);
  return static_cast<std::int32_t>(upper - nodes.begin());
}

// Intervals are closed below and open above, so a value on a node returns that node: for 10, 20,
// 30, x = 20 gives 2. Outside the range the result is -1.
std::int32_t findLowerNodeIndex(double x, std::span<const double> nodes) {
  const auto n = static_cast<std::int32_t>(nodes.size());
  for (std::int32_t i = 1; i <= n - 1; ++i)
    if (node(nodes, i) <= x && x < node(nodes, i + 1))
      return i;
  if (n > 0 && x == node(nodes, n))
    return n;
  return -1;
}

// The mirror of findLowerNodeIndex, with intervals open below and closed above: for 10, 20, 30, x
// = 25 gives 3 and x = 20 gives 2.
std::int32_t findUpperNodeIndex(double x, std::span<const double> nodes) {
  const auto n = static_cast<std::int32_t>(nodes.size());
  for (std::int32_t i = n; i >= 2; --i)
    if (node(nodes, i - 1) < x && x <= node(nodes, i))
      return i;
  if (n > 0 && x == node(nodes, 1))
    return 1;
  return -1;
}

std::int32_t findLowerNodeIndexFromTop(double x, std::span<const double> nodes) {
  const auto n = static_cast<std::int32_t>(nodes.size());
  if (n == 0 || x >= node(nodes, n))
    return 1;
  // Returns the lower node's position counted from the top. With nodes 10, 20, 30 and x = 15, k is
  // 2 and the result is 3.
  for (std::int32_t k = n; k >= 2; --k)
    if (node(nodes, k - 1) <= x && x < node(nodes, k))
      return n + 2 - k;
  return 1;
}

double interpolateTrilinear(double x, double y, double z, std::int32_t i, std::int32_t j, std::int32_t k,
                            const CutNodes &grid) {
  const AxisBlend bx = blendAlong(x, i, grid.x, grid.bXValuesWereDescending);
  const AxisBlend by = blendAlong(y, j, grid.y, grid.bYValuesWereDescending);
  const AxisBlend bz = blendAlong(z, k, grid.z, grid.bZValuesWereDescending);
  if (!bx.valid || !by.valid || !bz.valid)
    return grid.badPointCutoff;
  const std::size_t nx = grid.x.size(), nxy = nx * grid.y.size();
  const auto value = [&](std::int32_t ii, std::int32_t jj, std::int32_t kk, double &out) {
    // Values are stored with x running fastest, then y, then z. An index past the end is treated
    // as a missing value.
    const std::size_t index = static_cast<std::size_t>(ii - 1) + static_cast<std::size_t>(jj - 1) * nx +
                              static_cast<std::size_t>(kk - 1) * nxy;
    if (index >= grid.values.size())
      return false;
    out = grid.values[index];
    return out > grid.badPointCutoff;
  };
  double sum = 0;
  for (int dz = 0; dz <= (bz.two ? 1 : 0); ++dz) {
    const double wz = bz.two ? (dz ? bz.t : 1 - bz.t) : 1;
    const std::int32_t kk = dz ? bz.second : bz.first;
    for (int dy = 0; dy <= (by.two ? 1 : 0); ++dy) {
      const double wy = by.two ? (dy ? by.t : 1 - by.t) : 1;
      const std::int32_t jj = dy ? by.second : by.first;
      for (int dx = 0; dx <= (bx.two ? 1 : 0); ++dx) {
        const double wx = bx.two ? (dx ? bx.t : 1 - bx.t) : 1;
        double v = 0;
        // One missing value among the layers used voids the whole result, even where its weight is
        // 0.
        if (!value(dx ? bx.second : bx.first, jj, kk, v))
          return grid.badPointCutoff;
        sum += wx * wy * wz * v;
      }
    }
  }
  return sum;
}

AscendingAxis ascendingAxis(std::span<const double> original) {
  AscendingAxis axis{std::vector<double>(original.begin(), original.end()), false};
  if (original.size() >= 2 && original[1] < original[0]) {
    std::reverse(axis.nodes.begin(), axis.nodes.end());
    axis.wasDescending = true;
  }
  return axis;
}

// Unlike ascendingAxis, this treats an axis as descending unless its first two nodes clearly
// ascend, so a single node or two equal ones also set the flag.
AscendingAxis ascendingZAxis(std::span<const double> original) {
  AscendingAxis axis{std::vector<double>(original.begin(), original.end()), true};
  if (original.size() >= 2 && original[1] > original[0])
    axis.wasDescending = false;
  else
    std::reverse(axis.nodes.begin(), axis.nodes.end());
  return axis;
}

} // namespace oxel::modChairCuts
