#pragma once
// What the human-health set-up and the readers behind it take from the two outside databases:
// the toxicological profiles file (table "Version", version 4 or later, and
// "ToxicologicalProfiles": "Names", "CAS", the three class texts, the 34 values read by their
// position and "TableIndexer" last) and the scenario parameters file (table "ScenarioVersion",
// version 4.1 or later, "Food Ingestion" and the 28 scenario tables, each numbering its
// parameters 1 .. n in "TableIndexer" with "Description", "Unit", "Symbol" and "Value").
//
// The checks refuse a file that does not hold this, before anything is copied, with a
// message that names the file, the table, the field and the row (outsidetables::Refused).
#include <string>
#include <vector>

namespace hhoutside {

inline const std::string kVersionTable = "Version";
inline constexpr double kLeastToxicologicalVersion = 4;
inline const std::string kScenarioVersionTable = "ScenarioVersion";
inline constexpr double kLeastScenarioVersion = 4.1;

// "Names", "CAS", then "ANATYPE", "VOL_ORG", "Type" (these three in any order).
const std::vector<std::string> &ProfileHeadFields();
// The 34 value fields, positions 5 to 38 of the profiles table.
const std::vector<std::string> &ProfileValueFields();

struct ScenarioTable {
  std::string name;
  long parameters; // the rows the parameter set reads, TableIndexer 1 .. parameters
  // The risk engine reads no excavation water table (its water set holds four scenarios):
  // such a table is checked only when the file has it, for the water editor.
  bool required = true;
};
// "Food Ingestion", then "<scenario> <medium>" and "<farm> <medium>".
const std::vector<ScenarioTable> &ScenarioTables();

// Each raises outsidetables::Refused for a file the set-up cannot use.
void CheckToxicologicalDatabase(const std::string &path);
void CheckScenarioDatabase(const std::string &path);

} // namespace hhoutside
