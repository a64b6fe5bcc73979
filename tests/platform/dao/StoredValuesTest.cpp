// Stored values that their field's type cannot hold are found with their table, field and
// row; values the type holds, Null among them, pass.
#include "platform/dao/StoredValues.h"

#include "platform/dao/DBEngine.h"
#include "tests/platform/dao/DaoTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Stores `value` (an SQL literal, so that SQLite keeps exactly it) into row 2 of a fresh table
// "Kept" (TableIndexer Long key, one field of each checked type).
std::optional<dao::UnreadableValue> AfterStoring(const std::string &field, const std::string &value) {
  std::string path;
  auto db = dao::test::NewDatabase("stored", &path);
  auto def = db->CreateTableDef("Kept");
  for (const auto &[name, type] : std::vector<std::pair<std::string, int>>{{"TableIndexer", dao::dbLong},
                                                                           {"Count", dao::dbLong},
                                                                           {"Small", dao::dbInteger},
                                                                           {"Tiny", dao::dbByte},
                                                                           {"Amount", dao::dbDouble},
                                                                           {"Single", dao::dbSingle},
                                                                           {"Label", dao::dbText}})
    def->Fields().Append(def->CreateField(name, type));
  db->TableDefs().Append(def);
  db->Execute(
      "INSERT INTO [Kept] ([TableIndexer], [Count], [Small], [Tiny], [Amount], [Single], [Label]) VALUES "
      "(1, 5, 5, 5, 5.5, 5.5, 'a'), (2, 5, 5, 5, 5.5, 5.5, 'b')");
  db->Close();
  sqlite3 *raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  const std::string sql = "UPDATE \"Kept\" SET \"" + field + "\" = " + value + " WHERE \"TableIndexer\" = 2";
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(raw);
  auto reopened = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  auto found = dao::FirstUnreadableValue(*reopened, {"Missing", "Kept"});
  reopened->Close();
  return found;
}

struct Case {
  const char *field;
  const char *value;
  bool held;
};

TEST(StoredValuesTest, EachTypeHoldsItsOwnRangeAndNothingElse) {
  const Case cases[] = {
      {"Count", "NULL", true},
      {"Count", "2147483647", true},
      {"Count", "-2147483648", true},
      {"Count", "2147483648", false},
      {"Count", "-2147483649", false},
      {"Count", "9e18", false},
      {"Count", "1e999", false},
      {"Count", "-1e999", false},
      {"Count", "2.5", true},           // read as its nearest whole number
      {"Count", "2147483647.6", false}, // whose nearest whole number is beyond the range
      {"Count", "'12'", true},
      {"Count", "'x'", false},
      {"Count", "''", false},
      {"Count", "x'00'", false},
      {"Small", "32767", true},
      {"Small", "32768", false},
      {"Small", "-32769", false},
      {"Tiny", "255", true},
      {"Tiny", "256", false},
      {"Tiny", "-1", false},
      {"Amount", "1.7976931348623157e308", true},
      {"Amount", "-1e300", true},
      {"Amount", "1e999", false},
      {"Amount", "-1e999", false},
      {"Amount", "'0.25'", true},
      {"Amount", "'x'", false},
      {"Single", "3e38", true},
      {"Single", "1e39", false},
      {"Label", "1e999", true}, // a text field holds any text
  };
  for (const Case &c : cases) {
    const auto found = AfterStoring(c.field, c.value);
    EXPECT_EQ(!found, c.held) << c.field << " = " << c.value;
    if (found) {
      EXPECT_EQ(found->table, "Kept");
      EXPECT_EQ(found->field, c.field);
      EXPECT_EQ(found->row, "2");
    }
  }
}

TEST(StoredValuesTest, TheReportSaysWhatIsStoredAndWhatTheFieldHolds) {
  const auto whole = AfterStoring("Count", "2147483648");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->stored, "2147483648");
  EXPECT_EQ(whole->expected, "a whole number from -2147483648 to 2147483647");
  const auto number = AfterStoring("Amount", "1e999");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->stored, "Inf");
  EXPECT_EQ(number->expected, "a finite number");
}

} // namespace
