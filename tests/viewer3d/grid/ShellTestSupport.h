#pragma once
// Grids sampled from analytic fields and the geometry the shell tests measure their
// surfaces with: areas, volumes enclosed by surface and caps (divergence theorem), and the
// edges of a triangle soup.
#include "viewer3d/grid/CShell.h"
#include "viewer3d/grid/ShellGridDescription.h"

#include <functional>
#include <vector>

namespace oxel::testing {

using Field = std::function<double(double, double, double)>;

// A grid of evenly spaced x and y levels and the given z levels, with one value per block
// from `field` at the block's centre.
struct SampledGrid {
  ShellGridDescription grid;
  std::vector<double> values;
};
SampledGrid sampleField(int blocksX, double xBegin, double xDelta, int blocksY, double yBegin, double yDelta,
                        const std::vector<double> &zLevels, const Field &field);
// The cube [-1, 1]^3 cut into `blocks` blocks per axis, values at the block centres.
SampledGrid sampleCube(int blocks, const Field &field);

double triangleArea(const modMarchingTetrahedrons::MeshTriangle &triangle);
// The signed volume of the tetrahedron from the coordinate origin to the triangle.
double signedTetrahedron(const modMarchingTetrahedrons::MeshTriangle &triangle);

template <class Triangles> double surfaceArea(const Triangles &triangles) {
  double sum = 0;
  for (const auto &t : triangles)
    sum += triangleArea(t);
  return sum;
}
// The signed volume the triangles enclose as wound (counter-clockwise seen from outside
// gives a positive volume).
template <class Triangles> double signedVolume(const Triangles &triangles) {
  double sum = 0;
  for (const auto &t : triangles)
    sum += signedTetrahedron(t);
  return sum;
}
double capArea(const CShell &shell, int side);
// The volume enclosed by the surface and the caps, each cap turned to face away from the
// box of block centres.
double enclosedVolume(const CShell &shell, const ShellGridDescription &grid);
// Edges (by exact end positions) used by other than exactly two triangles.
int edgesNotSharedByTwo(const std::vector<modMarchingTetrahedrons::MeshTriangle> &triangles);
template <class Triangles> int edgesNotSharedByTwo(const Triangles &triangles) {
  return edgesNotSharedByTwo(
      std::vector<modMarchingTetrahedrons::MeshTriangle>(triangles.begin(), triangles.end()));
}

} // namespace oxel::testing
