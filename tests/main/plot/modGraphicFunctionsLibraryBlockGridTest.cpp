/*
 * Checks how the fillers copy one layer of a flat, 1-based array or of a class grid into a
 * clsMapStructure, together with the caption they write. Grid and Layers build the smallest inputs
 * the fillers accept here. Blocks are numbered column by column within a row, then by row, then by
 * layer, and entry 0 of the arrays carries no block.
 */
#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include "main/core/PriorClassGrid.h"

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/plot/clsMapStructure.h"
#include "platform/vbrt/RtError.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

// Origin and block size differ between x and y, so mixing up the two directions changes a checked
// number.
std::shared_ptr<clsGridDefinition> Grid(long nx, long ny) {
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(nx);
  grid->setNumberOfY(ny);
  grid->setXbegin(100);
  grid->setYbegin(200);
  grid->setXSize(5);
  grid->setYSize(10);
  return grid;
}

// The layers are left at their defaults, since these tests depend only on how many there are.
std::shared_ptr<colLayer> Layers(long n) {
  auto layers = std::make_shared<colLayer>();
  for (long i = 0; i < n; ++i)
    layers->Add(std::make_shared<clslayer>());
  return layers;
}

TEST(BlockGridFillers, TheLayersBlocksComeFromTheirFlatEntries) {
  const long nx = 3, ny = 2, nl = 4;
  // One entry more than the 24 blocks, because entry 0 is not used.
  std::vector<double> values(static_cast<size_t>(nx * ny * nl) + 1);
  std::vector<bool> include(values.size());
  for (size_t e = 1; e < values.size(); ++e) {
    // Each entry holds its own index, so a wrong offset shows directly in the value read back.
    values[e] = static_cast<double>(e);
    include[e] = e % 2 == 0;
  }
  clsMapStructure map;
  lib::SetBlockGridOfMapStructure(map, *Grid(nx, ny), *Layers(nl), 3, include, values);
  EXPECT_EQ(map.BlockResolutionCaption, "Blocks: 3 x 2 x 4=24");
  EXPECT_EQ(map.NumberOfHorizontalBlocks(), 3);
  EXPECT_EQ(map.HorizontalBlockStart, 100);
  EXPECT_EQ(map.VerticalBlockSize, 10);
  // Layer 3 starts after 2 x 6 entries; block (column 2, row 2) is k = 5.
  for (long k = 1; k <= 6; ++k) {
    EXPECT_EQ(map.BlockValue(k), 12 + k) << k;
    EXPECT_EQ(map.IncludeTheBlock(k), (12 + k) % 2 == 0) << k;
  }
}

TEST(BlockGridFillers, CaptionsReadAsStored) {
  clsMapStructure map;
  std::vector<double> values(20 * 30 * 4 + 1, 1.0);
  std::vector<bool> include(values.size(), true);
  lib::SetBlockGridOfMapStructure(map, *Grid(20, 30), *Layers(4), 1, include, values);
  EXPECT_EQ(map.BlockResolutionCaption, "Blocks: 20 x 30 x 4=2400");
  clsGeospatialParameters estimation;
  estimation.setGridDefinition(Grid(20, 30));
  estimation.setLayers(Layers(4));
  PriorClassGrid classes(20, 30, 4, 2);
  // Layer 4, row 30, column 20 is the last block of the layer: 29 * 20 + 20 = 600. All other
  // blocks keep the initial class 2.
  classes.SetClass(4, 30, 20, 7);
  lib::SetClassGridOfMapStructure(map, estimation, 4, classes);
  EXPECT_EQ(map.BlockResolutionCaption, "Rows: 30 Columns:  20 Layers: 4");
  EXPECT_EQ(map.BlockValue(600), 7);
  EXPECT_EQ(map.BlockValue(1), 2);
  EXPECT_TRUE(map.IncludeTheBlock(600));
}

TEST(BlockGridFillers, ShortArraysRaise) {
  clsMapStructure map;
  // A 3 x 2 grid with one layer needs entries 1 to 6, thus a size of 7. With 5 the filler must
  // raise instead of reading past the end.
  std::vector<double> values(5, 1.0);
  std::vector<bool> include(5, true);
  EXPECT_THROW(lib::SetBlockGridOfMapStructure(map, *Grid(3, 2), *Layers(1), 1, include, values),
               vbrt::RtError);
}

} // namespace
