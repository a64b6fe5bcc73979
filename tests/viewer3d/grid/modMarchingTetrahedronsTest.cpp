// The tables and small routines of marching tetrahedra.
#include "viewer3d/grid/modMarchingTetrahedrons.h"

#include <gtest/gtest.h>

#include <random>

namespace oxel::modMarchingTetrahedrons {
namespace {

// Corners are numbered from 0 here, whereas decompositions and tetrahedra are numbered from 1 in
// the calls below.
MeshVertex cornerOfUnitCell(int c) {
  MeshVertex v;
  const CornerOffset o = CubeCornerOffsets()[static_cast<std::size_t>(c)];
  MakePoint(v, o.x, o.y, o.z);
  return v;
}

// Barycentric containment of a point in a tetrahedron of the unit cell.
bool inside(const std::array<int, 4> &t, double x, double y, double z) {
  const MeshVertex p = [&] {
    MeshVertex v;
    MakePoint(v, x, y, z);
    return v;
  }();
  const MeshVertex a = cornerOfUnitCell(t[0]), b = cornerOfUnitCell(t[1]), c = cornerOfUnitCell(t[2]),
                   d = cornerOfUnitCell(t[3]);
  const VolumeScale one;
  // The point replaces each corner in turn. The four volumes carry no sign, so they add up to the
  // whole for a point inside and to more for one outside.
  const double whole = TetrahedronVolume(a, b, c, d, one);
  const double parts = TetrahedronVolume(p, b, c, d, one) + TetrahedronVolume(a, p, c, d, one) +
                       TetrahedronVolume(a, b, p, d, one) + TetrahedronVolume(a, b, c, p, one);
  return std::fabs(parts - whole) < 1e-12;
}

TEST(modMarchingTetrahedronsTables, EachDecompositionTilesTheCellWithoutOverlap) {
  // The fixed seed gives the same sample points on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  for (int d = 1; d <= 3; ++d) {
    double volume = 0;
    for (int t = 1; t <= 6; ++t) {
      const auto &c = TetrahedronCorners(d, t);
      volume += TetrahedronVolume(cornerOfUnitCell(c[0]), cornerOfUnitCell(c[1]), cornerOfUnitCell(c[2]),
                                  cornerOfUnitCell(c[3]), VolumeScale{});
    }
    // The right total alone would also allow a gap made up for by an equal overlap. The samples
    // that follow rule this out by asking for exactly one holder of each point.
    EXPECT_NEAR(volume, 1.0, 1e-15) << d;
    for (int sample = 0; sample < 20000; ++sample) {
      const double x = unit(random), y = unit(random), z = unit(random);
      int holders = 0;
      for (int t = 1; t <= 6; ++t)
        holders += inside(TetrahedronCorners(d, t), x, y, z);
      ASSERT_EQ(holders, 1) << "decomposition " << d << " at " << x << "," << y << "," << z;
    }
  }
  // In decomposition 2 the six tetrahedra all share the edge from corner 0 to corner 6.
  for (int t = 1; t <= 6; ++t) {
    const auto &c = TetrahedronCorners(2, t);
    EXPECT_NE(std::find(c.begin(), c.end(), 0), c.end());
    EXPECT_NE(std::find(c.begin(), c.end(), 6), c.end());
  }
}

TEST(modMarchingTetrahedronsTables, LoopOrdersCeilingAndChairCutCases) {
  struct Case {
    int outer, middle, inner, number;
  };
  // The six orders of the axes 0, 1, 2 are numbered 1 to 6 as they sort. A repeated axis, as in 0,
  // 0, 1, or one out of range, as in 3, 1, 2, gives 0.
  for (const Case c : {Case{0, 1, 2, 1}, Case{0, 2, 1, 2}, Case{1, 0, 2, 3}, Case{1, 2, 0, 4},
                       Case{2, 0, 1, 5}, Case{2, 1, 0, 6}, Case{0, 0, 1, 0}, Case{3, 1, 2, 0}})
    EXPECT_EQ(LoopOrderNumber(c.outer, c.middle, c.inner), c.number);
  EXPECT_EQ(Ceiling(2.1), 3);
  EXPECT_EQ(Ceiling(-2.1), -2);
  EXPECT_EQ(Ceiling(3), 3);
  EXPECT_EQ(ChairCutCaseOffset(1, 0, 0, 1, 1), 1);
  EXPECT_EQ(ChairCutCaseOffset(2, 1, 0, 2, 0), 1);
  EXPECT_EQ(ChairCutCaseOffset(2, 1, 0, 3, 0), 0);
  EXPECT_EQ(ChairCutCaseOffset(0, 1, 0, 3, 0), 0);
  EXPECT_EQ(ChairCutCaseOffset(1, 1, 0, 0, 0), 0);
}

TEST(modMarchingTetrahedronsInterpolation, SnapsToCornersWithinEpsilonAndIsSymmetric) {
  MeshVertex a, b, r1, r2;
  MakePoint(a, 0, 0, 0);
  MakePoint(b, 1, 2, 3);
  InterpolateVertex(0.25, a, b, 0, 1, r1, 1e-8);
  EXPECT_DOUBLE_EQ(r1.y, 0.5);
  InterpolateVertex(0.25, b, a, 1, 0, r2, 1e-8);
  // Exact equality is meant: cells that meet at an edge may name its ends in either order, and a
  // difference in the last digit would leave their vertices unmatched.
  EXPECT_EQ(r1.x, r2.x);
  EXPECT_EQ(r1.y, r2.y);
  EXPECT_EQ(r1.z, r2.z);
  // The level is 1e-9 from the value at b, within the 1e-8 allowed, so the result is b itself.
  InterpolateVertex(1 - 1e-9, a, b, 0, 1, r1, 1e-8);
  EXPECT_EQ(r1.z, 3);
  // The two end values differ by less than the epsilon, so no fraction is formed and the first
  // point is taken, even though 0.5 lies outside the values.
  InterpolateVertex(0.5, a, b, 0.3, 0.3 + 1e-9, r1, 1e-8);
  EXPECT_EQ(r1.z, 0);
}

TEST(modMarchingTetrahedronsCases, LevelAtEveryCornerOrABadCornerGivesNothing) {
  MarchingCell cell;
  for (int c = 0; c < 8; ++c) {
    cell.corner[static_cast<std::size_t>(c)] = cornerOfUnitCell(c);
    cell.value[static_cast<std::size_t>(c)] = 2;
  }
  CaseCounts counts{};
  const SkipCases skip{};
  MarchTetrahedra(2, cell, 1, 1, 1, 0, 3, 7, 6, counts, skip, -1e20, {}, 1e-8);
  EXPECT_EQ(cell.triangleCount, 0);
  EXPECT_EQ(counts[0], 1);
  // The same value -5 is tried twice. With the cutoff at -5 the corner is bad, and the
  // tetrahedron's volume, 1/6 of the cell, is added to the bad total. With the cutoff at -1e20 it
  // is an ordinary value below the level, and the three corners at the level form one triangle.
  cell.value[0] = -5;
  MarchTetrahedra(2, cell, 1, 1, 1, 0, 3, 7, 6, counts, skip, -5, {}, 1e-8);
  EXPECT_EQ(cell.triangleCount, 0);
  EXPECT_NEAR(cell.badVolumeTotal, 1.0 / 6, 1e-15);
  MarchTetrahedra(2, cell, 1, 1, 1, 0, 3, 7, 6, counts, skip, -1e20, {}, 1e-8);
  EXPECT_EQ(cell.triangleCount, 1);
  EXPECT_EQ(counts[1], 1);
}

// Each corner has x = 0 and y = 0, so the triangle fits two sides of the box at once. One side
// alone may claim it, or it would be added to two caps.
TEST(modMarchingTetrahedronsCaps, ADegenerateTriangleAlongAnEdgeGoesToTheLowerSide) {
  SideBox box{0, 1, 0, 1, 0, 1};
  MeshTriangle t;
  MakePoint(t.vertex[0], 0, 0, 0);
  MakePoint(t.vertex[1], 0, 0, 0.5);
  MakePoint(t.vertex[2], 0, 0, 1);
  EXPECT_EQ(FaceOfTriangle(t, box), 1);
  EXPECT_FALSE(TriangleIsOnFace(t, 3, box));
  CapTriangles caps;
  // Appending checks the side itself: a triangle that does not belong to the given face is passed
  // over without an error.
  AppendCapTriangle(3, caps, t, box);
  EXPECT_TRUE(caps[3].empty());
  AppendCapTriangle(1, caps, t, box);
  EXPECT_EQ(caps[1].size(), 1u);
}

} // namespace
} // namespace oxel::modMarchingTetrahedrons
