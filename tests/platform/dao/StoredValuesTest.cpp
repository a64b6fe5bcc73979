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
std::optional<dao::UnreadableValue> AfterStoring(const std::string &field, const std::string &value,
                                                 const std::vector<dao::NumberField> &numbers = {}) {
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
      "(1, 5, 5, 5, 5.5, 5.5, '1'), (2, 5, 5, 5, 5.5, 5.5, '2')");
  db->Close();
  sqlite3 *raw = nullptr;
  sqlite3_open(path.c_str(), &raw);
  const std::string sql = "UPDATE \"Kept\" SET \"" + field + "\" = " + value + " WHERE \"TableIndexer\" = 2";
  EXPECT_EQ(sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(raw);
  auto reopened = dao::DBEngine().Workspaces(0).OpenDatabase(path);
  auto found = numbers.empty() ? dao::FirstUnreadableValue(*reopened, {"Missing", "Kept"})
                               : dao::FirstValueThatIsNoNumber(*reopened, "Kept", numbers);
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

// A text that is no number is shown as it is stored: its control characters by their pictures
// (they would vanish, or break the line, in a message), an empty one as nothing.
TEST(StoredValuesTest, TheReportShowsTheStoredTextWithItsControlCharacters) {
  const struct {
    const char *value;
    const char *shown;
  } cases[] = {
      {"'12.5' || char(13)", "12.5\u240d"},
      {"'1' || char(9) || '2' || char(10)", "1\u24092\u240a"},
      {"'x' || char(127)", "x\u2421"},
      {"''", "nothing"},
      {"x'00'", "\u2400"},
      {"'abc'", "abc"},
  };
  for (const auto &c : cases) {
    const auto found = AfterStoring("Label", c.value, {{"Label", 100, "a number up to 100"}});
    ASSERT_TRUE(found) << c.value;
    EXPECT_EQ(found->stored, c.shown) << c.value;
  }
}

// A field that must hold a number of at most 100 in magnitude, whatever its type: a number, or a
// text of a decimal number (Null, other texts, infinities and larger numbers are none).
TEST(StoredValuesTest, AFieldOfNumbersHoldsFiniteNumbersUpToTheirLargestAlsoAsText) {
  const Case cases[] = {
      {"Amount", "100", true},      {"Amount", "-100", true},    {"Amount", "100.5", false},
      {"Amount", "1e999", false},   {"Amount", "NULL", false},   {"Amount", "'abc'", false},
      {"Label", "'  12.5 '", true}, {"Label", "'-1e2'", true},   {"Label", "'NaN'", false},
      {"Label", "'inf'", false},    {"Label", "'1e999'", false}, {"Label", "'1e3'", false},
      {"Label", "''", false},       {"Label", "NULL", false},    {"Label", "x'00'", false},
  };
  const std::vector<dao::NumberField> numbers = {
      {"Amount", 100, "a number up to 100"}, {"Label", 100, "a number up to 100"}, {"Gone", 1, "x"}};
  for (const Case &c : cases) {
    const auto found = AfterStoring(c.field, c.value, numbers);
    EXPECT_EQ(!found, c.held) << c.field << " = " << c.value;
    if (found) {
      EXPECT_EQ(found->field, c.field);
      EXPECT_EQ(found->row, "2");
      EXPECT_EQ(found->expected, "a number up to 100");
    }
  }
  const auto nothing = AfterStoring("Amount", "NULL", numbers);
  ASSERT_TRUE(nothing);
  EXPECT_EQ(nothing->stored, "nothing");
}

} // namespace
