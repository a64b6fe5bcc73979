#include "tests/main/project/SqliteFileTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <stdexcept>

namespace {

using Cell = std::function<std::string(sqlite3_stmt *, int)>;

// Runs the query on the file opened read-only; every cell goes through `cell` (Null is
// "<null>"). Raises when the file or the query fails.
std::vector<std::vector<std::string>> Query(const std::string &path, const std::string &sql, const Cell &cell) {
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    throw std::runtime_error("cannot open " + path);
  }
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    throw std::runtime_error(message + " in " + sql);
  }
  std::vector<std::vector<std::string>> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
      row.push_back(sqlite3_column_type(statement, c) == SQLITE_NULL ? "<null>" : cell(statement, c));
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

std::string SqliteText(sqlite3_stmt *statement, int c) {
  return reinterpret_cast<const char *>(sqlite3_column_text(statement, c));
}

std::string ExactText(sqlite3_stmt *statement, int c) {
  switch (sqlite3_column_type(statement, c)) {
  case SQLITE_INTEGER:
    return std::to_string(sqlite3_column_int64(statement, c));
  case SQLITE_FLOAT: {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", sqlite3_column_double(statement, c));
    return buffer;
  }
  default:
    return SqliteText(statement, c);
  }
}

// A text as an SQL string literal.
std::string Literal(const std::string &text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

} // namespace

namespace projecttest {

std::vector<std::vector<std::string>> FileRows(const std::string &path, const std::string &sql) {
  try {
    return Query(path, sql, ExactText);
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

std::vector<std::vector<std::string>> Rows(const std::string &path, const std::string &sql) {
  return Query(path, sql, SqliteText);
}

std::vector<Column> Columns(const std::string &path, const std::string &table) {
  std::vector<Column> columns;
  for (const auto &row : Rows(path, "SELECT name FROM pragma_table_info(" + Literal(table) + ") ORDER BY cid"))
    columns.push_back({row[0]});
  for (Column &column : columns) {
    const auto meta = Rows(path, "SELECT Type, AllowZeroLength FROM MSysDaoFields WHERE TableName = " +
                                     Literal(table) + " AND FieldName = " + Literal(column.name));
    if (meta.size() == 1) {
      column.type = std::stoi(meta[0][0]);
      column.allowZeroLength = meta[0][1] != "0";
    }
  }
  return columns;
}

} // namespace sqlitefile
