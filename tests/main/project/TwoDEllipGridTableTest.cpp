// "Two Dimensional Elipgrid Parameters": the twenty rows, the cleared design of a new
// project, round trips, damaged tables that leave the load going, and failed rewrites.
#include "main/project/TwoDEllipGridTable.h"
#include "main/core/clsSampleDesignParameters.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"

using namespace projecttest;
using namespace modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Checks that an elliptical grid design survives being saved to its table and read back, one
// labelled row per property. The tests mostly share one path: the fixture saves a design into a
// new database, a test may then alter the stored rows with SQL, and a fresh object is read from
// what remains. Save and read both report through an `ok` argument, so tests preset it to the
// opposite of the outcome they expect. The rows are read in index order, which the damaged-table
// test relies on to tell what was loaded before the failure.
class TwoDEllipGridTableTest : public ProjectTest {
protected:
  // Both the expected rows and the fallback for an absent table rest on this state: -999 for
  // numbers and units, False for flags, but 1 for Ratio and Shape.
  static clsElipGrid Cleared() {
    clsElipGrid grid;
    grid.SetToClearedValues();
    return grid;
  }
  // Uses EXPECT rather than ASSERT because a GoogleTest ASSERT can't return from a function with a
  // result, so a failed save is recorded and the test carries on with the database.
  std::shared_ptr<dao::Database> Saved(const std::string &name, const clsElipGrid &grid) {
    auto db = NewDatabase(name);
    bool ok = false;
    SaveTwoDEllipGridParameters(*db, grid, ok);
    EXPECT_TRUE(ok);
    return db;
  }
};

TEST_F(TwoDEllipGridTableTest, ClearedDesignIsStoredAsTwentyLabelledRows) {
  auto db = Saved("c.kvd", Cleared());
  // Rows are label, value, index. The labels run alphabetically and the index follows that order,
  // so a new property placed in the middle would renumber the rows after it and break the tests
  // that address rows by number.
  const Table expected = {{"Analysis Cost", "-999", "1"},
                          {"Angle", "-999", "2"},
                          {"Axis Length", "-999", "3"},
                          {"Budget", "-999", "4"},
                          {"Collection Cost", "-999", "5"},
                          {"Cost", "False", "6"},
                          {"Grid Definition", "False", "7"},
                          {"Grid Type", "-999", "8"},
                          {"Hot Spot Area", "-999", "9"},
                          {"Hot Spot Def", "False", "10"},
                          {"Probability", "-999", "11"},
                          {"Probability Goal", "False", "12"},
                          {"Ratio", "1", "13"},
                          {"Shape", "1", "14"},
                          {"Units Area", "-999", "15"},
                          {"Units Axis", "-999", "16"},
                          {"Units XY", "-999", "17"},
                          {"Validation Cost", "-999", "18"},
                          {"X Length", "-999", "19"},
                          {"Y Length", "-999", "20"}};
  EXPECT_EQ(Rows(*db, "SELECT * FROM [Two Dimensional Elipgrid Parameters] ORDER BY [TableIndexer]"),
            expected);
  clsElipGrid read;
  bool ok = false;
  ReadTwoDEllipGridParameters(*db, read, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(read.Budget, -999);
  EXPECT_EQ(read.UnitsXY, -999);
  EXPECT_EQ(read.Ratio, 1);
  EXPECT_EQ(read.Shape, 1);
  EXPECT_FALSE(read.Cost);
  // Saving again still leaves twenty rows.
  SaveTwoDEllipGridParameters(*db, read, ok);
  // This is the third save into the same database; a save that appended instead of replacing would
  // leave 60 rows here.
  SaveTwoDEllipGridParameters(*db, read, ok);
  EXPECT_EQ(Rows(*db, "SELECT COUNT(*) FROM [Two Dimensional Elipgrid Parameters]"), (Table{{"20"}}));
}

TEST_F(TwoDEllipGridTableTest, EveryPropertyRoundTrips) {
  clsElipGrid grid;
  double next = 0.5;
  // Each number gets a different value, so two properties stored in each other's rows would show.
  // Most are thirds without a finite decimal form, such as 0.5 / 3 for AnalysisCost, so the exact
  // comparisons below also require that no digits are lost.
  for (double *number : {&grid.AnalysisCost, &grid.Angle, &grid.AxisLength, &grid.Budget,
                         &grid.CollectionCost, &grid.GridType, &grid.HotSpotArea, &grid.Probability,
                         &grid.Ratio, &grid.Shape, &grid.ValidationCost, &grid.XLength, &grid.YLength}) {
    *number = next / 3;
    next += 1.25;
  }
  grid.Angle = 99;
  grid.GridType = 3;
  grid.Probability = 0.95;
  grid.UnitsArea = 1;
  grid.UnitsAxis = 0;
  grid.UnitsXY = 2;
  grid.Cost = true;
  grid.GridDef = false;
  grid.HotSpotDef = true;
  grid.ProbabilityGoal = true;
  auto db = Saved("r.kvd", grid);
  clsElipGrid read;
  bool ok = false;
  ReadTwoDEllipGridParameters(*db, read, ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(read.AnalysisCost, grid.AnalysisCost);
  EXPECT_EQ(read.Angle, 99);
  EXPECT_EQ(read.AxisLength, grid.AxisLength);
  EXPECT_EQ(read.Budget, grid.Budget);
  EXPECT_EQ(read.CollectionCost, grid.CollectionCost);
  EXPECT_EQ(read.GridType, 3);
  EXPECT_EQ(read.HotSpotArea, grid.HotSpotArea);
  EXPECT_EQ(read.Probability, 0.95);
  EXPECT_EQ(read.Ratio, grid.Ratio);
  EXPECT_EQ(read.Shape, grid.Shape);
  EXPECT_EQ(read.ValidationCost, grid.ValidationCost);
  EXPECT_EQ(read.XLength, grid.XLength);
  EXPECT_EQ(read.YLength, grid.YLength);
  EXPECT_EQ(read.UnitsArea, 1);
  EXPECT_EQ(read.UnitsAxis, 0);
  EXPECT_EQ(read.UnitsXY, 2);
  EXPECT_TRUE(read.Cost);
  EXPECT_FALSE(read.GridDef);
  EXPECT_TRUE(read.HotSpotDef);
  EXPECT_TRUE(read.ProbabilityGoal);
}

TEST_F(TwoDEllipGridTableTest, StoredTextsConvertToEachRowsType) {
  const struct {
    long row;
    const char *text;
    // Returning double lets one table of cases cover flags, whole numbers and doubles; a true flag
    // compares as 1.
    std::function<double(const clsElipGrid &)> member;
    double expected;
  } cases[] = {{6, "-1", [](const clsElipGrid &g) { return g.Cost; }, 1},
               {6, "true", [](const clsElipGrid &g) { return g.Cost; }, 1},
               {6, "0", [](const clsElipGrid &g) { return g.Cost; }, 0},
               {17, "2.5", [](const clsElipGrid &g) { return static_cast<double>(g.UnitsXY); }, 2},
               {17, "3.5", [](const clsElipGrid &g) { return static_cast<double>(g.UnitsXY); }, 4},
               {2, "1E+20", [](const clsElipGrid &g) { return g.Angle; }, 1e20}};
  int made = 0;
  for (const auto &c : cases) {
    auto db = Saved("t" + std::to_string(++made) + ".kvd", Cleared());
    // Puts the text straight into the row, so the read meets forms that a save of the cleared
    // design doesn't write, such as "-1" or "true" for a flag stored as "False".
    db->Execute("UPDATE [Two Dimensional Elipgrid Parameters] SET [Value] = ? WHERE [TableIndexer] = ?",
                {dao::Value(c.text), dao::Value(c.row)});
    clsElipGrid read;
    bool ok = false;
    ReadTwoDEllipGridParameters(*db, read, ok);
    EXPECT_TRUE(ok) << c.text;
    EXPECT_EQ(c.member(read), c.expected) << c.text;
  }
}

TEST_F(TwoDEllipGridTableTest, ADamagedTableStopsTheReadWithoutEndingTheLoad) {
  const struct {
    const char *what;
    const char *statement;
  } cases[] = {
      {"row 12 missing", "DELETE FROM [Two Dimensional Elipgrid Parameters] WHERE [TableIndexer] = 12"},
      {"row 12 not a flag",
       "UPDATE [Two Dimensional Elipgrid Parameters] SET [Value] = 'maybe' WHERE [TableIndexer] = 12"}};
  clsElipGrid stored;
  stored.SetToClearedValues();
  stored.Probability = 0.5;
  stored.ProbabilityGoal = true;
  // Differs from the 7 preset in the object being read, so a read that went on past row 12 to
  // Ratio in row 13 would show as 4.
  stored.Ratio = 4;
  int made = 0;
  for (const auto &c : cases) {
    auto db = Saved("d" + std::to_string(++made) + ".kvd", stored);
    db->Execute(c.statement);
    clsElipGrid read;
    read.Ratio = 7;
    read.ProbabilityGoal = false;
    bool ok = true;
    // The failure has to arrive through `ok` and not as an exception, which is what lets a caller
    // go on loading.
    EXPECT_NO_THROW(ReadTwoDEllipGridParameters(*db, read, ok)) << c.what;
    EXPECT_FALSE(ok) << c.what;
    // Rows before the damage keep their loaded values (Probability is row 11, Budget row 4), while
    // row 12 and those after it leave the object as it was. The result is a mix of stored and
    // earlier values, not a reset.
    EXPECT_EQ(read.Probability, 0.5) << c.what;
    EXPECT_EQ(read.Budget, -999) << c.what;
    EXPECT_FALSE(read.ProbabilityGoal) << c.what;
    EXPECT_EQ(read.Ratio, 7) << c.what;
  }
  // Without the table the design is the one of a new project.
  auto db = NewDatabase("none.kvd");
  clsElipGrid read;
  // A value that is neither stored nor cleared, so -999 afterwards proves that an absent table
  // resets the design, unlike a damaged row, which leaves unread members alone.
  read.Budget = 5;
  bool ok = true;
  EXPECT_NO_THROW(ReadTwoDEllipGridParameters(*db, read, ok));
  EXPECT_FALSE(ok);
  EXPECT_EQ(read.Budget, -999);
  EXPECT_EQ(read.Shape, 1);
}

TEST_F(TwoDEllipGridTableTest, EveryFailedRewriteKeepsThePreviousTable) {
  clsElipGrid grid = Cleared();
  // The two designs differ only in Budget, -999 against 12000, so a single row tells the previous
  // table from the rewritten one.
  grid.Budget = 12000;
  ExpectEveryWriterKeepsTheDatabase({
      {"rewrite",
       [](dao::Database &db) {
         bool ok = false;
         SaveTwoDEllipGridParameters(db, Cleared(), ok);
       },
       [&](dao::Database &db) {
         bool ok = false;
         SaveTwoDEllipGridParameters(db, grid, ok);
       }},
  });
}

} // namespace
