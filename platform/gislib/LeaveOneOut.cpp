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
    wider.noct = search.noct + 1 + repeats;
    wider.ndmax = 8 * wider.noct;
  } else {
    wider.ndmax = search.ndmax + 1 + repeats;
  }
  return wider;
}

struct Candidates {
  std::vector<int> ids;
  std::vector<double> x, y, z, v;
};

template <class Estimate>
std::vector<PointEstimate>
EachLeavingOneOut(const std::shared_ptr<const SampleSet> &all, const SearchParameters &search, int repeats,
                  const std::vector<double> &px, const std::vector<double> &py, const std::vector<double> &pz,
                  const std::vector<int> &leftOut, Estimate estimate) {
  ValidateSearch(search);
  if (py.size() != px.size() || pz.size() != px.size() || leftOut.size() != px.size())
    throw InputError("the point arrays are of different lengths");
  const NeighbourSearch candidates(all, CandidateSearch(search, repeats));
  std::vector<PointEstimate> result(px.size());
  ParallelFor<Candidates>(px.size(), [&](Candidates &c, std::size_t i) {
    candidates.Find(px[i], py[i], pz[i], c.ids);
    // In file order, so that samples at one distance are taken as from the whole set.
    std::sort(c.ids.begin(), c.ids.end());
    c.x.clear();
    c.y.clear();
    c.z.clear();
    c.v.clear();
    for (int id : c.ids) {
      if (id == leftOut[i])
        continue;
      const auto k = static_cast<std::size_t>(id);
      c.x.push_back(all->x[k]);
      c.y.push_back(all->y[k]);
      c.z.push_back(all->z[k]);
      c.v.push_back(all->v[k]);
    }
    if (!c.v.empty()) // none within reach: not estimated, as a node without data
      result[i] = estimate(c, px[i], py[i], pz[i]);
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
  // Kriging keeps samples at one place with one value once: such repeats take candidate
  // places without adding neighbours.
  const auto distinct = WithoutCoincidentSamples(all);
  const int repeats = static_cast<int>(all->size() - distinct->size());
  return EachLeavingOneOut(
      all, search, repeats, px, py, pz, leftOut, [&](const Candidates &c, double qx, double qy, double qz) {
        return KrigeAtPoints(c.x, c.y, c.z, c.v, search, nugget, structures, {qx}, {qy}, {qz})[0];
      });
}

std::vector<PointEstimate> InverseDistanceLeavingOneOut(
    const std::vector<double> &x, const std::vector<double> &y, const std::vector<double> &z,
    const std::vector<double> &v, const SearchParameters &search, double power, const std::vector<double> &px,
    const std::vector<double> &py, const std::vector<double> &pz, const std::vector<int> &leftOut) {
  return EachLeavingOneOut(SamplesFromArrays(x, y, z, v), search, 0, px, py, pz, leftOut,
                           [&](const Candidates &c, double qx, double qy, double qz) {
                             return InverseDistanceAtPoints(c.x, c.y, c.z, c.v, search, power, {qx}, {qy},
                                                            {qz})[0];
                           });
}

} // namespace gislib
