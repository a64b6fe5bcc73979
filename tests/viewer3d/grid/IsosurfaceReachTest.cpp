#include "viewer3d/grid/IsosurfaceReach.h"

#include <gtest/gtest.h>

#include <vector>

namespace oxel {
namespace {

// The blocks' own range is that of their values above the bad point cutoff among the grid's
// blocks; a level inside it (its ends too) is reached, one outside is told with that range.
TEST(IsosurfaceReach, ALevelBeyondTheBlocksOwnRangeIsToldWithThatRange) {
  // Blocks 5.77 .. 62.11, one missing (-999) and a value past the grid's blocks.
  const std::vector<double> values{5.77, 30, -999, 62.11, 500};
  struct Case {
    double level;
    const char *note;
  } cases[] = {
      {93.27, "No surface at 9.3E+1: blocks 5.8E+0 to 6.2E+1"},
      {1, "No surface at 1.0E+0: blocks 5.8E+0 to 6.2E+1"},
      // The missing value is no block value, however low the level.
      {-500, "No surface at -5.0E+2: blocks 5.8E+0 to 6.2E+1"},
      {5.77, ""},
      {62.11, ""},
      {40, ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(IsosurfaceBeyondTheBlocksNote(values, 4, c.level, -998), c.note);
  }
  // Without a block that has a value there is no range to tell.
  EXPECT_EQ(IsosurfaceBeyondTheBlocksNote(std::vector<double>{-999, -999}, 2, 5, -998), "");
}

} // namespace
} // namespace oxel
