// The triangles of one cell of a cut plane: the part at or above a level, and the band
// between two levels, in quad mode and in triangle mode. Areas are checked against an
// independent construction: the region at or above a level found by walking round the cell
// (corners at or above, crossings on the edges; the two corners of a saddle as separate
// pieces) or by clipping a triangle with the half-plane of its linear field.
#include "tests/viewer3d/grid/CutTestSupport.h"
#include "viewer3d/grid/modChairCuts.h"

#include <gtest/gtest.h>

#include <random>

namespace oxel {
namespace {

using namespace modChairCuts;
using testing::P2;

// A cell from a0 to a1 along a and b0 to b1 along b; corners c0 (a0, b0), c1 (a1, b0),
// c2 (a0, b1), c3 (a1, b1).
struct Cell {
  std::vector<double> a{2, 5}, b{1, 1.5};
  std::vector<double> s = std::vector<double>(4);
  PlaneSamples samples() const { return {a, b, s}; }
  P2 corner(int k) const { return {a[k & 1], b[k >> 1]}; }
  void set(const std::array<double, 4> &v) { s = {v[0], v[1], v[2], v[3]}; }
};

// The region at or above the level by walking round the cell c0, c1, c3, c2.
double regionArea(const Cell &cell, double level) {
  const int walk[4] = {0, 1, 3, 2};
  const auto v = [&](int k) { return cell.s[static_cast<std::size_t>(k)]; };
  const auto crossing = [&](int p, int q) {
    const double t = (level - v(p)) / (v(q) - v(p));
    const P2 a = cell.corner(p), b = cell.corner(q);
    return P2{a.a + t * (b.a - a.a), a.b + t * (b.b - a.b)};
  };
  const bool c0 = v(0) >= level, c1 = v(1) >= level, c2 = v(2) >= level, c3 = v(3) >= level;
  const bool saddle = (c0 && c3 && !c1 && !c2) || (c1 && c2 && !c0 && !c3);
  if (saddle) {
    // The middle counts as below: each of the two corners is a triangle of its own.
    double area = 0;
    for (int k : {0, 1, 2, 3})
      if (v(k) >= level)
        area += testing::shoelace({cell.corner(k), crossing(k, k ^ 1), crossing(k, k ^ 2)});
    return area;
  }
  std::vector<P2> polygon;
  for (int i = 0; i < 4; ++i) {
    const int p = walk[i], q = walk[(i + 1) % 4];
    if (v(p) >= level)
      polygon.push_back(cell.corner(p));
    if ((v(p) >= level) != (v(q) >= level))
      polygon.push_back(crossing(p, q));
  }
  return polygon.size() < 3 ? 0 : testing::shoelace(polygon);
}

void expectInside(const PlaneTriangleList &list, const Cell &cell) {
  for (int t = 1; t <= list.count; ++t)
    for (const PlanePoint &p : list.triangle[static_cast<std::size_t>(t)]) {
      EXPECT_GE(p.a, cell.a[0] - 1e-12);
      EXPECT_LE(p.a, cell.a[1] + 1e-12);
      EXPECT_GE(p.b, cell.b[0] - 1e-12);
      EXPECT_LE(p.b, cell.b[1] + 1e-12);
    }
}

const PlaneCellMode kQuad{false, 2, false};

// Corners in the set above the level, the others below, at uneven distances from it.
std::array<double, 4> valuesFor(int bits, double level) {
  std::array<double, 4> v{};
  for (int k = 0; k < 4; ++k)
    v[static_cast<std::size_t>(k)] = (bits >> k & 1) ? level + 0.3 + 0.17 * k : level - 0.4 - 0.11 * k;
  return v;
}

// Quad mode, the part at or above a level: the triangle count of each of the sixteen
// cases and the area of the region.
TEST(modChairCutsBands, QuadRegionAtOrAboveALevelByCase) {
  const int triangles[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 2};
  for (int f = 0; f < 16; ++f) {
    SCOPED_TRACE(f);
    Cell cell;
    cell.set(valuesFor(f, 0.25));
    PlaneTriangleList list;
    addQuadAboveLevel(0.25, cell.samples(), 1, 1, list, -1e20, kQuad);
    EXPECT_EQ(list.count, triangles[f]);
    EXPECT_NEAR(testing::listArea(list), regionArea(cell, 0.25), 1e-12);
    expectInside(list, cell);
  }
}

TEST(modChairCutsBands, AFullCellIsSplitAlongC1C2) {
  Cell cell;
  cell.set({1, 1, 1, 1});
  PlaneTriangleList list;
  addQuadAboveLevel(1, cell.samples(), 1, 1, list, -1e20, kQuad);
  ASSERT_EQ(list.count, 2);
  const auto at = [&](int t, int v) {
    return list.triangle[static_cast<std::size_t>(t)][static_cast<std::size_t>(v)];
  };
  // (c0, c1, c2) and (c1, c3, c2).
  EXPECT_EQ(at(1, 0).a, 2);
  EXPECT_EQ(at(1, 1).a, 5);
  EXPECT_EQ(at(1, 2).b, 1.5);
  EXPECT_EQ(at(2, 1).a, 5);
  EXPECT_EQ(at(2, 1).b, 1.5);
  // All four samples at the upper level: nothing in the band below it.
  list.count = 0;
  addQuadBandTriangles(1, 0, cell.samples(), 1, 1, list, -1e20, kQuad);
  EXPECT_EQ(list.count, 0);
}

// The quarter turns of the band: for each set F of corners at or above the upper level, the
// source corners of the local corners L0 .. L3 and the configuration.
struct Turn {
  int f;
  std::array<int, 4> order;
  int configuration;
};
const Turn kTurns[] = {
    {1, {1, 3, 0, 2}, 0},  {2, {3, 2, 1, 0}, 0},  {3, {3, 2, 1, 0}, 1},  {4, {0, 1, 2, 3}, 0},
    {5, {1, 3, 0, 2}, 1},  {6, {0, 1, 2, 3}, 2},  {7, {1, 3, 0, 2}, 3},  {8, {2, 0, 3, 1}, 0},
    {9, {1, 3, 0, 2}, 2},  {10, {2, 0, 3, 1}, 1}, {11, {3, 2, 1, 0}, 3}, {12, {0, 1, 2, 3}, 1},
    {13, {0, 1, 2, 3}, 3}, {14, {2, 0, 3, 1}, 3},
};

// The triangles of each configuration and set G of local corners at or above the lower
// level.
int bandTriangles(int configuration, int g) {
  struct Row {
    int configuration, g, count;
  };
  static const Row rows[] = {{0, 4, 2},  {0, 5, 3},  {0, 6, 3},  {0, 7, 4},  {0, 12, 3}, {0, 13, 4},
                             {0, 14, 4}, {0, 15, 3}, {1, 12, 2}, {1, 13, 3}, {1, 14, 3}, {1, 15, 2},
                             {2, 6, 4},  {2, 7, 5},  {2, 14, 5}, {2, 15, 4}, {3, 13, 2}, {3, 15, 1}};
  for (const Row &r : rows)
    if (r.configuration == configuration && r.g == g)
      return r.count;
  return -1;
}

// Quad mode, the band: every set F of corners at or above the upper level, with every
// choice of which of the others lie in the band. The area is that of the region at or
// above the lower level less that at or above the upper one.
TEST(modChairCutsBands, QuadBandByTurnAndConfiguration) {
  const double upper = 1, lower = 0;
  int checked = 0;
  for (const Turn &turn : kTurns) {
    for (int inBand = 0; inBand < 16; ++inBand) {
      if (inBand & turn.f)
        continue;
      SCOPED_TRACE(::testing::Message() << "F " << turn.f << " in band " << inBand);
      Cell cell;
      std::array<double, 4> v{};
      for (int k = 0; k < 4; ++k)
        v[static_cast<std::size_t>(k)] = (turn.f >> k & 1)   ? 1.3 + 0.1 * k
                                         : (inBand >> k & 1) ? 0.2 + 0.15 * k
                                                             : -0.5 - 0.1 * k;
      cell.set(v);
      int g = 0;
      for (int l = 0; l < 4; ++l)
        if (v[static_cast<std::size_t>(turn.order[static_cast<std::size_t>(l)])] >= lower)
          g |= 1 << l;
      PlaneTriangleList list;
      addQuadBandTriangles(upper, lower, cell.samples(), 1, 1, list, -1e20, kQuad);
      EXPECT_EQ(list.count, bandTriangles(turn.configuration, g));
      EXPECT_NEAR(testing::listArea(list), regionArea(cell, lower) - regionArea(cell, upper), 1e-12);
      expectInside(list, cell);
      ++checked;
    }
  }
  // Each of the eighteen rows is met: 14 sets, each with every subset of its other corners.
  EXPECT_EQ(checked, 4 * 2 + 6 * 4 + 4 * 8);
}

TEST(modChairCutsBands, NoCornerAboveTheUpperLevelGivesTheRegionAboveTheLower) {
  Cell cell;
  cell.set({0.5, -1, 0.25, 0.75});
  PlaneTriangleList list;
  addQuadBandTriangles(0, 2, cell.samples(), 1, 1, list, -1e20, kQuad);
  EXPECT_NEAR(testing::listArea(list), regionArea(cell, 0), 1e-12);
}

TEST(modChairCutsBands, DiagonalCornersAboveGiveTwoSeparateStrips) {
  // Configuration 2, G = 6: c1 and c2 above the upper level, c0 and c3 below the lower.
  Cell cell;
  cell.set({-1, 2, 2, -1});
  PlaneTriangleList list;
  addQuadBandTriangles(1, 0, cell.samples(), 1, 1, list, -1e20, kQuad);
  EXPECT_EQ(list.count, 4);
  // No triangle reaches the middle of the cell.
  for (int t = 1; t <= 4; ++t) {
    const auto &tri = list.triangle[static_cast<std::size_t>(t)];
    double a = 0, b = 0;
    for (const PlanePoint &p : tri) {
      a += p.a / 3;
      b += p.b / 3;
    }
    const bool nearC1 = a > 3.5 && b < 1.25, nearC2 = a < 3.5 && b > 1.25;
    EXPECT_TRUE(nearC1 || nearC2) << a << " " << b;
  }
}

TEST(modChairCutsBands, ASampleEqualToALevelCountsAsAtOrAboveIt) {
  Cell cell;
  cell.set({0, 1, -1, -1});
  PlaneTriangleList list;
  // c0 equals the lower level and lies in the band; c1 equals the upper and lies above it.
  addQuadBandTriangles(1, 0, cell.samples(), 1, 1, list, -1e20, kQuad);
  EXPECT_NEAR(testing::listArea(list), regionArea(cell, 0) - regionArea(cell, 1), 1e-12);
  EXPECT_GT(testing::listArea(list), 0);
  double sumA = 0;
  for (int t = 1; t <= list.count; ++t)
    for (const PlanePoint &p : list.triangle[static_cast<std::size_t>(t)])
      sumA += p.a == 2 && p.b == 1;
  EXPECT_GT(sumA, 0) << "c0 is a corner of the band";
}

TEST(modChairCutsBands, EqualLevelsGiveOnlyTrianglesWithoutArea) {
  Cell cell;
  cell.set({-1, 2, 0.5, 0.3});
  for (bool triangleMode : {false, true}) {
    PlaneTriangleList list;
    addQuadBandTriangles(0.4, 0.4, cell.samples(), 1, 1, list, -1e20, {triangleMode, 2, false});
    EXPECT_NEAR(testing::listArea(list), 0, 1e-15);
  }
}

TEST(modChairCutsBands, AMissingSampleRemovesTheQuadCellButOnlyItsTriangleInTriangleMode) {
  Cell cell;
  cell.set({1, 1, 1, -5});
  PlaneTriangleList list;
  addQuadAboveLevel(0, cell.samples(), 1, 1, list, -5, kQuad);
  EXPECT_EQ(list.count, 0);
  addQuadBandTriangles(2, 0, cell.samples(), 1, 1, list, -5, kQuad);
  EXPECT_EQ(list.count, 0);
  // Orientation 2 splits along c1-c2: the triangle (c2, c1, c0) has no missing sample.
  addQuadAboveLevel(0, cell.samples(), 1, 1, list, -5, {true, 2, false});
  EXPECT_NEAR(testing::listArea(list), 0.75, 1e-12);
  list.count = 0;
  addQuadBandTriangles(2, 0, cell.samples(), 1, 1, list, -5, {true, 2, false});
  EXPECT_NEAR(testing::listArea(list), 0.75, 1e-12);
}

// Triangle mode: the diagonal along which each orientation splits its cells. On a unit cell
// with c0 = c3 = 1 and c1 = c2 = 0 the region at or above 0.5 is 0.25 when the split runs
// along c1-c2 and 0.75 when it runs along c0-c3.
TEST(modChairCutsBands, TheSplitDiagonalOfEachOrientation) {
  struct SplitCase {
    int orientation;
    bool descending;
    double area;
  };
  const SplitCase cases[] = {{0, false, 0.25}, {0, true, 0.75},  {1, false, 0.75},
                             {1, true, 0.25},  {2, false, 0.25}, {2, true, 0.25}};
  for (const SplitCase &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.orientation << " " << c.descending);
    Cell cell;
    cell.a = {0, 1};
    cell.b = {0, 1};
    cell.set({1, 0, 0, 1});
    PlaneTriangleList list;
    addQuadAboveLevel(0.5, cell.samples(), 1, 1, list, -1e20, {true, c.orientation, c.descending});
    EXPECT_NEAR(testing::listArea(list), c.area, 1e-12);
  }
}

// Three free points as the diagonal samples of a 3 x 3 sample grid.
struct TriangleGrid {
  std::vector<double> a{0, 3, 1};
  std::vector<double> b{0, 0.5, 2};
  std::vector<double> s;
  // Samples (1,1), (2,2), (3,3) of a 3 x 3 grid are the corners.
  PlaneSamples samples() const { return {a, b, s}; }
  void set(const std::array<double, 3> &v) {
    s.assign(9, 0);
    for (std::size_t k = 0; k < 3; ++k)
      s[k + 3 * k] = v[k];
  }
  std::array<SampleIndex, 3> corners() const {
    return {SampleIndex{1, 1}, SampleIndex{2, 2}, SampleIndex{3, 3}};
  }
  double regionArea(const std::array<double, 3> &v, double level) const {
    const std::vector<P2> t = {{a[0], b[0]}, {a[1], b[1]}, {a[2], b[2]}};
    const auto clipped = testing::clipAtOrAbove(t, {v[0], v[1], v[2]}, level);
    return clipped.size() < 3 ? 0 : testing::shoelace(clipped);
  }
};

// The part of a triangle at or above a level, by the set of its corners at or above it.
TEST(modChairCutsBands, TriangleRegionAtOrAboveALevelByCase) {
  const int triangles[8] = {0, 1, 1, 2, 1, 2, 2, 1};
  for (int f = 0; f < 8; ++f) {
    SCOPED_TRACE(f);
    TriangleGrid t;
    std::array<double, 3> v{};
    for (int k = 0; k < 3; ++k)
      v[static_cast<std::size_t>(k)] = (f >> k & 1) ? 0.6 + 0.2 * k : -0.3 - 0.25 * k;
    t.set(v);
    PlaneTriangleList list;
    addTriangleAboveLevel(0, t.corners(), t.samples(), list);
    EXPECT_EQ(list.count, triangles[f]);
    EXPECT_NEAR(testing::listArea(list), t.regionArea(v, 0), 1e-12);
  }
}

// The band of a triangle: every set of corners at or above the upper level with every
// choice of the others in the band or below it (the split triangle's modes 0 and 1 and
// their cases), against the difference of the clipped regions.
TEST(modChairCutsBands, TriangleBandByCase) {
  struct Expected {
    int upper, inBand, count;
  };
  // Mode 0 (one corner above): none, the first, the second or both of the others in the
  // band; mode 1 (two above): the third below or in the band.
  const Expected cases[] = {{1, 0, 2}, {1, 2, 3}, {1, 4, 3}, {1, 6, 2}, {2, 0, 2}, {2, 1, 3}, {2, 4, 3},
                            {2, 5, 2}, {4, 0, 2}, {4, 1, 3}, {4, 2, 3}, {4, 3, 2}, {3, 0, 2}, {3, 4, 1},
                            {5, 0, 2}, {5, 2, 1}, {6, 0, 2}, {6, 1, 1}, {7, 0, 0}, {0, 7, 1}};
  for (const Expected &c : cases) {
    SCOPED_TRACE(::testing::Message() << c.upper << " " << c.inBand);
    TriangleGrid t;
    std::array<double, 3> v{};
    for (int k = 0; k < 3; ++k)
      v[static_cast<std::size_t>(k)] = (c.upper >> k & 1)    ? 2.2 + 0.3 * k
                                       : (c.inBand >> k & 1) ? 0.3 + 0.4 * k
                                                             : -0.6 - 0.2 * k;
    t.set(v);
    PlaneTriangleList list;
    addTriangleBandTriangles(0, 2, t.corners(), t.samples(), list, -1e20);
    EXPECT_EQ(list.count, c.count);
    EXPECT_NEAR(testing::listArea(list), t.regionArea(v, 0) - t.regionArea(v, 2), 1e-12);
  }
}

// The region at or above a level of the cell's two triangles, split along c1-c2 or c0-c3
// as the split table says.
double splitRegionArea(const Cell &cell, int orientation, bool descending, double level) {
  const bool alongC0C3 = (orientation == 0 && descending) || (orientation == 1 && !descending);
  const int halves[2][3] = {{0, 1, alongC0C3 ? 3 : 2}, {alongC0C3 ? 0 : 1, 3, 2}};
  double area = 0;
  for (const auto &h : halves) {
    std::vector<P2> t;
    std::vector<double> v;
    for (int k : h) {
      t.push_back(cell.corner(k));
      v.push_back(cell.s[static_cast<std::size_t>(k)]);
    }
    const auto clipped = testing::clipAtOrAbove(t, v, level);
    area += clipped.size() < 3 ? 0 : testing::shoelace(clipped);
  }
  return area;
}

// Random cells: the band always covers what lies at or above its lower level and not at or
// above its upper one, in both modes, and one call never makes more than six triangles.
TEST(modChairCutsBands, RandomCellBandsAddUpToTheRegionsAboveTheirLevels) {
  std::mt19937 random(2024);
  std::uniform_real_distribution<double> value(-1, 2), level(-0.5, 1.5);
  for (int n = 0; n < 20000; ++n) {
    Cell cell;
    cell.set({value(random), value(random), value(random), value(random)});
    double lo = level(random), up = level(random);
    if (lo > up)
      std::swap(lo, up);
    PlaneTriangleList band;
    addQuadBandTriangles(lo, up, cell.samples(), 1, 1, band, -1e20, kQuad);
    ASSERT_LE(band.count, 5);
    ASSERT_NEAR(testing::listArea(band), regionArea(cell, lo) - regionArea(cell, up), 1e-12);
    for (int orientation = 0; orientation < 3; ++orientation) {
      PlaneTriangleList above, bandT, aboveLo;
      const PlaneCellMode mode{true, orientation, n % 2 == 1};
      addQuadBandTriangles(up, lo, cell.samples(), 1, 1, bandT, -1e20, mode);
      addQuadAboveLevel(up, cell.samples(), 1, 1, above, -1e20, mode);
      addQuadAboveLevel(lo, cell.samples(), 1, 1, aboveLo, -1e20, mode);
      ASSERT_LE(bandT.count, 6);
      ASSERT_NEAR(testing::listArea(bandT) + testing::listArea(above), testing::listArea(aboveLo), 1e-12);
      ASSERT_NEAR(testing::listArea(above), splitRegionArea(cell, orientation, n % 2 == 1, up), 1e-12);
    }
  }
}

} // namespace
} // namespace oxel
