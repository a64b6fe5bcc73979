// Block volumes, counted directly and through the host's answer to the holder's request;
// the expected numbers are worked by hand from the layer volumes 100 and 200.
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace oxel {
namespace {

// Levels x, y 0/10/20 and z 0/1/3: four blocks of 100 in layer 1, four of 200 in layer 2.
const std::vector<double> kValues = {1, 2, 3, 4, 5, 6, 7, -1e20};

std::unique_ptr<CMorvelGrid> smallGrid(bool depth = false) {
  auto grid = std::make_unique<CMorvelGrid>();
  // With depth set, the z levels are stored as 0, -1 and -3, which leaves the layer thicknesses at
  // 1 and 2.
  grid->setupGrid(3, 0, 10, 3, 0, 10, std::vector<double>{0, 1, 3}, depth, 0, 0, 0);
  return grid;
}

TEST(CMorvelGridVolumes, CountsTimesLayerVolumeWithoutMissingBlocks) {
  const auto grid = smallGrid();
  struct Case {
    const char *what;
    double got, expected;
  };
  // Layer 1 holds the values 1 to 4 and layer 2 holds 5, 6, 7 and the missing -1e20. "Above 4
  // inclusive" takes the 4 for 100 and 5, 6, 7 for 600, so 700. The missing block is below any
  // level here, yet adds nothing to the "below" sums. Bounds in the wrong order count nothing, and
  // the "column" figure covers one block column of 10 by 10, not all four.
  const Case cases[] = {
      {"above 4 inclusive", grid->blockVolumeAboveFromArray(4, true, kValues), 100 * 1 + 200 * 3},
      {"above 4", grid->blockVolumeAboveFromArray(4, false, kValues), 200 * 3},
      {"below 4 inclusive", grid->getBlockVolumeBelow_internal(4, true, kValues), 100 * 4},
      {"below 4", grid->getBlockVolumeBelow_internal(4, false, kValues), 100 * 3},
      {"between 2 and 5 inclusive", grid->blockVolumeBetweenFromArray(2, 5, true, kValues),
       100 * 3 + 200 * 1},
      {"between 2 and 5", grid->blockVolumeBetweenFromArray(2, 5, false, kValues), 100 * 2},
      {"between 5 and 2", grid->blockVolumeBetweenFromArray(5, 2, true, kValues), 0},
      {"column", grid->getTotalGridVolume(), 10 * 10 * 3},
  };
  for (const Case &c : cases)
    EXPECT_DOUBLE_EQ(c.got, c.expected) << c.what;
}

TEST(CMorvelGridVolumes, DepthsGiveTheSameBlocksAndTheIsosurfaceBound) {
  const auto grid = smallGrid(true);
  EXPECT_DOUBLE_EQ(grid->blockVolumeAboveFromArray(4, true, kValues), 700);
  // The bound takes the full 20 by 20 area but only the height between the layer centres, from
  // -0.5 to -2, which is 1.5.
  EXPECT_DOUBLE_EQ(grid->MaximumVolumeIsosurfaceIfNoBadPoints(), 400 * 1.5);
  grid->setXScaleForVolume(2);
  grid->setYScaleForVolume(2);
  grid->setZScaleForVolume(2);
  EXPECT_DOUBLE_EQ(grid->MaximumVolumeIsosurfaceIfNoBadPoints(), 8 * 600);
  EXPECT_DOUBLE_EQ(grid->getTotalGridVolume(), 8 * 300);
  // The three scales multiply the two figures above by 2 * 2 * 2 = 8, but the volume summed from
  // an array ignores them and stays at 700.
  EXPECT_DOUBLE_EQ(grid->blockVolumeAboveFromArray(4, true, kValues), 700);
}

TEST(CMorvelGridVolumes, OneZLevelCountsNothing) {
  CMorvelGrid grid;
  grid.setupGrid(3, 0, 10, 3, 0, 10, std::vector<double>{0, 1}, false, 0, 0, 0);
  // Two levels make one layer, whose single centre leaves no height between centres, so the bound
  // is 0.
  EXPECT_EQ(grid.MaximumVolumeIsosurfaceIfNoBadPoints(), 0);
  grid.setupGrid(3, 0, 10, 3, 0, 10, std::vector<double>{0}, false, 0, 0, 0);
  // Seven of the values exceed -1e19, so the zero comes from there being no layer, not from the
  // filter.
  EXPECT_EQ(grid.blockVolumeAboveFromArray(-1e19, true, kValues), 0);
}

TEST(CMorvelGridVolumes, AShortArrayIsRefused) {
  const auto grid = smallGrid();
  const std::vector<double> seven(kValues.begin(), kValues.end() - 1);
  // The grid has eight blocks, and seven values make it throw instead of giving a partial sum.
  EXPECT_ANY_THROW(grid->blockVolumeAboveFromArray(4, true, seven));
}

TEST(CMorvelGridVolumes, AskingGoesThroughTheHostsAnswer) {
  const auto grid = smallGrid();
  // The result -1 means that no answer came, which keeps it apart from a true volume of 0.
  EXPECT_EQ(grid->getBlockVolumeAbove(4, true), -1) << "no holder";
  CHasArraysImpl holder;
  grid->setArraysHolder(&holder);
  EXPECT_EQ(grid->getBlockVolumeAbove(4, true), -1) << "host does not answer";
  int asked = 0;
  // The handler must answer before it returns: the call that asked picks up the result straight
  // afterwards. Each request asks the host anew, so three requests give three calls.
  holder.eventPassValueArray = [&] {
    ++asked;
    holder.PassValueArray(std::make_shared<const std::vector<double>>(kValues));
  };
  EXPECT_DOUBLE_EQ(grid->getBlockVolumeAbove(4, true), 700);
  EXPECT_DOUBLE_EQ(grid->getBlockVolumeBelow(4, true), 400);
  EXPECT_DOUBLE_EQ(grid->getBlockVolumeBetween(2, 5, true), 500);
  EXPECT_EQ(asked, 3);
  // A second answer outside any request repeats the last kind with the new array.
  holder.PassValueArray(std::make_shared<const std::vector<double>>(std::vector<double>(8, 3.0)));
  // The last request was "between 2 and 5 inclusive", and 3.0 passes it in all eight blocks: 400 +
  // 800 = 1200.
  EXPECT_DOUBLE_EQ(holder.lastResult(), 4 * 100 + 4 * 200);
}

} // namespace
} // namespace oxel
