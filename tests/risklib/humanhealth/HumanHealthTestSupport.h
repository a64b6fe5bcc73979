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
#include "tests/support/HumanHealthProjectTables.h"

namespace dao {
class Database;
}
class colHHRiskFunctions;
class clsHHSoilScenarioParameters;
class clsHHBeefIngestionRisk;
class clsHHMilkIngestionRisk;
class clsHHVegetableIngestionRisk;

namespace hhtest {

// A new project database in a fresh scratch folder.
std::shared_ptr<dao::Database> MakeProjectDatabase(const std::string &hint);

using kova::test::MakeScenarioTable;

// Values "<base + n>" for rows 1 .. count, so every row and every table differs.
std::vector<std::optional<std::string>> NumberedValues(long count, double base);

using kova::test::ChemicalRow;
using kova::test::MakeChemicalParameters;

// The engine's collection of the 183 pathway models, unbound.
std::shared_ptr<colHHRiskFunctions> MakePathwayModels();

// The consumption models of the food-chain examples: beef SFo 0.1, IR 0.1, FI 1, EF 350,
// ED 30, BW 70, LT 70, RfDo 0.003; milk SFo 0.1, EF 350, FI 1, IRa 0.3, IRc 0.5, EDa 24,
// EDc 6, BWa 70, BWc 15, LT 70, RfDo 0.01.
std::shared_ptr<clsHHBeefIngestionRisk> WorkedBeefModel(bool radionuclide);
std::shared_ptr<clsHHMilkIngestionRisk> WorkedMilkModel(bool radionuclide);
// The vegetable consumption model of the vegetable examples: BW 70, LT 70, SFo 1, IR 1, FI 1,
// EF 350, ED 30, RfDo 0.1.
std::shared_ptr<clsHHVegetableIngestionRisk> WorkedVegetableModel(bool radionuclide);

// The RSL resident soil ingestion defaults in residential soil and sediment: BWc 15, EDc 6,
// IRc 200, BWa 80, EDa 20, IRa 100, EF 350, FI 1, LT 70.
void SetResidentialSoilIngestion(clsHHSoilScenarioParameters &soil);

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
