#include "main/model/estimation/LocalSpatialStatistics.h"

#include "platform/gislib/KdTree.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace estimation {

namespace {

constexpr double kMissing = -1e20;

// Mean and variance (divisor n - lessDivisor, 0 with fewer than two values) of the
// 1-based values.
struct Moments {
  double mean = 0.0, variance = 0.0;
};
Moments MomentsOf(const std::vector<double> &values, int lessDivisor) {
  Moments m;
  const std::size_t n = values.size() > 0 ? values.size() - 1 : 0;
  if (n == 0)
    return m;
  for (std::size_t i = 1; i <= n; ++i)
    m.mean += values[i];
  m.mean /= static_cast<double>(n);
  if (n < 2)
    return m;
  double squares = 0.0;
  for (std::size_t i = 1; i <= n; ++i)
    squares += (values[i] - m.mean) * (values[i] - m.mean);
  m.variance = squares / static_cast<double>(n - static_cast<std::size_t>(lessDivisor));
  return m;
}

// Sums over the neighbours of a node of d = value - centre and of d², from which the
// pair sums follow in O(k): Σ_{a<b} d_a·d_b = ((Σd)² - Σd²) / 2 and
// Σ_{a<b} (c_a - c_b)² = k·Σd² - (Σd)².
struct NeighbourSums {
  std::size_t k = 0;
  double sum = 0.0, squares = 0.0;
  NeighbourSums(const std::vector<double> &values, double centre) : k(values.size()) {
    for (double v : values) {
      sum += v - centre;
      squares += (v - centre) * (v - centre);
    }
  }
  double Pairs() const { return 0.5 * static_cast<double>(k) * static_cast<double>(k - 1); }
  double CrossProducts() const { return 0.5 * (sum * sum - squares); }
  double SquaredDifferences() const { return static_cast<double>(k) * squares - sum * sum; }
};

std::vector<gislib::KdTree::Point> Points(const LISANodes &n) {
  std::vector<gislib::KdTree::Point> points;
  for (std::size_t i = 1; i < n.values.size(); ++i)
    points.push_back({n.x.at(i), n.y.at(i), n.z.at(i)});
  return points;
}

// The samples' k-d tree and the moments of their values (divisor n for Moran's I, n - 1
// for Geary's C): the same for every node of a run.
class PreparedSamples : public LISASamples {
public:
  explicit PreparedSamples(const LISANodes &n)
      : tree(Points(n)), moran(MomentsOf(n.values, 0)), geary(MomentsOf(n.values, 1)) {}
  gislib::KdTree tree;
  Moments moran, geary;
};

// The run's prepared samples, or the call's own when none (or those of other samples)
// came with the nodes.
class SamplesOfCall {
public:
  explicit SamplesOfCall(const LISANodes &n) : prepared_(dynamic_cast<const PreparedSamples *>(n.prepared)) {
    if (!prepared_ || prepared_->tree.size() + 1 != std::max<std::size_t>(n.values.size(), 1))
      prepared_ = &own_.emplace(n);
  }
  const PreparedSamples *operator->() const { return prepared_; }

private:
  std::optional<PreparedSamples> own_;
  const PreparedSamples *prepared_;
};

// The samples within the radius of a node, found through the samples' k-d tree.
class Neighbourhoods {
public:
  Neighbourhoods(const LISANodes &nodes, const SamplesOfCall &samples) : nodes_(nodes), tree_(samples->tree) {}

  // The values of the neighbours of the node (0-based, in no particular order).
  const std::vector<double> &ValuesAt(double x, double y, double z) {
    values_.clear();
    if (nodes_.searchRadius >= 0.0) {
      Collector collector{nodes_, nodes_.searchRadius * nodes_.searchRadius, values_};
      tree_.Search({x, y, z}, collector);
    }
    return values_;
  }

private:
  // The tree offers exact squared distances (sums of squared offsets), so the radius
  // test needs no second measure.
  struct Collector {
    const LISANodes &n;
    double radius2;
    std::vector<double> &values;
    double Bound2() const { return radius2; }
    void Offer(int id, double d2) {
      if (d2 <= radius2)
        values.push_back(n.values[static_cast<std::size_t>(id) + 1]);
    }
  };
  const LISANodes &nodes_;
  const gislib::KdTree &tree_;
  std::vector<double> values_;
};

// Fills result (1-based, w·h per depth for `depths` depths) with value(node, x, y, z).
void EachNode(const LISANodes &n, std::size_t firstDepth, std::size_t lastDepth, std::vector<double> &result,
              const std::function<double(std::size_t, double, double, double)> &value) {
  const auto perDepth = static_cast<std::size_t>(n.w * n.h);
  result.assign(perDepth * (lastDepth - firstDepth + 1) + 1, 0.0);
  std::size_t node = 0;
  for (std::size_t d = firstDepth; d <= lastDepth; ++d)
    for (long r = 1; r <= n.h; ++r)
      for (long q = 1; q <= n.w; ++q) {
        ++node;
        result[node] = value(node, n.x0 + static_cast<double>(q - 1) * n.dx,
                             n.y0 + static_cast<double>(r - 1) * n.dy, n.depths.at(d));
      }
}

std::size_t LastDepth(const LISANodes &n) {
  return n.depths.empty() ? 0 : n.depths.size() - 1;
}

double Mean(const std::vector<double> &values) {
  double sum = 0.0;
  for (double v : values)
    sum += v;
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

double LocalMoran(const NeighbourSums &s, double variance) {
  if (s.k < 2 || !(variance > 0.0))
    return kMissing;
  return s.CrossProducts() / s.Pairs() / variance;
}

double LocalGeary(const NeighbourSums &s, double variance) {
  if (s.k < 2 || !(variance > 0.0))
    return kMissing;
  return s.SquaredDifferences() / (2.0 * s.Pairs()) / variance;
}

bool Estimated(const std::vector<double> &estimates, std::size_t node) {
  return node < estimates.size() && estimates[node] != kMissing;
}

} // namespace

std::shared_ptr<const LISASamples> LocalSpatialStatistics::Prepare(const LISANodes &nodes) {
  return std::make_shared<const PreparedSamples>(nodes);
}

void LocalSpatialStatistics::ReturnLISAMoransI3D(const LISANodes &n, std::vector<double> &result, bool &ok) {
  const SamplesOfCall samples(n);
  const Moments &global = samples->moran;
  Neighbourhoods around(n, samples);
  EachNode(n, 1, LastDepth(n), result, [&](std::size_t, double x, double y, double z) {
    return LocalMoran(NeighbourSums(around.ValuesAt(x, y, z), global.mean), global.variance);
  });
  ok = true;
}

void LocalSpatialStatistics::ReturnLISAGearysC3D(const LISANodes &n, std::vector<double> &result, bool &ok) {
  const SamplesOfCall samples(n);
  const Moments &global = samples->geary;
  Neighbourhoods around(n, samples);
  EachNode(n, 1, LastDepth(n), result, [&](std::size_t, double x, double y, double z) {
    return LocalGeary(NeighbourSums(around.ValuesAt(x, y, z), global.mean), global.variance);
  });
  ok = true;
}

void LocalSpatialStatistics::ReturnRipleysK3D(const LISANodes &n, long depth, const std::vector<bool> &allIncludes,
                                              std::vector<double> &result, bool &ok) {
  const SamplesOfCall samples(n);
  Neighbourhoods around(n, samples);
  const auto d = static_cast<std::size_t>(depth);
  const auto offset = static_cast<std::size_t>(n.w * n.h) * (d - 1);
  EachNode(n, d, d, result, [&](std::size_t node, double x, double y, double z) {
    const std::size_t flag = offset + node;
    if (flag >= allIncludes.size() || !allIncludes[flag])
      return kMissing;
    return static_cast<double>(around.ValuesAt(x, y, z).size());
  });
  ok = true;
}

void LocalSpatialStatistics::ReturnLISAMoransIProduct3D(const LISANodes &n, const std::vector<double> &estimates,
                                                        std::vector<double> &result, bool &ok) {
  const SamplesOfCall samples(n);
  Neighbourhoods around(n, samples);
  EachNode(n, 1, LastDepth(n), result, [&](std::size_t node, double x, double y, double z) {
    if (!Estimated(estimates, node))
      return kMissing;
    const std::vector<double> &values = around.ValuesAt(x, y, z);
    const NeighbourSums own(values, Mean(values));
    const double moran = LocalMoran(own, own.k > 0 ? own.squares / static_cast<double>(own.k) : 0.0);
    return moran == kMissing ? kMissing : estimates[node] * moran;
  });
  ok = true;
}

void LocalSpatialStatistics::ReturnLISAGearysCProduct3D(const LISANodes &n, const std::vector<double> &estimates,
                                                        std::vector<double> &result, bool &ok) {
  const SamplesOfCall samples(n);
  const Moments &global = samples->geary;
  Neighbourhoods around(n, samples);
  EachNode(n, 1, LastDepth(n), result, [&](std::size_t node, double x, double y, double z) {
    if (!Estimated(estimates, node))
      return kMissing;
    return LocalGeary(NeighbourSums(around.ValuesAt(x, y, z), global.mean), global.variance);
  });
  ok = true;
}

} // namespace estimation
