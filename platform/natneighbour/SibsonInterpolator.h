#pragma once
#include <memory>
#include <vector>

namespace natneighbour {

struct Sample {
  double x;
  double y;
  double value;
};

// A disk in the plane: its centre and squared radius.
struct Disk {
  double x;
  double y;
  double r2;
};

// Sibson's natural-neighbour interpolation over the Delaunay triangulation of a set of
// samples. Samples at the same location are one vertex carrying the mean of their
// values. A query outside the convex hull, or any query when the samples do not span an
// area (fewer than three, or all on one line), has no value. Queries on one interpolator
// run one at a time: the triangulation's point location is not safe to share between
// threads.
class SibsonInterpolator {
public:
  explicit SibsonInterpolator(const std::vector<Sample> &samples);
  ~SibsonInterpolator();
  SibsonInterpolator(const SibsonInterpolator &) = delete;
  SibsonInterpolator &operator=(const SibsonInterpolator &) = delete;

  // A walk that starts where the previous query ended: consecutive queries at
  // neighbouring points are then cheap. One cursor per thread of queries.
  class Cursor {
  public:
    Cursor();
    ~Cursor();

  private:
    friend class SibsonInterpolator;
    struct State;
    std::unique_ptr<State> mState;
  };

  // Interpolated value at (x, y); false when there is none.
  bool Interpolate(double x, double y, Cursor &cursor, double &value) const;

  // The Sibson coordinates at (x, y) as (vertex index, weight) pairs with weights
  // summing to 1; a vertex index refers to Location(i). False when there is none.
  bool Coordinates(double x, double y, Cursor &cursor, std::vector<std::pair<int, double>> &weights) const;

  // The disks outside which the samples `added` (after this interpolator's, in order) leave
  // every interpolated value as it was, to the bit: for a sample at a new place the
  // circumcircles of the triangles it replaces and of those it makes, for one at a sample's
  // place those of the triangles around it (whose mean value it changes). False when that
  // cannot be told: a sample outside or on the convex hull of those before it, samples that
  // do not span an area, or a circle without a finite centre and radius.
  bool DisksChangedBy(const std::vector<Sample> &added, std::vector<Disk> &disks) const;

  int VertexCount() const;
  Sample Location(int vertex) const; // x, y and the (mean) value of a vertex

private:
  struct Impl;
  std::unique_ptr<Impl> mImpl;
};

} // namespace natneighbour
