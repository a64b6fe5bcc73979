#pragma once
// Reading a project file back with SQLite itself, beside the database layer: the physical
// columns and declared types of a table, the layer's own record of its fields (DAO type,
// order) and indexes, and rows as texts. What these return is what another program
// opening the file would see.
#include <string>
#include <vector>

namespace storedtabletest {

using Table = std::vector<std::vector<std::string>>;

// Every row of `sql` run on the file at `path`, opened read-only; each cell as text: NULL as
// "<null>", whole numbers in decimal, reals in their shortest round-trip form ("0.02",
// "-1e+20"), texts as stored. `params` are bound as texts to the `?` marks.
Table SqliteRows(const std::string &path, const std::string &sql,
                 const std::vector<std::string> &params = {});

// The table's fields as the layer records them, in order: "name/daoType".
std::vector<std::string> DaoFields(const std::string &path, const std::string &table);
// The table's columns as SQLite holds them, in order.
std::vector<std::string> SqliteColumns(const std::string &path, const std::string &table);
// The table's indexes as the layer records them: "name(fields) primary unique".
std::vector<std::string> DaoIndexes(const std::string &path, const std::string &table);
// Whether SQLite holds a table of exactly this name.
bool SqliteHasTable(const std::string &path, const std::string &table);

} // namespace storedtabletest
