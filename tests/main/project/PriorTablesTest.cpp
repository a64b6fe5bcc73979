// The three tables of a Geobayesian prior: a new prior's content, the flat block order,
// blocks without a prior value, the three block readers, names the program refuses, and
// writes that fail keeping what was stored.
#include "main/project/PriorTables.h"
#include "main/core/clsAlphaBetaData.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

#include <cmath>

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Writes and reads back the tables kept for each prior: its alpha/beta classes, the class of each
// block, and each block's probability and variance. NewPrior fills all three in that order, and a
// PriorBlockGrid gives the number of blocks and the flat index that ties a block to its
// TableIndexer. Block vectors are one-based, so they hold Blocks() + 1 elements and element 0
// belongs to no block. Results come back through an ok flag, through a raised RtError, or both,
// and the failure tests compare the database content before and after.
class PriorTablesTest : public ProjectTest {
protected:
  // A new prior as the new-prior command stores it: the default classes, class 4 on every
  // block and its probability and variance.
  void NewPrior(dao::Database &db, const std::string &name, const PriorBlockGrid &grid) {
    // A default-constructed object already holds the default classes, so it can be stored as it is
    // and also supplies the values of class 4 below.
    clsAlphaBetaData classes;
    bool ok = false;
    CreateAlphaBetaIndexValuesTable(db, name, classes, ok);
    // A failed ASSERT leaves this helper but not the test that called it, so the test goes on with
    // an incomplete prior and may report further failures.
    ASSERT_TRUE(ok);
    // One more than the number of blocks, because element 0 is not a block: a 50 x 50 x 3 grid has
    // 7500 blocks and needs 7501 elements.
    const size_t n = static_cast<size_t>(grid.Blocks()) + 1;
    SaveAlphaBetaStorage(db, name, ok, std::vector<long>(n, 4), grid);
    ASSERT_TRUE(ok);
    SavePriorStorage(db, name, ok, std::vector<double>(n, classes.Probability(4)),
                     std::vector<double>(n, classes.Variance(4)), grid);
    ASSERT_TRUE(ok);
  }
};

TEST_F(PriorTablesTest, ANewPriorHoldsTheDefaultClassesAndOneRowPerBlock) {
  auto db = NewDatabase("n.kvd");
  const PriorBlockGrid grid{50, 50, 3};
  NewPrior(*db, "Prior A", grid);
  EXPECT_EQ(
      Rows(*db,
           "SELECT [Alpha], [Beta], [Color], [TableIndexer] FROM [Prior A AlphaBetaIndexValues] ORDER BY "
           "[TableIndexer]"),
      (Table{{"0.01", "1", "0", "1"},
             {"1", "9", "16711935", "2"},
             {"1", "2", "16711680", "3"},
             {"1", "1", "65280", "4"},
             {"2", "1", "65535", "5"},
             {"9", "1", "33023", "6"},
             {"1", "0.01", "255", "7"}}));
  // 50 * 50 * 3 = 7500 rows numbered 1 to 7500. Equal minimum and maximum of AlphaBetaIndex show
  // that all blocks have class 4.
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*), MIN([TableIndexer]), MAX([TableIndexer]), MIN([AlphaBetaIndex]), "
                      "MAX([AlphaBetaIndex]) FROM [Prior A AlphaBeta Storage]"),
            (Table{{"7500", "1", "7500", "4", "4"}}));
  std::vector<double> probabilities, variances;
  // Must be set before the call, because the reader adds to the counter instead of starting it at
  // 0.
  long counted = 0;
  bool ok = false;
  ReadPriorProbabilityAndVariance(*db, "Prior A", ok, probabilities, variances, grid, counted);
  EXPECT_TRUE(ok);
  EXPECT_EQ(counted, 7500);
  ASSERT_EQ(variances.size(), 7501u);
  // Class 4 has alpha 1 and beta 1, so the beta distribution gives the mean 1 / (1 + 1) = 0.5 and
  // the variance 1 * 1 / (2 * 2 * 3) = 1/12. Exact comparison also shows that the doubles pass
  // through the database unrounded.
  for (size_t n = 1; n <= 7500; ++n) {
    ASSERT_EQ(probabilities[n], 0.5) << n;
    ASSERT_EQ(variances[n], 1.0 / 12) << n;
  }
}

TEST_F(PriorTablesTest, BlocksAreNumberedColumnsFirstThenRowsThenLayers) {
  // Independent of the grid's own formula: count the blocks in the order they are added.
  const PriorBlockGrid grid{5, 4, 3};
  long n = 0;
  for (long layer = 1; layer <= grid.layers; ++layer)
    for (long j = 1; j <= grid.ny; ++j)
      for (long i = 1; i <= grid.nx; ++i)
        ASSERT_EQ(grid.FlatIndex(i, j, layer), ++n) << i << "," << j << "," << layer;
  EXPECT_EQ(n, grid.Blocks());
  // 3 + (2 - 1) * 50 + (2 - 1) * 50 * 50 = 2553.
  EXPECT_EQ((PriorBlockGrid{50, 50, 2}.FlatIndex(3, 2, 2)), 2553);

  auto db = NewDatabase("f.kvd");
  std::vector<long> classes(static_cast<size_t>(grid.Blocks()) + 1, 4);
  // The reader returns 0 in element 0, so the whole vectors can be compared at the end only if it
  // is 0 here too.
  classes[0] = 0;
  classes[static_cast<size_t>(grid.FlatIndex(3, 2, 2))] = 6;
  bool ok = false;
  SaveAlphaBetaStorage(*db, "Flat", ok, classes, grid);
  // Block (3, 2, 2) of the 5 x 4 x 3 grid follows one full layer of 20 and one full row of 5, so
  // it is number 28.
  EXPECT_EQ(Rows(*db, "SELECT [TableIndexer] FROM [Flat AlphaBeta Storage] WHERE [AlphaBetaIndex] = 6"),
            (Table{{std::to_string(20 + 5 + 3)}}));
  std::vector<long> read;
  ReadAlphaBetaStorage(*db, "Flat", ok, read, grid);
  EXPECT_TRUE(ok);
  EXPECT_EQ(read, classes);
}

TEST_F(PriorTablesTest, BlocksWithoutAPriorValueAreNotCountedAndTheCounterIsNotReset) {
  auto db = NewDatabase("v.kvd");
  const PriorBlockGrid grid{50, 50, 1};
  const size_t n = 2501;
  std::vector<double> p(n, 0.5), v(n, 1.0 / 12);
  p[0] = v[0] = 0;
  // -1e20 in both values marks block 7 as having no prior value.
  p[7] = v[7] = -1e20;
  bool ok = false;
  SavePriorStorage(*db, "Painted", ok, p, v, grid);
  EXPECT_TRUE(ok);
  std::vector<double> probabilities, variances;
  // Starts at 10 to show that the count is added to what is there: 2500 blocks less the marked one
  // gives 10 + 2499.
  long counted = 10;
  ReadPriorProbabilityAndVariance(*db, "Painted", ok, probabilities, variances, grid, counted);
  EXPECT_TRUE(ok);
  EXPECT_EQ(counted, 10 + 2499);
  // The marker is left out of the count but still handed back unchanged, so a caller has to test
  // for it before using the value.
  EXPECT_EQ(probabilities[7], -1e20);
  std::vector<double> flat;
  ReadPriorVariance(*db, "Painted", ok, flat, grid);
  EXPECT_TRUE(ok);
  EXPECT_EQ(flat, v);
  // Reads into the vector that still holds the variances; they must be replaced, not appended to.
  ReadPriorProbability(*db, "Painted", ok, flat, grid);
  EXPECT_TRUE(ok);
  EXPECT_EQ(flat, p);
}

TEST_F(PriorTablesTest, BlockValueReadersFailQuietlyOnAMissingOrEmptyTable) {
  auto db = NewDatabase("q.kvd");
  const PriorBlockGrid grid{2, 2, 1};
  // Each case damages the table in a different way, between a good save and the read.
  const struct {
    const char *what;
    std::function<void(dao::Database &)> damage;
  } cases[] = {{"empty table", [](dao::Database &d) { d.Execute("DELETE FROM [Q Storage]"); }},
               {"block 3 missing",
                [](dao::Database &d) { d.Execute("DELETE FROM [Q Storage] WHERE [TableIndexer] = 3"); }},
               {"block 2 Null",
                [](dao::Database &d) {
                  d.Execute("UPDATE [Q Storage] SET [Variance] = NULL WHERE [TableIndexer] = 2");
                }},
               {"table missing", [](dao::Database &d) { d.Execute("DROP TABLE [Q Storage]"); }}};
  for (const auto &c : cases) {
    bool ok = false;
    // Stores the table afresh on each pass, so the damage of one case does not carry over to the
    // next.
    SavePriorStorage(*db, "Q", ok, {0, 0.1, 0.2, 0.3, 0.4}, {0, 0.01, 0.02, 0.03, 0.04}, grid);
    c.damage(*db);
    // Wrong size and non-zero on purpose: the reader must resize to 4 + 1 elements and clear them
    // even when it fails. Block 4 must be 0 also where its own row still holds 0.04 and just block
    // 2 or 3 is damaged.
    std::vector<double> variances = {9, 9};
    EXPECT_NO_THROW(ReadPriorVariance(*db, "Q", ok, variances, grid)) << c.what;
    EXPECT_FALSE(ok) << c.what;
    EXPECT_EQ(variances.size(), 5u) << c.what;
    EXPECT_EQ(variances[4], 0) << c.what;
  }
  // Failing quietly means the false flag is the sole sign: no exception and no prompt.
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(PriorTablesTest, ValueClassesAreWrittenInPlaceAndReadUpToTheObjectsCount) {
  auto db = NewDatabase("c.kvd");
  clsAlphaBetaData classes;
  // Setting class 8 makes the object grow beyond its seven defaults, so the table is created with
  // eight rows.
  classes.setAlpha(8, 4);
  classes.setBeta(8, 4);
  classes.setColor(8, 123);
  bool ok = false;
  CreateAlphaBetaIndexValuesTable(*db, "Prior B", classes, ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Prior B AlphaBetaIndexValues]"), (Table{{"8"}}));
  // Has seven classes while the table has eight. The write changes the rows it has values for and
  // leaves the eighth, so the row count stays 8.
  clsAlphaBetaData edited;
  edited.setAlpha(2, 1.0 / 3);
  edited.setColor(3, 42);
  WriteAlphaBetaIndexValues(*db, "Prior B", edited, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Prior B AlphaBetaIndexValues]"), (Table{{"8"}}));
  clsAlphaBetaData read;
  read.setAlpha(5, 0);
  read.SetToDefaultValues();
  // A value that differs from the stored 0, so the check of color(1) below shows that the read
  // overwrote it.
  read.setColor(1, 99);
  ReadAlphaBetaIndexValues(*db, "Prior B", read, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(read.NumberOfValues(), 7);
  EXPECT_EQ(read.alpha(2), 1.0 / 3);
  EXPECT_EQ(read.color(3), 42);
  EXPECT_EQ(read.color(1), 0);
  // Row 8 holds alpha 4, but this object has seven classes and the read stops there, so class 8
  // stays at 0.
  EXPECT_EQ(read.alpha(8), 0);

  // A class without a row fails the read there.
  db->Execute("DELETE FROM [Prior B AlphaBetaIndexValues] WHERE [TableIndexer] = 4");
  clsAlphaBetaData partial;
  partial.setAlpha(3, 77);
  partial.setAlpha(4, 88);
  EXPECT_THROW(ReadAlphaBetaIndexValues(*db, "Prior B", partial, ok), vbrt::RtError);
  EXPECT_FALSE(ok);
  // Classes are read in order straight into the object: class 3 has already gone from 77 to the
  // stored 1 when class 4 fails and keeps 88. After a raised read the object is therefore a
  // mixture of old and new values.
  EXPECT_EQ(partial.alpha(3), 1);
  EXPECT_EQ(partial.alpha(4), 88);
  // Writing in place needs a row for each class as well; it raises instead of adding the missing
  // row 4.
  EXPECT_THROW(WriteAlphaBetaIndexValues(*db, "Prior B", edited, ok), vbrt::RtError);
}

TEST_F(PriorTablesTest, AFailedBlockSaveRaisesItsMessageAndKeepsThePreviousTable) {
  auto db = NewDatabase("m.kvd");
  const PriorBlockGrid grid{2, 1, 1};
  bool ok = false;
  SaveAlphaBetaStorage(*db, "Prior C", ok, {0, 1, 2}, grid);
  const std::vector<std::string> before = Content(*db);
  // The 2 x 1 x 1 grid needs three elements, so {0, 5} is one short. The other two have enough
  // values and fail on the name alone: one contains double quotes, the other starts with the
  // prefix SQLite reserves for its own tables.
  const struct {
    const char *what;
    std::string name;
    std::vector<long> classes;
  } cases[] = {{"too few blocks given", "Prior C", {0, 5}},
               {"refused name", "Prior \"C\"", {0, 5, 6}},
               {"reserved name", "sqlite_x", {0, 5, 6}}};
  for (const auto &c : cases) {
    responder.clear();
    // Set to true so that the false expected below must come from the call itself.
    ok = true;
    QString failure;
    try {
      SaveAlphaBetaStorage(*db, c.name, ok, c.classes, grid);
    } catch (const vbrt::RtError &error) {
      failure = QString::fromStdString(error.Description());
    }
    EXPECT_FALSE(ok) << c.what;
    // The text between the brackets depends on the cause, so just the fixed start and end are
    // compared. If nothing was raised, failure is empty and this check fails.
    EXPECT_TRUE(failure.startsWith("An error (")) << c.what;
    EXPECT_TRUE(failure.endsWith(") has occurred updating the KOVA file.")) << c.what;
    EXPECT_TRUE(responder.promptTexts().isEmpty()) << c.what << ": the caller tells the analyst";
    EXPECT_EQ(Content(*db), before) << c.what;
  }
}

TEST_F(PriorTablesTest, EveryFailedWriteKeepsWhatWasStored) {
  const PriorBlockGrid grid{2, 2, 1};
  // Each writer starts from a complete prior "P", so there is stored content that a broken write
  // could lose. The lambdas hold grid and edited by reference, which works because both outlive
  // the call below.
  auto prepared = [&](dao::Database &db) { NewPrior(db, "P", grid); };
  // The block writers raise their failure; a False flag without one would be a failure too.
  auto raiseUnless = [](bool ok) {
    if (!ok)
      vbrt::Raise(3043, "write failed");
  };
  clsAlphaBetaData edited;
  // Differs from the default beta of 2, so a write that got through in part would change the
  // content.
  edited.setBeta(3, 5);
  ExpectEveryWriterKeepsTheDatabase({
      {"CreateAlphaBetaIndexValuesTable", prepared,
       [&](dao::Database &db) {
         bool ok = false;
         CreateAlphaBetaIndexValuesTable(db, "P", edited, ok);
       }},
      {"WriteAlphaBetaIndexValues", prepared,
       [&](dao::Database &db) {
         bool ok = false;
         WriteAlphaBetaIndexValues(db, "P", edited, ok);
       }},
      {"SaveAlphaBetaStorage", prepared,
       [&](dao::Database &db) {
         bool ok = false;
         // None of these classes is the 4 that NewPrior stored, so any block that was overwritten
         // shows up in the comparison.
         SaveAlphaBetaStorage(db, "P", ok, {0, 1, 2, 3, -999}, grid);
         raiseUnless(ok);
       }},
      {"SavePriorStorage", prepared,
       [&](dao::Database &db) {
         bool ok = false;
         SavePriorStorage(db, "P", ok, {0, 0.1, 0.2, 0.3, -1e20}, {0, 0.01, 0.02, 0.03, -1e20}, grid);
         raiseUnless(ok);
       }},
  });
}

} // namespace
