#pragma once
// The Delaunay triangulation behind Sibson's interpolation, shared by the interpolator of
// a sample set and by its leave-one-out form. Only this layer's sources include it: the
// CGAL headers are heavy, and the rest of the program sees the plain interfaces of
// SibsonInterpolator.h and SibsonLeaveOneOut.h.
#include "platform/natneighbour/SibsonInterpolator.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <utility>
#include <vector>

namespace natneighbour::triangulation {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using VertexBase = CGAL::Triangulation_vertex_base_with_info_2<int, Kernel>;
using DataStructure = CGAL::Triangulation_data_structure_2<VertexBase>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, DataStructure>;
using Point = Kernel::Point_2;
using FaceHandle = Delaunay::Face_handle;
using VertexHandle = Delaunay::Vertex_handle;

// The triangulation of the samples, one vertex per location (its info is the location's
// index), and per location the samples there, in order.
struct Locations {
  Delaunay triangulation;
  std::vector<Sample> vertices;            // location and mean value, by index
  std::vector<std::vector<int>> samplesAt; // the samples at each location
  std::vector<int> locationOf;             // the location of each sample
};

void Triangulate(const std::vector<Sample> &samples, Locations &locations);

// The mean of the values at one location without the sample `leftOut` (summed in sample
// order, as Triangulate sums them); the location must hold another sample.
double MeanWithout(const Locations &locations, const std::vector<Sample> &samples, int location, int leftOut);

// Sibson's coordinates at (x, y) as (vertex info, weight) pairs with weights summing to 1,
// the point located from `start` (none: anywhere); `start` is left at the located face.
// False outside the convex hull or when the triangulation does not span an area.
bool Coordinates(const Delaunay &triangulation, double x, double y, FaceHandle &start,
                 std::vector<std::pair<int, double>> &weights);

// Adds `added` in order to the triangulation and gives the disks outside which the samples
// leave every interpolated value as it was: for a sample at a new place the circumcircles of
// the triangles it takes the place of and of the triangles it makes, for a sample at a
// vertex's place those of the triangles around the vertex, whose mean value it changes.
// False when a sample does not lie inside the convex hull of the samples before it (it would
// change where there is a value at all), when the samples do not span an area, or when a
// circle has no finite centre or radius.
bool DisksChangedBy(Delaunay &triangulation, const std::vector<Sample> &added, std::vector<Disk> &disks);

} // namespace natneighbour::triangulation
