/*
 * Checks the farming soil parameter set, which moves ten values between database tables and
 * properties addressed by scenario and medium. In these tests scenario 1 is residential and 3
 * agricultural, while kind 1 is soil and 2 sediment. The tables are filled with numbered values,
 * so a value read back tells which row and table it came from. Values are held per scenario and
 * kind, but the descriptive texts form one set that the latest attribute load replaces.
 */
#include "risklib/humanhealth/clsHHFarmingSoilParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

// GoogleTest builds a new fixture for each test, so the parameter object starts empty and the
// edits one test makes to its tables do not reach the next.
class FarmingSoilParameters : public ::testing::Test {
protected:
  void SetUp() override {
    MakeScenarioTable(*db, "Agricultural Farming Soil", NumberedValues(10, 300));
    MakeScenarioTable(*db, "Agricultural Farming Sediment", NumberedValues(10, 3000));
  }
  // Values and texts are loaded by separate calls on the same recordset. The scenario is fixed at
  // 3, and the caller must pass the kind that matches the table's medium.
  void Load(const std::string &table, long kind) {
    auto records = db->OpenRecordset(table);
    agricultural.LoadAllParametersFromRecordset(3, kind, *records);
    agricultural.LoadAllParametersAttributesFromRecordset(*records);
  }
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("farmsoil");
  clsHHFarmingSoilParameters agricultural;
};

TEST_F(FarmingSoilParameters, EachRowReachesItsOwnPropertyUnderItsScenario) {
  Load("Agricultural Farming Soil", 1);
  struct Case {
    double (clsHHFarmingSoilParameters::*get)(long, long) const;
    // The row is also the expected offset: row 7 of the soil table must read back as 307, so two
    // swapped properties would show up at once.
    long row;
  } cases[] = {{&clsHHFarmingSoilParameters::FractionOfBeefCattlesFoodFromSite, 1},
               {&clsHHFarmingSoilParameters::FractionOfDairyCattlesFoodFromSite, 2},
               {&clsHHFarmingSoilParameters::FractionOfYearBeefCattleAreOnSite, 3},
               {&clsHHFarmingSoilParameters::FractionOfYearDairyCattleAreOnSite, 4},
               {&clsHHFarmingSoilParameters::PlantMassLoadingFactorForPasture, 5},
               {&clsHHFarmingSoilParameters::PlantMassLoadingFactorForVegetables, 6},
               {&clsHHFarmingSoilParameters::QuantityOfPastureIngestedByBeefCattle, 7},
               {&clsHHFarmingSoilParameters::QuantityOfPastureIngestedByDairyCattle, 8},
               {&clsHHFarmingSoilParameters::QuantityOfSoilIngestedByBeefCattle, 9},
               {&clsHHFarmingSoilParameters::QuantityOfSoilIngestedByDairyCattle, 10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ((agricultural.*c.get)(3, 1), 300 + c.row);
    EXPECT_EQ((agricultural.*c.get)(1, 1), 0) << "residential values live in the residential set";
  }
}

TEST_F(FarmingSoilParameters, TheVegetableFactorHasItsOwnRow) {
  Load("Agricultural Farming Soil", 1);
  // Writing row 6 must leave row 5, the pasture factor, at its loaded 305.
  agricultural.SetPlantMassLoadingFactorForVegetables(3, 1, 0.5);
  EXPECT_EQ(agricultural.PlantMassLoadingFactorForPasture(3, 1), 305);
  EXPECT_EQ(agricultural.PlantMassLoadingFactorForVegetables(3, 1), 0.5);
}

TEST_F(FarmingSoilParameters, ASedimentLoadKeepsTheSoilValuesAndBringsItsOwnTexts) {
  Load("Agricultural Farming Soil", 1);
  auto sediment = db->OpenRecordset("Agricultural Farming Sediment");
  // A DAO Seek works on the current index, so the index is set first, and a field can be changed
  // only between Edit and Update. The edit has to come before the sediment load, which copies the
  // texts.
  sediment->SetIndex("TableIndexer");
  sediment->Seek("=", 4);
  sediment->Edit();
  sediment->Set("Description", "dairy cattle on the sediment site");
  sediment->Update();
  Load("Agricultural Farming Sediment", 2);
  EXPECT_EQ(agricultural.QuantityOfSoilIngestedByBeefCattle(3, 1), 309);
  EXPECT_EQ(agricultural.QuantityOfSoilIngestedByBeefCattle(3, 2), 3009);
  EXPECT_EQ(agricultural.QuantityOfSoilIngestedAttribute("Description"), "d9");
  vbrt::Array2<std::string> table;
  agricultural.ProduceParametersAndAttributesInAnArray(3, 2, table);
  // A heading takes row 1, so record n lands in row n + 1: record 4 in row 5 and record 10 in row
  // 11.
  ASSERT_EQ(table.UBound(1), 11);
  EXPECT_EQ(table(5, 1), "dairy cattle on the sediment site") << "row 4 has a record but no property";
  EXPECT_EQ(table(11, 1), "d10");
  EXPECT_EQ(table(11, 2), "u10");
  EXPECT_EQ(table(11, 3), "s10");
  EXPECT_EQ(table(11, 4), "3010");
}

TEST_F(FarmingSoilParameters, WriteBackFillsTheValueFieldOfTheTablesOwnMedium) {
  // Both tables start with 1 to 10 as values, so a 0 read back later proves that the write
  // replaced what was there.
  MakeScenarioTable(*db, "Residential Farming Soil", NumberedValues(10, 0));
  MakeScenarioTable(*db, "Residential Farming Sediment", NumberedValues(10, 0));
  clsHHFarmingSoilParameters residential;
  residential.SetQuantityOfPastureIngestedByBeefCattle(1, 1, 11.5);
  auto soil = db->OpenRecordset("Residential Farming Soil");
  auto sediment = db->OpenRecordset("Residential Farming Sediment");
  // The call names a scenario but no kind; the medium has to be found from the recordset itself.
  // Soil therefore receives 11.5 and sediment the unset value of kind 2.
  residential.ReturnAllParametersToARecordset(1, *soil);
  residential.ReturnAllParametersToARecordset(1, *sediment);
  // A separate object is used for reading, so the results can come from the tables alone and not
  // from values still held in memory.
  clsHHFarmingSoilParameters reread;
  reread.LoadAllParametersFromRecordset(1, 1, *soil);
  reread.LoadAllParametersFromRecordset(1, 2, *sediment);
  EXPECT_EQ(reread.QuantityOfPastureIngestedByBeefCattle(1, 1), 11.5);
  EXPECT_EQ(reread.QuantityOfPastureIngestedByBeefCattle(1, 2), 0) << "a kind never loaded writes 0";
  EXPECT_EQ(reread.FractionOfBeefCattlesFoodFromSite(1, 1), 0);
}

} // namespace
