/*
 * Runs kriging, indicator kriging, inverse distance and nearest-sample lookups at arbitrary points
 * given as coordinate arrays. The estimators share one path: validate the search and the arrays,
 * prepare the samples, obtain a neighbour search, then let AtPoints spread the points over threads
 * in blocks. The search and the models are finished before the threads start and are only read by
 * them, while each result goes to the element of its own point, so results keep the order of the
 * input. Calls with raw arrays build their own search; calls with a shared sample set may reuse
 * one.
 */
#include "platform/gislib/ArrayKriging.h"

#include "platform/gislib/ArraySamples.h"
#include "platform/gislib/CoincidentSamples.h"
#include "platform/gislib/EstimationGrid.h"
#include "platform/gislib/GisLib.h"
#include "platform/gislib/KdTree.h"
#include "platform/gislib/NodeEstimates.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/Parallel.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace gislib {

namespace {

// Consecutive points go to one thread together, so that neighbouring points can share
// one factorisation as consecutive blocks of a file call do.
constexpr std::size_t kPointsPerTask = 64;

// The model of a nugget and structures, with or without sill.
VariogramModel AnyModel(double nugget, const std::vector<ArrayStructure> &structures) {
  // Written as a negated comparison so that a NaN nugget is refused too; `nugget < 0.0` would let
  // it through.
  if (!(nugget >= 0.0))
    throw InputError("the nugget is negative");
  VariogramModel model;
  model.nugget = nugget;
  for (const ArrayStructure &s : structures)
    model.structures.push_back(
        CheckedStructure(s.type, s.range, s.contribution, {s.ang1, s.ang2, s.ang3, s.anis1, s.anis2}, ""));
  return model;
}

// Plain kriging needs a positive sill, whereas the indicator path calls AnyModel directly and so
// accepts a cutoff whose model has a sill of 0. The negated test also refuses a NaN sill.
VariogramModel Model(double nugget, const std::vector<ArrayStructure> &structures) {
  VariogramModel model = AnyModel(nugget, structures);
  if (!(model.Sill() > 0))
    throw InputError("the variogram model has a sill of 0");
  return model;
}

// Must run before AtPoints, whose callers take the number of points from `px` and index the other
// two arrays without a check of their own.
void CheckPoints(const std::vector<double> &px, const std::vector<double> &py,
                 const std::vector<double> &pz) {
  if (py.size() != px.size() || pz.size() != px.size())
    throw InputError("the point arrays are of different lengths");
}

// Runs `estimate(state, i, result)` for every point, consecutive points on one thread.
template <class State, class Result = PointEstimate, class Fn>
std::vector<Result> AtPoints(std::size_t count, Fn estimate) {
  std::vector<Result> result(count);
  // Rounds up so that a last partial block gets its own task: 130 points make 3 tasks, covering 0
  // to 63, 64 to 127 and 128 to 129. No points make no tasks and an empty result.
  const std::size_t tasks = (count + kPointsPerTask - 1) / kPointsPerTask;
  ParallelFor<State>(tasks, [&](State &state, std::size_t task) {
    const std::size_t end = std::min(count, (task + 1) * kPointsPerTask);
    // The blocks do not overlap, so tasks write separate elements of `result` and need no lock.
    // `state` is working storage that carries over from point to point, so `estimate` must not
    // assume it is fresh.
    for (std::size_t i = task * kPointsPerTask; i < end; ++i)
      estimate(state, i, result[i]);
  });
  return result;
}

} // namespace

namespace {

// A search of one call, or the one of the last calls over the same samples (the samples of
// a run's super blocks).
std::shared_ptr<const NeighbourSearch> SearchOver(std::shared_ptr<const SampleSet> samples,
                                                  const SearchParameters &search, bool reused) {
  // Reuse goes through NeighbourSearch::For with the shared sample set. A set built from arrays
  // for a single call gains nothing from that, so its search is made directly and dropped with the
  // call.
  return reused ? NeighbourSearch::For(std::move(samples), search)
                : std::make_shared<const NeighbourSearch>(std::move(samples), search);
}

// Coincident samples are merged or dropped by WithoutCoincidentSamples before the search is built,
// so the neighbours found and the kriging system come from the same reduced set.
std::vector<PointEstimate> Krige(const std::shared_ptr<const SampleSet> &set, const SearchParameters &search,
                                 double nugget, const std::vector<ArrayStructure> &structures,
                                 const std::vector<double> &px, const std::vector<double> &py,
                                 const std::vector<double> &pz, bool reused) {
  ValidateSearch(search);
  CheckPoints(px, py, pz);
  VariogramModel model = Model(nugget, structures);
  const auto samples = WithoutCoincidentSamples(set);
  const auto neighbours = SearchOver(samples, search, reused);
  // The distance at which points count as coincident comes from the search, so it can be set only
  // now, and it must be set before the threads begin to read the model.
  model.coincident2 = neighbours->coincident2();
  MissingTally missing;
  auto result = AtPoints<KrigingWorker>(px.size(), [&](KrigingWorker &w, std::size_t i, PointEstimate &r) {
    const NodeOutcome outcome = KrigeNode(*neighbours, model, px[i], py[i], pz[i], w, r.estimate, r.variance);
    missing.Count(outcome);
    r.estimated = outcome == NodeOutcome::Estimated;
  });
  // Asked once after the loop, when the outcomes of all points have been counted; a single point
  // cannot decide it.
  missing.RefuseOverflow();
  return result;
}

// Gives one vector per point, in the order of `px`. An empty vector marks a point that was not
// estimated, so callers must test for that before they index by cutoff.
std::vector<std::vector<double>> IndicatorKrige(const std::shared_ptr<const SampleSet> &set,
                                                const SearchParameters &search,
                                                const std::vector<ArrayCutoff> &cutoffs,
                                                const std::vector<double> &px, const std::vector<double> &py,
                                                const std::vector<double> &pz, bool reused) {
  ValidateSearch(search);
  CheckPoints(px, py, pz);
  if (cutoffs.empty())
    throw InputError("at least one cutoff is needed");
  const auto samples = WithoutCoincidentSamples(set);
  const auto neighbours = SearchOver(samples, search, reused);
  std::vector<IndicatorCutoff> models;
  for (const ArrayCutoff &c : cutoffs) {
    models.push_back({c.threshold, c.globalCdf, AnyModel(c.nugget, c.structures)});
    // Every cutoff's model takes the same coincidence distance, since all of them are used with
    // the one neighbour search.
    models.back().model.coincident2 = neighbours->coincident2();
  }
  const IndicatorCutoffs indicatorCutoffs(std::move(models));
  return AtPoints<IndicatorKrigingWorker, std::vector<double>>(
      px.size(), [&](IndicatorKrigingWorker &w, std::size_t i, std::vector<double> &ccdf) {
        if (IndicatorKrigeNode(*neighbours, indicatorCutoffs, px[i], py[i], pz[i], w, ccdf) !=
            NodeOutcome::Estimated)
          ccdf.clear();
      });
}

// Unlike kriging, this passes the samples on as given, without removing coincident ones; the
// coincidence distance is handed to the node function instead. Only `estimate` and `estimated` are
// filled in, so `variance` carries no result here.
std::vector<PointEstimate> InverseDistance(const std::shared_ptr<const SampleSet> &samples,
                                           const SearchParameters &search, double power,
                                           const std::vector<double> &px, const std::vector<double> &py,
                                           const std::vector<double> &pz, bool reused) {
  ValidateSearch(search);
  CheckPoints(px, py, pz);
  const auto neighbours = SearchOver(samples, search, reused);
  const double coincident2 = neighbours->coincident2();
  MissingTally missing;
  auto result =
      AtPoints<std::vector<int>>(px.size(), [&](std::vector<int> &ids, std::size_t i, PointEstimate &r) {
        const NodeOutcome outcome =
            InverseDistanceNode(*neighbours, power, coincident2, px[i], py[i], pz[i], ids, r.estimate);
        missing.Count(outcome);
        r.estimated = outcome == NodeOutcome::Estimated;
      });
  missing.RefuseOverflow();
  return result;
}

} // namespace

std::vector<PointEstimate> KrigeAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                         const std::vector<double> &z, const std::vector<double> &v,
                                         const SearchParameters &search, double nugget,
                                         const std::vector<ArrayStructure> &structures,
                                         const std::vector<double> &px, const std::vector<double> &py,
                                         const std::vector<double> &pz) {
  return Krige(SamplesFromArrays(x, y, z, v), search, nugget, structures, px, py, pz, false);
}

// Meant for repeated calls over one sample set: pass the same shared object each time, as equal
// values in a new set do not make it the same set.
std::vector<PointEstimate> KrigeAtPoints(const std::shared_ptr<const SampleSet> &samples,
                                         const SearchParameters &search, double nugget,
                                         const std::vector<ArrayStructure> &structures,
                                         const std::vector<double> &px, const std::vector<double> &py,
                                         const std::vector<double> &pz) {
  return Krige(samples, search, nugget, structures, px, py, pz, true);
}

std::vector<std::vector<double>> IndicatorKrigeAtPoints(
    const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
    const std::vector<double> &v, const SearchParameters &search, const std::vector<ArrayCutoff> &cutoffs,
    const std::vector<double> &px, const std::vector<double> &py, const std::vector<double> &pz) {
  return IndicatorKrige(SamplesFromArrays(x, y, z, v), search, cutoffs, px, py, pz, false);
}

std::vector<std::vector<double>>
IndicatorKrigeAtPoints(const std::shared_ptr<const SampleSet> &samples, const SearchParameters &search,
                       const std::vector<ArrayCutoff> &cutoffs, const std::vector<double> &px,
                       const std::vector<double> &py, const std::vector<double> &pz) {
  return IndicatorKrige(samples, search, cutoffs, px, py, pz, true);
}

std::vector<PointEstimate> InverseDistanceAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                                   const std::vector<double> &z, const std::vector<double> &v,
                                                   const SearchParameters &search, double power,
                                                   const std::vector<double> &px,
                                                   const std::vector<double> &py,
                                                   const std::vector<double> &pz) {
  return InverseDistance(SamplesFromArrays(x, y, z, v), search, power, px, py, pz, false);
}

std::vector<PointEstimate> InverseDistanceAtPoints(const std::shared_ptr<const SampleSet> &samples,
                                                   const SearchParameters &search, double power,
                                                   const std::vector<double> &px,
                                                   const std::vector<double> &py,
                                                   const std::vector<double> &pz) {
  return InverseDistance(samples, search, power, px, py, pz, true);
}

std::vector<double> SelectionReaches(const std::shared_ptr<const SampleSet> &set,
                                     const SearchParameters &search, bool asKriging,
                                     const std::vector<double> &px, const std::vector<double> &py,
                                     const std::vector<double> &pz) {
  ValidateSearch(search);
  CheckPoints(px, py, pz);
  // The samples must be prepared as the matching estimator prepares them, or the reach would
  // describe a different selection: reduced for kriging, unchanged for inverse distance.
  const auto samples = asKriging ? WithoutCoincidentSamples(set) : set;
  const auto neighbours = SearchOver(samples, search, true);
  return AtPoints<std::vector<int>, double>(px.size(),
                                            [&](std::vector<int> &ids, std::size_t i, double &reach2) {
                                              // The neighbour list is only working storage here;
                                              // the result is what the search writes through its
                                              // last argument.
                                              neighbours->Find(px[i], py[i], pz[i], ids, &reach2);
                                            });
}

namespace {
// Points are entered in array order because the callers use the id the tree returns as an index
// into their own arrays. `v` serves only for its length, against which the coordinates are
// checked.
KdTree TreeOf(const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
              const std::vector<double> &v) {
  if (v.empty() || x.size() != v.size() || y.size() != v.size() || z.size() != v.size())
    throw InputError("no samples, or sample arrays of different lengths");
  std::vector<KdTree::Point> points(v.size());
  for (std::size_t i = 0; i < v.size(); ++i)
    points[i] = {x[i], y[i], z[i]};
  return KdTree(std::move(points));
}
} // namespace

std::vector<double> NearestDistances2(const std::vector<double> &x, const std::vector<double> &y,
                                      const std::vector<double> &z, const std::vector<double> &px,
                                      const std::vector<double> &py, const std::vector<double> &pz) {
  CheckPoints(px, py, pz);
  // No sample values are needed for distances, so `x` takes their place and the length check
  // compares `y` and `z` with it.
  const KdTree tree = TreeOf(x, y, z, x);
  return AtPoints<int, double>(px.size(), [&](int &, std::size_t i, double &d2) {
    const int id = tree.Nearest({px[i], py[i], pz[i]});
    // Set before the id is tested, so a point without a nearest sample reports infinity. Otherwise
    // the distance stays squared: offsets 3, 4 and 0 give 25, not 5.
    d2 = std::numeric_limits<double>::infinity();
    if (id >= 0) {
      const auto at = static_cast<std::size_t>(id);
      const double dx = x[at] - px[i], dy = y[at] - py[i], dz = z[at] - pz[i];
      d2 = dx * dx + dy * dy + dz * dz;
    }
  });
}

std::vector<double> NearestAtPoints(const std::vector<double> &x, const std::vector<double> &y,
                                    const std::vector<double> &z, const std::vector<double> &v,
                                    const std::vector<double> &px, const std::vector<double> &py,
                                    const std::vector<double> &pz) {
  CheckPoints(px, py, pz);
  const KdTree tree = TreeOf(x, y, z, v);
  return AtPoints<int, double>(px.size(), [&](int &, std::size_t i, double &value) {
    // No sample at a finite distance (coordinates whose squares overflow): no nearest one.
    const int id = tree.Nearest({px[i], py[i], pz[i]});
    value = id < 0 ? kMissing : v[static_cast<std::size_t>(id)];
  });
}

} // namespace gislib
