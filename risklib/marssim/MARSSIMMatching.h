#pragma once
// The matching of a project's contaminants to the rows of a MARSSIM analysis table: by name
// without regard to letter case, confirmed or changed by the analyst in the match window,
// and kept in the analysis's indexes table (one row per contaminant of the contaminant
// table, in its order).
#include <functional>
#include <string>
#include <vector>

#include "risklib/marssim/MARSSIMSetupAnalysis.h"

namespace dao {
class Database;
}

namespace MARSSIMMatching {

// The project's contaminants as the contaminant table lists them (TableIndexer order).
struct ProjectContaminants {
  std::vector<std::string> names, casNumbers;
};
// One contaminant's row of the indexes table.
struct Assignment {
  bool officiallyAssigned = false;
  std::string name, casNumber;
  long index = 0;
};

// The contaminant table's names and CAS numbers at the 0-based field positions (a missing
// value reads as empty text). Raises the engine's error when the table cannot be read.
ProjectContaminants ReadContaminantTable(dao::Database &db, const std::string &table, long namesPosition,
                                         long casPosition);

// The analysis table's names column (0-based), row by row in TableIndexer order.
std::vector<std::string> ReadMatchChoices(dao::Database &db, const std::string &analysisTable,
                                          long namesColumn);

using MatchWindow = std::function<MARSSIMSetupAnalysis::MatchUp(
    const std::vector<std::string> &, const std::vector<std::string> &, const std::vector<std::string> &,
    const std::vector<std::string> &, const std::vector<long> &, const std::vector<long> &)>;

// Smart match of the distinct names, the analyst's confirmation and the assignment of every
// contaminant; false (assignments untouched) when the matching was not completed.
bool MatchContaminants(const ProjectContaminants &contaminants, const std::vector<std::string> &choices,
                       const MatchWindow &window, std::vector<Assignment> &assignments);

// Replaces the indexes table with one row per assignment (TableIndexer 1, 2, ...). Raises
// the engine's error; the caller's transaction keeps it all or nothing.
void WriteIndexesTable(dao::Database &db, const std::string &table,
                       const std::vector<Assignment> &assignments);

} // namespace MARSSIMMatching
