#include "main/project/StandInStoredTables.h"

#include "main/core/Feedback.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsGridDefinition.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/clsSampleDesignParameters.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/ProjectTableSupport.h"
#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"

#include <cmath>

using namespace projecttables;

const std::vector<std::string> &StandInStoredTables::StatisticalTableNames() {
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

void StandInStoredTables::AddStatisticalTablesToAccessDatabase(dao::Database &statistics,
                                                               dao::Database &project) {
  statistics.TableDefs().Refresh();
  for (const std::string &name : StatisticalTableNames())
    if (statistics.TableDefs().Find(name))
      CopyTable(statistics, project, name);
}

void StandInStoredTables::CreateCorrelationModelingTable(dao::Database &db) {
  vbrt::IgnoreErrors([&] {
    CreateKeyedTable(db, "Correlation Modeling Table",
                     {{"TableIndexer", dao::dbLong}, {"Contaminant", dao::dbLong}, {"Model", dao::dbLong}});
  });
}

void StandInStoredTables::CreateVariographyTable(dao::Database &db) {
  vbrt::IgnoreErrors([&] {
    CreateKeyedTable(db, "Variography Table",
                     {{"TableIndexer", dao::dbLong}, {"Contaminant", dao::dbLong}, {"Lag", dao::dbDouble}});
  });
}

}

}

// The correlation models keep no table of their own yet: nothing is written.
void StandInStoredTables::SaveAllCorrelationModels(dao::Database &, long, const colVariographySets *) {}

StoredTables &StoredTablesInUse() {
  static StandInStoredTables tables;
  return tables;
}
