/*
 * Answers leave-one-out queries by changing a worker's copy of one triangulation and restoring it
 * before returning. The locations in Impl are filled once by the constructor and only read
 * afterwards; the mutex is held just while a copy is taken, made or handed back. A worker gets its
 * copy at its first query and keeps it until it ends. Values are looked up in the shared locations
 * through each vertex's info, so a copy must keep the same indices.
 */
#include "platform/natneighbour/SibsonLeaveOneOut.h"

#include "platform/natneighbour/SibsonTriangulation.h"

namespace natneighbour {

using namespace triangulation;

struct SibsonLeaveOneOut::Impl {
  std::vector<Sample> samples;
  Locations locations;
};

// A triangulation of all samples that queries change and restore, with the handle of
// every location's vertex in it.
struct SibsonLeaveOneOut::Copy {
  explicit Copy(const Delaunay &original) : triangulation(original) {
    handles.resize(triangulation.number_of_vertices());
    // Each handle is filed under its vertex's info because the vertices need not be visited in the
    // order of the locations.
    for (auto v = triangulation.finite_vertices_begin(); v != triangulation.finite_vertices_end(); ++v)
      handles[static_cast<std::size_t>(v->info())] = v;
  }
  Delaunay triangulation;
  std::vector<VertexHandle> handles;
  FaceHandle start;
  std::vector<std::pair<int, double>> weights;
};

SibsonLeaveOneOut::Worker::Worker() = default;

SibsonLeaveOneOut::Worker::~Worker() {
  if (!mCopy)
    return;
  std::lock_guard lock(mOwner->mSpareMutex);
  mOwner->mSpares.push_back(std::move(mCopy));
}

SibsonLeaveOneOut::SibsonLeaveOneOut(std::vector<Sample> samples) : mImpl(std::make_unique<Impl>()) {
  mImpl->samples = std::move(samples);
  Triangulate(mImpl->samples, mImpl->locations);
}

SibsonLeaveOneOut::~SibsonLeaveOneOut() = default;

namespace {

// Sibson's interpolation of the copy's current triangulation; `moved` (a location, or -1)
// takes the value `movedValue` in place of its mean.
bool Sum(SibsonLeaveOneOut::Copy &c, const Locations &l, double x, double y, int moved, double movedValue,
         double &value);

} // namespace

bool SibsonLeaveOneOut::Interpolate(int leftOut, double x, double y, Worker &worker, double &value) const {
  if (!worker.mCopy) {
    worker.mOwner = this;
    std::lock_guard lock(mSpareMutex);
    if (mSpares.empty()) {
      worker.mCopy = std::make_unique<Copy>(mImpl->locations.triangulation);
    } else {
      worker.mCopy = std::move(mSpares.back());
      mSpares.pop_back();
    }
  }
  Copy &c = *worker.mCopy;
  const Locations &l = mImpl->locations;
  // A position out of range, -1 included, gives -1 here, as does a sample that got no vertex; the
  // query then uses all samples.
  const int location = leftOut >= 0 && static_cast<std::size_t>(leftOut) < l.locationOf.size()
                           ? l.locationOf[static_cast<std::size_t>(leftOut)]
                           : -1;
  if (location < 0)
    return Sum(c, l, x, y, -1, 0.0, value);
  const auto at = static_cast<std::size_t>(location);
  // With values 2 and 4 at one place, the vertex carries 3; leaving out the 2 keeps the vertex and
  // passes 4 as `movedValue`.
  if (l.samplesAt[at].size() > 1)
    return Sum(c, l, x, y, location, MeanWithout(l, mImpl->samples, location, leftOut), value);

  // Out with the vertex, the query from one of its neighbours' faces, and back in.
  Delaunay &dt = c.triangulation;
  const VertexHandle out = c.handles[at];
  const Point place = out->point();
  // Removal destroys the faces around the vertex, and c.start may be one of them, so a surviving
  // neighbour is found first to supply a new start.
  VertexHandle neighbour;
  if (dt.dimension() >= 1) {
    auto around = dt.incident_vertices(out), end = around;
    do {
      if (!dt.is_infinite(around))
        neighbour = around;
    } while (neighbour == VertexHandle() && ++around != end);
  }
  dt.remove(out);
  c.start = neighbour != VertexHandle() ? neighbour->face() : FaceHandle();
  const bool found = Sum(c, l, x, y, -1, 0.0, value);
  const VertexHandle back =
      dt.insert(place, c.start != FaceHandle() && !dt.is_infinite(c.start) ? c.start : FaceHandle());
  // The inserted vertex is a new one: without its info and handle, later queries would read a
  // wrong value or remove a vertex that is gone.
  back->info() = location;
  c.handles[at] = back;
  c.start = back->face();
  return found;
}

namespace {

bool Sum(SibsonLeaveOneOut::Copy &c, const Locations &l, double x, double y, int moved, double movedValue,
         double &value) {
  if (!Coordinates(c.triangulation, x, y, c.start, c.weights))
    return false;
  double sum = 0.0;
  for (const auto &[vertex, weight] : c.weights)
    sum += weight * (vertex == moved ? movedValue : l.vertices[static_cast<std::size_t>(vertex)].value);
  value = sum;
  return true;
}

} // namespace

} // namespace natneighbour
