#include "main/project/StatisticalTables.h"

#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"

namespace modDatabaseOperations {

const std::vector<std::string> &StatisticalTableNames() {
  static const std::vector<std::string> names = {
      "Statistics 1-Sided Sign Test",  "Statistics 2-Sided Sign Test",  "Statistics Quantile 01 k",
      "Statistics Quantile 01 r",      "Statistics Quantile 025 k",     "Statistics Quantile 025 r",
      "Statistics Quantile 05 k",      "Statistics Quantile 05 r",      "Statistics Quantile 1 k",
      "Statistics Quantile 1 r",       "Statistics Sign Test Alpha 01", "Statistics Sign Test Alpha 025",
      "Statistics Sign Test Alpha 05", "Statistics Sign Test Alpha 1",  "Statistics Sign Test Alpha 25",
      "Statistics WRS Test 001",       "Statistics WRS Test 005",       "Statistics WRS Test 01",
      "Statistics WRS Test 025",       "Statistics WRS Test 05",        "Statistics WRS Test 1",
      "Statistics WRS Test Alpha 01",  "Statistics WRS Test Alpha 025", "Statistics WRS Test Alpha 05",
      "Statistics WRS Test Alpha 1",   "Statistics WRS Test Alpha 25"};
  return names;
}

void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) {
  statistics.TableDefs().Refresh();
  for (const std::string &name : StatisticalTableNames())
    if (statistics.TableDefs().Find(name))
      projecttables::CopyTable(statistics, project, name);
}

} // namespace modDatabaseOperations
