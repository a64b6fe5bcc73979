// The stored polygon levels: the column layout of "Polygon Levels", the captions, the
// numbers kept as text, files from elsewhere, and saves that fail part-way.
#include "main/project/PolygonLevelTables.h"
#include "main/core/clsPolygonLevel.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "tests/main/project/ProjectTestSupport.h"
#include "tests/main/project/SqliteFileTestSupport.h"

#include <bit>
#include <cmath>
#include <limits>
#include <random>

using namespace projecttest;
namespace db = modDatabaseOperations;
using Table = std::vector<std::vector<std::string>>;

namespace {

// Builds a shape whose four coordinates differ in kind, so that a mixed-up order or a lost digit
// shows. Segment 1 runs from (101, 201.25) to (300.333..., -1e-7): a whole number, a short
// fraction, one with no exact decimal form and one small enough to be written with an exponent.
std::shared_ptr<clsPolygonStructure> Shape(const std::string &name, long style, long segments) {
  auto shape = std::make_shared<clsPolygonStructure>();
  shape->setName(name);
  shape->setStyle(style);
  shape->SetNumberOfLinesUpFront(segments);
  for (long k = 1; k <= segments; ++k) {
    shape->setFirstX(k, 100 + k);
    shape->setFirstY(k, 200.25 + k);
    shape->setSecondX(k, 300 + k / 3.0);
    shape->setSecondY(k, -k * 1e-7);
  }
  return shape;
}

// Leaves the caption unset. The caption tests rely on this, since a level without a caption takes
// its name as caption when it is saved.
std::shared_ptr<clsPolygonLevel> Level(const std::string &name,
                                       const std::vector<std::shared_ptr<clsPolygonStructure>> &shapes) {
  auto level = std::make_shared<clsPolygonLevel>();
  level->setName(name);
  for (const auto &shape : shapes)
    level->CollectionOfPolygonsAtThisLevel()->AddAnExistingPolygonStructureToTheCollection(shape);
  return level;
}

// Level 1: a rectangle of 4 segments and an ellipse; level 2: a polygon of 3 segments.
std::shared_ptr<colPolygonLevels> TwoLevels() {
  // The tests of the layout and of the bad counts address cells of these levels by row number.
  // Another segment or shape here moves the rows after it, and their numbers must then change too.
  auto levels = std::make_shared<colPolygonLevels>();
  auto rectangle = Shape("Building", 3, 4);
  rectangle->setExclude(true);
  rectangle->setGrouped(true);
  rectangle->setMetaData(1, "first comment");
  rectangle->setMetaData(10, std::string(400, 'c')); // longer than a sized text field
  auto first = Level("Fill Area", {rectangle, Shape("Pond", 2, 1)});
  first->setNumberOfLocks(2);
  first->setCaption("The fill");
  levels->AddExistingPolygonLevel(first);
  levels->AddExistingPolygonLevel(Level("Second", {Shape("Lot", 1, 3)}));
  return levels;
}

// Compares everything the tables store, by position from 1. The counts are asserted before the
// items are reached, so a short result ends the comparison instead of indexing past its end.
void ExpectSameLevels(const colPolygonLevels &read, const colPolygonLevels &written) {
  ASSERT_EQ(read.Count(), written.Count());
  for (long i = 1; i <= written.Count(); ++i) {
    const auto &r = *read.Item(i);
    const auto &w = *written.Item(i);
    SCOPED_TRACE(w.Name());
    EXPECT_EQ(r.Name(), w.Name());
    // An unset caption is expected back as the level's name, so levels that were not yet saved can
    // serve as the written side.
    EXPECT_EQ(r.Caption(), w.Caption().empty() ? w.Name() : w.Caption());
    EXPECT_EQ(r.NumberOfLocks(), w.NumberOfLocks());
    const colPolygons &rs = *r.CollectionOfPolygonsAtThisLevel();
    const colPolygons &ws = *w.CollectionOfPolygonsAtThisLevel();
    ASSERT_EQ(rs.Count(), ws.Count());
    for (long p = 1; p <= ws.Count(); ++p) {
      const auto &a = *rs.Item(p);
      const auto &b = *ws.Item(p);
      EXPECT_EQ(a.Name(), b.Name());
      EXPECT_EQ(a.Exclude(), b.Exclude());
      EXPECT_EQ(a.Style(), b.Style());
      EXPECT_EQ(a.Grouped(), b.Grouped());
      for (long item = 1; item <= 10; ++item)
        EXPECT_EQ(a.MetaData(item), b.MetaData(item));
      ASSERT_EQ(a.NumberOfLines(), b.NumberOfLines());
      for (long k = 1; k <= b.NumberOfLines(); ++k) {
        // Comparing bits instead of values tells -0.0 from 0 and allows no rounding in the last
        // digit.
        EXPECT_EQ(std::bit_cast<uint64_t>(a.FirstX(k)), std::bit_cast<uint64_t>(b.FirstX(k)));
        EXPECT_EQ(std::bit_cast<uint64_t>(a.FirstY(k)), std::bit_cast<uint64_t>(b.FirstY(k)));
        EXPECT_EQ(std::bit_cast<uint64_t>(a.SecondX(k)), std::bit_cast<uint64_t>(b.SecondX(k)));
        EXPECT_EQ(std::bit_cast<uint64_t>(a.SecondY(k)), std::bit_cast<uint64_t>(b.SecondY(k)));
      }
    }
  }
}

class PolygonLevelTablesTest : public ProjectTest {};

TEST_F(PolygonLevelTablesTest, LevelsRoundTripFieldForField) {
  auto database = NewDatabase("roundtrip.kvd");
  auto levels = TwoLevels();
  db::SavePolygonLevels(*database, levels.get());
  // Starts as null: the read itself supplies the collection.
  std::shared_ptr<colPolygonLevels> read;
  db::ReadPolygonLevels(*database, read);
  ExpectSameLevels(*read, *levels);
}

// The column layout, read with SQLite directly: rows 1..53 and 1..30 of 83.
TEST_F(PolygonLevelTablesTest, ColumnLayoutOfTheStoredLevels) {
  auto database = NewDatabase("layout.kvd");
  db::SavePolygonLevels(*database, TwoLevels().get());
  const std::string path = database->Name();
  // The number after the name is the DAO field type, 10 for dbText and 4 for dbLong. All level
  // data, numbers included, is text; only the key is a number.
  EXPECT_EQ(FileFields(path, "Polygon Levels"),
            (std::vector<std::string>{"Fill Area 10 0", "Second 10 0", "TableIndexer 4 0"}));
  EXPECT_EQ(FileIndexes(path, "Polygon Levels"),
            (std::vector<std::string>{"TableIndexer +TableIndexer primary=1 unique=1"}));
  EXPECT_EQ(FileFields(path, "Polygon Captions"), (std::vector<std::string>{"Caption 10 0", "Name 10 0"}));
  EXPECT_EQ(FileIndexes(path, "Polygon Captions"),
            (std::vector<std::string>{"Name +Name primary=1 unique=1"}));
  const Table cells = FileRows(path, "SELECT \"Fill Area\", \"Second\", TableIndexer FROM \"Polygon Levels\" "
                                     "ORDER BY TableIndexer");
  // The first column needs 3 head cells, 5 + 10 + 16 for the rectangle and 5 + 10 + 4 for the
  // ellipse, 53 in all; the second needs 3 + 5 + 10 + 12 = 30. The table has the sum of both as
  // rows, not the larger, although both columns start at row 1.
  ASSERT_EQ(cells.size(), 83u);
  for (size_t row = 0; row < cells.size(); ++row) {
    // cells counts from 0 and TableIndexer from 1, so cells[17] is row 18.
    EXPECT_EQ(cells[row][2], std::to_string(row + 1));
    // Empty comments: rows 10..17 of the rectangle and 40..49 of the ellipse.
    const bool empty = row >= 53 || (row >= 9 && row <= 16) || (row >= 39 && row <= 48);
    EXPECT_EQ(cells[row][0] == "<null>", empty) << "row " << row + 1;
    if (row >= 30) {
      EXPECT_EQ(cells[row][1], "<null>") << "row " << row + 1;
    }
  }
  // Head of column 1, the rectangle's block, its first segment, then the ellipse's block.
  const std::vector<std::string> expected = {"Fill Area", "2",  "2", "Building",     "-1",
                                             "3",         "-1", "4", "first comment"};
  // The head is the name, the number of shapes and the locks. A shape follows with name, exclude,
  // style, grouped and number of segments, then ten comments and four cells per segment. True is
  // stored as -1.
  for (size_t row = 0; row < expected.size(); ++row)
    EXPECT_EQ(cells[row][0], expected[row]) << "row " << row + 1;
  // The tenth comment, in row 8 + 10 = 18, is kept at its full 400 characters.
  EXPECT_EQ(cells[17][0], std::string(400, 'c'));
  EXPECT_EQ(cells[18][0], "101");
  EXPECT_EQ(cells[19][0], "201.25");
  EXPECT_EQ(cells[20][0], "300.3333333333333");
  EXPECT_EQ(cells[21][0], "-1E-07");
  // The rectangle's 4 segments fill rows 19 to 34, so the next shape's name stands in row 35.
  EXPECT_EQ(cells[34][0], "Pond");
  EXPECT_EQ(cells[35][0], "0");
  EXPECT_EQ(cells[38][0], "1");
  EXPECT_EQ(FileRows(path, "SELECT Caption, Name FROM \"Polygon Captions\" ORDER BY rowid"),
            (Table{{"The fill", "Fill Area"}, {"Second", "Second"}}));
}

TEST_F(PolygonLevelTablesTest, EmptyCaptionBecomesTheNameAlsoInMemory) {
  auto database = NewDatabase("captions.kvd");
  auto levels = TwoLevels();
  db::SavePolygonLevels(*database, levels.get());
  // The save also changes the level it was given: its empty caption is filled with the name.
  EXPECT_EQ(levels->Item("Second")->Caption(), "Second");
  EXPECT_EQ(levels->Item("Fill Area")->Caption(), "The fill");
  // Without a captions table the load makes it from the levels.
  database->Execute("DROP TABLE [Polygon Captions]");
  std::shared_ptr<colPolygonLevels> read;
  db::ReadPolygonLevels(*database, read);
  // "The fill" was kept only in the dropped table, so the level falls back to its name.
  EXPECT_EQ(read->Item("Fill Area")->Caption(), "Fill Area");
  // The load has also written the table it missed, so reading can change the database.
  EXPECT_EQ(Rows(*database, "SELECT Caption, Name FROM [Polygon Captions] ORDER BY Name"),
            (Table{{"Fill Area", "Fill Area"}, {"Second", "Second"}}));
}

TEST_F(PolygonLevelTablesTest, SavingNoLevelDropsTheLevelsAndKeepsTheCaptions) {
  auto database = NewDatabase("none.kvd");
  db::SavePolygonLevels(*database, TwoLevels().get());
  // A null pointer and an empty collection must act alike. The second pass also saves nothing onto
  // a database whose levels table is already gone.
  for (const auto &levels : {std::shared_ptr<colPolygonLevels>(), std::make_shared<colPolygonLevels>()}) {
    db::SavePolygonLevels(*database, levels.get());
    EXPECT_FALSE(HasTable(*database, "Polygon Levels"));
    EXPECT_EQ(Rows(*database, "SELECT COUNT(*) FROM [Polygon Captions]"), (Table{{"2"}}));
    std::shared_ptr<colPolygonLevels> read;
    db::ReadPolygonLevels(*database, read);
    EXPECT_EQ(read->Count(), 0);
  }
}

TEST_F(PolygonLevelTablesTest, ShapesWithoutNamesOrSegmentsReadBack) {
  auto database = NewDatabase("edges.kvd");
  auto levels = std::make_shared<colPolygonLevels>();
  levels->AddExistingPolygonLevel(Level("Empty", {}));
  // "Point" has no segments, so its block is only 15 cells, rows 4 to 18, and "After" must be
  // found right behind it in row 19.
  levels->AddExistingPolygonLevel(Level("Bare", {Shape("Point", 1, 0), Shape("After", 1, 1)}));
  db::SavePolygonLevels(*database, levels.get());
  std::shared_ptr<colPolygonLevels> read;
  db::ReadPolygonLevels(*database, read);
  ExpectSameLevels(*read, *levels);
  // A shape whose name cell is empty is named after its style.
  database->Execute("UPDATE [Polygon Levels] SET [Bare] = NULL WHERE TableIndexer = 4");
  // Row 4 is the first cell after the three of the head, the name of "Point". Its style is 1,
  // hence "Polygon 1".
  db::ReadPolygonLevels(*database, read);
  EXPECT_EQ(read->Item("Bare")->CollectionOfPolygonsAtThisLevel()->Item(1L)->Name(), "Polygon 1");
}

// Coordinates kept as text come back bit for bit and never hold a ','.
TEST_F(PolygonLevelTablesTest, CoordinatesRoundTripExactlyThroughText) {
  // The fixed seed gives the same numbers on every run, so a failure can be repeated.
  std::mt19937_64 random(20261217);
  std::vector<double> values = {-999,
                                -1e20,
                                1e20,
                                0.1,
                                1.0 / 3,
                                0,
                                -0.0,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max(),
                                std::numeric_limits<double>::lowest(),
                                5e-324,
                                2.2250738585072014e-308,
                                123456789012345678.0};
  for (int i = 0; i < 20000; ++i) {
    // Random bits instead of random values reach all exponents, very small and very large. About
    // one pattern in 2048 is an infinity or NaN and is left out.
    double value = std::bit_cast<double>(random());
    if (std::isfinite(value))
      values.push_back(value);
  }
  for (double value : values) {
    const std::string text = projecttables::RoundTripNumberText(value);
    EXPECT_EQ(text.find(','), std::string::npos) << text;
    // The exponent is written with a capital E, as in "-1E+20".
    EXPECT_EQ(text.find('e'), std::string::npos) << text;
    // Asserted, so that a broken conversion stops at the first number instead of reporting
    // thousands.
    ASSERT_EQ(std::bit_cast<uint64_t>(projecttables::TextToDouble(dao::Value(text))),
              std::bit_cast<uint64_t>(value))
        << text;
  }
  EXPECT_EQ(projecttables::RoundTripNumberText(-1e20), "-1E+20");
  EXPECT_EQ(projecttables::RoundTripNumberText(-999), "-999");
  // This number needs 17 significant digits; with 16 it would read back as its neighbor 3.3.
  EXPECT_EQ(projecttables::RoundTripNumberText(3.3000000000000003), "3.3000000000000003");

  auto database = NewDatabase("numbers.kvd");
  auto levels = std::make_shared<colPolygonLevels>();
  // Four values make one segment. The division drops up to three values at the end, which are
  // random ones; the 13 chosen values come first and all fall within segments 1 to 4.
  auto shape = Shape("Many", 1, static_cast<long>(values.size() / 4));
  for (long k = 1; k <= shape->NumberOfLines(); ++k) {
    const size_t at = 4 * static_cast<size_t>(k - 1);
    shape->setFirstX(k, values[at]);
    shape->setFirstY(k, values[at + 1]);
    shape->setSecondX(k, values[at + 2]);
    shape->setSecondY(k, values[at + 3]);
  }
  levels->AddExistingPolygonLevel(Level("Numbers", {shape}));
  db::SavePolygonLevels(*database, levels.get());
  std::shared_ptr<colPolygonLevels> read;
  db::ReadPolygonLevels(*database, read);
  ExpectSameLevels(*read, *levels);
}

// Counts in a file from elsewhere that overrun the column size nothing beyond it: the level
// keeps the shapes read before the bad count.
TEST_F(PolygonLevelTablesTest, CountsThatOverrunTheColumnEndItsShapes) {
  struct CountCase {
    const char *what;
    long row;
    const char *cell;
    long shapesKept;
  };
  // Row 2 counts the shapes, so both real ones are read before the column runs out. Row 39 is the
  // segment count of "Pond", which leaves "Building". Rows 8 and 19 lie in the block of
  // "Building", the first shape, so neither it nor the intact "Pond" behind it is kept.
  const std::vector<CountCase> cases = {
      {"shape count", 2, "2147483647", 2},    {"segment count of the second shape", 39, "2147483647", 1},
      {"negative segment count", 8, "-5", 0}, {"unreadable segment count", 8, "many", 0},
      {"unreadable coordinate", 19, "x1", 0},
  };
  for (const CountCase &c : cases) {
    SCOPED_TRACE(c.what);
    // Two cases change row 8, so the file name needs the cell's text as well as the row to give
    // each case its own database.
    auto database = NewDatabase(std::string("counts-") + std::to_string(c.row) + c.cell + ".kvd");
    db::SavePolygonLevels(*database, TwoLevels().get());
    database->Execute("UPDATE [Polygon Levels] SET [Fill Area] = ? WHERE TableIndexer = ?",
                      {dao::Value(c.cell), dao::Value(c.row)});
    std::shared_ptr<colPolygonLevels> read;
    db::ReadPolygonLevels(*database, read);
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ(read->Item("Fill Area")->CollectionOfPolygonsAtThisLevel()->Count(), c.shapesKept);
    // The damage stays within its column: the other level keeps its shape.
    EXPECT_EQ(read->Item("Second")->CollectionOfPolygonsAtThisLevel()->Count(), 1);
  }
}

// Level names become column names: each level is stored and read back under its own name,
// the key column and the other tables untouched.
TEST_F(PolygonLevelTablesTest, HostileLevelNamesNeverReachAnotherColumnOrTable) {
  // Among these are the key column's own name, two names SQLite gives to its row number, quotes
  // that would end a quoted name early, the prefix SQLite reserves for its own tables, and a name
  // longer than the 64 characters Access allows a field.
  const std::vector<std::string> names = {"TableIndexer",  "tableindexer 2",
                                          "rowid",         "_ROWID_",
                                          "He said \"x\"", "x\" TEXT); DROP TABLE \"Version",
                                          "sqlite_x",      std::string(70, 'n'),
                                          "<Level 1>",     "Caption"};
  auto database = NewDatabase("hostile.kvd");
  // Made only so that its survival can be checked: one of the names contains the text of a
  // statement that drops it.
  projecttables::CreateKeyedTable(*database, "Version", {{"TableIndexer", dao::dbLong}});
  auto levels = std::make_shared<colPolygonLevels>();
  for (const std::string &name : names)
    levels->AddExistingPolygonLevel(Level(name, {Shape("Shape", 1, 1)}));
  db::SavePolygonLevels(*database, levels.get());
  EXPECT_TRUE(HasTable(*database, "Version"));
  std::shared_ptr<colPolygonLevels> read;
  db::ReadPolygonLevels(*database, read);
  ExpectSameLevels(*read, *levels);
  // Ten levels and the key give 11 columns, so no level shared a column with another or took over
  // the key.
  EXPECT_EQ(projecttables::OpenKeyed(*database, "Polygon Levels")->Fields().Count(),
            static_cast<int>(names.size()) + 1);
}

TEST_F(PolygonLevelTablesTest, EachFailedWriteKeepsThePreviousTables) {
  // The earlier level has a name and a shape that TwoLevels lacks, so the old tables cannot be
  // mistaken for the new ones.
  const auto prepare = [](dao::Database &database) {
    auto levels = std::make_shared<colPolygonLevels>();
    levels->AddExistingPolygonLevel(Level("Old", {Shape("Old shape", 1, 2)}));
    db::SavePolygonLevels(database, levels.get());
  };
  auto levels = TwoLevels();
  // Saving without levels is listed too, since dropping the levels table is itself a change that
  // can fail.
  ExpectEveryWriterKeepsTheDatabase({
      {"SavePolygonLevels", prepare,
       [&](dao::Database &database) { db::SavePolygonLevels(database, levels.get()); }},
      {"SavePolygonLevels without levels", prepare,
       [](dao::Database &database) { db::SavePolygonLevels(database, nullptr); }},
      {"SavePolygonCaptions", prepare,
       [&](dao::Database &database) { db::SavePolygonCaptions(database, levels.get()); }},
  });
}

// A load belongs with the writers here because it creates the captions table when there is none.
TEST_F(PolygonLevelTablesTest, ReadingLevelsWithoutCaptionsStoresTheCaptionsOrRaises) {
  // The levels are saved first and the captions dropped after, since the save writes both tables.
  const auto withoutCaptions = [](dao::Database &database) {
    db::SavePolygonLevels(database, TwoLevels().get());
    database.Execute("DROP TABLE [Polygon Captions]");
  };
  ExpectEveryWriterKeepsTheDatabase({
      {"ReadPolygonLevels", withoutCaptions,
       [](dao::Database &database) {
         std::shared_ptr<colPolygonLevels> read;
         db::ReadPolygonLevels(database, read);
       }},
  });
}

} // namespace
