#include "platform/gislib/NeighbourSearch.h"

#include "platform/gislib/GisLib.h"
#include "platform/gislib/OrdinaryKriging.h"
#include "platform/gislib/VectorClones.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <utility>

namespace gislib {

void ValidateSearch(const SearchParameters &p) {
  if (p.ndmax <= 0)
    throw InputError("the maximum number of data must be at least 1");
  if (p.ndmin < 0)
    throw InputError("the minimum number of data is negative");
  if (p.ndmax > kMaximumDataPerSearch)
    throw InputError("the maximum number of data per search (" + std::to_string(p.ndmax) +
                     ") exceeds the limit of " + std::to_string(kMaximumDataPerSearch));
  if (p.ndmin > p.ndmax)
    throw InputError("the minimum number of data exceeds the maximum");
  if (!(p.radius > 0.0))
    throw InputError("the search radius must be positive");
  // The vertical ratio may be 0 (a search within the level of the node); a horizontal
  // ratio of 0 would admit only samples on the major axis.
  if (!(p.anis1 > 0.0))
    throw InputError("the horizontal search anisotropy must be positive");
  if (p.anis2 < 0.0)
    throw InputError("a search anisotropy is negative");
}

int Octant(double dx, double dy, double dz) {
  int quadrant;
  if (dx <= 0.0 && dy > 0.0)
    quadrant = 0;
  else if (dx > 0.0 && dy >= 0.0)
    quadrant = 1;
  else if (dx < 0.0 && dy <= 0.0)
    quadrant = 2;
  else
    quadrant = 3;
  return dz >= 0.0 ? quadrant : quadrant + 4;
}

namespace {
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif
// Four doubles handled as one, and a comparison's outcome per lane.
using Lanes = double __attribute__((vector_size(4 * sizeof(double))));
using Mask = std::int64_t __attribute__((vector_size(4 * sizeof(std::int64_t))));
constexpr std::size_t kLanes = 4;
[[gnu::always_inline]] inline Lanes LoadLanes(const double *p) {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The samples' rotated coordinates, and their largest magnitudes into `extent`.
std::vector<KdTree::Point> TransformedWithExtent(const SampleSet &s, const Mat3 &r, double extent[3]) {
  std::vector<KdTree::Point> points(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    points[i] = Apply(r, s.x[i], s.y[i], s.z[i]);
    for (int k = 0; k < 3; ++k)
      extent[k] = std::max(extent[k], std::fabs(points[i][static_cast<std::size_t>(k)]));
  }
  return points;
}

// A sample offered to a search: nearer first, ties by file order.
struct Candidate {
  double d2; // squared search distance
  int id;
  friend bool operator<(const Candidate &a, const Candidate &b) {
    return a.d2 < b.d2 || (a.d2 == b.d2 && a.id < b.id);
  }
};

// The tree works on rotated coordinates, whose rounding differs slightly from rotating
// each offset; the tree's bound is widened by `slack` and every offered sample is
// measured again as |R·(sample − node)|, so that the order (and the ties, broken by
// file order) follow the ellipsoid distance itself.
struct Measure {
  const std::vector<KdTree::Point> &places; // the samples' own coordinates in tree order
  const Mat3 &r;
  double x, y, z, slack, radius2;
  double Distance2(std::size_t at) const {
    const KdTree::Point &p = places[at];
    return RotatedDistance2(r, p[0] - x, p[1] - y, p[2] - z);
  }
  int Octant(std::size_t at) const {
    const KdTree::Point &p = places[at];
    return gislib::Octant(p[0] - x, p[1] - y, p[2] - z);
  }
  double Widen(double bound2) const {
    const double b = std::sqrt(bound2) + slack;
    return b * b;
  }
};

void Push(std::vector<Candidate> &heap, std::size_t k, const Candidate &c) {
  if (heap.size() < k) {
    heap.push_back(c);
    std::push_heap(heap.begin(), heap.end());
  } else if (c < heap.front()) {
    std::pop_heap(heap.begin(), heap.end());
    heap.back() = c;
    std::push_heap(heap.begin(), heap.end());
  }
}

// The k nearest within the radius: every offered sample inside the bound is kept, and
// when twice k are kept only the k first in (distance, id) order stay and the bound
// tightens to the last of them. The caller sorts what is kept and takes the first k.
struct NearestK {
  const Measure &m;
  std::vector<Candidate> &kept;
  std::size_t k;
  double treeBound2;
  Candidate last{std::numeric_limits<double>::infinity(), 0}; // the k-th after the latest compaction
  double Bound2() const { return treeBound2; }
  void OfferAt(int id, double, std::size_t at) {
    const double d2 = m.Distance2(at);
    if (!WithinSearchRadius2(d2, m.radius2))
      return;
    const Candidate c{d2, id};
    if (!(c < last))
      return;
    kept.push_back(c);
    if (kept.size() < 2 * k)
      return;
    std::nth_element(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(k - 1), kept.end());
    kept.resize(k);
    last = kept.back();
    treeBound2 = m.Widen(last.d2);
  }
};

// The noct nearest of every octant within the radius.
struct NearestPerOctant {
  const Measure &m;
  std::vector<Candidate> heaps[8];
  std::size_t k;
  double treeBound2;
  double Bound2() const { return treeBound2; }
  void OfferAt(int id, double, std::size_t at) {
    const double d2 = m.Distance2(at);
    if (!WithinSearchRadius2(d2, m.radius2))
      return;
    Push(heaps[m.Octant(at)], k, {d2, id});
    double worst = 0.0;
    for (auto &h : heaps) {
      if (h.size() < k)
        return;
      worst = std::max(worst, h.front().d2);
    }
    treeBound2 = m.Widen(worst);
  }
};

} // namespace

namespace {
std::atomic<std::uint64_t> nextSerial{1};

// The samples of this thread's latest pool: all those within `reach` (search distance) of its
// centre, rotated, for nodes whose nearest ndmax lie within that reach. Their own coordinates
// side by side, so that a node measures them all in one pass.
struct Pool {
  std::uint64_t serial = 0;
  KdTree::Point centre{};
  double reach = 0.0;
  std::vector<int> ids;
  std::vector<double> x, y, z, d2;
  std::vector<double> cd, cid;    // scratch: a node's candidates' distances and ids
  std::vector<std::int64_t> rank; // scratch: their places in order
};
thread_local Pool pool;

// Every sample within a bound of a node, with its own coordinates, into a pool of at most
// `most` samples: one more stops the search (the bound becomes negative) and leaves the pool
// too full.
struct WithinBound {
  Pool &pool;
  const std::vector<KdTree::Point> &places;
  double bound2;
  std::size_t most;
  double Bound2() const { return bound2; }
  void OfferAt(int id, double, std::size_t at) {
    if (pool.ids.size() == most) {
      bound2 = -1.0;
      return;
    }
    const KdTree::Point &p = places[at];
    pool.ids.push_back(id);
    pool.x.push_back(p[0]);
    pool.y.push_back(p[1]);
    pool.z.push_back(p[2]);
  }
};

// A pool reaches this many times the bound of the node it is made for: it serves the nodes whose
// bound and distance from its centre together stay within that reach.
constexpr double kPoolReach = 1.5;
// A node further than this share of the previous node's last distance from it starts no pool
// (the nodes do not follow each other closely, as in a cross validation).
constexpr double kPoolStep = 0.5;
// How far ahead of the node that starts it a pool lies, as a share of the node's bound (short of
// kPoolReach - 1, so that the pool holds that node's nearest too).
constexpr double kPoolAhead = 0.45;
// A pool holds at most this many samples for each datum a node takes (about twice as many as
// a pool holds as a rule where the data are spread evenly).
constexpr std::size_t kPoolMostPerDatum = 6;

double Separation(const KdTree::Point &a, const KdTree::Point &b) {
  const double dx = a[0] - b[0], dy = a[1] - b[1], dz = a[2] - b[2];
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether this thread's pool holds every sample within `bound` of node q (rotated): those lie
// within bound plus the node's distance from the pool's centre (triangle inequality), kept
// short of the pool's reach by a margin for the rounding of the distances.
bool PoolHolds(const Pool &pool, std::uint64_t serial, const KdTree::Point &q, double bound) {
  return pool.serial == serial && (bound + Separation(q, pool.centre)) * (1.0 + 1.0e-9) <= pool.reach;
}

// Makes this thread's pool around node q (rotated): every sample whose rotated place lies
// within `reach` of it, widened by the measure's slack. No pool when more than `most` samples
// lie there (a sparse part of the site: the pool would cost more memory than it saves time).
void MakePool(Pool &pool, const KdTree &tree, const std::vector<KdTree::Point> &places, const Measure &m,
              std::uint64_t serial, const KdTree::Point &q, double reach, std::size_t most) {
  for (auto *c : {&pool.x, &pool.y, &pool.z})
    c->clear();
  pool.ids.clear();
  pool.serial = 0;
  WithinBound visitor{pool, places, m.Widen(reach * reach), most};
  tree.Search(q, visitor);
  if (visitor.bound2 < 0.0)
    return;
  pool.d2.resize(pool.ids.size());
  pool.serial = serial;
  pool.centre = q;
  pool.reach = reach;
}

// The place of each of the n candidates (d2[i], id[i]) in (distance, id) order: the number of
// candidates before it, counted over whole vectors. The arrays run on to a multiple of the
// vector width with entries that come after every candidate (an infinite distance).
GISLIB_WIDE_VECTORS void RankCandidates(const double *d2, const double *id, std::size_t n,
                                        std::int64_t *rank) {
  const std::size_t padded = (n + kLanes - 1) / kLanes * kLanes;
  for (std::size_t i = 0; i < n; ++i) {
    const Lanes di = {d2[i], d2[i], d2[i], d2[i]}, ii = {id[i], id[i], id[i], id[i]};
    Mask before = {0, 0, 0, 0};
    for (std::size_t j = 0; j < padded; j += kLanes) {
      const Lanes dj = LoadLanes(d2 + j), ij = LoadLanes(id + j);
      before -= (dj < di) | ((dj == di) & (ij < ii));
    }
    rank[i] = before[0] + before[1] + before[2] + before[3];
  }
}

// The pool's samples within the squared search radius and within `bound2` of the node (x, y,
// z), measured as the tree search measures an offered sample, into `found`; only those within
// `tight2` when at least k samples are (the k nearest are then among them). When few enough
// are found, they are ranked at once: `found` is then the k nearest in order and the result is
// true.
GISLIB_WIDE_VECTORS bool OfferPool(Pool &pool, const Mat3 &r, double x, double y, double z, double radius2,
                                   double bound2, double tight2, std::size_t k,
                                   std::vector<Candidate> &found) {
  const std::size_t n = pool.ids.size();
  const double *px = pool.x.data(), *py = pool.y.data(), *pz = pool.z.data();
  const int *ids = pool.ids.data();
  double *d2 = pool.d2.data();
  const double inRadius = radius2 * (1.0 + kRadiusRoundingTolerance); // as WithinSearchRadius2
  const double tight = std::min({tight2, bound2, inRadius});
  std::size_t within = 0;
  for (std::size_t j = 0; j < n; ++j) {
    d2[j] = RotatedDistance2(r, px[j] - x, py[j] - y, pz[j] - z);
    within += static_cast<std::size_t>(d2[j] <= tight);
  }
  const double limit = within >= k ? tight : std::min(bound2, inRadius);
  std::size_t count = within;
  if (within < k) {
    count = 0;
    for (std::size_t j = 0; j < n; ++j)
      count += static_cast<std::size_t>(d2[j] <= limit);
  }
  if (count > 2 * k) { // many: selected and sorted as the tree search's candidates
    found.clear();
    for (std::size_t j = 0; j < n; ++j)
      if (d2[j] <= limit)
        found.push_back({d2[j], pool.ids[j]});
    return false;
  }
  // Every sample is written to the next place, which advances past those within the limit.
  pool.cd.resize(count + kLanes);
  pool.cid.resize(count + kLanes);
  double *cd = pool.cd.data(), *cid = pool.cid.data();
  std::size_t kept = 0;
  for (std::size_t j = 0; j < n; ++j) {
    cd[kept] = d2[j];
    cid[kept] = ids[j];
    kept += static_cast<std::size_t>(d2[j] <= limit);
  }
  for (std::size_t i = kept; i < kept + kLanes; ++i)
    cd[i] = std::numeric_limits<double>::infinity(), cid[i] = 0.0;
  pool.rank.resize(kept);
  RankCandidates(cd, cid, kept, pool.rank.data());
  found.resize(std::min(kept, k));
  for (std::size_t i = 0; i < kept; ++i)
    if (const auto at = static_cast<std::size_t>(pool.rank[i]); at < k)
      found[at] = {cd[i], static_cast<int>(cid[i])};
  return true;
}

// The previous nearest-k query of this thread: its search, its node in rotated coordinates
// and the distance of the last sample it took, when it took the full ndmax.
struct LastQuery {
  std::uint64_t serial = 0;
  KdTree::Point q{};
  double worst = 0.0;
};
thread_local LastQuery lastQuery;
} // namespace

NeighbourSearch::NeighbourSearch(std::shared_ptr<const SampleSet> samples, const SearchParameters &parameters)
    : samples_(std::move(samples)), parameters_(parameters), serial_(nextSerial++),
      rotation_(
          SetRot(parameters.ang1, parameters.ang2, parameters.ang3, parameters.anis1, parameters.anis2)),
      radius2_(parameters.radius * parameters.radius), coincident2_(CoincidenceTolerance2(*samples_)),
      tree_(TransformedWithExtent(*samples_, rotation_, extent_)) {
  places_.reserve(tree_.size());
  for (int id : tree_.Order()) {
    const auto i = static_cast<std::size_t>(id);
    places_.push_back({samples_->x[i], samples_->y[i], samples_->z[i]});
  }
}

void NeighbourSearch::Find(double x, double y, double z, std::vector<int> &ids, double *reach2) const {
  ids.clear();
  const KdTree::Point q = Apply(rotation_, x, y, z);
  double magnitude = 0.0;
  for (int k = 0; k < 3; ++k)
    magnitude += extent_[k] + std::fabs(q[k]);
  const Measure measure{places_, rotation_, x, y, z, 1.0e-12 * magnitude, radius2_};
  double treeRadius2 = measure.Widen(radius2_ * (1.0 + kRadiusRoundingTolerance));
  thread_local std::vector<Candidate> found;
  found.clear();
  const auto ndmax = static_cast<std::size_t>(parameters_.ndmax);
  bool ordered = false; // found holds the nearest ndmax in order
  if (parameters_.noct <= 0) {
    // The previous node's ndmax samples lie within its last distance plus the step from it
    // (triangle inequality in the search metric), so this node's nearest ndmax do too.
    // Nodes that follow each other closely select from a pool of the samples around them
    // instead of walking the tree: the same samples are offered (every one within the bound)
    // and measured alike, so the selection is the same.
    bool pooled = false;
    Pool &ownPool = pool;
    if (lastQuery.serial == serial_) {
      const double step = Separation(q, lastQuery.q);
      const double bound = lastQuery.worst + step;
      treeRadius2 = std::min(treeRadius2, measure.Widen(bound * bound));
      pooled = PoolHolds(ownPool, serial_, q, bound);
      if (!pooled && step <= kPoolStep * lastQuery.worst) {
        // The pool lies ahead of the node, in the direction the nodes go, so that it serves the
        // nodes ahead (which this node's selection reaches too) rather than those behind.
        KdTree::Point centre = q;
        if (step > 0.0)
          for (std::size_t k = 0; k < 3; ++k)
            centre[k] += kPoolAhead * bound * (q[k] - lastQuery.q[k]) / step;
        MakePool(ownPool, tree_, places_, measure, serial_, centre, kPoolReach * bound,
                 kPoolMostPerDatum * ndmax + kPoolMostPerDatum * kLanes);
        pooled = PoolHolds(ownPool, serial_, q, bound);
      }
    }
    if (pooled) {
      // The previous node's last distance and a quarter of the step bound the nearest ndmax of
      // this node as a rule.
      const double tight = lastQuery.worst + 0.25 * Separation(q, lastQuery.q);
      ordered = OfferPool(ownPool, rotation_, x, y, z, radius2_, treeRadius2, tight * tight, ndmax, found);
    } else {
      NearestK visitor{measure, found, ndmax, treeRadius2};
      tree_.Search(q, visitor);
    }
  } else {
    NearestPerOctant visitor{measure, {}, static_cast<std::size_t>(parameters_.noct), treeRadius2};
    tree_.Search(q, visitor);
    for (auto &h : visitor.heaps)
      found.insert(found.end(), h.begin(), h.end());
  }
  if (!ordered) {
    if (found.size() > ndmax) {
      std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(ndmax - 1), found.end());
      found.resize(ndmax);
    }
    std::sort(found.begin(), found.end());
  }
  if (parameters_.noct <= 0)
    lastQuery = found.size() == ndmax ? LastQuery{serial_, q, std::sqrt(found.back().d2)} : LastQuery{};
  if (reach2)
    *reach2 = parameters_.noct <= 0 && found.size() == ndmax ? found.back().d2
                                                             : radius2_ * (1.0 + kRadiusRoundingTolerance);
  for (const auto &c : found)
    ids.push_back(c.id);
}

std::shared_ptr<const NeighbourSearch> NeighbourSearch::For(std::shared_ptr<const SampleSet> samples,
                                                            const SearchParameters &parameters) {
  static std::mutex mutex;
  static std::shared_ptr<const NeighbourSearch> last;
  {
    std::lock_guard lock(mutex);
    if (last && last->samples_ == samples && last->parameters_ == parameters)
      return last;
  }
  auto search = std::make_shared<const NeighbourSearch>(std::move(samples), parameters);
  std::lock_guard lock(mutex);
  last = search;
  return search;
}

} // namespace gislib
