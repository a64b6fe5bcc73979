/*
 * Turns an analytic field into grid values, and measures a shell's triangles by area, enclosed
 * volume and edge sharing. The cube sampler builds evenly spaced levels and hands them to the
 * general sampler, so both fill the values in one block order. The measures rest on small vector
 * helpers; the enclosed volume joins the caps to the surface before it is compared with anything.
 */
#include "tests/viewer3d/grid/ShellTestSupport.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace oxel::testing {

using modMarchingTetrahedrons::MeshTriangle;
using modMarchingTetrahedrons::MeshVertex;

SampledGrid sampleField(int blocksX, double xBegin, double xDelta, int blocksY, double yBegin, double yDelta,
                        const std::vector<double> &zLevels, const Field &field) {
  SampledGrid s;
  // Levels bound the blocks, so there is one more of them than blocks on each axis.
  s.grid.numberXValues = blocksX + 1;
  s.grid.numberYValues = blocksY + 1;
  s.grid.xBegin = xBegin;
  s.grid.yBegin = yBegin;
  s.grid.xDelta = xDelta;
  s.grid.yDelta = yDelta;
  s.grid.zValues = zLevels;
  const int blocksZ = static_cast<int>(zLevels.size()) - 1;
  s.values.reserve(static_cast<std::size_t>(blocksX * blocksY * blocksZ));
  // x runs fastest, then y, then z: block (i, j, k), counted from 1, lands at (i - 1) + blocksX *
  // ((j - 1) + blocksY * (k - 1)). With 4 by 4 blocks per layer, (2, 1, 3) is element 33.
  for (int k = 1; k <= blocksZ; ++k)
    for (int j = 1; j <= blocksY; ++j)
      for (int i = 1; i <= blocksX; ++i)
        s.values.push_back(field(s.grid.blockCentreX(i), s.grid.blockCentreY(j), s.grid.blockCentreZ(k)));
  return s;
}

SampledGrid sampleCube(int blocks, const Field &field) {
  const double h = 2.0 / blocks;
  std::vector<double> z;
  for (int k = 0; k <= blocks; ++k)
    z.push_back(-1 + k * h);
  return sampleField(blocks, -1, h, blocks, -1, h, z, field);
}

namespace {
std::array<double, 3> pos(const MeshVertex &v) {
  return {v.x, v.y, v.z};
}
std::array<double, 3> cross(const std::array<double, 3> &a, const std::array<double, 3> &b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
std::array<double, 3> sub(const std::array<double, 3> &a, const std::array<double, 3> &b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}
double dot(const std::array<double, 3> &a, const std::array<double, 3> &b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
// Reversing the winding flips the sign, so over a closed surface the parts outside it cancel,
// wherever the origin lies.
double signedTetra(const MeshTriangle &t) {
  return dot(pos(t.vertex[0]), cross(pos(t.vertex[1]), pos(t.vertex[2]))) / 6.0;
}
double area(const MeshTriangle &t) {
  const auto c = cross(sub(pos(t.vertex[1]), pos(t.vertex[0])), sub(pos(t.vertex[2]), pos(t.vertex[0])));
  return 0.5 * std::sqrt(dot(c, c));
}
} // namespace

double triangleArea(const MeshTriangle &triangle) {
  return area(triangle);
}

double signedTetrahedron(const MeshTriangle &triangle) {
  return signedTetra(triangle);
}

double capArea(const CShell &shell, int side) {
  return surfaceArea(shell.caps()[static_cast<std::size_t>(side)]);
}

double enclosedVolume(const CShell &shell, const ShellGridDescription &grid) {
  const auto box = grid.boxOfBlockCentres();
  const std::array<double, 3> centre = {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2,
                                        (box.zMin + box.zMax) / 2};
  // The surface counts as it is wound; only the caps are turned below.
  double volume = signedVolume(shell.triangles());
  for (int side = 1; side <= 6; ++side) {
    // The triangle is a copy, so turning it leaves the shell's own caps unchanged.
    for (MeshTriangle t : shell.caps()[static_cast<std::size_t>(side)]) {
      const auto n = cross(sub(pos(t.vertex[1]), pos(t.vertex[0])), sub(pos(t.vertex[2]), pos(t.vertex[0])));
      // A normal pointing back towards the centre means the cap faces inwards; exchanging two
      // corners reverses it.
      if (dot(n, sub(pos(t.vertex[0]), centre)) < 0)
        std::swap(t.vertex[0], t.vertex[2]);
      volume += signedTetra(t);
    }
  }
  return volume;
}

int edgesNotSharedByTwo(const std::vector<MeshTriangle> &triangles) {
  using Point = std::array<double, 3>;
  std::map<std::pair<Point, Point>, int> uses;
  for (const auto &t : triangles) {
    // A triangle collapsed to no area would add uses to edges without covering anything.
    if (area(t) == 0)
      continue;
    for (int e = 0; e < 3; ++e) {
      Point a = pos(t.vertex[static_cast<std::size_t>(e)]),
            b = pos(t.vertex[static_cast<std::size_t>((e + 1) % 3)]);
      // Neighbours may run along a shared edge in opposite directions, so the ends are sorted to
      // give both one key.
      if (b < a)
        std::swap(a, b);
      ++uses[{a, b}];
    }
  }
  int bad = 0;
  for (const auto &[edge, n] : uses)
    bad += n != 2;
  return bad;
}

} // namespace oxel::testing
