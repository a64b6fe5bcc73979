// The class grid of a prior: blocks in the stored tables' order, blocks outside the grid
// refused, and each layer reachable as one run of blocks.
#include "main/core/PriorClassGrid.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"

namespace {

TEST(PriorClassGrid, BlocksFollowTheStoredOrderColumnsThenRowsThenLayers) {
  PriorClassGrid grid(5, 4, 3, 0);
  // Counted in the order the stored table adds its rows, not from the grid's own formula.
  long n = 0;
  for (long layer = 1; layer <= 3; ++layer)
    for (long row = 1; row <= 4; ++row)
      for (long column = 1; column <= 5; ++column) {
        ASSERT_EQ(grid.FlatIndex(layer, row, column), ++n);
        grid.SetClass(layer, row, column, n);
      }
  EXPECT_EQ(grid.NumberOfBlocks(), 60);
  EXPECT_EQ(grid.FlatIndex(2, 3, 4), 34) << "the row of (layer 2, row 3, column 4) with nx 5 and ny 4";
  EXPECT_EQ(grid.Blocks()[34], 34);
  EXPECT_EQ(grid.LayerBlocks(2)[0], 21) << "layer 2 starts after the 20 blocks of layer 1";
}

TEST(PriorClassGrid, ANewGridHoldsTheGivenClassAndNoBlockOutsideIt) {
  const PriorClassGrid grid(2, 3, 1);
  EXPECT_EQ(grid.Class(1, 3, 2), PriorClassGrid::kNoClass);
  struct Case {
    long layer, row, column;
  };
  for (const Case c : {Case{0, 1, 1}, {2, 1, 1}, {1, 0, 1}, {1, 4, 1}, {1, 1, 0}, {1, 1, 3}}) {
    EXPECT_FALSE(grid.Contains(c.layer, c.row, c.column));
    EXPECT_THROW((void)grid.Class(c.layer, c.row, c.column), vbrt::RtError);
  }
  EXPECT_THROW((void)grid.LayerBlocks(2), vbrt::RtError);
}

TEST(PriorClassGrid, StoredBlocksOfTheWrongCountAreRefused) {
  EXPECT_NO_THROW(PriorClassGrid(2, 2, 1, std::vector<long>(5, 4)));
  EXPECT_THROW(PriorClassGrid(2, 2, 1, std::vector<long>(4, 4)), vbrt::RtError);
  EXPECT_EQ(PriorBlockCount(0, 5, 5), 0);
  EXPECT_THROW(PriorBlockCount(100000, 100000, 1), vbrt::RtError);
}

} // namespace
