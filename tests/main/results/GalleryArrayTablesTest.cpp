// The array tables of a stored result: their layout, the packing of block arrays 200 to a
// row, the rose rows, the round trip of every value, and what each writer and reader does
// when it fails.
#include "main/core/clsErrorReport.h"
#include "main/core/clsResult.h"
#include "main/results/GalleryRows.h"
#include "main/results/modResultsGalleryCode.h"
#include "platform/dao/DBEngine.h"
#include "platform/dao/Database.h"
#include "platform/dao/Recordset.h"
#include "platform/dao/TableDef.h"
#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"
#include "tests/support/FakeAnalystPrompts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace modResultsGalleryCode;

namespace {

// A name as the analyst may give it: quote, semicolon, percent sign and blanks reach the
// database only as a quoted table name.
const std::string kName = "Lead's; 50% map";

// Googletest builds a new fixture for each test, so the database, the recorded prompts and the
// error record start fresh every time. Tests may therefore reuse kName, but within one test a
// second store under the same name and suffix meets the first one's table.
class GalleryArrayTables : public ::testing::Test {
protected:
  GalleryArrayTables() {
    // The running test's name is part of the file name, so no two tests of this fixture share a
    // database file.
    db = dao::DBEngine().CreateDatabase(forms::AppPaths::programFolderU8() + "/gallery" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                        ".kvd");
  }

  bool HasTable(const std::string &table) const { return db->TableDefs().Find(table) != nullptr; }

  // Row `row` of a block table as texts ("" for an empty field), fields 1 to 200.
  std::vector<std::string> BlockRow(const std::string &table, long row) const {
    // SetIndex and Seek need a table-type recordset. The key is the row number, counted from 1.
    auto rs = db->OpenRecordset(table, dao::dbOpenTable);
    rs->SetIndex("TableIndexer");
    rs->Seek("=", row);
    // An ASSERT cannot be used in a function that returns a value, so a missing row is noted here
    // and its fields come back as "?". That text differs from the "" of an empty field, so the two
    // cases cannot be confused in a comparison.
    EXPECT_FALSE(rs->NoMatch()) << table << " row " << row;
    std::vector<std::string> out;
    // Field 0 is the TableIndexer key, so field k is "Value k" and lands at out[k - 1].
    for (int k = 1; k <= 200; ++k)
      out.push_back(rs->NoMatch() ? "?" : rs->Fields(k).Value().AsString());
    return out;
  }

  long Rows(const std::string &table) const { return db->TableDefs()[table].RecordCount(); }

  std::shared_ptr<dao::Database> db;
  kova::test::FakeAnalystPrompts prompts;
  clsErrorReport errors;
};

// Arrays here count from 1: the vector has n + 1 elements and element 0 stays 0. Numbered(3) is
// {0, 1.25, 2.25, 3.25}. Each value differs from its neighbours, so a shifted element is noticed,
// and quarters are exact in binary, so they can be compared with ==.
std::vector<double> Numbered(long n) {
  std::vector<double> v(static_cast<size_t>(n) + 1, 0.0);
  for (long i = 1; i <= n; ++i)
    v[static_cast<size_t>(i)] = i + 0.25;
  return v;
}

// The name is fixed to kName, so this matches only failures of stores made under that name.
std::string StoringMessage(const std::string &description) {
  return "An error (" + description + ") occurred while storing your result (" + kName +
         "). Process terminated.";
}

} // namespace

TEST(GalleryRowsTest, PackingAgreesWithCountingElementByElement) {
  // The counts lie on and beside the row borders, where a division that is off by one would show.
  for (long n : {0L, 1L, 199L, 200L, 201L, 400L, 401L, 1000L}) {
    long rows = 0;
    for (long i = 1; i <= n; ++i) {
      // Element 200 gives 199 / 200 + 1 = row 1, and element 201 gives 200 / 200 + 1 = row 2.
      const long row = (i - 1) / 200 + 1;
      rows = std::max(rows, row);
      const galleryrows::RowSpan span = galleryrows::SpanOfRow(row, n);
      EXPECT_LE(span.first, i) << n << " " << i;
      EXPECT_GE(span.last, i) << n << " " << i;
      // The place within the row must restart at 1: element 201 lies in a span that starts at 201,
      // so 201 - 201 + 1 = 1, which equals 200 % 200 + 1.
      EXPECT_EQ(i - span.first + 1, (i - 1) % 200 + 1) << n << " " << i;
    }
    // With n = 0 the inner loop does not run and rows stays 0, so an empty array must need no row
    // at all.
    EXPECT_EQ(galleryrows::RowsFor(n), rows) << n;
    // The divisor must be 200.0: the fraction has to survive until ceil, as in 201 / 200.0 =
    // 1.005, which becomes 2 rows.
    EXPECT_EQ(static_cast<long>(std::ceil(n / 200.0)), rows) << n;
  }
}

TEST(GalleryRowsTest, RoseRowsRunThroughTheAnglesInOrder) {
  // Enumerated the way the rows are written: angle 1's values first.
  long row = 0;
  for (long a = 1; a <= 3; ++a)
    for (long v = 1; v <= 75; ++v)
      EXPECT_EQ(galleryrows::RoseRow(a, v, 75), ++row);
  // One full angle lies before angle 2, so its first value is in row 75 + 1 = 76. Two lie before
  // angle 3, so its last value is in row 150 + 75 = 225.
  EXPECT_EQ(galleryrows::RoseRow(2, 1, 75), 76);
  EXPECT_EQ(galleryrows::RoseRow(3, 75, 75), 225);
}

TEST_F(GalleryArrayTables, TheTablesHaveTheirFieldsInOrderAndTheKeyIndex) {
  // Empty arrays still create their tables, so the layout can be checked without data. The five
  // writers share one name because each adds a suffix of its own.
  SaveAResultGalleryGridResultArray(*db, kName, {}, errors);
  SaveAResultGalleryGridResultIncludeArray(*db, kName, {}, errors);
  SaveAResultGalleryPointArray(*db, kName, {}, {}, {}, {}, {}, {}, errors);
  SaveAResultGalleryNewSampleArray(*db, kName, {}, {}, {}, errors);
  SaveAResultGalleryTwoDimensionalArray(*db, kName, {}, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_TRUE(prompts.told.empty());

  struct Expected {
    std::string suffix;
    std::vector<std::pair<std::string, int>> fields;
  };
  // flags copies doubles while that list holds just the key field; the loop then gives each list
  // its own type of value field.
  std::vector<std::pair<std::string, int>> doubles{{"TableIndexer", dao::dbLong}}, flags = doubles;
  for (int k = 1; k <= 200; ++k) {
    doubles.push_back({"Value " + std::to_string(k), dao::dbDouble});
    flags.push_back({"Value " + std::to_string(k), dao::dbBoolean});
  }
  const std::vector<Expected> tables{
      {" Gridded Gallery Results", doubles},
      {" Gridded Gallery Include", flags},
      {" Point Gallery Results",
       {{"TableIndexer", dao::dbLong},
        {"X Value", dao::dbDouble},
        {"Y Value", dao::dbDouble},
        {"Z Value", dao::dbDouble},
        {"Result", dao::dbDouble},
        {"Screened Out", dao::dbBoolean},
        {"Include Value", dao::dbBoolean}}},
      {" New Sample Gallery Results",
       {{"TableIndexer", dao::dbLong},
        {"X Value", dao::dbDouble},
        {"Y Value", dao::dbDouble},
        {"Z Value", dao::dbDouble}}},
      {" Two Dimensional Array Results", {{"TableIndexer", dao::dbLong}, {"Value", dao::dbDouble}}}};
  for (const Expected &t : tables) {
    const std::string table = kName + t.suffix;
    // This has to stop the test, because the lines below look the table up by name and use what
    // they find.
    ASSERT_TRUE(HasTable(table)) << table;
    dao::TableDef &def = db->TableDefs()[table];
    std::vector<std::pair<std::string, int>> fields;
    // Names and types are collected in the table's own order, so swapped fields fail too. BlockRow
    // relies on that order when it fetches fields by number.
    for (const auto &f : def.Fields())
      fields.push_back({f->Name(), f->Type()});
    EXPECT_EQ(fields, t.fields) << table;
    ASSERT_EQ(def.Indexes().Count(), 1) << table;
    const dao::Index &index = def.Indexes("TableIndexer");
    EXPECT_TRUE(index.Primary()) << table;
    EXPECT_TRUE(index.Unique()) << table;
    EXPECT_EQ(Rows(table), 0) << table;
  }
}

TEST_F(GalleryArrayTables, BlockValuesArePacked200ToARowAndTheRestOfTheLastRowIsEmpty) {
  struct Case {
    long n;
    long rows;
    long filledInLastRow;
  };
  // The last row holds n minus the full rows before it: 450 values fill two rows of 200 and leave
  // 450 - 400 = 50 for row 3.
  for (const Case c :
       {Case{1, 1, 1}, Case{200, 1, 200}, Case{201, 2, 1}, Case{401, 3, 1}, Case{450, 3, 50}}) {
    // Each count gets a name of its own, since all cases share one database and a store under a
    // taken name is refused.
    const std::string name = kName + " " + std::to_string(c.n);
    SaveAResultGalleryGridResultArray(*db, name, Numbered(c.n), errors);
    ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    const std::string table = name + " Gridded Gallery Results";
    EXPECT_EQ(Rows(table), c.rows) << c.n;
    const std::vector<std::string> last = BlockRow(table, c.rows);
    for (long k = 1; k <= 200; ++k) {
      // Field 50 of row 3 is element 2 * 200 + 50 = 450 and must hold 450.25. Comparing texts
      // keeps an empty field apart from a stored number.
      const long element = (c.rows - 1) * 200 + k;
      const std::string expected = k <= c.filledInLastRow ? dao::Value(element + 0.25).AsString() : "";
      EXPECT_EQ(last[static_cast<size_t>(k - 1)], expected) << c.n << " Value " << k;
    }
  }
}

TEST_F(GalleryArrayTables, ValuesAndFlagsComeBackExactly) {
  std::vector<double> values = Numbered(401);
  // The special values sit at the first field of row 1, the last field of row 1 and the single
  // field of row 3. A third has no finite binary or decimal form, so it matches only if no digit
  // is lost on the way.
  values[1] = -1e20;
  values[200] = 1.0 / 3.0;
  values[401] = -0.0;
  std::vector<bool> flags(402, false);
  // The pattern repeats every 3 elements and 200 is not a multiple of 3, so a row read in place of
  // another gives different flags.
  for (size_t i = 1; i < flags.size(); ++i)
    flags[i] = i % 3 != 0;
  SaveAResultGalleryGridResultIncludeArray(*db, kName, flags, errors);
  SaveAResultGalleryGridResultArray(*db, kName, values, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();

  // Both arrays start with the wrong size and a wrong element 0, so the readers must resize them
  // and reset that element.
  std::vector<double> readValues{7.0};
  std::vector<bool> readFlags{true};
  ReadAResultGalleryGridResultIncludeArray(*db, kName, 401, readFlags, errors);
  ReadAResultGalleryGridResultArray(*db, kName, 401, readValues, errors);
  EXPECT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  values[0] = 0.0; // element 0 is neither stored nor read
  flags[0] = false;
  EXPECT_EQ(readValues, values);
  EXPECT_EQ(readFlags, flags);
  EXPECT_EQ(readValues[1], -1e20);

  // A shorter count reads only its elements; the fields behind them are not needed.
  ReadAResultGalleryGridResultArray(*db, kName, 201, readValues, errors);
  // The array held 402 elements from the read before, so the reader has to shrink it to 201 plus
  // element 0.
  EXPECT_EQ(readValues.size(), 202u);
  EXPECT_EQ(readValues[201], 201.25);
}

TEST_F(GalleryArrayTables, ACountOfZeroGivesTheSingleElementWithoutOpeningTheTable) {
  std::vector<double> values{1.0, 2.0};
  std::vector<bool> flags{true, true};
  // No table exists under this name: opening one would fail.
  ReadAResultGalleryGridResultArray(*db, "never stored", 0, values, errors);
  ReadAResultGalleryGridResultIncludeArray(*db, "never stored", 0, flags, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_TRUE(prompts.told.empty());
  // The old contents are replaced, not kept: a count of zero still leaves element 0, set to zero
  // or false.
  EXPECT_EQ(values, std::vector<double>{0.0});
  EXPECT_EQ(flags, std::vector<bool>{false});
}

TEST_F(GalleryArrayTables, StoringUnderATakenNameFailsAndLeavesTheStoredTableAlone) {
  SaveAResultGalleryGridResultArray(*db, kName, Numbered(3), errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  // A failing writer appends a backslash and its own name to the caller's location, and that path
  // is still there after it returns.
  errors.setErrorLocation("cmdAddToResultGallery");
  SaveAResultGalleryGridResultArray(*db, kName, Numbered(250), errors);
  // 3010 is the engine's error for a table that already exists; the description is checked for the
  // same reason below.
  EXPECT_EQ(errors.ErrorID(), 3010);
  EXPECT_EQ(errors.ErrorLocation(), "cmdAddToResultGallery\\SaveAResultGalleryGridResultArray");
  ASSERT_EQ(prompts.told.size(), 1u);
  EXPECT_EQ(prompts.told[0], StoringMessage(errors.ErrorDescription()));
  EXPECT_NE(errors.ErrorDescription().find("already exists"), std::string::npos);
  // The three stored values need one row and the refused 250 would need two, so the row count
  // tells which array is in the table.
  EXPECT_EQ(Rows(kName + " Gridded Gallery Results"), 1);
  std::vector<double> read;
  // errors still holds 3010 from the refused store, so the read gets a record of its own.
  clsErrorReport fresh;
  ReadAResultGalleryGridResultArray(*db, kName, 3, read, fresh);
  EXPECT_EQ(read, Numbered(3));
}

TEST_F(GalleryArrayTables, AnArrayTooShortFailsTheStoreAndLeavesNoTable) {
  struct Case {
    std::string what;
    std::vector<bool> screenedOut;
    std::vector<double> northings;
  };
  // Points 1 to 5 need arrays of 6 elements. In the first case the flags end at index 3, in the
  // second the northings end at index 2, so an index runs out while there are still points to
  // store.
  const std::vector<double> five = Numbered(5);
  const std::vector<bool> flags(6, true);
  for (const Case &c : {Case{"screened-out flags", std::vector<bool>(4, false), five},
                        Case{"northings", flags, Numbered(2)}}) {
    clsErrorReport record;
    // Messages pile up in told, so it is emptied to let the size check below count this case
    // alone.
    prompts.told.clear();
    SaveAResultGalleryPointArray(*db, kName, five, c.northings, five, five, c.screenedOut, flags, record);
    // 9 is Visual Basic's "Subscript out of range", the text expected in the message as well.
    EXPECT_EQ(record.ErrorID(), 9) << c.what;
    ASSERT_EQ(prompts.told.size(), 1u) << c.what;
    EXPECT_EQ(prompts.told[0], StoringMessage("Subscript out of range")) << c.what;
    // A later store under the name is not refused by a half-written table.
    EXPECT_FALSE(HasTable(kName + " Point Gallery Results")) << c.what;
  }
}

TEST_F(GalleryArrayTables, PointsAndNewSamplesComeBackRowByRow) {
  // Element 0 is 0 or false in each array because it is not stored and comes back that way. Points
  // 1 to 3 are the data.
  const std::vector<double> x{0, 10.5, 20, -1e20}, y{0, 1, 2, 3}, z{0, 0.5, 1.5, 2.5}, v{0, 4, -1e20, 6};
  const std::vector<bool> screened{false, true, false, true}, included{false, false, true, true};
  SaveAResultGalleryPointArray(*db, kName, x, y, z, v, screened, included, errors);
  // The samples take y first and x second, the reverse of the points, so reading from the wrong
  // one of the two tables would show.
  SaveAResultGalleryNewSampleArray(*db, kName, y, x, z, errors);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();

  // Arrays of another size are resized to the table's rows.
  std::vector<double> rx{9, 9, 9, 9, 9, 9}, ry, rz, rv;
  std::vector<bool> rs, ri;
  ReadAResultGalleryPointArray(*db, kName, rx, ry, rz, rv, rs, ri, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_EQ(rx, x);
  EXPECT_EQ(ry, y);
  EXPECT_EQ(rz, z);
  EXPECT_EQ(rv, v);
  EXPECT_EQ(rs, screened);
  EXPECT_EQ(ri, included);
  std::vector<double> nx, ny, nz;
  ReadAResultGalleryNewValuesArray(*db, kName, nx, ny, nz, errors);
  EXPECT_EQ(nx, y);
  EXPECT_EQ(ny, x);
  EXPECT_EQ(nz, z);
}

TEST_F(GalleryArrayTables, DataWithoutDepthsKeepEmptyDepthsNotAnotherAnalytesOnes) {
  const std::vector<double> x{0, 1, 2}, y{0, 3, 4}, v{0, 5, 6};
  const std::vector<bool> flags{false, true, true};
  // Missing depths come in two forms, an array with no elements and one with just element 0. Both
  // must be accepted beside two points, where a depth array that merely ends early would be a
  // subscript error.
  for (const std::vector<double> &noDepths : {std::vector<double>{}, std::vector<double>{0.0}}) {
    // The array's size, 0 or 1, is appended to the name to keep the two rounds in separate tables.
    const std::string name = kName + std::to_string(noDepths.size());
    SaveAResultGalleryPointArray(*db, name, x, y, noDepths, v, flags, flags, errors);
    SaveAResultGalleryNewSampleArray(*db, name, x, y, noDepths, errors);
    ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
    for (const char *suffix : {" Point Gallery Results", " New Sample Gallery Results"}) {
      auto rs = db->OpenRecordset(name + suffix, dao::dbOpenTable);
      // The field must be Null and not 0, because a stored 0 would look like a measured depth.
      for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        EXPECT_TRUE(rs->Fields("Z Value").Value().IsNull()) << suffix;
    }
    std::vector<double> rx, ry, rz, rv;
    std::vector<bool> rs, ri;
    ReadAResultGalleryPointArray(*db, name, rx, ry, rz, rv, rs, ri, errors);
    EXPECT_EQ(errors.ErrorID(), 0);
    // On reading, a Null depth becomes 0 and the array still gets its full length, two points plus
    // element 0.
    EXPECT_EQ(rz, (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(rv, v);
  }
}

TEST_F(GalleryArrayTables, TablesWithoutRowsGiveTheSingleElementQuietly) {
  // An array with just element 0 counts as no data, like an empty one, so both tables are created
  // without rows.
  SaveAResultGalleryPointArray(*db, kName, {}, {}, {}, {0.0}, {}, {}, errors);
  SaveAResultGalleryNewSampleArray(*db, kName, {0.0}, {}, {}, errors);
  std::vector<double> x{1, 2}, y, z, v;
  std::vector<bool> s, i;
  // An existing table without rows is not an error, unlike a missing table, which makes the same
  // reader report 3078.
  ReadAResultGalleryPointArray(*db, kName, x, y, z, v, s, i, errors);
  EXPECT_EQ(x, std::vector<double>{0.0});
  EXPECT_EQ(s, std::vector<bool>{false});
  ReadAResultGalleryNewValuesArray(*db, kName, x, y, z, errors);
  EXPECT_EQ(z, std::vector<double>{0.0});
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(GalleryArrayTables, RoseValuesTakeOneRowEachAngleAfterAngle) {
  // Four by 76 elements hold 3 angles of 75 values, since index 0 is unused in both directions.
  // Each value spells out its place: 2001 is angle 2, value 1.
  std::vector<std::vector<double>> rose(4, std::vector<double>(76, 0.0));
  for (long a = 1; a <= 3; ++a)
    for (long v = 1; v <= 75; ++v)
      rose[static_cast<size_t>(a)][static_cast<size_t>(v)] = a * 1000 + v;
  SaveAResultGalleryTwoDimensionalArray(*db, kName, rose, errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  const std::string table = kName + " Two Dimensional Array Results";
  EXPECT_EQ(Rows(table), 225);
  auto rs = db->OpenRecordset(table, dao::dbOpenTable);
  rs->SetIndex("TableIndexer");
  // The samples are the first row, the first row of angle 2 and the last row, so a layout that ran
  // value by value across the angles would fail at row 76.
  for (const auto &[row, value] : std::vector<std::pair<long, double>>{{1, 1001}, {76, 2001}, {225, 3075}}) {
    rs->Seek("=", row);
    ASSERT_FALSE(rs->NoMatch()) << row;
    EXPECT_EQ(rs->Fields("Value").Value().AsDouble(), value) << row;
  }

  clsResult result;
  // The reader takes the table name and both sizes from the result, so these must match what was
  // stored.
  result.setName(kName);
  result.NumberOfRoseAngles = 3;
  result.NumberOfRoseValuesPerAngle = 75;
  std::vector<std::vector<double>> read;
  ReadAResultGalleryTwoDimensionalArray(*db, result, read, errors);
  for (auto &row : rose)
    row[0] = 0.0;
  EXPECT_EQ(read, rose);
}

TEST_F(GalleryArrayTables, ARoseWithoutAnglesOrValuesStoresAndReadsNothing) {
  // Two inner arrays of one element each mean one angle with no values, so the table is created
  // but gets no rows.
  SaveAResultGalleryTwoDimensionalArray(*db, kName, {{0.0}, {0.0}}, errors);
  EXPECT_EQ(errors.ErrorID(), 0);
  EXPECT_TRUE(prompts.told.empty());
  EXPECT_EQ(Rows(kName + " Two Dimensional Array Results"), 0);

  // Either count being zero is enough to end the read early.
  for (const auto &[angles, perAngle] : std::vector<std::pair<long, long>>{{0, 75}, {3, 0}}) {
    clsResult result;
    result.setName("never stored");
    result.NumberOfRoseAngles = angles;
    result.NumberOfRoseValuesPerAngle = perAngle;
    std::vector<std::vector<double>> passed{{5.0, 6.0}};
    ReadAResultGalleryTwoDimensionalArray(*db, result, passed, errors);
    // The passed array comes back untouched, whereas the block readers reset theirs to a single
    // element. This is what shows the early return, since a missing rose table raises no error
    // either.
    EXPECT_EQ(passed, (std::vector<std::vector<double>>{{5.0, 6.0}}));
  }
  EXPECT_EQ(errors.ErrorID(), 0);
}

TEST_F(GalleryArrayTables, AMissingRoseTableGivesZerosOfTheStatedSize) {
  clsResult result;
  result.setName("never stored");
  result.NumberOfRoseAngles = 2;
  result.NumberOfRoseValuesPerAngle = 3;
  std::vector<std::vector<double>> read;
  errors.setErrorLocation("recall");
  ReadAResultGalleryTwoDimensionalArray(*db, result, read, errors);
  // Two angles of three values make 3 by 4 elements, with index 0 counted in both directions.
  EXPECT_EQ(read, std::vector<std::vector<double>>(3, std::vector<double>(4, 0.0)));
  EXPECT_EQ(errors.ErrorID(), 0);
  // The reader's own name must not remain in the location, because for the caller nothing has
  // failed.
  EXPECT_EQ(errors.ErrorLocation(), "recall");
  EXPECT_TRUE(prompts.told.empty());
}

TEST_F(GalleryArrayTables, AFailedReadIsToldAndLeftInTheErrorRecord) {
  // 201 values leave row 2 with just its first field filled, while 400 values fill two rows
  // exactly. So element 202 meets an empty field and element 401 a row that does not exist.
  SaveAResultGalleryGridResultArray(*db, kName, Numbered(201), errors);
  SaveAResultGalleryGridResultArray(*db, "full rows", Numbered(400), errors);
  ASSERT_EQ(errors.ErrorID(), 0);
  // The result names differ between the cases, so only this fixed part of the message and the
  // description are compared.
  const std::string reading = ") occurred while reading your result (";
  struct Case {
    std::string what;
    std::function<void(clsErrorReport &)> read;
    long number;
  };
  // The cases capture these by reference and share them; the error record is passed in, so each
  // case starts with an empty one.
  std::vector<double> a, b, c, d;
  std::vector<bool> e, f;
  const std::vector<Case> cases{
      // Value 2 of row 2 was never filled.
      {"empty field", [&](clsErrorReport &r) { ReadAResultGalleryGridResultArray(*db, kName, 202, a, r); },
       94},
      {"missing row",
       [&](clsErrorReport &r) { ReadAResultGalleryGridResultArray(*db, "full rows", 401, a, r); }, 3021},
      {"missing block table",
       [&](clsErrorReport &r) { ReadAResultGalleryGridResultArray(*db, "other", 5, a, r); }, 3078},
      {"missing point table",
       [&](clsErrorReport &r) { ReadAResultGalleryPointArray(*db, "other", a, b, c, d, e, f, r); }, 3078},
      {"missing new sample table",
       [&](clsErrorReport &r) { ReadAResultGalleryNewValuesArray(*db, "other", a, b, c, r); }, 3078}};
  for (const Case &t : cases) {
    clsErrorReport record;
    prompts.told.clear();
    t.read(record);
    EXPECT_EQ(record.ErrorID(), t.number) << t.what;
    ASSERT_EQ(prompts.told.size(), 1u) << t.what;
    EXPECT_NE(prompts.told[0].find(reading), std::string::npos) << t.what;
    EXPECT_NE(prompts.told[0].find("(" + record.ErrorDescription() + ")"), std::string::npos) << t.what;
  }
  // What was read before the failure stays.
  clsErrorReport record;
  ReadAResultGalleryGridResultArray(*db, kName, 202, a, record);
  // Element 200 closes row 1 and element 201 opens row 2, the row whose next field is empty. Both
  // were copied before the failure.
  EXPECT_EQ(a[200], 200.25);
  EXPECT_EQ(a[201], 201.25);
}

// Unlike the other block reader, this one shows no message and raises the error again, so its
// caller must be ready to catch it.
TEST_F(GalleryArrayTables, TheIncludeFlagReaderHandsItsFailureToTheCaller) {
  errors.setErrorLocation("recall");
  std::vector<bool> flags;
  // If nothing is raised, the 0 remains and the comparison with 3078 fails.
  long raised = 0;
  try {
    ReadAResultGalleryGridResultIncludeArray(*db, "other", 3, flags, errors);
  } catch (const vbrt::RtError &e) {
    raised = e.Number();
  }
  EXPECT_EQ(raised, 3078);
  EXPECT_TRUE(prompts.told.empty());
  // The reader's name stays in the location, so whoever catches the error can still tell where it
  // arose.
  EXPECT_EQ(errors.ErrorLocation(), "recall\\ReadAResultGalleryGridResultIncludeArray");
}

TEST_F(GalleryArrayTables, EachFailedWriteOfEveryWriterLeavesTheDatabaseAsItWas) {
  // Two block rows, the second partly filled; a few points and samples.
  const std::vector<double> values = Numbered(201), few = Numbered(3);
  const std::vector<bool> flags(202, true), fewFlags(4, true);
  // Three by four elements are 2 angles of 3 values, which makes 6 rows to write.
  std::vector<std::vector<double>> rose(3, std::vector<double>(4, 1.5));
  using Writer = std::function<void(clsErrorReport &)>;
  const std::vector<std::pair<std::string, Writer>> writers{
      {"values", [&](clsErrorReport &r) { SaveAResultGalleryGridResultArray(*db, kName, values, r); }},
      {"flags", [&](clsErrorReport &r) { SaveAResultGalleryGridResultIncludeArray(*db, kName, flags, r); }},
      {"points",
       [&](clsErrorReport &r) {
         SaveAResultGalleryPointArray(*db, kName, few, few, few, few, fewFlags, fewFlags, r);
       }},
      {"new samples",
       [&](clsErrorReport &r) { SaveAResultGalleryNewSampleArray(*db, kName, few, few, few, r); }},
      {"rose", [&](clsErrorReport &r) { SaveAResultGalleryTwoDimensionalArray(*db, kName, rose, r); }}};
  for (const auto &[what, write] : writers)
    for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
      // The body runs again and again, so each run must first restore the same starting state. The
      // order matters: clean up, dump, arm, write, disarm, compare.
      const long failures = kova::test::ProbeEveryWrite(mode, 1000, [&](kova::test::FaultProbe &probe) {
        for (const auto &table : db->TableDefs())
          if (table->Name().rfind(kName, 0) == 0) {
            db->TableDefs().Delete(table->Name());
            // Deleting changes the collection being walked, so the loop must end here. One
            // deletion is enough, as each run stores at most one table.
            break;
          }
        db->TableDefs().Refresh();
        const auto before = kova::test::DumpDatabase(*db);
        clsErrorReport record;
        prompts.told.clear();
        // The probe is armed just around the writer, so neither the cleanup nor the dumps can run
        // into the planned failure.
        probe.Arm();
        write(record);
        probe.Disarm();
        // A run has two permitted outcomes. With an error, the database equals the earlier dump
        // and the analyst was told once; without one, the planned failure was not reached and the
        // table was stored.
        if (record.ErrorID() != 0) {
          EXPECT_EQ(kova::test::DumpDatabase(*db), before) << what << " " << probe.What();
          EXPECT_EQ(prompts.told.size(), 1u) << what << " " << probe.What();
        } else {
          // If the failure was reached but the record shows no error, the writer swallowed it.
          EXPECT_FALSE(probe.reached) << what << " " << probe.What();
          EXPECT_NE(kova::test::DumpDatabase(*db), before) << what;
        }
      });
      // Without at least one failed write, the checks above would have proved nothing about
      // recovery.
      EXPECT_GT(failures, 0) << what << " " << kova::test::NameOf(mode);
    }
}
