#include "tests/main/project/SqliteFileTestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>

namespace projecttest {

std::vector<std::vector<std::string>> FileRows(const std::string &path, const std::string &sql) {
  std::vector<std::vector<std::string>> rows;
  sqlite3 *db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << path;
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt *statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << " in " << sql;
    sqlite3_close(db);
    return rows;
  }
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::vector<std::string> row;
    for (int c = 0; c < sqlite3_column_count(statement); ++c) {
      switch (sqlite3_column_type(statement, c)) {
      case SQLITE_NULL:
        row.emplace_back("<null>");
        break;
      case SQLITE_INTEGER:
        row.push_back(std::to_string(sqlite3_column_int64(statement, c)));
        break;
      case SQLITE_FLOAT: {
        char buffer[40];
        std::snprintf(buffer, sizeof buffer, "%.17g", sqlite3_column_double(statement, c));
        row.emplace_back(buffer);
        break;
      }
      default:
        row.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(statement, c)));
      }
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

namespace {
std::string Literal(const std::string &text) {
  std::string out = "'";
  for (char c : text)
    out += c == '\'' ? std::string("''") : std::string(1, c);
  return out + "'";
}
} // namespace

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
