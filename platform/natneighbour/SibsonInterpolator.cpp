// The only translation unit that includes CGAL: its headers are heavy, so everything
// else in the layer sees the plain interface of SibsonInterpolator.h.
#include "platform/natneighbour/SibsonInterpolator.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <CGAL/natural_neighbor_coordinates_2.h>

#include <iterator>
#include <utility>

namespace natneighbour {

namespace {
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
using Point = Kernel::Point_2;
using FaceHandle = Delaunay::Face_handle;
using VertexHandle = Delaunay::Vertex_handle;
using Coordinate = std::pair<VertexHandle, Kernel::FT>;
} // namespace

struct SibsonInterpolator::Cursor::State {
  FaceHandle face;
};

SibsonInterpolator::Cursor::Cursor() : mState(std::make_unique<State>()) {}
SibsonInterpolator::Cursor::~Cursor() = default;

struct SibsonInterpolator::Impl {
  Delaunay triangulation;
  std::vector<Sample> vertices; // location and mean value, indexed by the vertex's info
};

SibsonInterpolator::SibsonInterpolator(const std::vector<Sample> &samples) : mImpl(std::make_unique<Impl>()) {
  std::vector<double> sums;
  std::vector<int> counts;
  VertexHandle hint;
  for (const Sample &s : samples) {
    const VertexHandle v =
        mImpl->triangulation.insert(Point(s.x, s.y), hint != VertexHandle() ? hint->face() : FaceHandle());
    if (v == VertexHandle())
      continue;
    hint = v;
    if (static_cast<std::size_t>(mImpl->triangulation.number_of_vertices()) > mImpl->vertices.size()) {
      // a new location
      v->info() = static_cast<int>(mImpl->vertices.size());
      mImpl->vertices.push_back({s.x, s.y, s.value});
      sums.push_back(s.value);
      counts.push_back(1);
    } else {
      // a location already present: the vertex carries the mean of the values there
      const int i = v->info();
      sums[i] += s.value;
      counts[i] += 1;
    }
  }
  for (std::size_t i = 0; i < mImpl->vertices.size(); ++i)
    mImpl->vertices[i].value = sums[i] / counts[i];
}

SibsonInterpolator::~SibsonInterpolator() = default;

int SibsonInterpolator::VertexCount() const {
  return static_cast<int>(mImpl->vertices.size());
}

Sample SibsonInterpolator::Location(int vertex) const {
  return mImpl->vertices.at(vertex);
}

bool SibsonInterpolator::Coordinates(double x, double y, Cursor &cursor,
                                     std::vector<std::pair<int, double>> &weights) const {
  weights.clear();
  const Delaunay &dt = mImpl->triangulation;
  if (dt.dimension() < 2)
    return false;
  const Point p(x, y);
  FaceHandle start = cursor.mState->face;
  if (start == FaceHandle() || dt.is_infinite(start))
    start = FaceHandle();
  Delaunay::Locate_type type;
  int index = 0;
  const FaceHandle located = dt.locate(p, type, index, start);
  cursor.mState->face = located;
  if (type == Delaunay::OUTSIDE_CONVEX_HULL || type == Delaunay::OUTSIDE_AFFINE_HULL)
    return false;

  std::vector<Coordinate> coordinates;
  const auto result = CGAL::natural_neighbor_coordinates_2(dt, p, std::back_inserter(coordinates),
                                                           CGAL::Identity<Coordinate>(), located);
  if (!result.third || !(result.second > 0))
    return false;
  const double norm = result.second;
  weights.reserve(coordinates.size());
  for (const Coordinate &c : coordinates)
    weights.emplace_back(c.first->info(), c.second / norm);
  return true;
}

bool SibsonInterpolator::Interpolate(double x, double y, Cursor &cursor, double &value) const {
  thread_local std::vector<std::pair<int, double>> weights;
  if (!Coordinates(x, y, cursor, weights))
    return false;
  double sum = 0.0;
  for (const auto &[vertex, weight] : weights)
    sum += weight * mImpl->vertices[vertex].value;
  value = sum;
  return true;
}

} // namespace natneighbour
