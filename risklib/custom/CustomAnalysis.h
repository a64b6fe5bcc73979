#pragma once
// The library's custom analyses: importing a table of screening values under an analysis
// name and matching the project's contaminants against it, matching anew, deleting an
// analysis's tables, and the single-match window of one contaminant.
#include <memory>
#include <string>

#include "risklib/common/ObjectFactory.h"

namespace dao {
class Database;
}

class CustomAnalysis {
public:
  virtual ~CustomAnalysis() = default;

  // Leads the analyst through the set-up. `contaminantTable` holds the project's contaminant
  // names and CAS numbers at the 0-based positions given; on return the positions are those
  // of the names and CAS columns of the imported table (CAS -2 for none). `createdTable` is
  // the name of the table this run created (empty when it created none), so that a caller
  // tidying up after a failure never touches a table that existed before.
  virtual void SetupACustomAnalysis(dao::Database &db, const std::string &contaminantTable,
                                    long &namesPosition, long &casPosition, std::string &analysisName,
                                    std::string &createdTable, bool &ok) = 0;
  // Matches the project's contaminants against the analysis's table again and rebuilds its
  // index table.
  virtual void ResetACustomAnalysis(dao::Database &db, const std::string &contaminantTable,
                                    long namesPosition, long casPosition, const std::string &analysisName,
                                    long namesColumn, long casColumn, bool &ok) = 0;
  // Deletes the analysis's table and its index table; false when they could not be deleted.
  virtual void DeleteAnalysis(dao::Database &db, const std::string &analysisName, bool &ok) = 0;
  // Shows the single-match window over the analysis's table (CAS column -1 for none); when a
  // row is chosen gives its name, CAS number and TableIndexer.
  virtual void SingleMatch(const std::string &caption, dao::Database &db, const std::string &tableName,
                           long namesColumn, long casColumn, bool &selected, std::string &name,
                           std::string &casNumber, long &rowIndex) = 0;
};

template <> std::unique_ptr<CustomAnalysis> plova::MakeDefault<CustomAnalysis>();
