// The painting window's block work: the block under a point and the brushes, writing and
// erasing classes, the probability and variance of every block, the texts of the classes,
// layers and pointer, and the save of a painted prior as one transaction.
#include "main/analysis/PriorPainting.h"

#include <gtest/gtest.h>

#include "main/core/PriorClassGrid.h"
#include "main/core/clsAlphaBetaData.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clslayer.h"
#include "main/project/PriorTables.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

namespace {

using priorpainting::BlockRange;

// Both axes get the same begin, block size and count, so one number can be tried as an easting and
// as a northing and must give the same column and row.
clsGridDefinition Grid(double begin, double size, long count) {
  clsGridDefinition grid;
  grid.setXbegin(begin);
  grid.setYbegin(begin);
  grid.setXSize(size);
  grid.setYSize(size);
  grid.setNumberOfX(count);
  grid.setNumberOfY(count);
  return grid;
}

TEST(PriorPainting, AColumnOwnsItsEasternEdgeAndNothingOutsideTheGrid) {
  const clsGridDefinition grid = Grid(0, 10, 5);
  const struct {
    // Edge k lies at k * 10. A point on an edge belongs to the block before it, so 10 is in column
    // 1 and 10.0001 in column 2. The western border itself counts as column 1, and 0 means outside
    // the grid on either side.
    double x;
    long column;
  } cases[] = {{0, 1}, {10, 1}, {10.0001, 2}, {25, 3}, {50, 5}, {50.001, 0}, {-0.1, 0}};
  for (const auto &c : cases) {
    EXPECT_EQ(priorpainting::ColumnOf(grid, c.x), c.column) << c.x;
    EXPECT_EQ(priorpainting::RowOf(grid, c.x), c.column) << c.x;
  }
}

TEST(PriorPainting, TheColumnSearchAgreesWithWalkingTheEdgesOnAwkwardSizes) {
  // Sizes that are not exact in binary: the block is the first whose edge, as the program
  // computes it, is not west of the point.
  const clsGridDefinition grid = Grid(123456.7, 0.1, 997);
  for (long k = 0; k <= 997; ++k) {
    const double edge = 123456.7 + static_cast<double>(k) * 0.1;
    // Each edge is tried exactly and one representable step to either side, where rounding could
    // move a point into the wrong block. For k = 0 the lower neighbour lies west of the grid, and
    // for k = 997 the upper one lies beyond the last edge, so both must give 0.
    for (double x : {edge, std::nextafter(edge, 0.0), std::nextafter(edge, 1e9)}) {
      long expected = 0;
      // The linear walk is the reference. A point west of the grid fails the loop condition at
      // once and keeps 0, and a point past the last edge finds no block and also keeps 0.
      for (long c = 1; c <= 997 && x >= 123456.7; ++c)
        if (123456.7 + static_cast<double>(c) * 0.1 >= x) {
          expected = c;
          break;
        }
      // An assertion ends the test at the first mismatch, which keeps a wrong search from printing
      // thousands of failures.
      ASSERT_EQ(priorpainting::ColumnOf(grid, x), expected) << k << " " << x;
    }
  }
}

TEST(PriorPainting, BrushesCoverTheirBlocksCutAtTheGridsEdges) {
  const clsGridDefinition grid = Grid(0, 10, 5);
  // Two columns but still five rows, so a brush wider than the grid is cut in one direction only.
  // The expected range {1, 2, 1, 4} also shows that the first pair of a range is the columns and
  // the second the rows.
  const clsGridDefinition narrow = [] {
    clsGridDefinition g = Grid(0, 10, 5);
    g.setNumberOfX(2);
    return g;
  }();
  struct Case {
    const char *what;
    const clsGridDefinition &grid;
    double x, y;
    long brush;
    BlockRange range;
  };
  // The medium brush reaches one block to each side. The large one covers four blocks: from block
  // 3 it takes 1 to 4, two before and one after. Near the low border it is shifted rather than
  // cut, so blocks 1 and 2 also give 1 to 4, while at the high border it is cut, and block 5 gives
  // 3 to 5.
  const Case cases[] = {
      {"small", grid, 25, 25, 0, {3, 3, 3, 3}},
      {"medium in the middle", grid, 25, 25, 1, {2, 4, 2, 4}},
      {"medium at the corner block", grid, 5, 5, 1, {1, 2, 1, 2}},
      {"large at column 1", grid, 5, 25, 2, {1, 4, 1, 4}},
      {"large at column 2", grid, 15, 25, 2, {1, 4, 1, 4}},
      {"large at the last column", grid, 45, 45, 2, {3, 5, 3, 5}},
      {"large on two columns", narrow, 15, 5, 2, {1, 2, 1, 4}},
      {"outside", grid, 51, 25, 2, {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    // The nines are no expected result, so a call that left the range untouched would be noticed,
    // above all for the point outside, where zeros have to be written.
    BlockRange range{9, 9, 9, 9};
    priorpainting::DetermineRowAndColumnIDs(c.grid, c.x, c.y, range, c.brush);
    EXPECT_EQ(range, c.range) << c.what;
  }
  BlockRange kept{7, 7, 7, 7};
  priorpainting::DetermineRowAndColumnIDs(grid, 25, 25, kept, 3);
  EXPECT_EQ(kept, (BlockRange{7, 7, 7, 7})) << "another brush size leaves the range as given";
}

TEST(PriorPainting, WritingAClassFillsTheRectangleAndErasingMarksNoClass) {
  PriorClassGrid classes(3, 3, 2, 4);
  // The arguments are the layer, the first and last row, the first and last column, the grid and
  // the class. Rows 1 to 2 and columns 2 to 3 of layer 2 become 6, then the block in row 1, column
  // 3 is erased by class 0, which is stored as -999.
  priorpainting::UpdateTheAlphaAndBetaValues(2, 1, 2, 2, 3, classes, 6);
  priorpainting::UpdateTheAlphaAndBetaValues(2, 1, 1, 3, 3, classes, 0);
  // Blocks run along the columns first, so the nine values read as row 1 (4, 6, -999), row 2 (4,
  // 6, 6) and row 3 (4, 4, 4).
  const std::vector<long> expectedLayer2 = {4, 6, -999, 4, 6, 6, 4, 4, 4};
  EXPECT_EQ(std::vector<long>(classes.LayerBlocks(2), classes.LayerBlocks(2) + 9), expectedLayer2);
  EXPECT_EQ(std::vector<long>(classes.LayerBlocks(1), classes.LayerBlocks(1) + 9), std::vector<long>(9, 4));
}

TEST(PriorPainting, EachBlockTakesTheMeanAndVarianceOfItsClass) {
  const clsAlphaBetaData classes;
  // Blocks: no class, class 0, classes 1, 4 and 7, a class beyond the classes.
  const PriorClassGrid blocks(6, 1, 1, std::vector<long>{0, -999, 0, 1, 4, 7, 9});
  std::vector<double> mu, variance;
  priorpainting::ConvertAlphaAndBetaValuesToMuAndVarianceValues(classes, blocks, mu, variance);
  // Beta(a, b): mean a / (a + b), variance a b / ((a + b)^2 (a + b + 1)); in R for class 1
  // (a = 0.01, b = 1): 0.01 / 1.01 = 0.00990099 and 0.01 / (1.01^2 * 2.01) = 0.004877095.
  const std::vector<double> expectedMu = {0, -1e20, -1e20, 0.0099009901, 0.5, 0.9900990099, 0};
  // A block without a class, or of class 0, gets -1e20 for both moments, while a class number
  // beyond the classes gets 0. Class 4 has a = b = 1, hence 1 / (2^2 * 3) = 1/12, and class 7
  // mirrors class 1, so the variance is the same and the mean is 1 / 1.01.
  const std::vector<double> expectedVariance = {0, -1e20, -1e20, 0.004877095, 1.0 / 12, 0.004877095, 0};
  ASSERT_EQ(mu.size(), 7u);
  // Element 0 is a filler, since blocks are numbered from 1, and its value is left unchecked.
  for (size_t n = 1; n < 7; ++n) {
    EXPECT_NEAR(mu[n], expectedMu[n], 1e-9) << n;
    EXPECT_NEAR(variance[n], expectedVariance[n], 1e-9) << n;
  }
}

TEST(PriorPainting, NeighboursAreTheFourEdgeBlocksOfTheLayer) {
  PriorClassGrid classes(3, 3, 2, 1);
  // SetClass takes layer, row, column and class, whereas the adjacency question takes column, row,
  // layer and class. This block is therefore the eastern neighbour of column 2, row 2.
  classes.SetClass(1, 2, 3, 5);
  classes.SetClass(2, 2, 2, 5);
  classes.SetClass(1, 3, 3, 6);
  EXPECT_TRUE(priorpainting::BlockIsAdjacentToSameTypeBlock(2, 2, 1, classes, 5)) << "east";
  EXPECT_FALSE(priorpainting::BlockIsAdjacentToSameTypeBlock(2, 2, 1, classes, 6)) << "a diagonal is no edge";
  // Rows count northwards: the block north of column 3, row 2 is column 3, row 3, which holds
  // class 6.
  EXPECT_TRUE(priorpainting::BlockIsAdjacentToSameTypeBlock(3, 2, 1, classes, 6)) << "north";
  EXPECT_FALSE(priorpainting::BlockIsAdjacentToSameTypeBlock(3, 3, 1, classes, 9)) << "outside not counted";
  EXPECT_FALSE(priorpainting::BlockIsAdjacentToSameTypeBlock(2, 2, 1, classes, 7));
}

TEST(PriorPainting, CaptionsOfTheDefaultClassesAndOfTheBetaDialog) {
  const clsAlphaBetaData classes;
  // Captions have at most two decimals and no zero before the point. The outermost classes are
  // treated apart: their means 0.0099 and 0.9901 would round to .01 and .99 but are shown as 0 and
  // 1.
  const char *expected[] = {"", "0", ".1", ".33", ".5", ".67", ".9", "1"};
  for (long k = 1; k <= 7; ++k)
    EXPECT_EQ(priorpainting::ProbabilityCaption(classes.Probability(k)), expected[k]) << k;
  EXPECT_EQ(priorpainting::ProbabilityCaption(-1e20), "0") << "a class without positive alpha and beta";
  // The variance is written with three significant digits and an exponent. For example 9/1100 =
  // 0.0081818 becomes 8.18E-3, which is the variance of a = 1 and b = 9, whose mean is .1.
  const struct {
    double mu, variance;
    const char *muCaption, *sigmaCaption;
  } dialog[] = {
      {0.5, 1.0 / 12, "Mu = .5", "Sigma^2 = 8.33E-2"},
      {0.1, 9.0 / 1100, "Mu = .1", "Sigma^2 = 8.18E-3"},
      {0.0099, 0.004877095, "Mu = 0", "Sigma^2 = 4.88E-3"},
      {0.9901, 0.004877095, "Mu = 1", "Sigma^2 = 4.88E-3"},
      {1.0 / 3, 1.0 / 18, "Mu = .33", "Sigma^2 = 5.56E-2"},
  };
  for (const auto &d : dialog) {
    EXPECT_EQ(priorpainting::MuCaption(d.mu), d.muCaption);
    EXPECT_EQ(priorpainting::SigmaCaption(d.variance), d.sigmaCaption);
  }
}

TEST(PriorPainting, LayerEntriesAndThePointerReadout) {
  clslayer flat;
  flat.setZMinimum(0);
  flat.setZMaximum(0);
  clslayer thick;
  thick.setZMinimum(0);
  thick.setZMaximum(2.5);
  // A layer without thickness is named by its single elevation; otherwise the caption gives a
  // range that includes the minimum and excludes the maximum.
  EXPECT_EQ(priorpainting::LayerCaption(flat), "Z = 0");
  EXPECT_EQ(priorpainting::LayerCaption(thick), "0 <= Z < 2.5");
  EXPECT_EQ(priorpainting::PointerReadout(27100.5f, 31300.0f), "(27100.5,31300)");
  // Coordinates are single precision and shown with seven significant digits, so the decimals of
  // 1234567.8 are rounded away. Unlike the class captions, the readout keeps the zero in -0.25.
  EXPECT_EQ(priorpainting::PointerReadout(1234567.8f, -0.25f), "(1234568,-0.25)") << "seven digits";
}

class PriorSaveTest : public projecttest::ProjectTest {
protected:
  // A stored prior of 3 x 2 blocks on 2 layers, all class 4, with the default classes.
  static void StoreANewPrior(dao::Database &db) {
    const clsAlphaBetaData classes;
    const modDatabaseOperations::PriorBlockGrid grid{3, 2, 2};
    bool ok = false;
    modDatabaseOperations::CreateAlphaBetaIndexValuesTable(db, "Expert", classes, ok);
    // The 13 elements are 3 * 2 * 2 = 12 blocks and the unused element 0.
    modDatabaseOperations::SaveAlphaBetaStorage(db, "Expert", ok, std::vector<long>(13, 4), grid);
    // A mean of 0.5 and a variance of 1/12 are the moments of class 4, so the stored tables agree
    // with each other before anything is painted.
    modDatabaseOperations::SavePriorStorage(db, "Expert", ok, std::vector<double>(13, 0.5),
                                            std::vector<double>(13, 1.0 / 12), grid);
  }
  static PriorClassGrid Painted() {
    PriorClassGrid blocks(3, 2, 2, 4);
    // Row 2, column 3 of layer 2 is the last block: 1 * 6 + 1 * 3 + 3 = 12 is its TableIndexer.
    // The block of the next line is number 1, so both ends of the numbering are covered.
    blocks.SetClass(2, 2, 3, 7);
    blocks.SetClass(1, 1, 1, PriorClassGrid::kNoClass);
    return blocks;
  }
};

TEST_F(PriorSaveTest, ThePaintedClassesBlocksAndMomentsAreStored) {
  auto db = NewDatabase("save.kvd");
  StoreANewPrior(*db);
  clsAlphaBetaData classes;
  classes.setAlpha(2, 3);
  classes.setBeta(2, 3);
  classes.setColor(2, 12345);
  priorpainting::SaveThePaintedPrior(*db, "Expert", classes, Painted());
  using projecttest::Rows;
  EXPECT_EQ(Rows(*db, "SELECT [Alpha], [Beta], [Color] FROM [Expert AlphaBetaIndexValues] WHERE "
                      "[TableIndexer] = 2"),
            (std::vector<std::vector<std::string>>{{"3", "3", "12345"}}));
  // Filtering out class 4 leaves just the painted blocks, which shows at the same time that the
  // other ten kept their class.
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer], [AlphaBetaIndex] FROM [Expert AlphaBeta Storage] WHERE "
                      "[AlphaBetaIndex] <> 4 ORDER BY [TableIndexer]"),
            (std::vector<std::vector<std::string>>{{"1", "-999"}, {"12", "7"}}));
  EXPECT_EQ(
      Rows(*db, "SELECT [Probability], [Variance] FROM [Expert Storage] WHERE [TableIndexer] IN (1, 2)"),
      (std::vector<std::vector<std::string>>{{"-1E+20", "-1E+20"}, {"0.5", "0.0833333333333333"}}));
}

TEST_F(PriorSaveTest, EachFailedWriteLeavesTheStoredPriorAsItWas) {
  // The first callback stores the prior to start from and the second is the save under test. The
  // returned number of writes is checked as well, so that the test cannot pass on a save that
  // wrote next to nothing.
  const long writes = ExpectEachFailedWriteKeepsTheDatabase([](dao::Database &db) { StoreANewPrior(db); },
                                                            [](dao::Database &db) {
                                                              clsAlphaBetaData classes;
                                                              classes.setColor(5, 0);
                                                              priorpainting::SaveThePaintedPrior(
                                                                  db, "Expert", classes, Painted());
                                                            });
  // Only rows whose values change are written: the painted blocks and the changed class rows.
  EXPECT_GT(writes, 12) << "the painted blocks of two tables of twelve blocks";
}

TEST_F(PriorSaveTest, APriorWithoutItsClassTableIsNotSavedAtAll) {
  auto db = NewDatabase("missing.kvd");
  StoreANewPrior(*db);
  db->Execute("DROP TABLE [Expert AlphaBetaIndexValues]");
  // All twelve blocks are of class 4 here. Had the painted blocks been stored before the save
  // failed, the count afterwards would be 10.
  const auto before = projecttest::Rows(*db, "SELECT COUNT(*) FROM [Expert AlphaBeta Storage] WHERE "
                                             "[AlphaBetaIndex] = 4");
  try {
    priorpainting::SaveThePaintedPrior(*db, "Expert", clsAlphaBetaData(), Painted());
    FAIL() << "the save went through";
  } catch (const vbrt::RtError &e) {
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // text begins with these words. The error number between the parentheses is left open.
    EXPECT_EQ(e.Description().rfind("An error (", 0), 0u) << e.Description();
    EXPECT_NE(e.Description().find(") has occurred updating the KOVA file."), std::string::npos);
  }
  EXPECT_EQ(
      projecttest::Rows(*db, "SELECT COUNT(*) FROM [Expert AlphaBeta Storage] WHERE [AlphaBetaIndex] = 4"),
      before);
}

} // namespace
