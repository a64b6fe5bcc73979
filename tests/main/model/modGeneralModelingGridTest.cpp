/*
 * Checks the helpers that number, count and locate the blocks of an estimation grid, along with
 * small ones for point arrays, ties, text and file names. Block numbers start at 1 and run along
 * the columns, then the rows, then the layers; coordinate and flag arrays match them with an
 * unused element 0. The tests are independent of each other, but the file name check writes to the
 * program folder.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <filesystem>

#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/model/modGeneralModeling.h"
#include "platform/forms/AppPaths.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/model/ShapeBuilders.h"

namespace {

using Doubles = std::vector<double>;

TEST(GridUtilities, GridIndexInvertsTheBlockIndexOfEveryBlock) {
  // The sizes include a single row, a single column and a single block, where one of the strides
  // becomes 1 or equals another.
  for (auto [nx, ny] : {std::pair{4L, 3L}, std::pair{1L, 5L}, std::pair{6L, 1L}, std::pair{1L, 1L}})
    for (long l = 1; l <= 3; ++l)
      for (long j = 1; j <= ny; ++j)
        for (long i = 1; i <= nx; ++i) {
          long column = 0, row = 0, layer = 0;
          // The forward formula whose inverse is tested. In a grid of 4 by 3, column 2, row 3,
          // layer 2 is 12 + 8 + 2 = 22, and 22 must give back 2, 3, 2.
          modGeneralModeling::ConvertGridIndexToColumnRowLayer(nx * ny * (l - 1) + nx * (j - 1) + i, nx, ny,
                                                               column, row, layer);
          EXPECT_EQ(column, i);
          EXPECT_EQ(row, j);
          EXPECT_EQ(layer, l);
        }
}

// blocks -1: above the limit of 20,000,000 blocks, refused with the runtime's "out of
// memory" (7) and a description naming the limit, before any array is sized for them.
TEST(GridUtilities, BlockCountIsColumnsTimesRowsTimesLayersAndZeroForAnEmptyGrid) {
  // 4000 x 5000 x 1 is exactly the limit and still allowed. The last three refused products, such
  // as 46340 x 46340 = 2,147,395,600, would fit a signed 32-bit number, so it is the limit and not
  // an overflow that must stop them. A negative count gives 0 like an empty one.
  struct Case {
    long nx, ny, layers, blocks;
  } cases[] = {{4, 3, 2, 24},       {1, 1, 1, 1},          {200, 200, 1, 40000},  {0, 5, 2, 0},
               {5, 0, 2, 0},        {5, 5, 0, 0},          {-3, 4, 1, 0},         {4000, 5000, 1, 20000000},
               {4000, 5000, 2, -1}, {46340, 46340, 1, -1}, {10000, 10000, 1, -1}, {1000, 1000, 2147, -1}};
  for (const auto &c : cases) {
    if (c.blocks >= 0) {
      EXPECT_EQ(modGeneralModeling::NumberOfBlocks(c.nx, c.ny, c.layers), c.blocks) << c.nx << " " << c.ny;
      continue;
    }
    try {
      modGeneralModeling::NumberOfBlocks(c.nx, c.ny, c.layers);
      // Reached only if the call returns, so a grid that is let through fails the test instead of
      // passing unnoticed.
      ADD_FAILURE() << c.nx << " x " << c.ny << " x " << c.layers << " was not refused";
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), 7);
      EXPECT_NE(e.Description().find("an estimation can take at most 20000000 blocks"), std::string::npos)
          << e.Description();
    }
  }
}

TEST(GridUtilities, BlockCountOfSettingsFollowsTheirGridAndLayers) {
  clsGeospatialParameters settings;
  // Settings without a grid or layers count as empty and give 0 instead of an error; with both it
  // is 7 x 3 x 2 = 42.
  EXPECT_EQ(modGeneralModeling::NumberOfBlocks(settings), 0) << "no grid, no layers";
  auto grid = std::make_shared<clsGridDefinition>();
  grid->setNumberOfX(7);
  grid->setNumberOfY(3);
  settings.setGridDefinition(grid);
  EXPECT_EQ(modGeneralModeling::NumberOfBlocks(settings), 0) << "no layers";
  settings.setLayers(shapes::Layers({{-10, 10, true}, {-10, 10, true}}));
  EXPECT_EQ(modGeneralModeling::NumberOfBlocks(settings), 42);
}

TEST(GridUtilities, GridIndexOfTheLastBlockOfALayer) {
  long column = 0, row = 0, layer = 0;
  // The last block is where a plain division goes wrong: 12 / 12 = 1 would point to the second
  // layer and 12 mod 4 = 0 to no column. Counting from 0 first, 11 / 12 = 0 gives layer 1.
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(12, 4, 3, column, row, layer);
  EXPECT_EQ((std::array<long, 3>{column, row, layer}), (std::array<long, 3>{4, 3, 1}));
  modGeneralModeling::ConvertGridIndexToColumnRowLayer(24, 4, 3, column, row, layer);
  EXPECT_EQ((std::array<long, 3>{column, row, layer}), (std::array<long, 3>{4, 3, 2}));
}

TEST(GridUtilities, NodeCoordinatesAreTheIncludedBlockCentresAtEachLayersMiddle) {
  clsGridDefinition grid;
  grid.setNumberOfX(2);
  grid.setNumberOfY(2);
  grid.setXbegin(100);
  grid.setYbegin(200);
  grid.setXSize(10);
  grid.setYSize(20);
  const auto layers = shapes::Layers({{0, 4, true}, {4, 4, true}});
  Doubles e, n, z;
  // Flags 1, 4 and 7 are set. Block 7 is the third of layer 2, so column 1 and row 2: easting 100
  // + 10 / 2 = 105, northing 200 + 20 * 1.5 = 230. Its depth is the layer's middle, 4, as the
  // layer has no thickness.
  modGeneralModeling::BuildGridNodeCoordinates(
      grid, 1, *layers, {false, true, false, false, true, false, false, true, false}, e, n, z);
  EXPECT_EQ(e, (Doubles{0, 105, 115, 105}));
  EXPECT_EQ(n, (Doubles{0, 210, 230, 230}));
  EXPECT_EQ(z, (Doubles{0, 2, 2, 4}));
  // With no block included the arrays shrink to the unused element 0; nothing of the call before
  // remains.
  modGeneralModeling::BuildGridNodeCoordinates(grid, 1, *layers, std::vector<bool>(9, false), e, n, z);
  EXPECT_EQ(e, Doubles{0});
  EXPECT_EQ(z, Doubles{0});
}

TEST(GridUtilities, PointArraysAreBuiltAndAppended) {
  Doubles e, n, z;
  // The point at 0, 0 is a real one and must be kept, not taken for the unused element. Every
  // point gets the same depth, 7.
  modGeneralModeling::ConvertPointObjectsToArrays({{1, 2}, {3, 4}, {0, 0}}, 7, e, n, z);
  EXPECT_EQ(e, (Doubles{0, 1, 3, 0}));
  EXPECT_EQ(z, (Doubles{0, 7, 7, 7}));
  Doubles te, tn, tz;
  // Appending nothing to nothing leaves the arrays empty, without even the element 0.
  modGeneralModeling::AppendPointArrays({}, {}, {}, te, tn, tz);
  EXPECT_TRUE(te.empty());
  modGeneralModeling::AppendPointArrays({0, 1, 3}, {0, 2, 4}, {0, 7, 7}, te, tn, tz);
  EXPECT_EQ(te, (Doubles{0, 1, 3}));
  modGeneralModeling::MakeSinglePointArrays(9, 8, 6, e, n, z);
  // The element 0 is taken over with the first append only. Here that of the source is skipped, so
  // 9 follows 3 directly and the numbering from 1 stays whole.
  modGeneralModeling::AppendPointArrays(e, n, z, te, tn, tz);
  EXPECT_EQ(te, (Doubles{0, 1, 3, 9}));
  EXPECT_EQ(tn, (Doubles{0, 2, 4, 8}));
  EXPECT_EQ(tz, (Doubles{0, 7, 7, 6}));
}

TEST(GridUtilities, SmallValueFunctionsReturnTheFirstArgumentOnTies) {
  // -0.0 and 0.0 compare equal, so the sign bit is the one way to tell which argument came back.
  EXPECT_TRUE(std::signbit(modGeneralModeling::MinimumOfTwo(-0.0, 0.0)));
  EXPECT_FALSE(std::signbit(modGeneralModeling::MinimumOfTwo(0.0, -0.0)));
  EXPECT_TRUE(std::signbit(modGeneralModeling::MaximumOfTwo(-0.0, 0.0)));
  EXPECT_EQ(modGeneralModeling::MinimumOfTwo(3, 2), 2);
  EXPECT_EQ(modGeneralModeling::MaximumOfTwo(3, 2), 3);
  EXPECT_EQ(modGeneralModeling::RemoveApostrophes("O'Brien's 'acid'"), "OBriens acid");
}

TEST(GridUtilities, FileNameCheckRefusesAMissingNameAndAnUnwritablePath) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  const std::string folder = forms::AppPaths::programFolderU8();
  bool valid = true;
  std::string chosen;
  // A path ending in a slash names no file and gets the first of the two prompts; the folder that
  // does not exist gets the second.
  modGeneralModeling::ValidateFileName(folder + "/", valid, chosen);
  EXPECT_FALSE(valid);
  modGeneralModeling::ValidateFileName(folder + "/no such folder/file.csv", valid, chosen);
  EXPECT_FALSE(valid);
  // The folder part is handed back even when the name is refused.
  EXPECT_EQ(chosen, folder + "/no such folder/");
  EXPECT_EQ(responder.promptTexts(), (QStringList{"That is not a valid filename.",
                                                  "Invalid file name.  Check the name and try again."}));
  modGeneralModeling::ValidateFileName(folder + "/report.csv", valid, chosen);
  EXPECT_TRUE(valid);
  EXPECT_EQ(chosen, folder + "/");
  // The accepted file exists afterwards, so the check is not free of side effects on the disk.
  EXPECT_TRUE(std::filesystem::exists(folder + "/report.csv"));
}

} // namespace
