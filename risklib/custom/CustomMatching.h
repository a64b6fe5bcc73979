#pragma once
// The matching of a project's contaminants to the rows of a custom analysis table. Each
// distinct contaminant name (letter case counting) is looked up once, with the CAS number
// of its first occurrence: a CAS number of digits only (when the table has a CAS column)
// by CAS number, the row's name confirming it ("Matched") or not ("Partial Match"; the walk
// goes on through the rows of that CAS number for one whose name matches, else the last
// one is proposed); any other by name alone, without regard to letter case, "Partial Match"
// at best. The analyst's registration then assigns every contaminant of a registered name
// to its row, with the row's name and CAS number.
#include <string>
#include <vector>

#include "risklib/common/AnalysisIndexTable.h"

namespace dao {
class Database;
}

namespace CustomMatching {

// Smart match results.
inline constexpr long kNoMatch = 0, kPartialMatch = 1, kMatched = 2;

// The rows of the analysis table in TableIndexer order (choice k is row k, from 0 here):
// the names column and the CAS column (empty without one) as text, Null as empty text.
struct Choices {
  std::vector<std::string> names, casNumbers;
};
// A table without rows, or a column beyond its fields, raises the engine's error.
Choices ReadChoices(dao::Database &db, const std::string &analysisTable, long namesColumn, long casColumn);

// The distinct names to register (those of the contaminants not left out) and their
// proposals (choice numbers from 1, -1 none).
struct Proposal {
  std::vector<std::string> names, casNumbers;
  std::vector<long> results, recommendations;
};
Proposal SmartMatch(const AnalysisIndexTable::ProjectContaminants &contaminants, const Choices &choices,
                    bool hasCasColumn);

// One assignment per project contaminant: the registered distinct names (flags and choice
// numbers per proposal name, from 0) take their row's name and CAS number; the others, and
// those left out, keep their own.
std::vector<AnalysisIndexTable::Assignment>
Assign(const AnalysisIndexTable::ProjectContaminants &contaminants, const Proposal &proposal,
       const Choices &choices, const std::vector<bool> &registered, const std::vector<long> &choiceOfName);

} // namespace CustomMatching
