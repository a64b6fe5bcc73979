// Node search along an axis and the value at a point of the block grid.
#include "viewer3d/grid/modChairCuts.h"

#include <gtest/gtest.h>

#include <random>

namespace oxel {
namespace {

using namespace modChairCuts;

const std::vector<double> kNodes = {1, 2, 3, 4};

struct SearchCase {
  double x;
  std::int32_t cell, lower, upper, fromTop;
};

// Nodes 1, 2, 3, 4; the cells are clamped, the other searches give -1 outside the nodes.
TEST(modChairCutsNodes, SearchesPlaceAValueAmongTheNodes) {
  const SearchCase cases[] = {
      {0.5, 1, -1, -1, 1}, {1.0, 1, 1, 1, 4}, {2.0, 1, 2, 2, 3},   {2.5, 2, 2, 3, 3},
      {3.5, 3, 3, 4, 2},   {4.0, 3, 4, 4, 1}, {4.5, 3, -1, -1, 1},
  };
  for (const SearchCase &c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(findCellIndex(c.x, kNodes), c.cell);
    EXPECT_EQ(findLowerNodeIndex(c.x, kNodes), c.lower);
    EXPECT_EQ(findUpperNodeIndex(c.x, kNodes), c.upper);
    EXPECT_EQ(findLowerNodeIndexFromTop(c.x, kNodes), c.fromTop);
  }
}

TEST(modChairCutsNodes, BetweenIsInclusiveInEitherOrder) {
  EXPECT_TRUE(isBetween(1, 1, 3));
  EXPECT_TRUE(isBetween(3, 1, 3));
  EXPECT_TRUE(isBetween(2, 3, 1));
  EXPECT_FALSE(isBetween(3.0000001, 3, 1));
  EXPECT_FALSE(isBetween(0.999, 1, 3));
}

TEST(modChairCutsNodes, ACellIndexOfUnevenNodesIsTheIntervalBelowAnInnerNode) {
  const std::vector<double> nodes = {-5, -4.5, 0, 10, 10.25};
  EXPECT_EQ(findCellIndex(-4.5, nodes), 1);
  EXPECT_EQ(findCellIndex(-4.4, nodes), 2);
  EXPECT_EQ(findCellIndex(10, nodes), 3);
  EXPECT_EQ(findCellIndex(10.1, nodes), 4);
  EXPECT_EQ(findCellIndex(std::nan(""), nodes), 0);
}

// 2 x 2 x 2 nodes at 0 and 1 with the values 1 to 8, x fastest.
CutNodes unitCube(const std::vector<double> &values, bool descending) {
  static const std::vector<double> axis = {0, 1};
  CutNodes g{axis, axis, axis, false, false, descending, values, -1e20};
  return g;
}

TEST(modChairCutsNodes, TrilinearValuesOfTheUnitCube) {
  const std::vector<double> v = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_DOUBLE_EQ(interpolateTrilinear(0.5, 0.5, 0.5, 1, 1, 1, unitCube(v, false)), 4.5);
  EXPECT_DOUBLE_EQ(interpolateTrilinear(1, 1, 1, 1, 1, 1, unitCube(v, false)), 8);
  // Descending: the z position 1 reads the last value layer.
  EXPECT_DOUBLE_EQ(interpolateTrilinear(0, 0, 0, 1, 1, 1, unitCube(v, true)), 5);
  EXPECT_DOUBLE_EQ(interpolateTrilinear(1, 1, 1, 1, 1, 1, unitCube(v, true)), 4);
}

TEST(modChairCutsNodes, ASingleZNodeBlendsFourValues) {
  const std::vector<double> axis = {0, 1}, z = {7}, v = {1, 2, 3, 4};
  const CutNodes g{axis, axis, z, false, false, true, v, -1e20};
  EXPECT_DOUBLE_EQ(interpolateTrilinear(0.5, 0.5, 7, 1, 1, 1, g), 2.5);
}

TEST(modChairCutsNodes, ASingleXNodeTakesThatColumnAlone) {
  // A grid one block wide in x: the values of the one column, blended along y and z.
  const std::vector<double> x = {3}, axis = {0, 1}, v = {1, 2, 3, 4};
  const CutNodes g{x, axis, axis, false, false, false, v, -1e20};
  EXPECT_DOUBLE_EQ(interpolateTrilinear(3, 0.5, 0.5, 1, 1, 1, g), 2.5);
  EXPECT_DOUBLE_EQ(interpolateTrilinear(3, 1, 0, 1, 1, 1, g), 2);
}

TEST(modChairCutsNodes, AnyUsedCornerAtTheCutoffGivesTheCutoff) {
  std::vector<double> v = {1, 2, 3, 4, 5, 6, 7, 8};
  v[6] = -1;
  CutNodes g = unitCube(v, false);
  g.badPointCutoff = -1;
  EXPECT_EQ(interpolateTrilinear(0.1, 0.1, 0.1, 1, 1, 1, g), -1);
  // A single z node uses only the first layer, where nothing is missing.
  const std::vector<double> z = {0};
  g.z = z;
  EXPECT_DOUBLE_EQ(interpolateTrilinear(0.5, 0.5, 0, 1, 1, 1, g), 2.5);
}

// A linear field on the nodes is reproduced exactly by the blend, inside the cells and, by
// the linear extension of the edge cells, outside them.
TEST(modChairCutsNodes, TrilinearReproducesALinearFieldOnUnevenNodes) {
  const std::vector<double> x = {0, 0.5, 2, 2.25, 7}, y = {-3, -1, 4}, z = {10, 11, 11.5, 14};
  const auto field = [](double a, double b, double c) { return 2.5 * a - 1.25 * b + 0.75 * c + 3; };
  for (bool descending : {false, true}) {
    std::vector<double> values;
    for (std::size_t k = 0; k < z.size(); ++k)
      for (double yy : y)
        for (double xx : x)
          values.push_back(field(xx, yy, z[descending ? z.size() - 1 - k : k]));
    const CutNodes g{x, y, z, false, false, descending, values, -1e20};
    std::mt19937 random(17);
    std::uniform_real_distribution<double> px(-1, 8), py(-4, 5), pz(9, 15);
    for (int n = 0; n < 500; ++n) {
      const double a = px(random), b = py(random), c = pz(random);
      const double value =
          interpolateTrilinear(a, b, c, findCellIndex(a, x), findCellIndex(b, y), findCellIndex(c, z), g);
      EXPECT_NEAR(value, field(a, b, c), 1e-11) << a << " " << b << " " << c;
    }
  }
}

TEST(modChairCutsNodes, ReversedXValuesAreReadTheOtherWay) {
  // Block centres 0 and 1 kept by the grid as 1, 0: the value layers along x run reversed.
  const std::vector<double> axis = {0, 1};
  const std::vector<double> v = {2, 1, 4, 3, 6, 5, 8, 7};
  const CutNodes g{axis, axis, axis, true, false, false, v, -1e20};
  EXPECT_DOUBLE_EQ(interpolateTrilinear(0, 0, 0, 1, 1, 1, g), 1);
  EXPECT_DOUBLE_EQ(interpolateTrilinear(1, 1, 1, 1, 1, 1, g), 8);
}

TEST(modChairCutsNodes, AscendingCopiesFollowTheirRules) {
  EXPECT_FALSE(ascendingAxis(std::vector<double>{5}).wasDescending);
  EXPECT_TRUE(ascendingZAxis(std::vector<double>{5}).wasDescending);
  const AscendingAxis z = ascendingZAxis(std::vector<double>{-1, -2, -3});
  EXPECT_TRUE(z.wasDescending);
  EXPECT_EQ(z.nodes, (std::vector<double>{-3, -2, -1}));
  EXPECT_FALSE(ascendingZAxis(std::vector<double>{1, 2}).wasDescending);
  EXPECT_TRUE(ascendingAxis(std::vector<double>{3, 2, 1}).wasDescending);
}

} // namespace
} // namespace oxel
