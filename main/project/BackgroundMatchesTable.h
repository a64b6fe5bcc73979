#pragma once
// "Background Matches": for every contaminant position 1 to n the position of the
// background data set chosen for it (0 for none), with the contaminant's name for whoever
// looks into the file ("Name", "Background Match", "TableIndexer").
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// Replaces the table by rows 1 to n (names and matches indexed from 1) in one transaction;
// on a failure the previous table stays, ok stays False and the error is raised.
void SaveBackgroundMatches(dao::Database &db, long numberOfContaminants,
                           const std::vector<std::string> &names, const std::vector<long> &matches, bool &ok);
// Re-creates `matches` with positions 0 to n (all 0) and fills 1 to n by row number; a
// missing table, a missing row or a Null raises there with the entries before it filled.
void ReadBackgroundMatches(dao::Database &db, long numberOfContaminants, std::vector<long> &matches,
                           bool &ok);

} // namespace modDatabaseOperations
