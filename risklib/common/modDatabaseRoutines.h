#pragma once
// The library's routines over the project's stored tables and the outside parameter
// databases: lookups of one field by key, the version check of an ecological parameters
// file and the copy of chosen rows into another file. Table and field names are checked
// against the tables themselves before use; keys and paths are bound values, so no name,
// key or path can change a statement.
#include <memory>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modDatabaseRoutines {

// One field of the row of `table` whose `keyField` equals `key`. A statement that cannot
// run shows the lookup error message; a missing row gives the empty value with ok false.
// Long: a Null or a text that is no number gives 0 with ok false; a fraction rounds half
// to even.
long LookupEcoLongValue(dao::Database &database, const std::string &table, const std::string &keyField,
                        const std::string &key, const std::string &field, bool &ok);
// Text: a Null gives "" with ok false.
std::string LookupEcoStringValue(dao::Database &database, const std::string &table,
                                 const std::string &keyField, const std::string &key,
                                 const std::string &field, bool &ok);
// Boolean: a Null gives false with its message and ok false.
bool LookupEcoBooleanValue(dao::Database &database, const std::string &table, const std::string &keyField,
                           const std::string &key, const std::string &field, bool &ok);
// Double: anything that is no number (Null included) gives 0 with ok false, silently.
double LookupEcoValue(dao::Database &database, const std::string &table, const std::string &keyField,
                      const std::string &key, const std::string &field, bool &ok);

// Opens the file; "Cannot open database: <path>" and ok false when it cannot be opened.
std::shared_ptr<dao::Database> OpenDatabaseWithMessage(const std::string &path, bool &ok);

// ok true only for a file whose "Ecological Benchmark Version" holds a version of 4 or
// more; an older one and anything that is no proper file each say so.
void CheckEcologicalDatabaseVersion(const std::string &path, bool &ok);

// Replaces `targetTable` of the target file by the rows of `sourceTable` whose `keyField`
// is one of the keys, with the source's field types. All or nothing: on any failure the
// engine's description is shown and the target keeps the table it had. An empty key list
// changes nothing. The source file must open (its error goes to the caller).
bool CopyRowsIntoOtherDatabase(const std::vector<std::string> &keys, const std::string &sourcePath,
                               const std::string &sourceTable, const std::string &targetPath,
                               const std::string &targetTable, const std::string &keyField);

} // namespace modDatabaseRoutines
