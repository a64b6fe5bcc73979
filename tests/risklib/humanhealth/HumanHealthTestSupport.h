#pragma once
// What the human-health tests share: small project databases with scenario tables and a
// "Chemical Parameters" table laid out as the set-up wizard copies them (every field Text,
// "TableIndexer" under its primary index), the models of the pathway collection as the
// engine files them, and a component whose terms a test sets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "risklib/humanhealth/HHRiskFunction.h"

namespace dao {
class Database;
}
class colHHRiskFunctions;
class clsHHBeefIngestionRisk;
class clsHHMilkIngestionRisk;

namespace hhtest {

// A new project database in a fresh scratch folder.
std::shared_ptr<dao::Database> MakeProjectDatabase(const std::string &hint);

// A scenario table of rows 1 .. values.size() with the fields "TableIndexer", "Description",
// "Unit", "Symbol" and "Value" (all Text); row n is described "d<n>", "u<n>", "s<n>" and holds
// values[n - 1] (no value: Null). Rows listed in `missing` are left out. `valueColumns`
// names the value fields (one "Value" by default).
void MakeScenarioTable(dao::Database &db, const std::string &name,
                       const std::vector<std::optional<std::string>> &values,
                       const std::vector<long> &missing = {},
                       const std::vector<std::string> &valueColumns = {"Value"});
// Values "<base + n>" for rows 1 .. count, so every row and every table differs.
std::vector<std::optional<std::string>> NumberedValues(long count, double base);

// "Chemical Parameters": "Names", "CAS", "ANATYPE", "VOL_ORG", "Type", the 34 value fields,
// then "TableIndexer".
struct ChemicalRow {
  std::optional<std::string> name, cas, anatype, volatileOrganic, type;
  std::vector<std::optional<std::string>> values; // up to 34, the rest Null
  long tableIndexer;
};
void MakeChemicalParameters(dao::Database &db, const std::vector<ChemicalRow> &rows);

// The engine's collection of the 183 pathway models, unbound.
std::shared_ptr<colHHRiskFunctions> MakePathwayModels();

// The consumption models of the food-chain examples: beef SFo 0.1, IR 0.1, FI 1, EF 350,
// ED 30, BW 70, LT 70, RfDo 0.003; milk SFo 0.1, EF 350, FI 1, IRa 0.3, IRc 0.5, EDa 24,
// EDc 6, BWa 70, BWc 15, LT 70, RfDo 0.01.
std::shared_ptr<clsHHBeefIngestionRisk> WorkedBeefModel(bool radionuclide);
std::shared_ptr<clsHHMilkIngestionRisk> WorkedMilkModel(bool radionuclide);

// A component with the terms a test gives it.
class FixedTerms : public HHRiskFunction, public HHNoncarcinogenicRisk {
public:
  FixedTerms(double carcinogenic, double noncarcinogenic)
      : mCarcinogenic(carcinogenic), mNoncarcinogenic(noncarcinogenic) {}
  double CarcinogenicTerm() const override { return mCarcinogenic; }

protected:
  double NoncarcinogenicTermForAge(long &) const override { return mNoncarcinogenic; }

private:
  double mCarcinogenic, mNoncarcinogenic;
};

// |actual - expected| <= 1e-12 |expected| (exactly 0 for an expected 0).
::testing::AssertionResult Near12(double actual, double expected);

} // namespace hhtest
