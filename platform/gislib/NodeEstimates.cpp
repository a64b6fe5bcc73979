/*
 * Estimates a single node in three ways that share one shape: search for neighbours, give up when
 * there are too few, then combine the neighbours' values by weights. The kriging routines leave
 * the weights inside the caller's worker, so a solve must come before its combination, and a
 * worker carried from node to node can reuse a factorisation. Results go out through reference
 * arguments, which hold a usable estimate only when the outcome is Estimated.
 */
#include "platform/gislib/NodeEstimates.h"

#include "platform/gislib/IndicatorKriging.h"
#include "platform/gislib/WorkFiles.h"

#include <cmath>
#include <utility>

namespace gislib {

namespace {
// An empty selection is refused even with ndmin 0, so no caller goes on to average nothing.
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
  // Both outputs are already written here, so on Overflow they hold the non-finite numbers.
  return std::isfinite(estimate) && std::isfinite(variance) ? NodeOutcome::Estimated : NodeOutcome::Overflow;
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
    // Neighbours are ordered by the anisotropic search distance but d2 is the plain one, so a
    // coincident sample may follow others; once one is met, the weighted sums are ignored.
    if (d2 <= coincident2) {
      atSum += s.v[i];
      ++atCount;
    } else if (atCount == 0) {
      // The exponent is halved because d2 is squared: at distance 2 with power 2, pow(4, -1) gives
      // 0.25.
      const double w = power == 0.0 ? 1.0 : std::pow(d2, -0.5 * power);
      sum += w * s.v[i];
      weights += w;
    }
  }
  const double value = atCount > 0 ? atSum / atCount : sum / weights;
  // Weights that all underflow leave 0/0; a sum that overflows leaves an infinity.
  if (std::isinf(value))
    return NodeOutcome::Overflow;
  if (std::isnan(value))
    return NodeOutcome::Unsolvable;
  estimate = value;
  return NodeOutcome::Estimated;
}

IndicatorCutoffs::IndicatorCutoffs(std::vector<IndicatorCutoff> cutoffs) : cutoffs_(std::move(cutoffs)) {
  systemOf_.resize(cutoffs_.size());
  for (std::size_t k = 0; k < cutoffs_.size(); ++k) {
    if (k > 0 && cutoffs_[k].threshold < cutoffs_[k - 1].threshold)
      throw InputError("the cutoffs must not decrease");
    systemOf_[k] = k;
    for (std::size_t j = 0; j < k; ++j)
      if (cutoffs_[j].model.SameAs(cutoffs_[k].model)) {
        // Stopping at the first match makes models A, B, A map to 0, 1, 0.
        systemOf_[k] = j;
        break;
      }
  }
}

NodeOutcome IndicatorKrigeNode(const NeighbourSearch &search, const IndicatorCutoffs &cutoffs, double x,
                               double y, double z, IndicatorKrigingWorker &w, std::vector<double> &ccdf) {
  search.Find(x, y, z, w.ids);
  if (TooFew(search, w.ids))
    return NodeOutcome::TooFewData;
  const std::size_t K = cutoffs.size();
  const SampleSet &s = search.samples();
  // Resizing to an unchanged count keeps the systems, and with them the previous node's
  // factorisations.
  w.systems.resize(K);
  w.solved.assign(K, 0);
  ccdf.assign(K, 0.0);
  for (std::size_t k = 0; k < K; ++k) {
    // j is never above k, so the shared system has been tried for this node before its result is
    // read.
    const std::size_t j = cutoffs.SystemOf(k);
    if (j == k)
      w.solved[k] = w.systems[k].Solve(cutoffs[k].model, s, w.ids, x, y, z);
    const double zc = cutoffs[k].threshold;
    if (w.solved[j])
      ccdf[k] = w.systems[j].Combine(
          [&](int id) { return s.v[static_cast<std::size_t>(id)] <= zc ? 1.0 : 0.0; });
    else
      ccdf[k] = cutoffs[k].globalCdf;
  }
  // Kriging weights can be negative and cutoffs may use different systems, so the raw values can
  // leave 0..1 or decrease from one cutoff to the next.
  CorrectOrderRelations(ccdf);
  return NodeOutcome::Estimated;
}

} // namespace gislib
