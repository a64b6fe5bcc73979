#pragma once
// The human-health tables the risk set-up writes into the project: "Chemical Parameters",
// one row of the toxicological profile registered for each distinct contaminant, and the
// copies of the exposure scenario parameter tables. Every field of these tables is a text
// that accepts any length and the empty text; "Chemical Parameters" ends with its Long
// "TableIndexer" under the primary index of that name, a copied scenario table keeps the
// source's fields (its "TableIndexer" too, as text) and the source's indexes.
//
// Each routine raises the database's error when a step fails; the caller runs the stages in
// one transaction, so a failure leaves every table of the project as it was.
#include <functional>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace HHProjectTables {

inline const std::string kChemicalParameters = "Chemical Parameters";
inline const std::string kToxicologicalProfiles = "ToxicologicalProfiles";

// The processing window's text and bar (range and value).
struct Progress {
  std::function<void(const std::string &)> label;
  std::function<void(double minimum, double maximum, double value)> bar;
};

// Rebuilds "Chemical Parameters" from the toxicological profiles file (read through its
// private copy): one row per registered distinct contaminant (lists from index 1), in their
// order, numbered 1, 2, ..., holding the registered profile's values as texts (a Null stays
// Null). A chosen row the profiles table does not hold raises 3021.
void CreateChemicalParameters(dao::Database &project, const std::string &toxicologicalPath,
                              const std::vector<bool> &registered, const std::vector<long> &chosenRows,
                              const Progress &progress);

// Which names the project keeps for tables of its own: a scenario file's table of such a
// name is never copied.
using ProtectedTable = std::function<bool(const std::string &)>;

// Copies every table of the scenario parameters file (read through its private copy) into
// the project, except the system tables and the protected names, which are given back.
std::vector<std::string> SetupScenarioParameters(const std::string &scenarioPath, dao::Database &project,
                                                 const Progress &progress, const ProtectedTable &isProtected);
std::vector<std::string> CopyScenarioTables(dao::Database &scenario, dao::Database &project,
                                            const Progress &progress, const ProtectedTable &isProtected);

// Replaces the target table (the source's name when targetTable is empty) by a copy of the
// source table: its fields as texts, its indexes with their settings, the rows keyed 1 .. n
// by "TableIndexer" (n the source's row count; a missing key is skipped), or every row in
// stored order for a table without that index. A source name beginning "MSys" is passed
// over.
void CopyTableBetweenDatabases(dao::Database &source, const std::string &sourceTable, dao::Database &target,
                               const std::string &targetTable);

// The tables of one set-up run in one transaction: "Chemical Parameters" when the
// toxicological part is reset, the scenario tables when the scenario part is. On any failure
// the project is left as it was and the error passes on; otherwise gives the protected
// names not copied.
struct Run {
  dao::Database *project = nullptr;
  bool resetToxicological = false, resetScenario = false;
  std::string toxicologicalPath, scenarioPath;
  std::vector<bool> registered{false};
  std::vector<long> chosenRows{0};
  ProtectedTable isProtected;
};
std::vector<std::string> WriteHumanHealthTables(const Run &run, const Progress &progress);

// "Setting up scenario parameters <p>% . . ." of table i (from 0) out of k.
std::string ScenarioProgressText(long i, long k);

} // namespace HHProjectTables
