#pragma once
// What the load of a project needs of the file before it starts: the tables it reads, and
// counts stored in the file that size the program's lists, checked against the rows that
// back them. A file that fails these checks is refused whole instead of half-loaded.
// Tables a new release of the load reads join the lists in ProjectLoadTables.cpp.
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modGlobalizedRoutines {

// The tables the load reads for a project of `fileType` (1 with data, 2 a site without data),
// holding sample data or not. Tables the load makes anew when they are missing (written
// before they existed) are not listed.
std::vector<std::string> TablesTheLoadReads(long fileType, bool hasSampleData);

// The listed tables of the file's own kind that the database lacks, in list order.
std::vector<std::string> MissingTablesForLoad(dao::Database &db);

// The message that refuses a project file lacking `missing` tables.
std::string MissingTablesMessage(const std::string &projectFile, const std::vector<std::string> &missing);

// Raises (error 3021, with the reason as description) when the stored contaminant count is
// negative or larger than the rows of "Data Summary" that hold the contaminants, so that no
// list is sized by a count the file cannot back.
void CheckContaminantCount(dao::Database &db, long count);

} // namespace modGlobalizedRoutines
