#include "platform/natneighbour/SibsonTriangulation.h"

#include <CGAL/natural_neighbor_coordinates_2.h>

#include <algorithm>
#include <cmath>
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

  thread_local std::vector<Coordinate> coordinates;
  coordinates.clear();
  const auto result = CGAL::natural_neighbor_coordinates_2(dt, p, std::back_inserter(coordinates),
                                                           CGAL::Identity<Coordinate>(), located);
  if (!result.third)
    return false;
  // Each neighbour's area follows from the triangles around the point alone; where the walk
  // around them starts depends on the face the point was located in (either face of an edge
  // the point lies on) and on the triangulation's internal order. Taken in the order of the
  // neighbours' indices, the sum and the weights do not depend on either, so a point gets the
  // same value from a triangulation that was changed only away from it.
  for (Coordinate &c : coordinates)
    weights.emplace_back(c.first->info(), c.second);
  std::sort(weights.begin(), weights.end());
  double norm = 0.0;
  for (const auto &w : weights)
    norm += w.second;
  if (!(norm > 0)) {
    weights.clear();
    return false;
  }
  for (auto &w : weights)
    w.second /= norm;
  return true;
}

namespace {
void AddCircumcircle(const FaceHandle &face, std::vector<Disk> &disks) {
  const Point centre =
      CGAL::circumcenter(face->vertex(0)->point(), face->vertex(1)->point(), face->vertex(2)->point());
  disks.push_back({centre.x(), centre.y(), CGAL::squared_distance(centre, face->vertex(0)->point())});
}

void AddFacesAround(const Delaunay &dt, const VertexHandle &v, std::vector<Disk> &disks) {
  Delaunay::Face_circulator face = dt.incident_faces(v), done(face);
  do
    if (!dt.is_infinite(face))
      AddCircumcircle(face, disks);
  while (++face != done);
}
} // namespace

bool DisksChangedBy(Delaunay &dt, const std::vector<Sample> &added, std::vector<Disk> &disks) {
  disks.clear();
  VertexHandle hint;
  for (const Sample &s : added) {
    if (dt.dimension() < 2)
      return false;
    const Point p(s.x, s.y);
    Delaunay::Locate_type type;
    int index = 0;
    const FaceHandle face = dt.locate(p, type, index, hint != VertexHandle() ? hint->face() : FaceHandle());
    // A sample on or beyond the hull changes which places have a value at all.
    if (type == Delaunay::OUTSIDE_CONVEX_HULL || type == Delaunay::OUTSIDE_AFFINE_HULL ||
        (type == Delaunay::EDGE && (dt.is_infinite(face) || dt.is_infinite(face->neighbor(index)))))
      return false;
    if (type == Delaunay::VERTEX) {
      // A sample at a vertex's place changes the mean value the vertex carries.
      hint = face->vertex(index);
      AddFacesAround(dt, hint, disks);
      continue;
    }
    std::vector<FaceHandle> conflicts;
    dt.get_conflicts(p, std::back_inserter(conflicts), face);
    for (const FaceHandle &f : conflicts) {
      if (dt.is_infinite(f))
        return false;
      AddCircumcircle(f, disks);
    }
    hint = dt.insert(p, face);
    AddFacesAround(dt, hint, disks);
  }
  for (const Disk &d : disks)
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.r2))
      return false;
  return true;
}

} // namespace natneighbour::triangulation
