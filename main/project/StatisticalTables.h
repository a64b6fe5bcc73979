#pragma once
// The statistical lookup tables a new project carries: copied from the shipped statistical
// database into the project when it is created, so that the project's tests read them from
// the project itself.
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modDatabaseOperations {

// The 26 statistical lookup tables, in copy order.
const std::vector<std::string> &StatisticalTableNames();

// Copies the tables into the project through the library: a missing table or a failed
// copy raises the engine's error and leaves the project as it was.
void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project);

} // namespace modDatabaseOperations
