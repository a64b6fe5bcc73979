#pragma once
#include "platform/gislib/KdTree.h"
#include "platform/gislib/Rotation.h"
#include "platform/gislib/SampleData.h"

#include <cstdint>
#include <memory>
#include <vector>

// The search neighbourhood of inverse distance and the kriging functions: samples
// within a rotated anisotropic ellipsoid around the node, nearest first (ties in file
// order), at most ndmax of them and at most noct in each octant around the node.
namespace gislib {

struct SearchParameters {
  int ndmin = 0, ndmax = 0, noct = 0;
  double radius = 0.0;
  double ang1 = 0.0, ang2 = 0.0, ang3 = 0.0, anis1 = 1.0, anis2 = 1.0;
  bool operator==(const SearchParameters &) const = default;
};

// Throws InputError when the parameters admit no data at all.
void ValidateSearch(const SearchParameters &p);

// Octant 0..7 of a sample relative to a node from the signs of the raw offsets.
int Octant(double dx, double dy, double dz);

// Whether a squared search distance lies within the squared radius. A sample on the
// ellipsoid's surface counts as inside even when the anisotropy scaling rounds its distance
// a few units in the last place above the radius (a vertical radius of 0.825 must reach a
// sample 0.825 below the node whatever the horizontal radius it is divided by).
inline constexpr double kRadiusRoundingTolerance = 1.0e-12;
inline bool WithinSearchRadius2(double d2, double radius2) {
  return d2 <= radius2 * (1.0 + kRadiusRoundingTolerance);
}

class NeighbourSearch {
public:
  NeighbourSearch(std::shared_ptr<const SampleSet> samples, const SearchParameters &parameters);

  // The neighbours of the node, nearest first; `ids` is overwritten. With `reach2`, also the
  // squared search distance a further sample would have to come within to join them: that of
  // the farthest neighbour when the search took ndmax samples without an octant limit,
  // otherwise the squared radius with its rounding tolerance.
  void Find(double x, double y, double z, std::vector<int> &ids, double *reach2 = nullptr) const;

  const SampleSet &samples() const { return *samples_; }
  const SearchParameters &parameters() const { return parameters_; }
  // CoincidenceTolerance2 of the samples, worked out once with the tree: every super block of
  // a run and every cutoff of an indicator call estimate over the same search.
  double coincident2() const { return coincident2_; }

  // A search for these samples and parameters, reused from the previous call when both
  // are the same (the tree is built once per run, not once per super block).
  static std::shared_ptr<const NeighbourSearch> For(std::shared_ptr<const SampleSet> samples,
                                                    const SearchParameters &parameters);

private:
  std::shared_ptr<const SampleSet> samples_;
  SearchParameters parameters_;
  std::uint64_t serial_; // tells this search from any other for the last-query bound
  Mat3 rotation_;
  double radius2_;
  double coincident2_;
  double extent_[3] = {0.0, 0.0, 0.0}; // largest rotated coordinate magnitudes
  KdTree tree_;
  std::vector<KdTree::Point> places_; // the samples' own coordinates in the tree's order
};

} // namespace gislib
