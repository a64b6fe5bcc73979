#include "platform/gislib/NodeEstimates.h"

#include <cmath>

namespace gislib {

namespace {
bool TooFew(const NeighbourSearch &search, const std::vector<int> &ids) {
  return ids.empty() || static_cast<int>(ids.size()) < search.parameters().ndmin;
}
} // namespace

NodeOutcome KrigeNode(const NeighbourSearch &search, const VariogramModel &model, double x, double y, double z,
                      KrigingWorker &worker, double &estimate, double &variance) {
  search.Find(x, y, z, worker.ids);
  if (TooFew(search, worker.ids))
    return NodeOutcome::TooFewData;
  const SampleSet &s = search.samples();
  if (!worker.system.Solve(model, s, worker.ids, x, y, z))
    return NodeOutcome::Unsolvable;
  estimate = worker.system.Combine([&](int id) { return s.v[static_cast<std::size_t>(id)]; });
  variance = worker.system.Variance();
  return NodeOutcome::Estimated;
}

NodeOutcome InverseDistanceNode(const NeighbourSearch &search, double power, double coincident2, double x,
                                double y, double z, std::vector<int> &ids, double &estimate) {
  search.Find(x, y, z, ids);
  if (TooFew(search, ids))
    return NodeOutcome::TooFewData;
  const SampleSet &s = search.samples();
  double atSum = 0.0, sum = 0.0, weights = 0.0;
  int atCount = 0;
  for (int id : ids) {
    const auto i = static_cast<std::size_t>(id);
    const double dx = s.x[i] - x, dy = s.y[i] - y, dz = s.z[i] - z;
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 <= coincident2) {
      atSum += s.v[i];
      ++atCount;
    } else if (atCount == 0) {
      const double w = power == 0.0 ? 1.0 : std::pow(d2, -0.5 * power);
      sum += w * s.v[i];
      weights += w;
    }
  }
  const double value = atCount > 0 ? atSum / atCount : sum / weights;
  if (!std::isfinite(value))
    return NodeOutcome::Unsolvable;
  estimate = value;
  return NodeOutcome::Estimated;
}

} // namespace gislib
