#include "main/project/StatisticalTables.h"

#include "risklib/common/ObjectFactory.h"
#include "risklib/stats/Statistics.h"
#include "risklib/stats/modStats.h"

namespace modDatabaseOperations {

const std::vector<std::string> &StatisticalTableNames() {
  return modStats::StatisticalTableNames();
}

// The library copies the tables in its stored-table layout, all or nothing.
void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) {
  plova::Create<Statistics>()->AddStatisticalTablesToAccessDatabase(statistics, project);
}

} // namespace modDatabaseOperations
