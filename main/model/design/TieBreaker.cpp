#include "main/model/design/TieBreaker.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "platform/vbrt/Random.h"
#include "platform/vbrt/RtError.h"

namespace design {

namespace {

struct NodePoint {
  double x = 0, y = 0, z = 0;
};

NodePoint NodeOf(long index, const TieGrid &grid) {
  const long perLayer = grid.nx * grid.ny;
  const long layer = (index - 1) / perLayer + 1;
  const long within = index - (layer - 1) * perLayer;
  const long row = (within - 1) / grid.nx + 1;
  const long column = within - (row - 1) * grid.nx;
  return {grid.xBegin + double(column - 1) * grid.xSize, grid.yBegin + double(row - 1) * grid.ySize,
          grid.layerDepths.at(std::size_t(layer))};
}

double Distance(const NodePoint &a, double x, double y, double z) {
  return std::sqrt((a.x - x) * (a.x - x) + (a.y - y) * (a.y - y) + (a.z - z) * (a.z - z));
}

// Int(r * n) + 1 with r in [0, 1): a position within the list.
std::size_t RandomPosition(std::size_t n) {
  const double r = vbrt::Rnd();
  const auto position = std::size_t(std::floor(r * double(n)));
  return position < n ? position : n - 1;
}

// The clock's finest tick, so that two ties broken within one second still differ.
double ClockSeed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  return double(ticks % 1000000007LL);
}

std::size_t NearestToCentre(const std::vector<long> &tied, const TieGrid &grid) {
  const long layers = long(grid.layerDepths.size()) - 1;
  const NodePoint first = NodeOf(1, grid);
  const NodePoint last = NodeOf(grid.nx * grid.ny * layers, grid);
  const double cx = (std::nearbyint(first.x) + std::nearbyint(last.x)) / 2;
  const double cy = (std::nearbyint(first.y) + std::nearbyint(last.y)) / 2;
  const double cz = (std::nearbyint(first.z) + std::nearbyint(last.z)) / 2;
  std::size_t best = 0;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < tied.size(); ++i) {
    const double d = Distance(NodeOf(tied[i], grid), cx, cy, cz);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

std::size_t FarthestFromPoints(const std::vector<long> &tied, const TieGrid &grid,
                               const std::vector<double> &e, const std::vector<double> &n,
                               const std::vector<double> &z) {
  if (e.size() < 2)
    return 0;
  std::size_t best = 0;
  double bestGap = -1;
  for (std::size_t i = 0; i < tied.size(); ++i) {
    const NodePoint node = NodeOf(tied[i], grid);
    double gap = std::numeric_limits<double>::infinity();
    for (std::size_t p = 1; p < e.size(); ++p)
      gap = std::min(gap, Distance(node, e[p], n[p], z[p]));
    if (gap > bestGap) {
      bestGap = gap;
      best = i;
    }
  }
  return best;
}

} // namespace

long SampleDesignFindAWinner3D(long method, const std::vector<long> &tied, const TieGrid &grid,
                               const std::vector<double> &eastings, const std::vector<double> &northings,
                               const std::vector<double> &depths, double seed) {
  if (tied.empty())
    vbrt::Raise(9);
  std::size_t position = 0;
  switch (method) {
  case 1:
    vbrt::Randomize(ClockSeed());
    position = RandomPosition(tied.size());
    break;
  case 2:
    vbrt::Rnd(-1.0f);
    vbrt::Randomize(seed);
    position = RandomPosition(tied.size());
    break;
  case 3:
    position = NearestToCentre(tied, grid);
    break;
  case 4:
    position = FarthestFromPoints(tied, grid, eastings, northings, depths);
    break;
  default:
    vbrt::Raise(5);
  }
  return tied[position];
}

} // namespace design
