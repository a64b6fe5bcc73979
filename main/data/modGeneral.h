#pragma once
// The per-analysis contaminant index tables and the alphabetical contaminant list of a
// medium, which the selection lists and the step panel read.
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modGeneral {

// Resizes the four lists to the length of the first (contaminants plus 11 pooled entries,
// 1-based) and fills contaminants 1..count-11 from the index table ("Assigned Contaminant
// Names", "Assigned CasNumbers", "Officially Assigned", "Index"; a Null field leaves its
// entry); the pooled entries read "Pooled Data" and an empty CAS number. A missing table
// raises the database error.
void ReadAnalysisIndexesTable(dao::Database &db, const std::string &tableName,
                              std::vector<std::string> &names, std::vector<std::string> &casNumbers,
                              std::vector<bool> &officiallyAssigned, std::vector<long> &indexes);

// The chosen contaminants of a medium (those included, when restricted) in ascending text
// order of their names (without regard to letter case); outputs 1-based. Errors give no
// entries.
void SortAnalyteNamesAlphabetically(dao::Database *db, long count, const std::vector<bool> &included,
                                    bool onlyIncluded, const std::vector<long> &contaminantsOfMedium,
                                    long mediaId, const std::vector<std::string> &names,
                                    std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers);

// Sorts names 1..n with their numbers alphabetically without regard to case (equal names
// keep their order); leaves the outputs untouched when there is no name.
void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers);

} // namespace modGeneral
