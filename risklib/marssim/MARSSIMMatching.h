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

} // namespace MARSSIMMatching
