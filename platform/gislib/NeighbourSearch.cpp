#include "platform/gislib/NeighbourSearch.h"

#include "platform/gislib/GisLib.h"
#include "platform/gislib/WorkFiles.h"

#include <algorithm>
#include <atomic>
#include <cmath>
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
      radius2_(parameters.radius * parameters.radius),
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
  if (parameters_.noct <= 0) {
    // The previous node's ndmax samples lie within its last distance plus the step from it
    // (triangle inequality in the search metric), so this node's nearest ndmax do too.
    if (lastQuery.serial == serial_) {
      const double dx = q[0] - lastQuery.q[0], dy = q[1] - lastQuery.q[1], dz = q[2] - lastQuery.q[2];
      const double bound = lastQuery.worst + std::sqrt(dx * dx + dy * dy + dz * dz);
      treeRadius2 = std::min(treeRadius2, measure.Widen(bound * bound));
    }
    NearestK visitor{measure, found, ndmax, treeRadius2};
    tree_.Search(q, visitor);
  } else {
    NearestPerOctant visitor{measure, {}, static_cast<std::size_t>(parameters_.noct), treeRadius2};
    tree_.Search(q, visitor);
    for (auto &h : visitor.heaps)
      found.insert(found.end(), h.begin(), h.end());
  }
  if (found.size() > ndmax) {
    std::nth_element(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(ndmax - 1), found.end());
    found.resize(ndmax);
  }
  std::sort(found.begin(), found.end());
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
