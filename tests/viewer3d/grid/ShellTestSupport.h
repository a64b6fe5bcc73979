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

double surfaceArea(const std::vector<modMarchingTetrahedrons::MeshTriangle> &triangles);
// The signed volume the triangles enclose as wound (counter-clockwise seen from outside
// gives a positive volume).
double signedVolume(const std::vector<modMarchingTetrahedrons::MeshTriangle> &triangles);
double capArea(const CShell &shell, int side);
// The volume enclosed by the surface and the caps, each cap turned to face away from the
// box of block centres.
double enclosedVolume(const CShell &shell, const ShellGridDescription &grid);
// Edges (by exact end positions) used by other than exactly two triangles.
int edgesNotSharedByTwo(const std::vector<modMarchingTetrahedrons::MeshTriangle> &triangles);

} // namespace oxel::testing
