#pragma once
// The stored tables as the program writes and reads them until their owners bring their own
// table code: each writes the table under its name with the columns and rows that project
// creation, load and save rely on. A failed write of a row fails the call.
#include "main/project/StoredTables.h"

class StandInStoredTables final : public StoredTables {
public:
  const std::vector<std::string> &StatisticalTableNames() override;
  void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) override;
  void CreateCorrelationModelingTable(dao::Database &db) override;
  void CreateVariographyTable(dao::Database &db) override;
  void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants,
                                const colVariographySets *sets) override;
};
