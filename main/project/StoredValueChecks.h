#pragma once
// Values a project file must hold before the load trusts it. A damaged file (or one written
// by another program) may hold values the program's lists cannot take: a layer order that is
// no position, an option code that names no option, a column number beyond the columns, a
// whole number beyond its field's range, an infinity, settings rows that are missing, or a
// sample whose coordinate or value is no number or lies beyond what the import takes.
// Loaded, such a file looks sound but can never be saved again, so it is refused at open,
// with the table and field named.
#include <string>

namespace dao {
class Database;
}

namespace modGlobalizedRoutines {

// What is damaged ("the field "ZOrder" of the table "Soil Layer Design" holds 0 in row 1,
// which is not ..."), or empty when the file holds nothing the checks refuse.
std::string DamagedStoredValue(dao::Database &db);

// The message that refuses `projectFile` for `damage`.
std::string DamagedValueMessage(const std::string &projectFile, const std::string &damage);

} // namespace modGlobalizedRoutines
