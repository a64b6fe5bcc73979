#pragma once
// Where the TRV choices and the analyst's TRV hierarchy of a medium are kept in
// "Ecological Benchmark Hierarchies": the choices in "<medium> TRV Choices" as the set-up
// copies them, the hierarchy in a column of its own, "<medium> TRV" (so that it never
// replaces the benchmark hierarchy in "<medium>"), made when a hierarchy is first stored.
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace trvhierarchy {

// The columns of media 1, 2, 4 and 5; empty texts for any other medium.
std::string ChoicesFieldOf(long medium);
std::string HierarchyFieldOf(long medium);

// The medium's entries in stored order without empty ones (none when the column is not there).
std::vector<std::string> ReadChoices(dao::Database &db, long medium);
std::vector<std::string> ReadHierarchy(dao::Database &db, long medium);

// Writes the entries into the hierarchy column, one per row from the first, the rows
// after them emptied; makes the column first when it is not there. All or nothing: a
// failure (more entries than rows included) raises the engine's error with the table
// unchanged.
void StoreHierarchy(dao::Database &db, long medium, const std::vector<std::string> &entries);

} // namespace trvhierarchy
