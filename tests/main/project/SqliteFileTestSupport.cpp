/*
 * Runs SQL on a project file through a read-only SQLite connection and returns the cells as text.
 * The two namespaces share one path: the projecttest helpers build a query and go through FileRows
 * to sqlitefile::Rows, which opens the file, binds, steps and closes again on each call. Errors
 * raised there become test failures with an empty result in FileRows, while direct callers of
 * sqlitefile get the exception. No state is kept between calls.
 */
#include "tests/main/project/SqliteFileTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "tests/support/NumberText.h"
#include <charconv>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// The column must not be Null, since a null pointer can't become a string; Rows sorts those cells
// out first.
std::string SqliteText(sqlite3_stmt *statement, int c) {
  return reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
}

std::string NumberText(sqlite3_stmt *statement, int c, sqlitefile::Numbers numbers) {
  if (numbers == sqlitefile::Numbers::AsSQLite)
    return SqliteText(statement, c);
  // The type is asked before any text conversion, because SQLite may convert the cell in place and
  // the type is undefined afterwards.
  switch (sqlite3_column_type(statement, c)) {
  case SQLITE_INTEGER:
    return std::to_string(sqlite3_column_int64(statement, c));
  case SQLITE_FLOAT: {
    // The shortest form of a double takes at most 24 characters, so 40 are enough.
    char buffer[40];
    const double value = sqlite3_column_double(statement, c);
    if (numbers == sqlitefile::Numbers::Shortest)
      return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    return kova::test::GeneralDigits(value);
  }
  default:
    return SqliteText(statement, c);
  }
}

// A text as an SQL string literal.
std::string Literal(const std::string &text) {
  // Inner quotes are doubled: it's becomes 'it''s'.
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

} // namespace

namespace projecttest {

std::vector<std::vector<std::string>> FileRows(const std::string &path, const std::string &sql) {
  // A failed query is reported and gives no rows, so the loops of the callers simply don't run.
  try {
    return sqlitefile::Rows(path, sql, {}, sqlitefile::Numbers::SeventeenDigits);
  } catch (const std::runtime_error &e) {
    ADD_FAILURE() << e.what();
    return {};
  }
}

std::vector<std::string> FileFields(const std::string &path, const std::string &table) {
  std::vector<std::string> lines;
  for (const auto &row : FileRows(path, "SELECT FieldName, Type, AllowZeroLength FROM MSysDaoFields WHERE "
                                        "TableName = " +
                                            Literal(table) + " ORDER BY Ordinal"))
    lines.push_back(row[0] + " " + row[1] + " " + row[2]);
  return lines;
}

std::vector<std::string> FileIndexes(const std::string &path, const std::string &table) {
  std::vector<std::string> lines;
  for (const auto &row : FileRows(path, "SELECT IndexName, Fields, IsPrimary, IsUnique FROM MSysDaoIndexes "
                                        "WHERE TableName = " +
                                            Literal(table) + " ORDER BY IndexName"))
    lines.push_back(row[0] + " " + row[1] + " primary=" + row[2] + " unique=" + row[3]);
  return lines;
}

} // namespace projecttest

namespace sqlitefile {

std::vector<std::vector<std::string>> Rows(const std::string &path, const std::string &sql,
                                           const std::vector<std::string> &params, Numbers numbers) {
  sqlite3 *raw = nullptr;
  if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite may hand out a handle even when opening fails, and it has to be closed too.
    sqlite3_close(raw);
    throw std::runtime_error("cannot open " + path);
  }
  std::unique_ptr<sqlite3, int (*)(sqlite3 *)> db(raw, sqlite3_close);
  sqlite3_stmt *raw_statement = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &raw_statement, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string(sqlite3_errmsg(db.get())) + " in " + sql);
  // Declared after the connection and so destroyed before it: sqlite3_close refuses while a
  // statement is still open.
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt *)> statement(raw_statement, sqlite3_finalize);
  // Parameters count from 1, and SQLITE_TRANSIENT makes SQLite copy the text.
  for (size_t i = 0; i < params.size(); ++i)
    sqlite3_bind_text(statement.get(), static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
  std::vector<std::vector<std::string>> rows;
  while (sqlite3_step(statement.get()) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(statement.get()); ++c)
      row.push_back(sqlite3_column_type(statement.get(), c) == SQLITE_NULL
                        ? "<null>"
                        : NumberText(statement.get(), c, numbers));
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<Column> Columns(const std::string &path, const std::string &table) {
  std::vector<Column> columns;
  for (const auto &row :
       Rows(path, "SELECT name FROM pragma_table_info(" + Literal(table) + ") ORDER BY cid"))
    columns.push_back({row[0]});
  for (Column &column : columns) {
    const auto meta =
        Rows(path, "SELECT Type, AllowZeroLength FROM MSysDaoFields WHERE TableName = " + Literal(table) +
                       " AND FieldName = " + Literal(column.name));
    // A column without exactly one description keeps type 0 and a false flag.
    if (meta.size() == 1) {
      column.type = std::stoi(meta[0][0]);
      column.allowZeroLength = meta[0][1] != "0";
    }
  }
  return columns;
}

} // namespace sqlitefile
