#pragma once
// The per-analysis contaminant index tables and the alphabetical contaminant list of a
// medium, which the selection lists and the step panel read.
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace modGeneral {

// Reads an analysis's index table into four lists of the size of `names` (its last index U
// is the number of contaminants + 11), all cleared first: entries 1..U-11 from the rows
// found by their TableIndexer ("Assigned Contaminant Names", "Assigned CasNumbers",
// "Officially Assigned", "Index"; a Null field leaves its entry empty), entries U-10..U
// named "Pooled Data" with an empty CAS number. A missing table or a missing row raises the
// database's error, a list shorter than 12 entries error 9.
void ReadAnalysisIndexesTable(dao::Database &db, const std::string &tableName,
                              std::vector<std::string> &names, std::vector<std::string> &casNumbers,
                              std::vector<bool> &officiallyAssigned, std::vector<long> &indexes);

// The orderings of the lists the analyst picks from, in the database's text order (letter
// case ignored; equal names keep their order). Outputs are 1-based, entry 0 empty.

// The contaminants at positions 1..count of the medium (only the included ones, when
// restricted), as names and contaminant numbers.
void SortAnalyteNamesAlphabetically(dao::Database *db, long count, const std::vector<bool> &included,
                                    bool onlyIncluded, const std::vector<long> &contaminantsOfMedium,
                                    long mediaId, const std::vector<std::string> &names,
                                    std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers);
// Names 1..n; leaves the output untouched when there is no name.
void SortNamesAndIdsAlphabetically(const std::vector<std::string> &names, std::vector<std::string> &sortedNames);
// Names 1..n with the numbers beside them; leaves the outputs untouched when there is no name.
void SortInclusionListAlphabetically(const std::vector<std::string> &names, const std::vector<long> &numbers,
                                     std::vector<std::string> &sortedNames, std::vector<long> &sortedNumbers);

} // namespace modGeneral
