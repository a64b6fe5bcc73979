#pragma once
// The project tables that belong to subsystems whose own table code is not in the program
// yet: grid definitions, layer designs,
// geospatial parameters, title and axis formats, number formats, legend keys, correlation
// models and the statistical lookup tables. Project creation, load and save, the imports and
// the results gallery reach them only through this interface; the table code of each owner
// replaces the implementation in use (StandInStoredTables) when it comes.
#include <memory>
#include <string>
#include <vector>


class clsDataSpatialExtent;
class clsErrorReport;
class clsGridDefinition;
class clsTestParameters;
class colLayer;
class colLayerDesigns;
class colMARSSIMSampleDesigns;
class colVariographySets;

namespace dao {
class Database;
}

namespace kova {
class Feedback;
}

class StoredTables {
public:
  virtual ~StoredTables() = default;
  // The 26 statistical lookup tables, in copy order.
  virtual const std::vector<std::string> &StatisticalTableNames() = 0;
  // Copies the 26 tables (fields, key index and rows) from the statistical database.
  virtual void AddStatisticalTablesToAccessDatabase(dao::Database &statistics, dao::Database &project) = 0;
  virtual void CreateCorrelationModelingTable(dao::Database &db) = 0;
  virtual void CreateVariographyTable(dao::Database &db) = 0;
  // The variography set of every contaminant 1..n.
  virtual void SaveAllCorrelationModels(dao::Database &db, long numberOfContaminants,
                                        const colVariographySets *sets) = 0;
};

// The implementation in use.
StoredTables &StoredTablesInUse();
