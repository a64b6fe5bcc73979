#include "main/model/design/NodeQualification.h"

#include <algorithm>
#include <cmath>

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/LayerGeometry.h"
#include "main/model/ModelErrorTrap.h"
#include "main/model/modGeneralModeling.h"

namespace design {

namespace {

// The block grid the way the full scans see it: node centres by the same expression, so
// that the exact-equality and distance tests give the same answers.
class NodeGrid {
public:
  explicit NodeGrid(const clsGeospatialParameters &settings)
      : g(*settings.GridDefinition()), layers(*settings.Layers()), nx(g.NumberOfX()), ny(g.NumberOfY()) {}

  // Sizes the windows can be computed from; otherwise the full scans do the work.
  bool Regular() const {
    return nx > 0 && ny > 0 && std::isfinite(g.XSize()) && std::isfinite(g.YSize()) && g.XSize() > 0 &&
           g.YSize() > 0 && std::isfinite(g.Xbegin()) && std::isfinite(g.Ybegin()) &&
           Fine(g.Xbegin(), g.XSize(), nx) && Fine(g.Ybegin(), g.YSize(), ny);
  }
  // Centres whose rounding stays far below a block, so that a window of two blocks more
  // than the arithmetic holds every centre the tests can match.
  static bool Fine(double begin, double size, long n) {
    return (std::fabs(begin) + double(n) * size) * 1e-9 < size;
  }
  double X(long c) const { return g.Xbegin() + double(c - 1) * g.XSize() + g.XSize() / 2; }
  double Y(long r) const { return g.Ybegin() + double(r - 1) * g.YSize() + g.YSize() / 2; }
  long Node(long c, long r, long l) const { return nx * ny * (l - 1) + nx * (r - 1) + c; }
  long Nodes() const { return nx * ny * layers.Count(); }

  // Columns (or rows) whose centres may lie within `reach` of `at`: two more on each side
  // than the arithmetic says, for rounding; empty (first > last) for an unusable place.
  static std::pair<long, long> Window(double at, double reach, double begin, double size, long n) {
    if (!std::isfinite(at))
      return {1, 0};
    const double first = std::floor((at - reach - begin) / size) - 1;
    const double last = std::ceil((at + reach - begin) / size) + 2;
    return {long(std::max(1.0, first)), long(std::min(double(n), last))};
  }
  std::pair<long, long> Columns(double e, double reach) const {
    return Window(e, reach, g.Xbegin(), g.XSize(), nx);
  }
  std::pair<long, long> Rows(double n, double reach) const {
    return Window(n, reach, g.Ybegin(), g.YSize(), ny);
  }

  const clsGridDefinition &g;
  const colLayer &layers;
  const long nx, ny;
};

bool AtTheCentre(double x, double y, double e, double n) {
  return e == x && n == y;
}

bool NearerThan(double x, double y, double e, double n, double distance) {
  return std::sqrt((x - e) * (x - e) + (y - n) * (y - n)) < distance;
}

void Withdraw(std::vector<bool> &qualifying, long node, long &count) {
  if (!qualifying[std::size_t(node)])
    return;
  qualifying[std::size_t(node)] = false;
  --count;
}

// What a point rules out: the node it hits exactly, those nearer than a separation distance,
// or both.
struct Rule {
  bool exact = true;
  bool separation = false;
  double distance = 0;
};

// Withdraws the nodes of layer `l` (every layer when 0) that a point at (e, n) rules out.
void WithdrawAround(const NodeGrid &grid, double e, double n, long l, const Rule &rule,
                    std::vector<bool> &qualifying, long &count) {
  const bool separation = rule.separation;
  const double distance = rule.distance;
  // A separation window never needs more than the whole grid: clip an endless distance.
  const double reach = separation && distance > 0 ? std::min(distance, 1e300) : 0.0;
  const auto [c0, c1] = grid.Columns(e, reach);
  const auto [r0, r1] = grid.Rows(n, reach);
  const long firstLayer = l == 0 ? 1 : l, lastLayer = l == 0 ? grid.layers.Count() : l;
  for (long r = r0; r <= r1; ++r)
    for (long c = c0; c <= c1; ++c) {
      const double x = grid.X(c), y = grid.Y(r);
      if (!(rule.exact && AtTheCentre(x, y, e, n)) && !(separation && NearerThan(x, y, e, n, distance)))
        continue;
      for (long layer = firstLayer; layer <= lastLayer; ++layer)
        Withdraw(qualifying, grid.Node(c, r, layer), count);
    }
}

bool Long(const std::vector<double> &v, long n) {
  return long(v.size()) > n;
}

} // namespace

void QualifyNodes(const clsGeospatialParameters &settings, const std::vector<bool> &eligible, long &count,
                  std::vector<bool> &qualifying, bool separation,
                  const modGeneralModeling::NodeDataPoints &data, bool initialise, double separationDistance,
                  clsErrorReport &errors) {
  const long numberOfData = data.numberOfData;
  const bool includedDataOnly = data.includedDataOnly;
  const std::vector<double> &eastings = data.eastings;
  const std::vector<double> &northings = data.northings;
  const std::vector<double> &z = data.z;
  const std::vector<bool> &dataIncluded = data.dataIncluded;
  const NodeGrid grid(settings);
  const long nodes = eligible.empty() ? 0 : long(eligible.size()) - 1;
  const bool usual = grid.Regular() && nodes == grid.Nodes() &&
                     (initialise || long(qualifying.size()) == nodes + 1) &&
                     (numberOfData < 1 || (Long(eastings, numberOfData) && Long(northings, numberOfData) &&
                                           Long(z, numberOfData) &&
                                           (!includedDataOnly || long(dataIncluded.size()) > numberOfData)));
  if (!usual)
    return modGeneralModeling::IdentifyQualifyingSampleNodes(
        settings, eligible, count, qualifying, separation, data, initialise, separationDistance, errors);
  ErrorLocationScope scope(errors, "IdentifyQualifyingSampleNodes");
  model::TrapErrors(errors, [&] {
    if (initialise) {
      qualifying.assign(std::size_t(nodes) + 1, true);
      qualifying[0] = false;
      count = nodes;
    }
    for (long l = 1; l <= grid.layers.Count(); ++l) {
      const bool interpolated = model::LayerNumbered(grid.layers, l).Interpolate();
      for (long node = grid.Node(1, 1, l); node <= grid.Node(grid.nx, grid.ny, l); ++node)
        if (!interpolated || !eligible[std::size_t(node)])
          Withdraw(qualifying, node, count);
    }
    if (separation && eastings.size() < 2)
      return;
    for (long k = 1; k <= numberOfData; ++k) {
      const auto at = std::size_t(k);
      if (!separation) {
        WithdrawAround(grid, eastings[at], northings[at], 0, Rule{}, qualifying, count);
        continue;
      }
      if (includedDataOnly && !dataIncluded[at])
        continue;
      for (long l = 1; l <= grid.layers.Count(); ++l)
        if (model::LayerNumbered(grid.layers, l).PointIsInTheLayer(z[at]))
          WithdrawAround(grid, eastings[at], northings[at], l, Rule{false, true, separationDistance},
                         qualifying, count);
    }
  });
}

void DisqualifyNodesNearNewPoints(const clsGeospatialParameters &settings, std::vector<bool> &qualifying,
                                  const std::vector<double> &newEastings,
                                  const std::vector<double> &newNorthings, const std::vector<double> &newZ,
                                  bool separation, double separationDistance, long &count,
                                  clsErrorReport &errors) {
  const NodeGrid grid(settings);
  const long m = newEastings.empty() ? 0 : long(newEastings.size()) - 1;
  if (!grid.Regular() || long(qualifying.size()) != grid.Nodes() + 1 ||
      (m > 0 && (!Long(newNorthings, m) || !Long(newZ, m))))
    return modGeneralModeling::IdentifyNewlyDisqualifiedNodes(
        settings, qualifying, newEastings, newNorthings, newZ, separation, separationDistance, count, errors);
  ErrorLocationScope scope(errors, "IdentifyNewlyDisqualifiedNodes");
  model::TrapErrors(errors, [&] {
    for (long k = 1; k <= m; ++k) {
      const auto at = std::size_t(k);
      for (long l = 1; l <= grid.layers.Count(); ++l)
        if (model::LayerNumbered(grid.layers, l).PointIsInTheLayer(newZ[at]))
          WithdrawAround(grid, newEastings[at], newNorthings[at], l,
                         Rule{true, separation, separationDistance}, qualifying, count);
    }
  });
}

} // namespace design
