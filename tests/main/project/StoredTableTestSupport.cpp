/*
 * Runs SQL on a project file through sqlitefile::Rows and turns the rows into short texts for
 * tests to compare. The other helpers get their rows from SqliteRows, which turns a
 * std::runtime_error into a recorded test failure and an empty table. A failed query therefore
 * reaches their callers as an empty list or as false.
 */
#include "tests/main/project/StoredTableTestSupport.h"

#include "tests/main/project/SqliteFileTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace storedtabletest {

Table SqliteRows(const std::string &path, const std::string &sql, const std::vector<std::string> &params) {
  try {
    return sqlitefile::Rows(path, sql, params, sqlitefile::Numbers::Shortest);
  } catch (const std::runtime_error &e) {
    // ADD_FAILURE does not leave the function, so it can be used where a value is returned; a
    // fatal gtest macro needs a void function.
    ADD_FAILURE() << e.what();
    return {};
  }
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
  // A flag counts as set when its text is anything but "0", so 1 and -1 read alike.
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
