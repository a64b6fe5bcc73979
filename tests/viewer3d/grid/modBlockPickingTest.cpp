// The block a line of sight meets first; the expected blocks are worked out by hand from
// the levels (x and y 0/10/20, z 0/1/3, or the same depths drawn downwards, or one flat
// layer at depth 0 as a map of one layer "0-0" gives).
#include "viewer3d/grid/modBlockPicking.h"
#include "viewer3d/grid/CMorvelGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace oxel {
namespace {

// Block (i, j, k) holds 100 k + 10 j + i.
std::vector<double> numberedValues() {
  std::vector<double> values;
  for (int k = 1; k <= 2; ++k)
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= 2; ++i)
        values.push_back(100 * k + 10 * j + i);
  return values;
}

std::unique_ptr<CMorvelGrid> smallGrid(bool depth = false, double xBegin = 0, double xDelta = 10) {
  auto grid = std::make_unique<CMorvelGrid>();
  grid->setupGrid(3, xBegin, xDelta, 3, 0, 10, std::vector<double>{0, 1, 3}, depth, 0, 0, 0);
  return grid;
}

struct Case {
  const char *what;
  std::array<double, 3> from, to;
  double expected; // the value of the block met, or -1 for none
};

// The block the case's line meets, checked against the value expected; none when none is
// met (a failure when one was expected).
std::optional<PickedBlock> blockOfCase(const CMorvelGrid &grid, const Case &c,
                                       const std::vector<double> &values) {
  const auto block = modBlockPicking::FirstBlockOnLine(grid, c.from, c.to, values, {}, -1e20, 1e20);
  if (c.expected < 0)
    EXPECT_FALSE(block) << c.what;
  else if (!block)
    ADD_FAILURE() << c.what << ": no block met";
  else
    EXPECT_EQ(block->value, c.expected) << c.what;
  return c.expected < 0 ? std::nullopt : block;
}

TEST(modBlockPicking, TheFirstBlockOnTheLineIsTheOneNearestItsStart) {
  const auto grid = smallGrid();
  const std::vector<double> values = numberedValues();
  const Case cases[] = {
      {"down through x 5, y 15 meets the top layer", {5, 15, 10}, {5, 15, -10}, 221},
      {"up through the same column meets the bottom layer", {5, 15, -10}, {5, 15, 10}, 121},
      {"along x at y 5, z 2 from the low side", {-50, 5, 2}, {50, 5, 2}, 211},
      {"along x at y 5, z 2 from the high side", {50, 5, 2}, {-50, 5, 2}, 212},
      {"a diagonal from above the corner (0, 0)", {-1, -1, 4}, {21, 21, -1}, 211},
      {"a line past the grid", {30, 30, 10}, {30, 30, -10}, -1},
      {"a line that stops above the grid", {5, 5, 10}, {5, 5, 4}, -1},
  };
  for (const Case &c : cases)
    if (const auto block = blockOfCase(*grid, c, values)) {
      EXPECT_EQ(block->index, block->i + 2 * (block->j - 1) + 4 * (block->k - 1)) << c.what;
      EXPECT_EQ(values[static_cast<size_t>(block->index - 1)], c.expected) << c.what;
    }
}

TEST(modBlockPicking, BlocksThePictureLeavesOutAreLookedThrough) {
  const auto grid = smallGrid();
  const std::vector<double> values = numberedValues();
  const std::array<double, 3> above{5, 15, 10}, below{5, 15, -10};
  // The top block of the column is not included: the line goes on to the one below it.
  std::vector<bool> include(8, true);
  include[2 + 4] = false;
  auto block = modBlockPicking::FirstBlockOnLine(*grid, above, below, values, include, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->value, 121);
  // Outside the window of values shown.
  block = modBlockPicking::FirstBlockOnLine(*grid, above, below, values, {}, 0, 200);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->value, 121);
  EXPECT_FALSE(modBlockPicking::FirstBlockOnLine(*grid, above, below, values, {}, 300, 400));
  // A value array shorter than the grid leaves the blocks beyond it out.
  block = modBlockPicking::FirstBlockOnLine(
      *grid, above, below, std::vector<double>(values.begin(), values.begin() + 4), {}, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->k, 1);
}

TEST(modBlockPicking, DepthsAndFallingLevelsNameTheBlocksOfTheHostsArrays) {
  const std::vector<double> values = numberedValues();
  // Depths 0, 1, 3 are drawn at 0, -1, -3: layer 1 is on top.
  const auto depths = smallGrid(true);
  auto block = modBlockPicking::FirstBlockOnLine(*depths, {5, 15, 10}, {5, 15, -10}, values, {}, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->k, 1);
  EXPECT_EQ(block->value, 121);
  // x levels 20, 10, 0: block 1 lies between 20 and 10.
  const auto falling = smallGrid(false, 20, -10);
  block = modBlockPicking::FirstBlockOnLine(*falling, {15, 5, 10}, {15, 5, -10}, values, {}, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->i, 1);
  EXPECT_EQ(block->value, 211);
}

// A map of one layer "0-0" gives the viewer two equal levels: its blocks are faces of no
// thickness, met where the line crosses their plane, from any side and at any slant.
TEST(modBlockPicking, AFlatLayerIsMetWhereTheLineCrossesItsPlane) {
  for (const bool depth : {true, false}) {
    auto grid = std::make_unique<CMorvelGrid>();
    grid->setupGrid(3, 0, 10, 3, 0, 10, std::vector<double>{0, 0}, depth, 0, 0, 0);
    const std::vector<double> values = {111, 112, 121, 122};
    const Case cases[] = {
        {"straight down at x 5, y 15", {5, 15, 10}, {5, 15, -10}, 121},
        {"straight up from below at x 15, y 5", {15, 5, -10}, {15, 5, 10}, 112},
        {"slanting down, crossing at (12, 6)", {0, 0, 4}, {24, 12, -4}, 112},
        {"slanting up, crossing at (7, 11)", {12, 6, -5}, {2, 16, 5}, 121},
        {"steeply through block (2, 2)", {19, 19, 100}, {11, 12, -100}, 122},
        {"crossing the plane beside the grid", {30, 5, 1}, {31, 5, -1}, -1},
        {"stopping above the plane", {5, 5, 10}, {5, 5, 1}, -1},
    };
    SCOPED_TRACE(depth ? "depths" : "heights");
    for (const Case &c : cases)
      if (const auto block = blockOfCase(*grid, c, values)) {
        EXPECT_EQ(block->k, 1) << c.what;
        EXPECT_EQ(block->value, 100 + 10 * block->j + block->i) << c.what;
        EXPECT_NEAR(block->along, 0.5, 1e-12) << c.what << ": every line crosses the plane halfway";
      }
    // A block left out leaves nothing behind it to meet.
    EXPECT_FALSE(modBlockPicking::FirstBlockOnLine(*grid, {5, 15, 10}, {5, 15, -10}, values,
                                                   {true, true, false, true}, -1e20, 1e20));
  }
}

// Of layers 0-1, 1-1 and 1-3 the flat middle one lies between the other two: a line from
// above meets it once the top layer is looked through, and where the line enters each block
// is told as a fraction of the line.
TEST(modBlockPicking, AFlatLayerAmongOthersIsMetInItsTurn) {
  auto grid = std::make_unique<CMorvelGrid>();
  grid->setupGrid(3, 0, 10, 3, 0, 10, std::vector<double>{0, 1, 1, 3}, false, 0, 0, 0);
  std::vector<double> values;
  for (int k = 1; k <= 3; ++k)
    for (int j = 1; j <= 2; ++j)
      for (int i = 1; i <= 2; ++i)
        values.push_back(100 * k + 10 * j + i);
  const std::array<double, 3> above{5, 15, 10}, below{5, 15, -10};
  auto block = modBlockPicking::FirstBlockOnLine(*grid, above, below, values, {}, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->value, 321);
  EXPECT_NEAR(block->along, 0.35, 1e-12) << "the top at z 3";
  std::vector<bool> include(12, true);
  include[2 + 8] = false; // block (1, 2, 3)
  block = modBlockPicking::FirstBlockOnLine(*grid, above, below, values, include, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->value, 221) << "the flat layer under it";
  EXPECT_NEAR(block->along, 0.45, 1e-12) << "at z 1";
  include[2 + 4] = false; // and block (1, 2, 2)
  block = modBlockPicking::FirstBlockOnLine(*grid, above, below, values, include, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->value, 121);
  EXPECT_NEAR(block->along, 0.45, 1e-12) << "the bottom layer starts at the same plane";
  block = modBlockPicking::FirstBlockOnLine(*grid, below, above, values, {}, -1e20, 1e20);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->value, 121) << "from below the bottom layer comes first";
  EXPECT_NEAR(block->along, 0.5, 1e-12);
}

} // namespace
} // namespace oxel
