#include "tests/main/project/SqliteFileTestSupport.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sqlitefile {

std::vector<std::vector<std::string>> Rows(const std::string &path, const std::string &sql) {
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
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      const unsigned char *text = sqlite3_column_text(statement, c);
      row.push_back(sqlite3_column_type(statement, c) == SQLITE_NULL ? "<null>"
                                                                     : reinterpret_cast<const char *>(text));
    }
    rows.push_back(std::move(row));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

namespace {

// A text as an SQL string literal.
std::string Literal(const std::string &text) {
  std::string quoted = "'";
  for (char c : text)
    quoted += c == '\'' ? std::string("''") : std::string(1, c);
  return quoted + "'";
}

} // namespace

std::vector<Column> Columns(const std::string &path, const std::string &table) {
  std::vector<Column> columns;
  for (const auto &row :
       Rows(path, "SELECT name FROM pragma_table_info(" + Literal(table) + ") ORDER BY cid"))
    columns.push_back({row[0]});
  for (Column &column : columns) {
    const auto meta =
        Rows(path, "SELECT Type, AllowZeroLength FROM MSysDaoFields WHERE TableName = " + Literal(table) +
                       " AND FieldName = " + Literal(column.name));
    if (meta.size() == 1) {
      column.type = std::stoi(meta[0][0]);
      column.allowZeroLength = meta[0][1] != "0";
    }
  }
  return columns;
}

} // namespace sqlitefile
