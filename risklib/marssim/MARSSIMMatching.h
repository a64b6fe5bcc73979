#pragma once
// The matching of a project's contaminants to the rows of a MARSSIM analysis table: by name
// without regard to letter case, confirmed or changed by the analyst in the match window,
// and kept in the analysis's indexes table (one row per contaminant of the contaminant
// table, in its order).
#include <functional>
#include <string>
#include <vector>

#include "risklib/common/AnalysisIndexTable.h"
#include "risklib/marssim/MARSSIMSetupAnalysis.h"

namespace dao {
class Database;
}

namespace MARSSIMMatching {

using AnalysisIndexTable::Assignment;
using AnalysisIndexTable::ProjectContaminants;
using AnalysisIndexTable::ReadContaminantTable;
using AnalysisIndexTable::WriteIndexesTable;

// The rows the contaminants are matched to, in TableIndexer order: the name of each, and the
// CAS number the file gives it (empty without a CAS column), shown beside the name.
struct MatchChoices {
  std::vector<std::string> names, casNumbers;
};

// The analysis table's names column and CAS column (0-based; -1: none), row by row.
MatchChoices ReadMatchChoices(dao::Database &db, const std::string &analysisTable, long namesColumn,
                              long casColumn);

using MatchWindow = std::function<MARSSIMSetupAnalysis::MatchUp(
    const std::vector<std::string> &, const std::vector<std::string> &, const std::vector<std::string> &,
    const std::vector<std::string> &, const std::vector<long> &, const std::vector<long> &)>;

// Smart match of the distinct names, the analyst's confirmation and the assignment of every
// contaminant (one left out keeps its own name and CAS number, unregistered); false
// (assignments untouched) when the matching was not completed.
bool MatchContaminants(const ProjectContaminants &contaminants, const MatchChoices &choices,
                       const MatchWindow &window, std::vector<Assignment> &assignments);

} // namespace MARSSIMMatching
