#pragma once
// Where the single match and the toxicological relink read their source table from: a
// database file the program holds open is shared (what it holds uncommitted included); any
// other file, an outside database the analyst chose, is read through the engine's private
// copy, so the file itself is never written.
#include <memory>
#include <string>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace singlematch {

// The source database; raises 3024 for a path that is no regular file (a folder, a device)
// and the engine's error for a file that is no database.
std::shared_ptr<dao::Database> OpenSourceDatabase(const std::string &path);
// Its table as a table-type recordset (opened by name only), ordered by "TableIndexer"
// when `indexed`; raises the engine's error.
std::shared_ptr<dao::Recordset> OpenSourceTable(dao::Database &db, const std::string &table, bool indexed);

} // namespace singlematch
