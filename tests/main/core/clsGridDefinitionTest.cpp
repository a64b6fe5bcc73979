/*
 * Tests the spatial extent of the data and the grid definition, two plain records with derived
 * values. The extent computes its ranges from stored minimums and maximums, and the grid computes
 * its ends from origin, block size and block count. Neither record checks its inputs, so reversed
 * limits and unset values go straight into the arithmetic. Clones of both can be changed without
 * touching the source.
 */
#include <gtest/gtest.h>

#include "main/core/clsDataSpatialExtent.h"
#include "main/core/clsGridDefinition.h"
#include "platform/vbrt/RtError.h"

TEST(clsDataSpatialExtent, RangesAreAbsoluteDifferences) {
  clsDataSpatialExtent extent;
  EXPECT_EQ(extent.EastingRange(), 0);
  EXPECT_EQ(extent.NorthingRange(), 0);
  EXPECT_EQ(extent.VerticalRange(), 0);
  extent.setEastingMinimum(10);
  extent.setEastingMaximum(4);
  extent.setNorthingMinimum(-5);
  extent.setNorthingMaximum(20);
  extent.setVerticalMinimum(3);
  extent.setVerticalMaximum(3.5);
  // The minimum of 10 is above the maximum of 4, and the range is still |4 - 10| = 6.
  EXPECT_EQ(extent.EastingRange(), 6);
  EXPECT_EQ(extent.NorthingRange(), 25);
  EXPECT_EQ(extent.VerticalRange(), 0.5);
  auto copy = extent.Clone();
  copy->setEastingMinimum(0);
  EXPECT_EQ(extent.EastingMinimum(), 10);
  EXPECT_EQ(copy->NorthingRange(), 25);
}

TEST(clsDataSpatialExtent, RangeBeyondTheDoubleRangeRaisesOverflow) {
  clsDataSpatialExtent extent;
  // Each limit fits in a double, but their difference of 3e308 is beyond the largest double, about
  // 1.8e308, and raises error 6 instead of giving infinity.
  extent.setEastingMinimum(-1.5e308);
  extent.setEastingMaximum(1.5e308);
  try {
    (void)extent.EastingRange();
    FAIL();
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), 6);
  }
}

TEST(clsGridDefinition, NewGridIsUnsetAndItsEndsFollowTheArithmetic) {
  clsGridDefinition grid;
  EXPECT_EQ(grid.Xbegin(), -999);
  EXPECT_EQ(grid.NumberOfX(), -999);
  EXPECT_FALSE(grid.GridIsStatic());
  EXPECT_FALSE(grid.GridSpecificationBySize());
  // -999 + (-999)(-999): the marker is an ordinary number to the record.
  EXPECT_EQ(grid.XEnd(), 997002);
  EXPECT_EQ(grid.YEnd(), 997002);
}

TEST(clsGridDefinition, EndAndBlockCentres) {
  clsGridDefinition grid;
  grid.setXbegin(100);
  grid.setXSize(25);
  grid.setNumberOfX(4);
  // The end is the origin plus all blocks: 100 + 4 * 25 = 200.
  EXPECT_EQ(grid.XEnd(), 200);
  // Blocks are counted from 1, so the centre of block 4 is 100 + 3 * 25 + 12.5 = 187.5.
  auto centre = [&](long i) { return grid.Xbegin() + (i - 1) * grid.XSize() + grid.XSize() / 2; };
  EXPECT_EQ(centre(1), 112.5);
  EXPECT_EQ(centre(4), 187.5);
}

TEST(clsGridDefinition, CloneKeepsFlagsAndIsIndependent) {
  clsGridDefinition grid;
  grid.setGridIsStatic(true);
  grid.setGridSpecificationBySize(true);
  grid.setXSize(5);
  auto copy = grid.Clone();
  EXPECT_TRUE(copy->GridIsStatic());
  EXPECT_TRUE(copy->GridSpecificationBySize());
  copy->setXSize(7);
  EXPECT_EQ(grid.XSize(), 5);
}
