#pragma once
// The human-health tables of a project as the set-up wizard copies them into the project
// file: "Chemical Parameters" (the texts "Names", "CAS", "ANATYPE", "VOL_ORG", "Type", the 34
// values, then the Long "TableIndexer") and the exposure scenario tables ("Food Ingestion",
// "<Scenario> <Media>", "<Scenario> Farming <Media>": "TableIndexer", "Description", "Unit",
// "Symbol", "Value"), every field but the chemical TableIndexer Text, "TableIndexer" under
// its primary index. The exposure values are the EPA screening level defaults (resident,
// composite worker, recreational) and the radionuclide and NRC produce defaults.
#include <optional>
#include <string>
#include <vector>

namespace dao {
class Database;
}

namespace kova::test {

// A scenario table of rows 1 .. values.size() with the fields "TableIndexer", "Description",
// "Unit", "Symbol" and the value fields (one "Value" by default); row n is described "d<n>",
// "u<n>", "s<n>" unless `descriptions` gives its texts, and holds values[n - 1] (none: Null).
// Rows listed in `missing` are left out.
struct RowTexts {
  std::string description, unit, symbol;
};
void MakeScenarioTable(dao::Database &db, const std::string &name,
                       const std::vector<std::optional<std::string>> &values,
                       const std::vector<long> &missing = {},
                       const std::vector<std::string> &valueColumns = {"Value"},
                       const std::vector<RowTexts> &descriptions = {});

struct ChemicalRow {
  std::optional<std::string> name, cas, anatype, volatileOrganic, type;
  std::vector<std::optional<std::string>> values; // up to 34, the rest Null
  long tableIndexer;
};
// The 34 value fields of a profile, in their order (positions 5 to 38).
const std::vector<std::string> &ChemicalValueColumns();
// Creates "Chemical Parameters" with the rows.
void MakeChemicalParameters(dao::Database &db, const std::vector<ChemicalRow> &rows);

// The 34 values of a profile by their position (1 .. 34); the others Null.
std::vector<std::optional<std::string>> ProfileValues(const std::vector<std::pair<int, double>> &values);
// Published toxicity values: arsenic (oral SF 1.5, RfD 3e-4, IUR 4.3e-3 per ug/m3, dermal
// ABS 0.03; carcinogen and noncarcinogen), lead (the California oral slope factor 0.0085;
// carcinogen), antimony (RfD 4e-4; noncarcinogen) and cesium-137 (radionuclide).
ChemicalRow ArsenicRow(long tableIndexer);
ChemicalRow LeadRow(long tableIndexer);
ChemicalRow AntimonyRow(long tableIndexer);
ChemicalRow CesiumRow(long tableIndexer);

// Every scenario table of the four media (the five scenarios and the two farming tables of
// each) and "Food Ingestion", with their descriptions.
void MakeHumanHealthScenarioTables(dao::Database &db);

} // namespace kova::test
