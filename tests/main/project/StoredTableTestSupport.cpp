#include "tests/main/project/StoredTableTestSupport.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <charconv>
#include <memory>

namespace storedtabletest {

namespace {

std::string RealText(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  return std::string(buffer, end);
}

std::string CellText(sqlite3_stmt *statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
  case SQLITE_NULL:
    return "<null>";
  case SQLITE_INTEGER:
    return std::to_string(sqlite3_column_int64(statement, column));
  case SQLITE_FLOAT:
    return RealText(sqlite3_column_double(statement, column));
  default:
    return reinterpret_cast<const char *>(sqlite3_column_text(statement, column));
  }
}

} // namespace

Table SqliteRows(const std::string &path, const std::string &sql, const std::vector<std::string> &params) {
  sqlite3 *raw = nullptr;
  Table rows;
  if (sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path;
    sqlite3_close(raw);
    return rows;
  }
  std::unique_ptr<sqlite3, int (*)(sqlite3 *)> db(raw, sqlite3_close);
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db.get());
    return rows;
  }
  for (size_t i = 0; i < params.size(); ++i)
    sqlite3_bind_text(statement, static_cast<int>(i + 1), params[i].c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c)
      row.push_back(CellText(statement, c));
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  return rows;
}

std::vector<std::string> DaoFields(const std::string &path, const std::string &table) {
  std::vector<std::string> fields;
  for (const auto &row : SqliteRows(
           path, "SELECT FieldName, Type FROM MSysDaoFields WHERE TableName = ? ORDER BY Ordinal", {table}))
    fields.push_back(row[0] + "/" + row[1]);
  return fields;
}

std::vector<std::string> SqliteColumns(const std::string &path, const std::string &table) {
  std::vector<std::string> columns;
  for (const auto &row : SqliteRows(path, "SELECT name FROM pragma_table_info(?) ORDER BY cid", {table}))
    columns.push_back(row[0]);
  return columns;
}

std::vector<std::string> DaoIndexes(const std::string &path, const std::string &table) {
  std::vector<std::string> indexes;
  for (const auto &row : SqliteRows(path,
                                    "SELECT IndexName, Fields, IsPrimary, IsUnique FROM MSysDaoIndexes "
                                    "WHERE TableName = ? ORDER BY IndexName",
                                    {table}))
    indexes.push_back(row[0] + "(" + row[1] + ")" + (row[2] != "0" ? " primary" : "") +
                      (row[3] != "0" ? " unique" : ""));
  return indexes;
}

bool SqliteHasTable(const std::string &path, const std::string &table) {
  return !SqliteRows(path, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {table})
              .empty();
}

} // namespace storedtabletest
