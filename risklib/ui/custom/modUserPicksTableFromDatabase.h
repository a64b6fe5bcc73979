#pragma once
// How the library's set-ups learn which table of a database file to import: the analyst
// picks one in the "Select a Recordset" window, or, for the MARSSIM set-up, the table is
// always MARSSIM.
#include <string>

namespace modUserPicksTableFromDatabase {

// ok is true exactly when a table was picked.
void PickTableFromDatabase(const std::string &databasePath, std::string &tableName, bool &ok);
// "MARSSIM", ok true, without a window and without opening the database.
void PickMARSSIMTable(const std::string &databasePath, std::string &tableName, bool &ok);

} // namespace modUserPicksTableFromDatabase
