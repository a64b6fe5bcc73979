#pragma once
// Reading a saved database file with SQLite itself, past the program's database layer, so
// a test sees the stored schema and cells as any other reader of the file would.
#include <string>
#include <vector>

namespace sqlitefile {

// Every row of a query on the file (opened read-only), each cell as text: "<null>" for
// Null, numbers in SQLite's own text form.
std::vector<std::vector<std::string>> Rows(const std::string &path, const std::string &sql);

// A table's columns in their order, with the layer's type code and zero-length flag from
// its own description of the table.
struct Column {
  std::string name;
  int type = 0;
  bool allowZeroLength = false;
};
std::vector<Column> Columns(const std::string &path, const std::string &table);

} // namespace sqlitefile
