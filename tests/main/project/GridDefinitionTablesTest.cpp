// The two grid tables: layout and rows as another program reads the file, the default grid,
// the round trip, the reader's rounding, creation on a missing table, and failures that
// leave the table as it was.
#include "main/project/GridDefinitionTables.h"
#include "main/core/Feedback.h"
#include "main/core/clsGridDefinition.h"
#include "platform/dao/Database.h"
#include "platform/dao/Testing.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/StoredTableTestSupport.h"

#include <string>
#include <vector>

using namespace projecttest;
using storedtabletest::SqliteRows;
namespace db = modDatabaseOperations;

namespace {

// Keeps the progress texts in the order they arrive, so a test can compare the whole sequence and
// not just the last one.
class TextsFeedback : public kova::Feedback {
public:
  void SetText(const std::string &text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

class GridDefinitionTablesTest : public ProjectTest {
protected:
  // Uses EXPECT_TRUE because an ASSERT_ macro can't be used in a function that returns a value.
  // The database is therefore returned even if the creation reported failure, and the calling test
  // goes on.
  std::shared_ptr<dao::Database> NewTable(const std::string &name, const std::string &table) {
    auto database = NewDatabase(name);
    bool ok = false;
    db::CreateGridDefinitionTable(*database, table, ok, kova::NoFeedback());
    EXPECT_TRUE(ok);
    return database;
  }
};

// Lists the numbers in the order of table rows 1 to 6, with the counts widened to double so that
// one vector holds them all. The choice of size or number is not among them, so tests of that
// choice must check it separately.
std::vector<double> Numbers(const clsGridDefinition &g) {
  return {g.Xbegin(), g.Ybegin(), g.XSize(), g.YSize(), double(g.NumberOfX()), double(g.NumberOfY())};
}

// Takes its arguments in the same order as Numbers returns them. The choice of size or number
// stays at the class's default unless the test sets it afterwards.
clsGridDefinition Grid(double x, double y, double dx, double dy, long nx, long ny) {
  clsGridDefinition g;
  g.setXbegin(x);
  g.setYbegin(y);
  g.setXSize(dx);
  g.setYSize(dy);
  g.setNumberOfX(nx);
  g.setNumberOfY(ny);
  return g;
}

TEST_F(GridDefinitionTablesTest, EachTableHasItsThreeFieldsKeyAndSixUnsetRows) {
  for (const char *table : {db::kGridDefinitionTable, db::kSampleGridDefinitionTable}) {
    SCOPED_TRACE(table);
    const std::string name = std::string(table) + ".kvd";
    TextsFeedback feedback;
    auto database = NewDatabase(name);
    bool ok = false;
    db::CreateGridDefinitionTable(*database, table, ok, feedback);
    EXPECT_TRUE(ok);
    // The checks below go to the file by its path, so the database is closed first.
    database->Close();
    const std::string path = dir + "/" + name;
    EXPECT_EQ(storedtabletest::DaoFields(path, table),
              (std::vector<std::string>{"TableIndexer/4", "Name/10", "Value/7"}));
    EXPECT_EQ(storedtabletest::SqliteColumns(path, table),
              (std::vector<std::string>{"TableIndexer", "Name", "Value"}));
    EXPECT_EQ(storedtabletest::DaoIndexes(path, table),
              std::vector<std::string>{"TableIndexer(+TableIndexer) primary unique"});
    // A new table ends at row 6. Row 7, which holds the choice of size or number, is not part of
    // what creation makes.
    EXPECT_EQ(SqliteRows(path, "SELECT TableIndexer, Name, Value FROM [" + std::string(table) +
                                   "] ORDER BY TableIndexer"),
              (storedtabletest::Table{{"1", "XBegin", "-999"},
                                      {"2", "YBegin", "-999"},
                                      {"3", "XSize", "-999"},
                                      {"4", "YSize", "-999"},
                                      {"5", "Number Of X", "-999"},
                                      {"6", "Number Of Y", "-999"}}));
    // The match is exact: a change in letter case, or an extra text between the two, fails the
    // test.
    EXPECT_EQ(feedback.texts, (std::vector<std::string>{"Constructing Grid Definition Table 0%",
                                                        "Constructing grid definition table 100%"}));
  }
}

TEST_F(GridDefinitionTablesTest, TheDefaultGridHasFiftyBlocksEachWayEndingAtTheMaxima) {
  struct Case {
    double e0, n0, e1, n1;
  };
  // The second case gives sizes 200 / 50 = 4 and 100 / 50 = 2. Equal corners give size 0, and a
  // maximum below the minimum gives negative sizes, here -10 / 50 = -0.2 and -3 / 50 = -0.06. Both
  // are accepted with ok true.
  for (const Case &c : {Case{0, 0, 1, 1}, Case{100, 50, 300, 150}, Case{5, 5, 5, 5}, Case{10, 0, 0, -3}}) {
    clsGridDefinition g;
    bool ok = false;
    db::SetDefaultGridDefinition(c.e0, c.n0, c.e1, c.n1, g, ok);
    EXPECT_TRUE(ok);
    // The doubles are compared without tolerance, so the sizes must match the difference divided
    // by 50 to the last bit. Multiplying by 0.02 instead could round differently.
    EXPECT_EQ(Numbers(g), (std::vector<double>{c.e0, c.n0, (c.e1 - c.e0) / 50, (c.n1 - c.n0) / 50, 50, 50}));
  }
  clsGridDefinition unit;
  bool ok = false;
  db::SetDefaultGridDefinition(0, 0, 1, 1, unit, ok);
  EXPECT_EQ(unit.XSize(), 0.02);
  EXPECT_EQ(unit.XEnd(), 1.0);
}

TEST_F(GridDefinitionTablesTest, AWrittenGridReadsBackExactly) {
  auto database = NewTable("roundtrip.kvd", db::kGridDefinitionTable);
  // The grids go into one table in turn, so the second and third must fully replace the values
  // before them. 1.0 / 3.0 has no exact binary form, 5e-324 is the smallest positive double and
  // 2147483647 the largest signed 32-bit integer, so a loss of digits or range on the way through
  // the file would show. The grid of -999 shows that unset values count as a successful read.
  for (const clsGridDefinition &g :
       {Grid(100.125, -50.5, 0.02, 1.0 / 3.0, 80, 120), Grid(-999, -999, -999, -999, -999, -999),
        Grid(1e-300, 1e300, 5e-324, 2.5, 1, 2147483647)}) {
    bool ok = false;
    db::WriteGridDefinition(*database, db::kGridDefinitionTable, g, ok);
    EXPECT_TRUE(ok);
    clsGridDefinition back;
    db::ReadGridDefinition(*database, db::kGridDefinitionTable, back, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(Numbers(back), Numbers(g));
  }
}

TEST_F(GridDefinitionTablesTest, TheChoiceOfSizeOrNumberIsStoredWithTheGrid) {
  auto database = NewTable("choice.kvd", db::kGridDefinitionTable);
  clsGridDefinition back;
  // Set to true beforehand, so that false after the read can only come from the read itself.
  back.setGridSpecificationBySize(true);
  bool ok = false;
  db::ReadGridDefinition(*database, db::kGridDefinitionTable, back, ok);
  EXPECT_FALSE(back.GridSpecificationBySize()) << "a grid stored without the choice was given by number";
  // The sequence covers a change in both directions and ends on true, which is the value looked
  // for in row 7 below.
  for (bool bySize : {true, false, true}) {
    SCOPED_TRACE(bySize);
    clsGridDefinition g = Grid(0, 0, 2, 2, 10, 10);
    g.setGridSpecificationBySize(bySize);
    db::WriteGridDefinition(*database, db::kGridDefinitionTable, g, ok);
    ASSERT_TRUE(ok);
    // Starting from the opposite value makes the check fail if the read leaves the choice alone.
    back.setGridSpecificationBySize(!bySize);
    db::ReadGridDefinition(*database, db::kGridDefinitionTable, back, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(back.GridSpecificationBySize(), bySize);
  }
  const auto row = Rows(*database, "SELECT Name, Value FROM [Grid Definition] WHERE TableIndexer = 7");
  // Three writes must leave a single row 7: a later write replaces the choice and does not add
  // another row.
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0][0], "Specified By Size");
  // Rows returns text, so the value is compared as a number and does not depend on being written
  // as "1" or "1.0".
  EXPECT_EQ(std::stod(row[0][1]), 1.0);
}

TEST_F(GridDefinitionTablesTest, StoredCountsAreRoundedHalfToEven) {
  auto database = NewTable("rounding.kvd", db::kGridDefinitionTable);
  // Ties go to the even neighbour: 2.5 gives 2 where rounding half up would give 3, and 3.5 gives
  // 4. The value 49.999 gives 50, which rules out cutting off the fraction.
  for (const auto &[stored, count] : {std::pair{2.5, 2L}, std::pair{3.5, 4L}, std::pair{0.5, 0L},
                                      std::pair{-2.5, -2L}, std::pair{49.999, 50L}}) {
    // The fraction is put in by SQL because a grid's counts are passed as whole numbers here. Row
    // 5 is "Number Of X".
    database->Execute("UPDATE [Grid Definition] SET [Value] = ? WHERE TableIndexer = 5",
                      {dao::Value(stored)});
    clsGridDefinition g;
    bool ok = false;
    db::ReadGridDefinition(*database, db::kGridDefinitionTable, g, ok);
    EXPECT_EQ(g.NumberOfX(), count) << stored;
  }
}

TEST_F(GridDefinitionTablesTest, ReadingAMissingTableMakesItWithUnsetRowsOnce) {
  auto database = NewDatabase("missing.kvd");
  // Starts with numbers other than -999, so the unset values seen afterwards must have come from
  // the read.
  clsGridDefinition g = Grid(1, 2, 3, 4, 5, 6);
  bool ok = false;
  db::ReadGridDefinition(*database, db::kSampleGridDefinitionTable, g, ok);
  EXPECT_TRUE(ok);
  // The parentheses matter: they make six copies of -999, while braces would make a vector of the
  // two numbers 6 and -999.
  EXPECT_EQ(Numbers(g), std::vector<double>(6, -999));
  EXPECT_EQ(Rows(*database, "SELECT COUNT(*) FROM [Sample Grid Definition]"),
            (std::vector<std::vector<std::string>>{{"6"}}));
  const auto once = Content(*database);
  // The table exists by now, so a second read must neither add rows nor change any.
  db::ReadGridDefinition(*database, db::kSampleGridDefinitionTable, g, ok);
  EXPECT_EQ(Content(*database), once);
}

TEST_F(GridDefinitionTablesTest, CreatingOverAnExistingTableFailsAndKeepsItsRows) {
  auto database = NewTable("twice.kvd", db::kGridDefinitionTable);
  bool ok = false;
  db::WriteGridDefinition(*database, db::kGridDefinitionTable, Grid(1, 2, 3, 4, 5, 6), ok);
  const auto before = Content(*database);
  // Caught by hand because the error number is checked too, which EXPECT_THROW alone would not do.
  // ADD_FAILURE covers the case where nothing is thrown.
  try {
    db::CreateGridDefinitionTable(*database, db::kGridDefinitionTable, ok, kova::NoFeedback());
    ADD_FAILURE() << "no error";
  } catch (const vbrt::RtError &e) {
    EXPECT_EQ(e.Number(), dao::errTableExists);
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(Content(*database), before);
}

// Row 3 ("XSize") gone: the read keeps that number and says it did not read the whole grid;
// the write fails and changes nothing.
TEST_F(GridDefinitionTablesTest, AMissingRowIsNeitherMadeUpNorHalfWritten) {
  auto database = NewTable("gap.kvd", db::kGridDefinitionTable);
  bool ok = false;
  db::WriteGridDefinition(*database, db::kGridDefinitionTable, Grid(1, 2, 3, 4, 5, 6), ok);
  database->Execute("DELETE FROM [Grid Definition] WHERE TableIndexer = 3");
  // The 77 stands where the missing row's value would go, and the zeros differ from what is
  // stored. The expected 1, 2, 77, 4, 5, 6 shows that the read carries on past the gap and still
  // puts the later rows in their own places.
  clsGridDefinition g = Grid(0, 0, 77, 0, 0, 0);
  db::ReadGridDefinition(*database, db::kGridDefinitionTable, g, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Numbers(g), (std::vector<double>{1, 2, 77, 4, 5, 6}));

  const auto before = Content(*database);
  // Rows 1 and 2 come before the gap. A writer that updated them and then stopped at row 3 without
  // undoing its work would leave 9 in both, and the comparison of contents would show it.
  EXPECT_THROW(db::WriteGridDefinition(*database, db::kGridDefinitionTable, Grid(9, 9, 9, 9, 9, 9), ok),
               vbrt::RtError);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Content(*database), before);
}

TEST_F(GridDefinitionTablesTest, ANullValueIsNotReadAsZero) {
  auto database = NewTable("null.kvd", db::kGridDefinitionTable);
  bool ok = false;
  db::WriteGridDefinition(*database, db::kGridDefinitionTable, Grid(1, 2, 3, 4, 5, 6), ok);
  database->Execute("UPDATE [Grid Definition] SET [Value] = NULL WHERE TableIndexer = 6");
  // The 31 would become 0 if the null were converted to a number. The stored 5 must still arrive
  // in NumberOfX, so one null does not stop the other values from being read.
  clsGridDefinition g = Grid(0, 0, 0, 0, 0, 31);
  db::ReadGridDefinition(*database, db::kGridDefinitionTable, g, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(g.NumberOfY(), 31);
  EXPECT_EQ(g.NumberOfX(), 5);
}

TEST_F(GridDefinitionTablesTest, EveryWriterLeavesTheTableAsBeforeWhenAWriteFails) {
  const clsGridDefinition grid = Grid(100, 50, 4, 2, 50, 50);
  // Differs from the first grid in both counts and in the choice, so writing one over the other
  // has several rows to change and a partial write can be seen.
  clsGridDefinition bySize = Grid(100, 50, 4, 2, 25, 25);
  bySize.setGridSpecificationBySize(true);
  auto table = [](dao::Database &d) {
    bool ok = false;
    db::CreateGridDefinitionTable(d, db::kGridDefinitionTable, ok, kova::NoFeedback());
  };
  // An entry holds a label, a step that prepares the database and the writer under test. Creation
  // starts from a database without the table, the others from one that has it.
  ExpectEveryWriterKeepsTheDatabase({
      {"create", [](dao::Database &) {}, table},
      {"write", table,
       [&](dao::Database &d) {
         bool ok = false;
         db::WriteGridDefinition(d, db::kGridDefinitionTable, grid, ok);
       }},
      {"write a grid given by size", table,
       [&](dao::Database &d) {
         bool ok = false;
         db::WriteGridDefinition(d, db::kGridDefinitionTable, bySize, ok);
       }},
      {"write a grid given by number over one given by size",
       [&](dao::Database &d) {
         // Preparation stores a grid given by size first, so the failing write starts from a table
         // that already holds that choice and has to keep it.
         table(d);
         bool ok = false;
         db::WriteGridDefinition(d, db::kGridDefinitionTable, bySize, ok);
       },
       [&](dao::Database &d) {
         bool ok = false;
         db::WriteGridDefinition(d, db::kGridDefinitionTable, grid, ok);
       }},
  });
}

// The read that has to make the table never leaves half a table: it fails quietly with the
// file as before, or the table is whole.
TEST_F(GridDefinitionTablesTest, AReadThatMakesTheTableLeavesItWholeOrAbsent) {
  auto counted = NewDatabase("read-counted.kvd");
  clsGridDefinition g;
  bool ok = false;
  // The limit is far beyond the writes one read makes, so nothing fails and this run just counts
  // them. The count is taken before FailNthWrite is called again.
  dao::testing::FailNthWrite(1000000000L);
  db::ReadGridDefinition(*counted, db::kGridDefinitionTable, g, ok);
  const long writes = dao::testing::WritesSinceArmed();
  dao::testing::FailNthWrite(0);
  const auto whole = Content(*counted);
  // With a count of zero the loop below would not run and the test would pass without checking
  // anything.
  ASSERT_GT(writes, 0);
  for (long n = 1; n <= writes; ++n) {
    // A fresh database is needed for every n, because the read makes the table only where it is
    // missing. The failure is armed after this setup, so n counts the read's own writes.
    auto database = NewDatabase("read-" + std::to_string(n) + ".kvd");
    const auto before = Content(*database);
    clsGridDefinition grid = Grid(1, 2, 3, 4, 5, 6);
    dao::testing::FailNthWrite(n);
    db::ReadGridDefinition(*database, db::kGridDefinitionTable, grid, ok);
    // Switched off before the contents are compared, so the injected failure is confined to the
    // read.
    dao::testing::FailNthWrite(0);
    EXPECT_FALSE(ok) << n;
    EXPECT_EQ(Content(*database), before) << n;
    // A failed read leaves the caller's numbers alone, whereas a successful one would have set
    // them to -999.
    EXPECT_EQ(Numbers(grid), (std::vector<double>{1, 2, 3, 4, 5, 6})) << n;
  }
  // Shows that the counted read really changed the database. Otherwise finding the contents
  // unchanged after a failure would prove nothing.
  EXPECT_NE(whole, Content(*NewDatabase("read-empty.kvd")));
}

} // namespace
