#pragma once
// Reads a project file with SQLite itself, past the database layer, so that a schema or
// content check does not trust the code it checks.
#include <string>
#include <vector>

namespace projecttest {

// Every row of `sql` on the file at `path`, each cell as text: integers in decimal, reals
// with 17 significant digits, "<null>" for Null.
std::vector<std::vector<std::string>> FileRows(const std::string &path, const std::string &sql);

// One line per field of `table` in field order: "<name> <type code> <zero-length allowed>",
// the type code as the database layer records it (1 Boolean, 4 Long, 7 Double, 10 Text).
std::vector<std::string> FileFields(const std::string &path, const std::string &table);

// One line per index of `table`: "<name> <fields> primary=<0|1> unique=<0|1>".
std::vector<std::string> FileIndexes(const std::string &path, const std::string &table);

} // namespace projecttest

namespace sqlitefile {

// How a number cell reads as text: in SQLite's own text form, whole numbers in decimal and
// reals with 17 significant digits, or whole numbers in decimal and reals in their shortest
// round-trip form ("0.02", "-1e+20").
enum class Numbers { AsSQLite, SeventeenDigits, Shortest };

// Every row of a query on the file (opened read-only), each cell as text: "<null>" for
// Null, numbers as `numbers` says, texts as stored. `params` are bound as texts to the `?`
// marks. Raises when the file or the query fails.
std::vector<std::vector<std::string>> Rows(const std::string &path, const std::string &sql,
                                           const std::vector<std::string> &params = {},
                                           Numbers numbers = Numbers::AsSQLite);

// A table's columns in their order, with the layer's type code and zero-length flag from
// its own description of the table.
struct Column {
  std::string name;
  int type = 0;
  bool allowZeroLength = false;
};
std::vector<Column> Columns(const std::string &path, const std::string &table);

} // namespace sqlitefile
