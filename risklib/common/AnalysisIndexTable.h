#pragma once
// The index table of an analysis of the library's set-ups (the analysis name followed by
// " Indexes"): one row per contaminant of the project's contaminant table, in its order,
// telling whether the contaminant is registered to a row of the analysis table, under which
// name and CAS number, and which row ("Index", the row's TableIndexer). Its layout is that
// of the index tables the main program keeps for its own analysis types.
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace dao {
class Database;
class Recordset;
} // namespace dao

namespace AnalysisIndexTable {

inline const std::string kIndexesSuffix = " Indexes";

// The project's contaminants as the contaminant table lists them (TableIndexer order), and
// those the matching leaves out: the match window does not offer them, and their rows of the
// index table keep their own name and CAS number, unregistered.
struct ProjectContaminants {
  std::vector<std::string> names, casNumbers;
  std::vector<bool> leftOut;
  bool IsLeftOut(std::size_t t) const { return t < leftOut.size() && leftOut[t]; }
};
// The distinct names of the contaminants the matching offers (those not left out), in order
// of first occurrence, letter case counting, each with the CAS number of its first
// occurrence; `positionOf` gives each name's position in the lists.
struct OfferedNames {
  std::vector<std::string> names, casNumbers;
  std::unordered_map<std::string, std::size_t> positionOf;
};
// One contaminant's row of the index table.
struct Assignment {
  bool officiallyAssigned = false;
  std::string name, casNumber;
  long index = 0;
};

// A table-type recordset of the table in its TableIndexer order (stored order without one).
std::shared_ptr<dao::Recordset> InIndexerOrder(dao::Database &db, const std::string &table);

// The contaminant table's names and CAS numbers at the 0-based field positions (a missing
// value reads as empty text; a negative CAS position gives empty CAS numbers), the
// contaminants numbered in `leftOut` (their TableIndexer, from 1) left out of the matching.
// Raises the engine's error when the table cannot be read.
ProjectContaminants ReadContaminantTable(dao::Database &db, const std::string &table, long namesPosition,
                                         long casPosition, const std::vector<long> &leftOut = {});
// The names the match window offers.
OfferedNames DistinctOfferedNames(const ProjectContaminants &contaminants);

// Whether the table has the five fields of an index table.
bool HasIndexesLayout(dao::Database &db, const std::string &table);

// Replaces the index table with one row per assignment (TableIndexer 1, 2, ...). Raises the
// engine's error; the caller's transaction keeps it all or nothing.
void WriteIndexesTable(dao::Database &db, const std::string &table,
                       const std::vector<Assignment> &assignments);

// Deletes the analysis table and its index table in one transaction; a missing one is
// passed over (bothWereThere tells). False, with both kept, when a delete failed.
bool DeleteAnalysisTables(dao::Database &db, const std::string &analysisName, bool &bothWereThere);

} // namespace AnalysisIndexTable
