#pragma once
// How the library's database routines put outside names and keys into a statement: a
// table or field name is checked against the table itself and written in brackets (a name
// holding "]" is refused), and keys travel as bound values behind "?" marks.
#include <string>
#include <vector>

namespace dao {
class Database;
class Value;
} // namespace dao

namespace plova {

// "[name]"; raises 3265 for an empty name or one holding "]".
std::string Bracketed(const std::string &name);
// Raises 3265 when the table, or one of the fields in it, does not exist.
void CheckNames(dao::Database &database, const std::string &table, const std::vector<std::string> &fields);
// The keys as bound text values, and "?, ?, ..." with one mark per key.
std::vector<dao::Value> BoundTexts(const std::vector<std::string> &keys);
std::string Marks(size_t count);

} // namespace plova
