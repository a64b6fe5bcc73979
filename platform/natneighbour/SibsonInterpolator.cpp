#include "platform/natneighbour/SibsonInterpolator.h"

#include "platform/natneighbour/SibsonTriangulation.h"

namespace natneighbour {

using namespace triangulation;

struct SibsonInterpolator::Cursor::State {
  FaceHandle face;
};

SibsonInterpolator::Cursor::Cursor() : mState(std::make_unique<State>()) {}
SibsonInterpolator::Cursor::~Cursor() = default;

struct SibsonInterpolator::Impl {
  Locations locations;
};

SibsonInterpolator::SibsonInterpolator(const std::vector<Sample> &samples) : mImpl(std::make_unique<Impl>()) {
  Triangulate(samples, mImpl->locations);
}

SibsonInterpolator::~SibsonInterpolator() = default;

int SibsonInterpolator::VertexCount() const {
  return static_cast<int>(mImpl->locations.vertices.size());
}

Sample SibsonInterpolator::Location(int vertex) const {
  return mImpl->locations.vertices.at(static_cast<std::size_t>(vertex));
}

bool SibsonInterpolator::DisksChangedBy(const std::vector<Sample> &added, std::vector<Disk> &disks) const {
  Delaunay copy = mImpl->locations.triangulation;
  return triangulation::DisksChangedBy(copy, added, disks);
}

bool SibsonInterpolator::Coordinates(double x, double y, Cursor &cursor,
                                     std::vector<std::pair<int, double>> &weights) const {
  return triangulation::Coordinates(mImpl->locations.triangulation, x, y, cursor.mState->face, weights);
}

bool SibsonInterpolator::Interpolate(double x, double y, Cursor &cursor, double &value) const {
  thread_local std::vector<std::pair<int, double>> weights;
  if (!Coordinates(x, y, cursor, weights))
    return false;
  double sum = 0.0;
  for (const auto &[vertex, weight] : weights)
    sum += weight * mImpl->locations.vertices[static_cast<std::size_t>(vertex)].value;
  value = sum;
  return true;
}

} // namespace natneighbour
