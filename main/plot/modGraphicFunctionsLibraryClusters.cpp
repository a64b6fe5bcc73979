/*
 * Finds samples that lie close together or at the same place on a map, numbers them as clusters
 * and orders their symbols. Closeness is tested per axis against a radius, with a hash grid of
 * cells narrowing the candidates, while shared places need exactly equal coordinates. Sample
 * numbers start at 1 throughout, so the working lists carry an unused entry 0.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include "main/plot/clsMapStructure.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>
#include <unordered_map>
#include <utility>

namespace modGraphicFunctionsLibrary {

namespace {

// Cell numbers are kept far inside the 64-bit range; points beyond it share the edge
// cells and are still compared exactly.
constexpr double kCellLimit = 1e15;
constexpr int kReach = 2; // cells searched on each side, so rounding never hides a neighbour

// Floor keeps the cells equally wide across zero: with size 10, 5 falls in cell 0 and -5 in cell
// -1, where truncation would put both in cell 0.
std::int64_t CellOf(double coordinate, double size) {
  return static_cast<std::int64_t>(std::clamp(std::floor(coordinate / size), -kCellLimit, kCellLimit));
}

struct CellKey {
  std::int64_t x, y;
  bool operator==(const CellKey &) const = default;
};

struct CellHash {
  size_t operator()(const CellKey &k) const {
    // The multiplier breaks the symmetry of the exclusive or; without it (3, 7) and (7, 3) would
    // collide and every cell with x equal to y would hash to 0.
    return std::hash<std::int64_t>()(k.x) ^ (std::hash<std::int64_t>()(k.y) * 0x9E3779B97F4A7C15ULL);
  }
};

// The samples of the map at each position they share with another, in their order.
std::vector<std::vector<long>> SharedPositions(const clsMapStructure &map) {
  std::map<std::pair<double, double>, std::vector<long>> byPosition;
  for (long i = 1; i <= map.NumberOfData(); ++i)
    byPosition[{map.DataStructure(i, 1), map.DataStructure(i, 2)}].push_back(i);
  std::vector<std::vector<long>> shared;
  for (auto &[position, samples] : byPosition)
    if (samples.size() > 1)
      shared.push_back(std::move(samples));
  return shared;
}

} // namespace

// A sample with a close later one gets its own number, otherwise the highest close earlier number,
// or 0 when it stands alone. At x = 0, 1 and 5 on one line with radius 2 the result is 1, 1, 0. A
// chain does not share one number: x = 0, 1 and 2 with radius 1 gives 1, 2, 2.
std::vector<long> ClusterIndexes(const std::vector<double> &x, const std::vector<double> &y, double radius) {
  const long n = static_cast<long>(std::min(x.size(), y.size())) - 1;
  std::vector<long> index(static_cast<size_t>(std::max(n, 0L)) + 1, 0);
  if (n < 2)
    return index;
  // A radius of 0 would divide by zero as a cell size; with size 1 the exact test below still
  // finds coinciding samples.
  const double size = radius > 0 ? radius : 1;
  std::unordered_map<CellKey, std::vector<long>, CellHash> cells;
  for (long i = 1; i <= n; ++i)
    cells[{CellOf(x[static_cast<size_t>(i)], size), CellOf(y[static_cast<size_t>(i)], size)}].push_back(i);
  for (long i = 1; i <= n; ++i) {
    const double xi = x[static_cast<size_t>(i)], yi = y[static_cast<size_t>(i)];
    const CellKey home{CellOf(xi, size), CellOf(yi, size)};
    bool closeLater = false;
    long closestEarlier = 0;
    for (int dx = -kReach; dx <= kReach; ++dx)
      for (int dy = -kReach; dy <= kReach; ++dy) {
        const auto found = cells.find({home.x + dx, home.y + dy});
        if (found == cells.end())
          continue;
        // The cells only propose candidates; this test decides, and it accepts a square around the
        // sample, not a circle.
        for (long j : found->second)
          if (j != i && std::abs(x[static_cast<size_t>(j)] - xi) <= radius &&
              std::abs(y[static_cast<size_t>(j)] - yi) <= radius) {
            closeLater = closeLater || j > i;
            if (j < i)
              closestEarlier = std::max(closestEarlier, j);
          }
      }
    index[static_cast<size_t>(i)] = closeLater ? i : closestEarlier;
  }
  return index;
}

void SetClusterIndexes(clsMapStructure &map) {
  const long n = map.NumberOfData();
  // The leading 0 fills the unused entry, so sample k sits at index k as ClusterIndexes expects.
  std::vector<double> xs{0}, ys{0};
  for (long k = 1; k <= n; ++k) {
    xs.push_back(map.DataStructure(k, 1));
    ys.push_back(map.DataStructure(k, 2));
  }
  const std::vector<long> clusters = ClusterIndexes(xs, ys, map.PlotRadius());
  for (long k = 1; k <= n; ++k)
    map.setDataClusterIndex(k, clusters[static_cast<size_t>(k)]);
}

// Samples sharing a position trade places among their own slots, and the others keep theirs. If
// samples 2, 5 and 7 of 7 coincide, all with a nonzero column 5 and with 9, 3 and 6 in column 4,
// the order is 1, 5, 3, 4, 7, 6, 2.
std::vector<long> SymbolDrawingOrder(const clsMapStructure &map) {
  std::vector<long> order(static_cast<size_t>(std::max(map.NumberOfData(), 0L)) + 1);
  std::iota(order.begin(), order.end(), 0L);
  const auto drawnBelow = [&map](long a, long b) {
    const bool aIncluded = map.DataStructure(a, 5) != 0, bIncluded = map.DataStructure(b, 5) != 0;
    // Samples with 0 in column 5 come first, whatever their column 4 holds.
    if (aIncluded != bIncluded)
      return bIncluded;
    return map.DataStructure(a, 4) < map.DataStructure(b, 4);
  };
  for (const std::vector<long> &places : SharedPositions(map)) {
    std::vector<long> samples = places;
    // Stable, so full ties keep their sample order.
    std::stable_sort(samples.begin(), samples.end(), drawnBelow);
    for (size_t k = 0; k < places.size(); ++k)
      order[static_cast<size_t>(places[k])] = samples[k];
  }
  // Dropped last, since the slots above are addressed by sample number; the result counts from 0
  // but holds numbers from 1.
  order.erase(order.begin());
  return order;
}

// Counts places, not samples: three samples at one position add 1.
long PositionsHoldingSeveralSamples(const clsMapStructure &map) {
  return static_cast<long>(SharedPositions(map).size());
}

} // namespace modGraphicFunctionsLibrary
