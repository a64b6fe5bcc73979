// The isosurface shell checked geometrically: marching tetrahedra reproduce a linear field
// exactly, so areas, normals and enclosed volumes are known in closed form; a sphere's
// field converges to the ball at second order and its surface is closed.
#include "viewer3d/grid/CShell.h"
#include "tests/viewer3d/grid/ShellTestSupport.h"
#include "viewer3d/grid/IStatusLogger.h"

#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace oxel {
namespace {

using testing::RecordingStatus;

using modMarchingTetrahedrons::MeshTriangle;
using testing::enclosedVolume;
using testing::sampleCube;
using testing::SampledGrid;
using testing::sampleField;

// Levels 0,1,2,3 on every axis (block centres 0.5, 1.5, 2.5), value x + y + z.
SampledGrid linearCube() {
  // The values run from 1.5 in the lowest corner block to 7.5 in the highest. Level 4.5 is the
  // value of the middle block, so its plane cuts the box of block centres into two equal halves.
  return sampleField(3, 0, 1, 3, 0, 1, {0, 1, 2, 3}, [](double x, double y, double z) { return x + y + z; });
}

// Runs without a status logger and keeps the cell ranges, which the fourth argument asks for. With
// the default cutoff, only values at or below -1e20 count as missing.
CShell computed(const SampledGrid &s, double level, double cutoff = -1e20) {
  CShell shell;
  shell.updateShellForLevel(s.values, level, cutoff, true, s.grid, nullptr);
  return shell;
}

TEST(CShellLinearField, PlaneAreaNormalsCapsAndVolumeMatchTheClosedForm) {
  const SampledGrid s = linearCube();
  const CShell shell = computed(s, 4.5);
  // The box of block centres has side 2, and the plane through its middle cuts out a regular
  // hexagon of side sqrt(2), whose area is 3 * sqrt(3).
  EXPECT_NEAR(testing::surfaceArea(shell.triangles()), 3 * std::sqrt(3.0), 1e-12);
  // Normals point toward lower values, against the gradient (1, 1, 1), so each component is -1 /
  // sqrt(3).
  const double c = -1 / std::sqrt(3.0);
  for (const MeshTriangle &t : shell.triangles()) {
    // A triangle shrunk to nearly nothing has no dependable normal, so it is left out of the
    // direction checks.
    if (t.area < 1e-14)
      continue;
    EXPECT_NEAR(t.faceNormal.x, c, 1e-12);
    EXPECT_NEAR(t.faceNormal.y, c, 1e-12);
    EXPECT_NEAR(t.faceNormal.z, c, 1e-12);
    // Counter-clockwise seen from the lower side: the winding's normal is the stored one.
    const double e1[3] = {t.vertex[1].x - t.vertex[0].x, t.vertex[1].y - t.vertex[0].y,
                          t.vertex[1].z - t.vertex[0].z};
    const double e2[3] = {t.vertex[2].x - t.vertex[0].x, t.vertex[2].y - t.vertex[0].y,
                          t.vertex[2].z - t.vertex[0].z};
    // The cross product of the two edges, dotted with the stored normal; a positive result means
    // that the winding and the normal agree.
    const double wound = (e1[1] * e2[2] - e1[2] * e2[1]) * t.faceNormal.x +
                         (e1[2] * e2[0] - e1[0] * e2[2]) * t.faceNormal.y +
                         (e1[0] * e2[1] - e1[1] * e2[0]) * t.faceNormal.z;
    EXPECT_GT(wound, 0);
  }
  // Caps cover the part of each side at or above the level. On the side x = 0.5 that is y + z >=
  // 4, a corner triangle with legs of 1 and area 0.5. On x = 2.5 it is y + z >= 2, the whole
  // square of 4 less such a triangle, so 3.5.
  for (int side : {1, 3, 5})
    EXPECT_NEAR(testing::capArea(shell, side), 0.5, 1e-12) << "side " << side;
  for (int side : {2, 4, 6})
    EXPECT_NEAR(testing::capArea(shell, side), 3.5, 1e-12) << "side " << side;
  // Half of the box's 2 * 2 * 2 = 8. The volume is found once from the surface with its caps and
  // once by the shell itself, and the two must agree.
  EXPECT_NEAR(enclosedVolume(shell, s.grid), 4.0, 1e-12);
  EXPECT_NEAR(shell.VolumeAboveCurrentLevel(), 4.0, 1e-12);
  EXPECT_DOUBLE_EQ(shell.MaximumVolumeIsosurface(), 2.0 * 3 * 3);
}

TEST(CShellLinearField, LevelsOutsideTheValuesGiveNoSurfaceAndAllOrNoCaps) {
  const SampledGrid s = linearCube();
  struct Case {
    double level;
    std::size_t capsPerSide;
  };
  // With every value above the level, each side is covered completely: 2 by 2 cells with two
  // triangles each make 8. With every value below, there is nothing to cover.
  for (const Case c : {Case{100, 0}, Case{-100, 8}}) {
    const CShell shell = computed(s, c.level);
    EXPECT_EQ(shell.numberTriangles(), 0) << c.level;
    for (int side = 1; side <= 6; ++side)
      EXPECT_EQ(shell.caps()[static_cast<std::size_t>(side)].size(), c.capsPerSide)
          << c.level << " side " << side;
  }
  // Every value equal to the level: no corner below, so no surface and complete caps.
  const SampledGrid flat =
      sampleField(3, 0, 1, 3, 0, 1, {0, 1, 2, 3}, [](double, double, double) { return 2.0; });
  const CShell shell = computed(flat, 2.0);
  EXPECT_EQ(shell.numberTriangles(), 0);
  // The caps alone close the box of block centres, so the full 2 * 2 * 2 = 8 is enclosed without
  // any surface triangle.
  EXPECT_NEAR(enclosedVolume(shell, flat.grid), 8.0, 1e-12);
}

TEST(CShellLinearField, NonUniformDepthsKeepTheirPlaneArea) {
  // Depths 0, 1, 3, 6 stored negated, value x + y - z, level 25.
  const SampledGrid s = sampleField(3, 0, 10, 3, 0, 10, {0, -1, -3, -6},
                                    [](double x, double y, double z) { return x + y - z; });
  const CShell shell = computed(s, 25);
  // The layer centres lie at depths 0.5, 2 and 4.5. At depth d the plane spans 15 - d along x, and
  // summing that from 0.5 to 4.5 gives 50, the area seen along y; the slope of the plane
  // multiplies it by sqrt(3).
  EXPECT_NEAR(testing::surfaceArea(shell.triangles()), 50 * std::sqrt(3.0), 1e-9);
}

TEST(CShellSphere, EnclosedVolumeAndAreaConvergeAtSecondOrder) {
  struct Case {
    int intervals;
    double volume, area;
  };
  const auto field = [](double x, double y, double z) { return -(x * x + y * y + z * z); };
  // Level -0.36 is a ball of radius 0.6, with volume 0.90478 and area 4.52389. The volume falls
  // short by 0.05127, 0.01319 and 0.00329, about a quarter as much at each doubling of the
  // intervals, which is what second order means. The expected figures are those of the meshes, not
  // of the ball.
  for (const Case c : {Case{12, 0.85351, 4.38179}, Case{24, 0.89159, 4.48721}, Case{48, 0.90149, 4.51475}}) {
    const SampledGrid s = sampleCube(c.intervals, field);
    const CShell shell = computed(s, -0.36);
    EXPECT_NEAR(enclosedVolume(shell, s.grid), c.volume, 1e-5) << c.intervals;
    EXPECT_NEAR(testing::surfaceArea(shell.triangles()), c.area, 1e-5) << c.intervals;
  }
}

// The value of the grid's piecewise-linear field at a vertex that lies on a cell edge.
double interpolatedAtVertex(const SampledGrid &s, const modMarchingTetrahedrons::MeshVertex &v) {
  const ShellGridDescription &g = s.grid;
  // One spacing and one origin serve all three axes, so this holds only for grids like those of
  // sampleCube, which are alike along x, y and z. The positions in f count block spacings from the
  // first centre.
  const double h = g.xDelta, origin = g.blockCentreX(1);
  const double f[3] = {(v.x - origin) / h, (v.y - origin) / h, (v.z - origin) / h};
  int lower[3], upper[3];
  double mu = -1;
  for (int a = 0; a < 3; ++a) {
    const double nearest = std::round(f[a]);
    // A coordinate this close to a whole number lies on a grid line, so the edge does not move
    // along that axis and both ends share the index.
    if (std::fabs(f[a] - nearest) < 1e-9) {
      lower[a] = upper[a] = static_cast<int>(nearest);
      continue;
    }
    const int fl = static_cast<int>(std::floor(f[a]));
    const double frac = f[a] - fl;
    // The first axis with a fraction fixes the position along the edge; the others must show the
    // same fraction if they rise with it, or its complement if they fall. For f = (2, 3.25, 4.75),
    // mu is 0.25 and the edge runs from (2, 3, 5) to (2, 4, 4).
    if (mu < 0)
      mu = frac;
    // The edge runs from `lower` to `upper`; along this axis it rises or falls.
    const bool rising = std::fabs(frac - mu) < 1e-9;
    lower[a] = rising ? fl : fl + 1;
    upper[a] = rising ? fl + 1 : fl;
  }
  auto value = [&](const int(&n)[3]) {
    // Block numbers start at 1, while the positions here start at 0.
    return s.values[static_cast<std::size_t>(g.blockIndex(n[0] + 1, n[1] + 1, n[2] + 1))];
  };
  // No axis had a fraction, so the vertex sits on a block centre and takes its value directly.
  if (mu < 0)
    return value(lower);
  return value(lower) + mu * (value(upper) - value(lower));
}

TEST(CShellSphere, DistanceFieldOn64CubedIsClosedOnTheLevelSetWithTheBallsVolume) {
  const double r = 0.7;
  const SampledGrid s =
      sampleCube(64, [](double x, double y, double z) { return -std::sqrt(x * x + y * y + z * z); });
  const CShell shell = computed(s, -r);
  // Stops here if the mesh is missing or tiny, since the loop below would pass on an empty one.
  ASSERT_GT(shell.numberTriangles(), 1000);
  double worst = 0;
  for (const MeshTriangle &t : shell.triangles())
    for (const auto &v : t.vertex)
      worst = std::max(worst, std::fabs(interpolatedAtVertex(s, v) + r));
  EXPECT_LT(worst, 1e-9);
  const double ball = 4.0 / 3.0 * std::numbers::pi * r * r * r;
  EXPECT_NEAR(testing::signedVolume(shell.triangles()), ball, 0.01 * ball);
  // In a closed surface each edge belongs to exactly two triangles, so a hole or a doubled
  // triangle shows up in this count. The ball stays clear of the grid sides, so it needs no caps
  // to close it.
  EXPECT_EQ(testing::edgesNotSharedByTwo(shell.triangles()), 0);
  for (int side = 1; side <= 6; ++side)
    EXPECT_TRUE(shell.caps()[static_cast<std::size_t>(side)].empty());
}

TEST(CShellSphere, SurfaceAndCapsCloseWhereTheBallCrossesTheGridSides) {
  const SampledGrid s =
      sampleCube(20, [](double x, double y, double z) { return -((x - 0.8) * (x - 0.8) + y * y + z * z); });
  // The ball has radius 0.5 about x = 0.8 and would reach 1.3, but the last block centres lie at
  // 0.95. The surface is therefore cut open on side 2, and only together with the caps can it
  // close.
  const CShell shell = computed(s, -0.25);
  std::vector<MeshTriangle> all(shell.triangles().begin(), shell.triangles().end());
  for (int side = 1; side <= 6; ++side)
    all.insert(all.end(), shell.caps()[static_cast<std::size_t>(side)].begin(),
               shell.caps()[static_cast<std::size_t>(side)].end());
  // Makes sure that the ball really crosses the side; otherwise the test would say nothing about
  // caps.
  EXPECT_GT(shell.caps()[2].size(), 0u);
  EXPECT_EQ(testing::edgesNotSharedByTwo(all), 0);
  EXPECT_NEAR(enclosedVolume(shell, s.grid), shell.VolumeAboveCurrentLevel(), 1e-10);
}

TEST(CShellMissingValues, ABadCornerRemovesTheTrianglesOfEveryTetrahedronTouchingIt) {
  SampledGrid s = linearCube();
  const CShell whole = computed(s, 4.5);
  // The centre block touches all eight cells.
  s.values[static_cast<std::size_t>(s.grid.blockIndex(2, 2, 2))] = -1e20;
  const CShell holed = computed(s, 4.5);
  EXPECT_LT(holed.numberTriangles(), whole.numberTriangles());
  for (const MeshTriangle &t : holed.triangles())
    for (const auto &v : t.vertex)
      EXPECT_FALSE(v.x == 1.5 && v.y == 1.5 && v.z == 1.5);
  // A value equal to the cutoff counts as missing too.
  SampledGrid atCutoff = linearCube();
  atCutoff.values[static_cast<std::size_t>(atCutoff.grid.blockIndex(2, 2, 2))] = 0.0;
  // The other values are 1.5 or more, so a cutoff of 0.0 hits just the changed block. The count
  // must match the one for -1e20, because both leave out the same tetrahedra.
  EXPECT_EQ(computed(atCutoff, 4.5, 0.0).numberTriangles(), holed.numberTriangles());
}

TEST(CShellStatus, ShowsProgressAndPutsTheFormerTextBack) {
  const SampledGrid s = linearCube();
  RecordingStatus status;
  status.current = "before";
  CShell shell;
  // Level 150 lies above every value, so the status texts appear even when no surface comes out.
  shell.updateShellForLevel(s.values, 150, -1e20, false, s.grid, &status);
  // Needed before the second-last entry is read: the last text shown is the restored one, and
  // "DONE" comes just before it.
  ASSERT_GE(status.shown.size(), 3u);
  EXPECT_EQ(status.shown.front(), "Iso Update Level=1.50E+2: Working");
  EXPECT_EQ(status.shown[status.shown.size() - 2], "Iso Update Level=1.50E+2: DONE");
  EXPECT_EQ(status.current, "before");
  EXPECT_NE(
      std::find(status.shown.begin(), status.shown.end(), "Iso Update Level=1.50E+2: Surface Calcs: 33.3%"),
      status.shown.end());
  // The fourth argument was false, so no ranges were kept; callers must ask hasCellRanges before
  // they use cellRange.
  EXPECT_FALSE(shell.hasCellRanges());
}

TEST(CShellCells, RangesListEachCellsTrianglesAndCountTheCases) {
  const SampledGrid s = linearCube();
  const CShell shell = computed(s, 4.5);
  ASSERT_TRUE(shell.hasCellRanges());
  // Ranges use triangle numbers from 1, with both ends included. The loops follow the order of the
  // triangle list, z fastest and x slowest, so each filled cell must begin right where the one
  // before it ended.
  std::int32_t next = 1;
  for (int k = 1; k <= 2; ++k)
    for (int j = 1; j <= 2; ++j)
      for (int l = 1; l <= 2; ++l) {
        const auto r = shell.cellRange(k, j, l);
        // A cell without triangles has its last number below its first.
        if (r.last < r.first)
          continue;
        EXPECT_EQ(r.first, next);
        for (std::int32_t i = r.first; i <= r.last; ++i) {
          // Triangle numbers start at 1 but the list is indexed from 0.
          const auto &v = shell.triangles()[static_cast<std::size_t>(i - 1)].vertex[0];
          EXPECT_EQ(v.cellX, k);
          EXPECT_EQ(v.cellY, j);
          EXPECT_EQ(v.cellZ, l);
        }
        next = r.last + 1;
      }
  EXPECT_EQ(next - 1, shell.numberTriangles());
  long one = 0, two = 0;
  // The case number has one bit for each corner of a tetrahedron. These numbers have one or three
  // bits set, so one corner is cut off from the rest by a single triangle. The numbers with two
  // bits set, further down, split the corners two and two, which takes a four-sided cut made of
  // two triangles.
  for (int c : {1, 2, 4, 7, 8, 11, 13, 14})
    one += shell.caseCounts()[static_cast<std::size_t>(c)];
  for (int c : {3, 5, 6, 9, 10, 12})
    two += shell.caseCounts()[static_cast<std::size_t>(c)];
  EXPECT_EQ(one + 2 * two, shell.numberTriangles());
  EXPECT_EQ(shell.caseStatisticsText(), "One tr: " + std::to_string(one) + ", Two tr:" + std::to_string(two));
}

TEST(CShellArrays, AShortValueArrayIsRefusedBeforeAnythingChanges) {
  SampledGrid s = linearCube();
  CShell shell = computed(s, 4.5);
  const auto before = shell.numberTriangles();
  s.values.pop_back();
  // There are 26 values for 27 blocks. The size is checked before any work, so the shell keeps
  // both its old triangles and its old level of 4.5, not 3.0.
  EXPECT_ANY_THROW(shell.updateShellForLevel(s.values, 3.0, -1e20, true, s.grid, nullptr));
  EXPECT_EQ(shell.numberTriangles(), before);
  EXPECT_EQ(shell.dLevel(), 4.5);
}

} // namespace
} // namespace oxel

namespace oxel {
namespace {

// Block centres fall exactly on the level here, so crossings snap onto corners that lie in
// the level's plane; the orientation must still follow the field.
TEST(CShellLinearField, CrossingsOnCornersKeepTheirNormalsTowardLowerValues) {
  const auto field = [](double x, double y, double z) { return x + 0.3 * y + 0.1 * z; };
  // Block centres lie at -0.75, -0.25, 0.25 and 0.75. The one at (0.25, -0.25, 0.25) has the value
  // 0.25 - 0.075 + 0.025 = 0.2, exactly the level used below.
  const testing::SampledGrid s = testing::sampleCube(4, field);
  CShell shell;
  shell.updateShellForLevel(s.values, 0.2, -1e20, true, s.grid, nullptr);
  const double norm = std::sqrt(1 + 0.09 + 0.01);
  const double down[3] = {-1 / norm, -0.3 / norm, -0.1 / norm};
  int wrong = 0;
  for (const modMarchingTetrahedrons::MeshTriangle &t : shell.triangles()) {
    const auto &v = t.vertex;
    const double e1[3] = {v[1].x - v[0].x, v[1].y - v[0].y, v[1].z - v[0].z};
    const double e2[3] = {v[2].x - v[0].x, v[2].y - v[0].y, v[2].z - v[0].z};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]};
    if (t.area < 1e-12)
      continue;
    // Adds one if the winding faces toward higher values; the next line adds one if the stored
    // normal strays from the exact direction, so one triangle can count twice.
    wrong += n[0] * down[0] + n[1] * down[1] + n[2] * down[2] <= 0;
    wrong += t.faceNormal.x * down[0] + t.faceNormal.y * down[1] + t.faceNormal.z * down[2] < 1 - 1e-12;
  }
  EXPECT_EQ(wrong, 0);
  // Box of block centres [-0.75, 0.75]^3; the plane's offset averages 0.2 over y and z.
  EXPECT_NEAR(testing::enclosedVolume(shell, s.grid), 1.5 * 1.5 * (0.75 - 0.2), 1e-12);
  // Averaging works because the plane x = 0.2 - 0.3y - 0.1z stays between -0.1 and 0.5 inside the
  // box and never leaves through an x side. The result is 2.25 * 0.55 = 1.2375.
  EXPECT_NEAR(shell.VolumeAboveCurrentLevel(), 1.5 * 1.5 * (0.75 - 0.2), 1e-12);
}

} // namespace
} // namespace oxel
