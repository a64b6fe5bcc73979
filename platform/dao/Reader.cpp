/*
 * Steps one prepared SELECT through SQLite and hands out the current row's columns, converted to
 * the field types the constructor looked up. The constructor translates the Jet SQL, begins the
 * read, binds the parameters and counts itself in the connection's openCursors. Next must return
 * true before a value can be read, and Close gives the statement and the count back. SameRows runs
 * two readers in step.
 */
#include "platform/dao/Reader.h"

#include "platform/dao/Constants.h"
#include "platform/dao/Database.h"
#include "platform/dao/detail/Connection.h"
#include "platform/dao/detail/Convert.h"
#include "platform/dao/jetsql/JetSql.h"

#include <sqlite3.h>

#include <cstring>

namespace dao {

QueryReader::QueryReader(Database &db, std::string_view sql, const std::vector<Value> &params)
    : mConn(db.mConn) {
  mConn->CheckOpen();
  detail::Connection::StatementScope call(*mConn);
  jetsql::Translation tr = jetsql::Translate(sql);
  if (tr.kind != jetsql::Translation::Kind::Select)
    detail::Fail(errInvalidOperation);
  mConn->BeginRead();
  mStmt = mConn->PrepareRaw(tr.sql);
  mBound = std::make_unique<detail::Statement>(mStmt);
  try {
    mBound->BindAll(params);
  } catch (...) {
    // A constructor that throws gets no destructor call, so the statement is finalized here, once
    // the wrapper around it is gone.
    mBound.reset();
    sqlite3_finalize(mStmt);
    mStmt = nullptr;
    throw;
  }
  const int n = sqlite3_column_count(mStmt);
  for (int i = 0; i < n; ++i) {
    // SQLite names the source table and column even behind an alias, and gives null for an
    // expression: of Qty AS Q and Qty * 2, only the first can find a field type, the second stays
    // -1.
    int type = -1;
    const char *table = sqlite3_column_table_name(mStmt, i);
    const char *origin = sqlite3_column_origin_name(mStmt, i);
    if (table && origin)
      if (detail::TableMeta *t = mConn->FindTable(table)) {
        const int k = t->FieldIndex(origin);
        if (k >= 0)
          type = t->fields[static_cast<std::size_t>(k)].type;
      }
    mTypes.push_back(type);
  }
  ++mConn->openCursors;
}

QueryReader::~QueryReader() {
  try {
    Close();
  } catch (...) {
  }
}

bool QueryReader::Next() {
  if (!mStmt)
    detail::Fail(errObjectInvalid);
  mOnRow = mConn->Step(mStmt);
  return mOnRow;
}

Value QueryReader::Get(int column) const {
  if (!mOnRow)
    detail::Fail(errNoCurrentRecord);
  if (column < 0 || column >= FieldCount())
    detail::Fail(errItemNotFound);
  Value raw = mBound->Column(column);
  const int type = mTypes[static_cast<std::size_t>(column)];
  if (type < 0)
    return raw;
  return detail::FromStorage(type, std::move(raw));
}

void QueryReader::Get(int column, Value &value) const {
  if (!mOnRow)
    detail::Fail(errNoCurrentRecord);
  if (column < 0 || column >= FieldCount())
    detail::Fail(errItemNotFound);
  // What the field's type shows as it is stored is taken straight from the row.
  const int type = mTypes[static_cast<std::size_t>(column)];
  // An integer in a dbLong column is taken at once; an integer in a dbDouble column, or a Null,
  // falls through to the converting Get.
  switch (sqlite3_column_type(mStmt, column)) {
  case SQLITE_INTEGER:
    if (type < 0 || type == dbByte || type == dbInteger || type == dbLong) {
      value = Value(static_cast<long long>(sqlite3_column_int64(mStmt, column)));
      return;
    }
    break;
  case SQLITE_FLOAT:
    if (type < 0 || type == dbSingle || type == dbDouble || type == dbCurrency) {
      value = Value(sqlite3_column_double(mStmt, column));
      return;
    }
    break;
  case SQLITE_TEXT:
    if (type < 0 || detail::IsTextType(type)) {
      const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(mStmt, column));
      value.AssignText(
          std::string_view(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column))));
      return;
    }
    break;
  default:
    break;
  }
  value = Get(column);
}

bool QueryReader::GetText(int column, std::string_view &text) {
  if (!mOnRow)
    detail::Fail(errNoCurrentRecord);
  if (column < 0 || column >= FieldCount())
    detail::Fail(errItemNotFound);
  const int type = mTypes[static_cast<std::size_t>(column)];
  const int stored = sqlite3_column_type(mStmt, column);
  if (stored == SQLITE_NULL)
    return false;
  if (stored == SQLITE_TEXT && (type < 0 || detail::IsTextType(type))) {
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(mStmt, column));
    text = std::string_view(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(mStmt, column)));
    return true;
  }
  // The view needs storage that outlives this call, so the converted string stays in mText until
  // the next conversion overwrites it.
  mText = Get(column).AsString(); // a stored value is never Null once converted
  text = mText;
  return true;
}

// A repeated call returns at the null statement, so the destructor after an explicit Close does
// not lower openCursors twice. The count drops before EndBatchIfIdle, which would otherwise still
// see this reader as open.
void QueryReader::Close() {
  if (!mStmt)
    return;
  mBound.reset();
  sqlite3_finalize(mStmt);
  mStmt = nullptr;
  mOnRow = false;
  if (mConn->IsOpen()) {
    --mConn->openCursors;
    mConn->EndBatchIfIdle();
  }
}

// False means only that the stored forms differ: integer 1 against float 1.0 gives false, and
// SameRows then compares the converted values.
bool QueryReader::SameStoredValue(int column, const QueryReader &other) const {
  if (column >= other.FieldCount() ||
      mTypes[static_cast<std::size_t>(column)] != other.mTypes[static_cast<std::size_t>(column)])
    return false;
  sqlite3_stmt *a = mStmt, *b = other.mStmt;
  const int stored = sqlite3_column_type(a, column);
  if (stored != sqlite3_column_type(b, column))
    return false;
  switch (stored) {
  case SQLITE_NULL:
    return true;
  case SQLITE_INTEGER:
    return sqlite3_column_int64(a, column) == sqlite3_column_int64(b, column);
  case SQLITE_FLOAT:
    return sqlite3_column_double(a, column) == sqlite3_column_double(b, column);
  default: {
    const void *first = stored == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(a, column))
                                              : sqlite3_column_blob(a, column);
    const void *second = stored == SQLITE_TEXT ? static_cast<const void *>(sqlite3_column_text(b, column))
                                               : sqlite3_column_blob(b, column);
    // Lengths are asked for after the pointers, since fetching text may convert it and change its
    // byte count. An empty blob has a null pointer, so length 0 counts as equal without memcmp.
    const int length = sqlite3_column_bytes(a, column);
    return length == sqlite3_column_bytes(b, column) &&
           (length == 0 ||
            (first && second && std::memcmp(first, second, static_cast<std::size_t>(length)) == 0));
  }
  }
}

bool SameRows(QueryReader &first, QueryReader &second) {
  for (;;) {
    // Both readers advance before the results are compared: with 3 rows against 2, the third round
    // gives true and false, so the answer is false.
    const bool more = first.Next();
    if (more != second.Next())
      return false;
    if (!more)
      return true;
    // Values stored alike read alike; others are read as the fields' values and compared.
    for (int column = 0; column < first.FieldCount(); ++column)
      if (!first.SameStoredValue(column, second) && !(first.Get(column) == second.Get(column)))
        return false;
  }
}

} // namespace dao
