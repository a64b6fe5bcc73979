#include "platform/natneighbour/SibsonTriangulation.h"

#include <CGAL/natural_neighbor_coordinates_2.h>

#include <iterator>

namespace natneighbour::triangulation {

void Triangulate(const std::vector<Sample> &samples, Locations &l) {
  std::vector<double> sums;
  VertexHandle hint;
  l.locationOf.assign(samples.size(), -1);
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const Sample &s = samples[k];
    const VertexHandle v =
        l.triangulation.insert(Point(s.x, s.y), hint != VertexHandle() ? hint->face() : FaceHandle());
    if (v == VertexHandle())
      continue;
    hint = v;
    if (static_cast<std::size_t>(l.triangulation.number_of_vertices()) > l.vertices.size()) {
      // a new location
      v->info() = static_cast<int>(l.vertices.size());
      l.vertices.push_back({s.x, s.y, s.value});
      l.samplesAt.emplace_back();
      sums.push_back(s.value);
    } else {
      // a location already present: the vertex carries the mean of the values there
      sums[static_cast<std::size_t>(v->info())] += s.value;
    }
    l.locationOf[k] = v->info();
    l.samplesAt[static_cast<std::size_t>(v->info())].push_back(static_cast<int>(k));
  }
  for (std::size_t i = 0; i < l.vertices.size(); ++i)
    l.vertices[i].value = sums[i] / static_cast<double>(l.samplesAt[i].size());
}

double MeanWithout(const Locations &l, const std::vector<Sample> &samples, int location, int leftOut) {
  const std::vector<int> &here = l.samplesAt[static_cast<std::size_t>(location)];
  double sum = 0.0;
  bool first = true;
  for (int k : here) {
    if (k == leftOut)
      continue;
    const double value = samples[static_cast<std::size_t>(k)].value;
    sum = first ? value : sum + value;
    first = false;
  }
  return sum / static_cast<double>(here.size() - 1);
}

bool Coordinates(const Delaunay &dt, double x, double y, FaceHandle &start,
                 std::vector<std::pair<int, double>> &weights) {
  using Coordinate = std::pair<VertexHandle, Kernel::FT>;
  weights.clear();
  if (dt.dimension() < 2)
    return false;
  const Point p(x, y);
  if (start != FaceHandle() && dt.is_infinite(start))
    start = FaceHandle();
  Delaunay::Locate_type type;
  int index = 0;
  const FaceHandle located = dt.locate(p, type, index, start);
  start = located;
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

} // namespace natneighbour::triangulation
