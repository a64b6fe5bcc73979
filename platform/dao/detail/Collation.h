#pragma once
// The text order of the database: case-insensitive, accented letters next to their base
// letter, hyphen and apostrophe ignored at the first level with the whole text (without
// case) deciding ties; punctuation sorts before digits, digits before letters.
#include <string_view>

struct sqlite3;

namespace dao::detail {

int JetCompare(std::string_view a, std::string_view b);
// Jet pattern match (* ? # [a-z] [!x]), without case.
bool JetLike(std::string_view pattern, std::string_view text);
// Registers the collation "JETCI" and the LIKE operator on a connection.
void RegisterTextFunctions(sqlite3 *db);

} // namespace dao::detail
