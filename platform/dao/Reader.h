#pragma once
// Reads the rows of a query once, front to back, without holding them: each value is
// what a snapshot recordset of the same query shows for a column of a stored table
// (converted to the field's type); a computed column gives its value as SQLite holds
// it (whole number, number or text).
#include "platform/dao/Value.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;

namespace dao {

class Database;
namespace detail {
class Connection;
class Statement;
} // namespace detail

class QueryReader {
public:
  // Jet SQL as OpenRecordset takes it; `params` for the `?` marks.
  QueryReader(Database &db, std::string_view sql, const std::vector<Value> &params = {});
  ~QueryReader();
  QueryReader(const QueryReader &) = delete;
  QueryReader &operator=(const QueryReader &) = delete;

  // Moves to the next row; false after the last one.
  bool Next();
  int FieldCount() const { return static_cast<int>(mTypes.size()); }
  // A value of the current row.
  Value Get(int column) const;
  // The same value into `value`; a text reuses the storage of a text `value` holds.
  void Get(int column, Value &value) const;
  // The same value as text (what Get(column).AsString() gives), without building a
  // Value; false for Null. The view holds until the next call or the next row.
  bool GetText(int column, std::string_view &text);
  void Close();

private:
  friend bool SameRows(QueryReader &first, QueryReader &second);
  // Whether the column holds what `other`'s column holds as they are stored, for fields of one
  // type: the values then read alike.
  bool SameStoredValue(int column, const QueryReader &other) const;

  std::shared_ptr<detail::Connection> mConn;
  sqlite3_stmt *mStmt = nullptr;
  std::unique_ptr<detail::Statement> mBound; // binds and reads mStmt
  std::vector<int> mTypes;                   // field type of each column; -1 for a computed column
  bool mOnRow = false;
  std::string mText; // GetText's copy of a value that is not stored as text
};

// Whether the two readers give the same rows, value for value, in the same order (read to the
// first difference).
bool SameRows(QueryReader &first, QueryReader &second);

} // namespace dao
