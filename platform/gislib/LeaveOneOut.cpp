/*
 * Estimates each point from the samples minus one, without building a search over the whole set
 * again for each point. EachLeavingOneOut is the shared path: one widened search finds candidates,
 * the left-out sample is dropped, and the rest goes as small arrays to a callback that runs the
 * matching array function with the caller's own search. The public functions differ in that
 * callback and in the repeats they allow for. Points run in parallel, so callbacks only read
 * shared data and each result has its own slot.
 */
#include "platform/gislib/LeaveOneOut.h"

#include "platform/gislib/ArraySamples.h"
#include "platform/gislib/CoincidentSamples.h"
#include "platform/gislib/Parallel.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <memory>

namespace gislib {

namespace {

// A search that offers every sample the given search could take once any one sample is
// gone and `repeats` candidates are merged away as repeats of others: per octant, or in
// all, that many more than the search takes.
SearchParameters CandidateSearch(const SearchParameters &search, int repeats) {
  SearchParameters wider = search;
  if (search.noct > 0) {
    // With noct = 4 and 2 repeats, each octant offers up to 7 samples. The total becomes 8 times
    // that, 56, so that the overall cut in Find cannot drop one octant's candidates for nearer
    // ones in another.
    wider.noct = search.noct + 1 + repeats;
    wider.ndmax = 8 * wider.noct;
  } else {
    // Without octants, ndmax = 16 and 2 repeats ask for 19.
    wider.ndmax = search.ndmax + 1 + repeats;
  }
  return wider;
}

// Scratch of one worker, reused from point to point: ids still holds the left-out sample, the
// other arrays do not.
struct Candidates {
  std::vector<int> ids;
  std::vector<double> x, y, z, v;
};

// Samples at one place with one value count once in kriging: such repeats take candidate
// places without adding neighbours.
int Repeats(const std::shared_ptr<const SampleSet> &all) {
  // Counted over the whole set, so it is enough even where all repeats lie near one point. Three
  // equal samples at one place give 2.
  return static_cast<int>(all->size() - WithoutCoincidentSamples(all)->size());
}

template <class Result, class Estimate>
std::vector<Result>
EachLeavingOneOut(const std::shared_ptr<const SampleSet> &all, const SearchParameters &search, int repeats,
                  const std::vector<double> &px, const std::vector<double> &py, const std::vector<double> &pz,
                  const std::vector<int> &leftOut, Estimate estimate) {
  // The caller's search is checked, not the wider one, whose ndmax may exceed
  // kMaximumDataPerSearch.
  ValidateSearch(search);
  if (py.size() != px.size() || pz.size() != px.size() || leftOut.size() != px.size())
    throw InputError("the point arrays are of different lengths");
  // Built directly and not through For, so the search kept there for later calls is not replaced.
  const NeighbourSearch candidates(all, CandidateSearch(search, repeats));
  std::vector<Result> result(px.size());
  ParallelFor<Candidates>(px.size(), [&](Candidates &c, std::size_t i) {
    candidates.Find(px[i], py[i], pz[i], c.ids);
    // In file order, so that samples at one distance are taken as from the whole set.
    std::sort(c.ids.begin(), c.ids.end());
    c.x.clear();
    c.y.clear();
    c.z.clear();
    c.v.clear();
    for (int id : c.ids) {
      // Ids start at 0, so a leftOut of -1 drops nothing.
      if (id == leftOut[i])
        continue;
      const auto k = static_cast<std::size_t>(id);
      c.x.push_back(all->x[k]);
      c.y.push_back(all->y[k]);
      c.z.push_back(all->z[k]);
      c.v.push_back(all->v[k]);
    }
    if (!c.v.empty()) // none within reach: not estimated, as a node without data
      result[i] = estimate(c, i);
  });
  return result;
}

} // namespace

std::vector<PointEstimate> KrigeLeavingOneOut(const std::vector<double> &x, const std::vector<double> &y,
                                              const std::vector<double> &z, const std::vector<double> &v,
                                              const SearchParameters &search, double nugget,
                                              const std::vector<ArrayStructure> &structures,
                                              const std::vector<double> &px, const std::vector<double> &py,
                                              const std::vector<double> &pz,
                                              const std::vector<int> &leftOut) {
  const auto all = SamplesFromArrays(x, y, z, v);
  return EachLeavingOneOut<PointEstimate>(
      all, search, Repeats(all), px, py, pz, leftOut, [&](const Candidates &c, std::size_t i) {
        return KrigeAtPoints(c.x, c.y, c.z, c.v, search, nugget, structures, {px[i]}, {py[i]}, {pz[i]})[0];
      });
}

std::vector<std::vector<double>>
IndicatorKrigeLeavingOneOut(const std::vector<double> &x, const std::vector<double> &y,
                            const std::vector<double> &z, const std::vector<double> &v,
                            const SearchParameters &search, const std::vector<ArrayCutoff> &cutoffs,
                            const std::vector<double> &px, const std::vector<double> &py,
                            const std::vector<double> &pz, const std::vector<int> &leftOut) {
  const auto all = SamplesFromArrays(x, y, z, v);
  // The samples not above each threshold, counted once.
  std::vector<std::size_t> notAbove(cutoffs.size(), 0);
  for (std::size_t k = 0; k < cutoffs.size(); ++k)
    notAbove[k] = static_cast<std::size_t>(
        std::count_if(v.begin(), v.end(), [&](double value) { return !(value > cutoffs[k].threshold); }));
  return EachLeavingOneOut<std::vector<double>>(
      all, search, Repeats(all), px, py, pz, leftOut, [&](const Candidates &c, std::size_t i) {
        const bool without = leftOut[i] >= 0 && static_cast<std::size_t>(leftOut[i]) < v.size();
        // Not 0 here: leaving out a lone sample gives no candidates, and then this callback is not
        // run.
        const double count = static_cast<double>(v.size() - (without ? 1 : 0));
        // A copy for each point, since the workers share `cutoffs`.
        std::vector<ArrayCutoff> own = cutoffs;
        for (std::size_t k = 0; k < own.size(); ++k) {
          const bool outIsNotAbove = without && !(v[static_cast<std::size_t>(leftOut[i])] > own[k].threshold);
          // With 4 of 10 samples not above the threshold, leaving out one of them gives 3/9 and
          // leaving out one above it gives 4/9.
          own[k].globalCdf = static_cast<double>(notAbove[k] - (outIsNotAbove ? 1 : 0)) / count;
        }
        return IndicatorKrigeAtPoints(c.x, c.y, c.z, c.v, search, own, {px[i]}, {py[i]}, {pz[i]})[0];
      });
}

std::vector<PointEstimate> InverseDistanceLeavingOneOut(
    const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
    const std::vector<double> &v, const SearchParameters &search, double power, const std::vector<double> &px,
    const std::vector<double> &py, const std::vector<double> &pz, const std::vector<int> &leftOut) {
  // With 0 repeats the search is widened for the left-out sample alone, so ndmax = 16 asks for 17.
  // Repeats is not called, so its refusal of different values at one place does not apply here.
  return EachLeavingOneOut<PointEstimate>(
      SamplesFromArrays(x, y, z, v), search, 0, px, py, pz, leftOut, [&](const Candidates &c, std::size_t i) {
        return InverseDistanceAtPoints(c.x, c.y, c.z, c.v, search, power, {px[i]}, {py[i]}, {pz[i]})[0];
      });
}

} // namespace gislib
