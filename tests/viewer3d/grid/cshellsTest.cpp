// Shell levels, drawing order and keys of the shell collection.
#include "viewer3d/grid/cshells.h"
#include "tests/viewer3d/grid/ShellTestSupport.h"
#include "viewer3d/grid/cShellOptions.h"

#include <gtest/gtest.h>

namespace oxel {
namespace {

cShellOptions options(std::int32_t n, double minValue, double maxValue) {
  cShellOptions o;
  o.setNumberShells(n);
  o.setMinValue(minValue);
  o.setMaxValue(maxValue);
  return o;
}

// Built once and shared by the tests. The block centres run from 0.5 to 3.5 on each axis, so the
// values run from 1.5 to 10.5.
const testing::SampledGrid &linearGrid() {
  static const testing::SampledGrid s = testing::sampleField(
      4, 0, 1, 4, 0, 1, {0, 1, 2, 3, 4}, [](double x, double y, double z) { return x + y + z; });
  return s;
}

// Reads the levels through the positions the collection gives for drawing, so the result shows the
// order and not just which shells exist.
std::vector<double> levelsInDrawingOrder(cshells &shells) {
  std::vector<double> levels;
  for (long position : shells.drawingOrder())
    levels.push_back(shells.Item(position).dLevel());
  return levels;
}

TEST(cshellsLevels, OptionsGiveEvenlySpacedLevelsDrawnHighestFirst) {
  struct Case {
    cShellOptions options;
    std::vector<double> drawn;
  };
  // Four shells from 1 to 7 lie (7 - 1) / 3 = 2 apart, and exchanged bounds give the same drawing
  // order. A count of 1 or 0 leaves one shell at the minimum, 2.
  const Case cases[] = {
      {options(4, 1, 7), {7, 5, 3, 1}},
      {options(4, 7, 1), {7, 5, 3, 1}},
      {options(1, 2, 9), {2}},
      {options(0, 2, 9), {2}},
  };
  for (const Case &c : cases) {
    cshells shells;
    shells.setUpShells(c.options, linearGrid().values, -1e20, true, linearGrid().grid, nullptr, true);
    EXPECT_EQ(levelsInDrawingOrder(shells), c.drawn);
    EXPECT_TRUE(shells.bDrawIsosurfaceBorderOnCube());
  }
  // The cut levels rise where the shells are drawn falling, and a count of 0 gives no cut level
  // although it still gives one shell.
  EXPECT_EQ(options(4, 1, 7).cutLevels(), (std::vector<double>{1, 3, 5, 7}));
  EXPECT_TRUE(options(0, 1, 7).cutLevels().empty());
}

// Six shells between 2 and 2 have a step of 0, so all six levels fall on one key.
TEST(cshellsLevels, EqualLevelsShareOneShellInsteadOfFailing) {
  cshells shells;
  EXPECT_NO_THROW(shells.setUpShells(options(6, 2, 2), linearGrid().values, -1e20, true, linearGrid().grid,
                                     nullptr, true));
  EXPECT_EQ(shells.Count(), 1);
  EXPECT_EQ(shells.getShellForLevel(2).dLevel(), 2);
  EXPECT_EQ(levelsInDrawingOrder(shells), (std::vector<double>{2}));
  // Levels that differ beyond the fifteenth digit have one key, so one shell.
  shells.buildShellsForLevels(std::vector<double>{1.0, 1.0 + 1e-16, 3.0}, linearGrid().values, -1e20, true,
                              linearGrid().grid, nullptr, false);
  // One shell for 1 and one for 3: the earlier shell at 2 would make three if building did not
  // replace what was there.
  EXPECT_EQ(shells.Count(), 2);
}

TEST(cshellsLevels, MinimumMaximumAndLookUpsRaiseWithoutShells) {
  cshells shells;
  EXPECT_ANY_THROW(shells.getMinShellValue());
  EXPECT_ANY_THROW(shells.getMaxShellValue());
  EXPECT_ANY_THROW(shells.getShellForLevel(1));
  // The bounds are given falling, so the levels are 6, 4 and 2, and the minimum must come from the
  // values and not from the first shell.
  shells.setUpShells(options(3, 6, 2), linearGrid().values, -1e20, true, linearGrid().grid, nullptr, true);
  EXPECT_EQ(shells.getMinShellValue(), 2);
  EXPECT_EQ(shells.getMaxShellValue(), 6);
  // 5 lies between the levels 4 and 6: a look-up needs an existing level and does not settle for
  // the nearest.
  EXPECT_ANY_THROW(shells.getShellForLevel(5));
  EXPECT_EQ(cshells::keyForLevel(4), "4");
}

TEST(cshellsArrays, TearDownEmptiesTheShellsButKeepsThem) {
  cshells shells;
  shells.setUpShells(options(2, 4, 6), linearGrid().values, -1e20, true, linearGrid().grid, nullptr, true);
  // Without triangles to begin with, the zero after the tear-down would prove nothing.
  ASSERT_GT(shells.Item(1).numberTriangles(), 0);
  shells.tearDown(nullptr);
  EXPECT_EQ(shells.Count(), 2);
  EXPECT_EQ(shells.Item(1).numberTriangles(), 0);
}

// The upper bounds of a and c differ by 1e-7, which must already count as different; a null
// argument compares unequal instead of failing.
TEST(cShellOptionsEquals, ComparesCountAndBoundsExactly) {
  const cShellOptions a = options(6, 1.5, 9.5);
  const cShellOptions b = options(6, 1.5, 9.5);
  const cShellOptions c = options(6, 1.5, 9.5000001);
  EXPECT_TRUE(a.equals(&b));
  EXPECT_FALSE(a.equals(&c));
  EXPECT_FALSE(a.equals(nullptr));
}

} // namespace
} // namespace oxel
