#pragma once
// The library's lookups in the project's stored tables: one field of the row whose key
// field equals a text. Table and field names are identifiers checked before use; the key
// is a bound value, so no name or key can change the statement.
#include <string>

namespace dao {
class Database;
}

namespace modDatabaseRoutines {

// The whole number in `field` of the row of `table` whose `keyField` equals `key`. A
// statement that cannot run shows the lookup error message; a missing row, a Null cell or
// a text that is no number gives 0 with ok false. A fraction rounds half to even.
long LookupEcoLongValue(dao::Database &database, const std::string &table, const std::string &keyField,
                        const std::string &key, const std::string &field, bool &ok);

} // namespace modDatabaseRoutines
