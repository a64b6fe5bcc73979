// A rectangle of a plane through the block grid cut into bands between value levels.
#include "tests/viewer3d/grid/CutTestSupport.h"
#include "tests/viewer3d/grid/RecordingStatusTestSupport.h"
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/CutMessages.h"
#include "viewer3d/grid/modChairCuts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace oxel {
namespace {

using namespace modChairCuts;
using testing::P2;

// A linear field, which the blend reproduces exactly on every plane.
double field(double x, double y, double z) {
  // Over the grid built below (x 0 to 100, y 5 to 61, z -60 to 0) this runs from -0.82 to 3.9.
  // That is why a level of -10 paints every sample in later tests and a level of 10 paints none.
  return 0.03 * x - 0.02 * y + 0.01 * z + 1;
}

// The z nodes stay ascending whatever the flag says; descending changes just the order of the
// value layers. Within a layer x runs fastest, then y.
struct LinearGrid {
  std::vector<double> x = testing::evenly(0, 10, 11), y = testing::evenly(5, 7, 9);
  std::vector<double> z = {-60, -45, -30, -15, 0};
  std::vector<double> values;
  CutNodes nodes;
  explicit LinearGrid(bool descending) {
    // When descending, layer 0 holds the field at the last z node, 0, and layer 4 holds it at -60.
    // The flag given to nodes below must agree with this order, or values would be paired with the
    // wrong heights.
    for (std::size_t k = 0; k < z.size(); ++k)
      for (double yy : y)
        for (double xx : x)
          values.push_back(field(xx, yy, z[descending ? z.size() - 1 - k : k]));
    // Set once values is full. The cutoff -1e20 lies far below the field, so no node counts as
    // missing until a test writes that value into one.
    nodes = {x, y, z, false, false, descending, values, -1e20};
  }
};

using Entry = std::unique_ptr<CChairCutsForPlane> (*)(std::span<const double>, double, double, double, double,
                                                      double, double, double, const CutNodes &,
                                                      const CutSetupContext &);
// Indexed by Face::orientation, so the order X, Y, Z must match 0, 1, 2.
const Entry kEntries[3] = {getChairCutsForPlane_X, getChairCutsForPlane_Y, getChairCutsForPlane_Z};

// c is the fixed coordinate of the plane. What a and b mean depends on the orientation: z and y
// for 0, x and z for 1, x and y for 2.
struct Face {
  int orientation;
  double c, minA, maxA, minB, maxB;
};

// The field on the face's rectangle, a polygon in (a, b) with its corner values.
void rectangle(const Face &f, std::vector<P2> &polygon, std::vector<double> &values) {
  // The corners go round the rectangle in order, as the clipping and the area formula need, and
  // values[i] belongs to polygon[i].
  polygon = {{f.minA, f.minB}, {f.maxA, f.minB}, {f.maxA, f.maxB}, {f.minA, f.maxB}};
  values.clear();
  for (const P2 &p : polygon) {
    // Both slopes are 0, so the plane is parallel to two axes and c alone places it.
    const CutPoint w = worldPoint(f.orientation, 0, 0, f.c, p.a, p.b);
    values.push_back(field(w.x, w.y, w.z));
  }
}

// Area where low <= field < high, found without the code under test. The part at or above high
// lies inside the part at or above low, so the difference of the two areas is the strip.
double stripArea(const Face &f, double low, double high) {
  std::vector<P2> polygon;
  std::vector<double> values;
  rectangle(f, polygon, values);
  const auto above = [&](double level) {
    const auto clipped = testing::clipAtOrAbove(polygon, values, level);
    return clipped.size() < 3 ? 0.0 : testing::shoelace(clipped);
  };
  return above(low) - (std::isinf(high) ? 0.0 : above(high));
}

// Every face orientation, both z orders: chair cut k holds exactly the strip where
// L(k) <= value < L(k + 1) (the last level: value >= L(n)), its edges lie on the level
// values and nothing below the lowest level is painted.
TEST(modChairCutsPlane, BandsOfALinearFieldLieExactlyBetweenTheLevels) {
  // The faces' values span 0.57 to 2.05, -0.04 to 3.22 and -0.33 to 3.57. So some bands are whole
  // strips, some are cut short by the face's own range, and on the first face the bands from -0.5,
  // 2.6 and 3.0 are empty.
  const std::vector<double> levels = {-0.5, 0.4, 1.1, 1.9, 2.6, 3.0};
  const Face faces[] = {{0, 42, -55, -3, 9, 57}, {1, 30.5, 3, 97, -52, -8}, {2, -22, 3, 97, 6, 60}};
  for (bool descending : {false, true})
    for (const Face &f : faces) {
      SCOPED_TRACE(::testing::Message() << "orientation " << f.orientation << " descending " << descending);
      const LinearGrid g(descending);
      const auto plane =
          kEntries[f.orientation](levels, 0, 0, f.c, f.minA, f.maxA, f.minB, f.maxB, g.nodes, {});
      std::vector<P2> polygon;
      std::vector<double> corner;
      rectangle(f, polygon, corner);
      const double fmin = *std::min_element(corner.begin(), corner.end());
      const double fmax = *std::max_element(corner.begin(), corner.end());
      double painted = 0;
      for (std::size_t k = 0; k < levels.size(); ++k) {
        const double low = levels[k], high = k + 1 < levels.size() ? levels[k + 1] : INFINITY;
        // The cut is looked up by its level value, not by its index, so the very number passed in
        // levels is used again.
        const CChairCut &cut = plane->getChairCut(low);
        double area = 0, lowest = INFINITY, highest = -INFINITY;
        // A triangle is nine numbers, x, y, z for each corner, so corner v starts at 3 * v.
        for (const auto &t : cut.triangles()) {
          area += testing::triangleArea(t);
          for (int v = 0; v < 3; ++v) {
            const double value = field(t[3 * v], t[3 * v + 1], t[3 * v + 2]);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
            // Neighbouring bands share the edge on their common level, so corners may lie on both
            // limits; the 1e-12 is room for rounding.
            EXPECT_GE(value, low - 1e-12);
            if (!std::isinf(high)) {
              EXPECT_LE(value, high + 1e-12);
            }
          }
        }
        const double expected = stripArea(f, low, high);
        EXPECT_NEAR(area, expected, 1e-9 * std::max(1.0, expected)) << "level " << low;
        painted += area;
        // A band touches its level only if that level lies within the face's values. On the first
        // face the band from 0.4 starts at the face's minimum 0.57, so there is no edge at 0.4 to
        // check.
        if (expected > 0 && low > fmin) {
          EXPECT_NEAR(lowest, low, 1e-12) << "the band starts at its level";
        }
        if (expected > 0 && high < fmax) {
          EXPECT_NEAR(highest, high, 1e-12) << "the band ends at the next level";
        }
      }
      // The lowest level, -0.5, is below the minimum of each face, so the bands together must fill
      // the whole rectangle: 52 x 48 = 2496 for the first face.
      EXPECT_NEAR(painted, stripArea(f, levels.front(), INFINITY), 1e-9 * painted);
    }
}

TEST(modChairCutsPlane, TheCentreIsTheMiddleOfTheRectangleOnThePlane) {
  const LinearGrid g(false);
  const std::vector<double> levels = {0};
  // For an X plane the a limits are z and the b limits are y, so -50 to -10 gives z -30 and 10 to
  // 50 gives y 30.
  const auto x = getChairCutsForPlane_X(levels, 0, 0, 42, -50, -10, 10, 50, g.nodes, {});
  EXPECT_DOUBLE_EQ(x->centerOfPlane().x, 42);
  EXPECT_DOUBLE_EQ(x->centerOfPlane().y, 30);
  EXPECT_DOUBLE_EQ(x->centerOfPlane().z, -30);
  const auto y = getChairCutsForPlane_Y(levels, 0, 0, 20, 10, 30, -40, -20, g.nodes, {});
  EXPECT_DOUBLE_EQ(y->centerOfPlane().x, 20);
  EXPECT_DOUBLE_EQ(y->centerOfPlane().y, 20);
  EXPECT_DOUBLE_EQ(y->centerOfPlane().z, -30);
}

// A saddle field v = 4 (x - 0.5)(z - 0.5) on the plane y = A x + 0.5: split along c0-c3
// (orientation 1) the region at or above 0 covers 0.75 of the unit cell; as a quad (two
// separate corners) 0.25.
TEST(modChairCutsPlane, SlopesUpTo1e8UseTriangleModeAndLargerOnesQuadMode) {
  const std::vector<double> axis = {0, 1};
  std::vector<double> values;
  // The corner values are 1 where x equals z and -1 elsewhere, with x fastest. They do not change
  // with y, so tilting the plane alters the area through the choice of mode alone.
  for (double z : axis)
    for (double y : axis)
      for (double x : axis)
        values.push_back(4 * (x - 0.5) * (z - 0.5) + 0 * y);
  const CutNodes g{axis, axis, axis, false, false, false, values, -1e20};
  const std::vector<double> levels = {0};
  const auto area = [&](double slope) {
    const auto plane = getChairCutsForPlane_Y(levels, slope, 0, 0.5, 0, 1, 0, 1, g, {});
    double a = 0;
    for (const auto &t : plane->getChairCut(0).triangles())
      a += testing::triangleArea(t);
    return a;
  };
  // Both triangles share the diagonal whose ends are 1, and each loses the corner at -1: a piece
  // of 0.5 x 0.5 / 2 = 0.125, which leaves 0.75. The negative slope shows that the size of the
  // slope decides, not its sign.
  EXPECT_NEAR(area(1e-9), 0.75, 1e-6);
  EXPECT_NEAR(area(-1e-9), 0.75, 1e-6);
  // Here just the two corners at 1 are kept, each as a triangle of 0.125, which makes 0.25.
  EXPECT_NEAR(area(1e-7), 0.25, 1e-6);
}

struct MessageCase {
  double minA, maxA, minB, maxB;
  const char *message;
};

TEST(modChairCutsPlane, ARectangleOutsideTheNodesPostsTheFirstFailureAndStaysEmpty) {
  const LinearGrid g(false);
  const std::vector<double> levels = {0, 1};
  // The limits are tested in the order min_a, max_a, min_b, max_b. The third case breaks all four
  // and must still post one text, for min_a. A limit 1e-9 outside already fails, so there is no
  // tolerance, and the min_a text alone carries the value.
  const MessageCase cases[] = {
      {-1, 50, 10, 40, "min_a -1 not in range"},     {-1e-9, 50, 10, 40, "min_a -1E-09 not in range"},
      {-1, 150, -100, 400, "min_a -1 not in range"}, {10, 100.5, 10, 40, "max_a not in range"},
      {10, 90, 4.9, 40, "min_b not in range"},       {10, 90, 10, 61.01, "max_b not in range"},
  };
  for (const MessageCase &c : cases) {
    SCOPED_TRACE(c.message);
    CutMessages messages;
    testing::RecordingStatus status;
    status.current = "Before";
    const auto plane = getChairCutsForPlane_Z(levels, 0, 0, -30, c.minA, c.maxA, c.minB, c.maxB, g.nodes,
                                              {{}, &status, &messages});
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(plane->numberTriangles(), 0);
    // The centre is set even when the rectangle is refused: -1 to 50 gives 24.5.
    EXPECT_DOUBLE_EQ(plane->centerOfPlane().x, (c.minA + c.maxA) / 2);
    EXPECT_DOUBLE_EQ(plane->centerOfPlane().z, -30);
    EXPECT_EQ(status.current, "Before");
  }
}

TEST(modChairCutsPlane, EdgesOnTheOuterNodesAreAccepted) {
  const LinearGrid g(false);
  // The level lies below the whole field, so the painted area equals the rectangle and a lost edge
  // cell would show in the sum.
  const std::vector<double> levels = {-10};
  CutMessages messages;
  const auto plane =
      getChairCutsForPlane_Z(levels, 0, 0, 0, 0, 100, 5, 61, g.nodes, {{}, nullptr, &messages});
  EXPECT_TRUE(messages.empty());
  double area = 0;
  for (const auto &t : plane->getChairCut(-10).triangles())
    area += testing::triangleArea(t);
  EXPECT_NEAR(area, 100 * 56, 1e-9);
}

TEST(modChairCutsPlane, AnEmptyOrReversedRectangleGivesNoTrianglesAndNoNotice) {
  const LinearGrid g(false);
  const std::vector<double> levels = {-10};
  CutMessages messages;
  // No width, no height, and a reversed a range. All limits lie within the nodes and the level is
  // below the field, so the shape of the rectangle is the sole reason for the empty result.
  for (const Face f :
       {Face{2, -30, 40, 40, 10, 50}, Face{2, -30, 10, 50, 30, 30}, Face{2, -30, 60, 20, 10, 50}}) {
    const auto plane = getChairCutsForPlane_Z(levels, 0, 0, f.c, f.minA, f.maxA, f.minB, f.maxB, g.nodes,
                                              {{}, nullptr, &messages});
    EXPECT_EQ(plane->numberTriangles(), 0);
  }
  EXPECT_TRUE(messages.empty());
}

TEST(modChairCutsPlane, TheStatusTextNamesTheWorkAndIsPutBack) {
  const LinearGrid g(false);
  const std::vector<double> levels = {0};
  testing::RecordingStatus status;
  status.current = "Ready";
  getChairCutsForPlane_Z(levels, 0, 0, -30, 10, 20, 10, 20, g.nodes, {{}, &status, nullptr});
  // An assertion that ends the test, because the lines below index both entries.
  ASSERT_EQ(status.shown.size(), 2u);
  EXPECT_EQ(status.shown[0].rfind("Getting triangles in plane - ", 0), 0u);
  EXPECT_GT(status.shown[0].size(), std::string("Getting triangles in plane - ").size());
  EXPECT_EQ(status.shown[1], "Ready");
}

TEST(modChairCutsPlane, AllSamplesBelowTheLowestLevelPaintNothing) {
  const LinearGrid g(false);
  const std::vector<double> levels = {10, 20};
  // On the plane z = -30 the field reaches 3.6 at most, well under the lowest level.
  const auto plane = getChairCutsForPlane_Z(levels, 0, 0, -30, 0, 100, 5, 61, g.nodes, {});
  EXPECT_EQ(plane->numberTriangles(), 0);
}

TEST(modChairCutsPlane, AMissingNodeValueTakesOnlyTheTrianglesThatUseIt) {
  LinearGrid g(false);
  // The node (x 50, y 33, z -30) is missing. The samples of the face z = -30 whose blend
  // reads it are those at x 50 and 60 and y 33 and 40 (the cells above and to the right
  // of it hold those points, the weight of the node being 0 or not).
  const std::size_t nx = g.x.size(), ny = g.y.size();
  // With nx 11 and ny 9 this is index 5 + 44 + 198 = 247. It is written after nodes was set up, so
  // the test counts on nodes seeing the change in values.
  g.values[5 + 4 * nx + 2 * nx * ny] = -1e20;
  const std::vector<double> levels = {-10};
  const auto plane = getChairCutsForPlane_Z(levels, 0, 0, -30, 0, 100, 5, 61, g.nodes, {});
  double area = 0;
  for (const auto &t : plane->getChairCut(-10).triangles())
    area += testing::triangleArea(t);
  // Orientation 2 splits each 10 x 7 cell along c1-c2 into (c2, c3, c1) and (c2, c1, c0);
  // a triangle with a missing sample is lost.
  const auto missing = [](int i, int j) { return (i == 5 || i == 6) && (j == 4 || j == 5); };
  double expected = 0;
  for (int i = 0; i < 10; ++i)
    for (int j = 0; j < 8; ++j) {
      // Each half of a cell counts 10 x 7 / 2 = 35. Nine cells touch a missing sample; seven lose
      // both halves, while the cells at (4, 3) and (6, 5) keep one. That is 16 triangles or 560
      // lost, leaving 5040 of 5600.
      const bool c0 = missing(i, j), c1 = missing(i + 1, j), c2 = missing(i, j + 1),
                 c3 = missing(i + 1, j + 1);
      expected += (!c2 && !c3 && !c1 ? 35 : 0) + (!c2 && !c1 && !c0 ? 35 : 0);
    }
  // Makes sure the gap costs some area at all; otherwise the comparison below would also pass with
  // nothing missing.
  EXPECT_LT(expected, 100 * 56);
  EXPECT_NEAR(area, expected, 1e-9);
}

} // namespace
} // namespace oxel
