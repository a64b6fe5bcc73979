/*
 * Looks through stored tables for the first value outside the range its field allows, and reports
 * it with its table, field, row and the expected range in words. Both public functions turn the
 * fields of a table into a list of ranges and give it to one shared scan, which builds a single
 * SELECT per table. The WHERE clause of that query only narrows the rows down; the final verdict
 * on a value is made in C++, by the same range the clause was written from. The two callers differ
 * in where the ranges come from and in whether Null counts as held.
 */
#include "platform/dao/StoredValues.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/detail/Names.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace dao {

struct StoredValueAccess {
  static detail::Connection &Conn(Database &db) { return db.Conn(); }
};

namespace {

struct Range {
  double lowest;
  double highest;
  // When set, a value is rounded before it is compared with the two bounds, which are both
  // inclusive.
  bool whole;
};

// An empty result means that values of this type are not checked at all. Currency gets the full
// range of a double, so its size is not limited here.
std::optional<Range> RangeOf(int type) {
  switch (type) {
  case dbByte:
    return Range{0, 255, true};
  case dbInteger:
    return Range{-32768, 32767, true};
  case dbLong:
    return Range{-2147483648.0, 2147483647.0, true};
  case dbSingle:
    // The lower bound is the negated maximum because numeric_limits::min() is the smallest
    // positive number for floating-point types.
    return Range{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), false};
  case dbDouble:
  case dbCurrency:
    return Range{-std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), false};
  default:
    return std::nullopt;
  }
}

std::string Words(const Range &range) {
  if (!range.whole)
    return "a finite number";
  return "a whole number from " + std::to_string(static_cast<long long>(range.lowest)) + " to " +
         std::to_string(static_cast<long long>(range.highest));
}

// Rounding comes before the comparison, so for a Byte field 255.4 counts as 255 and is held, while
// 255.5 becomes 256 and is not.
bool Holds(const Range &range, double value) {
  if (!std::isfinite(value))
    return false;
  if (range.whole)
    value = std::nearbyint(value);
  return value >= range.lowest && value <= range.highest;
}

// Whether the column's value in the current row is one the field's type holds.
bool Held(sqlite3_stmt *s, int column, const Range &range, bool nullIsHeld = true) {
  switch (sqlite3_column_type(s, column)) {
  case SQLITE_NULL:
    return nullIsHeld;
  case SQLITE_INTEGER:
  case SQLITE_FLOAT:
    return Holds(range, sqlite3_column_double(s, column));
  case SQLITE_TEXT: {
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(s, column));
    // A number kept as text is judged by its numeric value; a text that ParseNumber cannot read is
    // not held.
    const auto number = detail::ParseNumber(text ? text : "");
    return number && Holds(range, *number);
  }
  // What is left is a blob, which no numeric field holds.
  default:
    return false;
  }
}

// The shortest text of the number, with '.' whatever the locale.
std::string Literal(double value) {
  // The longest shortest form of a double takes 24 characters, as in -1.7976931348623157e+308, so
  // the buffer suffices. The text reads back as the same double, which keeps the bounds in the SQL
  // equal to those in Holds.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

std::string Shortened(const char *text) {
  const std::string value = text ? text : "";
  return value.size() > 40 ? value.substr(0, 40) + " ..." : value;
}

// A stored value as the analyst can read it (shortened): its control characters shown by their
// pictures (a carriage return as U+240D), and an empty text as "nothing".
std::string Shown(sqlite3_stmt *s, int column) {
  const auto *text = sqlite3_column_text(s, column);
  // The byte count is asked for after the text, so it measures the UTF-8 form just fetched.
  const int bytes = sqlite3_column_bytes(s, column);
  if (!text || bytes <= 0)
    return "nothing";
  // Built with its length, so a zero byte inside the value does not end it and gets a picture too.
  const std::string value(reinterpret_cast<const char *>(text), static_cast<std::size_t>(bytes));
  std::string shown;
  for (const unsigned char c : value.substr(0, 40)) {
    // The pictures share their first two bytes and the third is 0x80 plus the character: a tab,
    // 0x09, gives E2 90 89, which is U+2409. The limit of 40 counts stored bytes, so the result
    // may be longer.
    if (c < 0x20)
      shown += std::string("\xe2\x90") + static_cast<char>(0x80 + c); // U+2400 + c
    else if (c == 0x7f)
      shown += "\xe2\x90\xa1"; // U+2421
    else
      shown += static_cast<char>(c);
  }
  return value.size() > 40 ? shown + " ..." : shown;
}

struct CheckedField {
  // Points into the table's description, which must outlive the scan.
  const detail::FieldMeta *field;
  Range range;
  std::string expected;
};

// The first row of the table, in the order of its key, whose checked fields hold a value out
// of their range (Null only where `nullIsHeld` is false).
std::optional<UnreadableValue> FirstValueOutOfRange(detail::Connection &conn, const detail::TableMeta &table,
                                                    const std::vector<CheckedField> &checked,
                                                    bool nullIsHeld) {
  // Without fields the WHERE clause would be empty and the statement invalid.
  if (checked.empty())
    return std::nullopt;
  const bool keyed = table.FieldIndex("TableIndexer") >= 0;
  const std::string key = keyed ? detail::Quote("TableIndexer") : "rowid";
  // Numbers stored as such within their range, the common case, are passed over by SQLite
  // itself; the rest is looked at here.
  std::string sql = "SELECT " + key;
  std::string where;
  for (const CheckedField &c : checked) {
    // For an Integer field that may be Null the condition reads: column IS NOT NULL AND NOT
    // (typeof(column) IN ('integer') AND column BETWEEN -32768 AND 32767). Where Null is not held
    // the first part is dropped, and a Null row is selected because its typeof is 'null', which
    // makes the inner AND false.
    const std::string column = detail::Quote(c.field->name);
    sql += ", " + column;
    where += std::string(where.empty() ? "" : " OR ") + "(" +
             (nullIsHeld ? column + " IS NOT NULL AND " : "") + "NOT (typeof(" + column + ") IN (" +
             (c.range.whole ? "'integer'" : "'integer', 'real'") + ") AND " + column + " BETWEEN " +
             Literal(c.range.lowest) + " AND " + Literal(c.range.highest) + "))";
  }
  sql += " FROM " + detail::Quote(table.name) + " WHERE " + where + " ORDER BY " + key;
  sqlite3_stmt *s = conn.PrepareRaw(sql);
  std::optional<UnreadableValue> found;
  // A selected row need not be at fault: 12.4 or the text "7" in an Integer field passes the WHERE
  // clause but is held, so the loop goes on to the next row. Column 0 is the key, hence the shift
  // by one for the checked fields.
  while (!found && sqlite3_step(s) == SQLITE_ROW)
    for (size_t i = 0; i < checked.size() && !found; ++i)
      if (!Held(s, static_cast<int>(i) + 1, checked[i].range, nullIsHeld)) {
        const int column = static_cast<int>(i) + 1;
        // The texts are copied here, as SQLite's own pointers end with the statement.
        found = UnreadableValue{table.name, checked[i].field->name,
                                Shortened(reinterpret_cast<const char *>(sqlite3_column_text(s, 0))),
                                sqlite3_column_type(s, column) == SQLITE_NULL ? std::string("nothing")
                                                                              : Shown(s, column),
                                checked[i].expected};
      }
  sqlite3_finalize(s);
  return found;
}

} // namespace

// Tables are searched in the order given, rows by key and fields in the order of the table, and
// the search stops at the first find.
std::optional<UnreadableValue> FirstUnreadableValue(Database &db, const std::vector<std::string> &tables) {
  detail::Connection &conn = StoredValueAccess::Conn(db);
  for (const std::string &name : tables) {
    const detail::TableMeta *table = conn.FindTable(name);
    if (!table)
      continue;
    std::vector<CheckedField> checked;
    for (const detail::FieldMeta &field : table->fields)
      if (const auto range = RangeOf(field.type))
        checked.push_back({&field, *range, Words(*range)});
    if (auto found = FirstValueOutOfRange(conn, *table, checked, true))
      return found;
  }
  return std::nullopt;
}

// With `largest` 100, the stored text "99.5" is held, while 100.5 and Null are reported. Fractions
// need no rounding because the range is not a whole one.
std::optional<UnreadableValue> FirstValueThatIsNoNumber(Database &db, const std::string &tableName,
                                                        const std::vector<NumberField> &fields) {
  detail::Connection &conn = StoredValueAccess::Conn(db);
  const detail::TableMeta *table = conn.FindTable(tableName);
  if (!table)
    return std::nullopt;
  std::vector<CheckedField> checked;
  for (const NumberField &wanted : fields) {
    const int index = table->FieldIndex(wanted.name);
    if (index >= 0)
      checked.push_back({&table->fields[static_cast<size_t>(index)],
                         Range{-wanted.largest, wanted.largest, false}, wanted.expected});
  }
  return FirstValueOutOfRange(conn, *table, checked, false);
}

} // namespace dao
