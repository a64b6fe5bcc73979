/*
 * Tests the residential farm parameter set, which loads twenty-one numbered rows. Unlike the food
 * ingestion set, it ends the load with an error at a Null value, so the set is left partly new and
 * partly old. The other tests check that the two mass loading factors are kept apart and that a
 * fresh set reports zeros.
 */
#include "risklib/humanhealth/clsHHResidentialFarmParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

class ResidentialFarmParameters : public ::testing::Test {
protected:
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("resfarm");
  clsHHResidentialFarmParameters set;
};

TEST_F(ResidentialFarmParameters, ANullValueEndsTheLoadWithInvalidUseOfNull) {
  // Row n holds n in this first load and 100 + n in the second, so a value tells which load it
  // came from.
  MakeScenarioTable(*db, "Farm", NumberedValues(21, 0));
  set.LoadAllParametersFromRecordset(*db->OpenRecordset("Farm"));
  EXPECT_EQ(set.QuantityOfSoilIngested(), 15);
  EXPECT_EQ(set.AboveGroundExposureTimeForVegetables(), 21);
  auto values = NumberedValues(21, 100);
  values[11].reset(); // row 12, the wet plant yield
  MakeScenarioTable(*db, "Null Farm", values);
  try {
    set.LoadAllParametersFromRecordset(*db->OpenRecordset("Null Farm"));
    // FAIL leaves the test at once, so the checks after the try block run only if the load raised
    // this kind of error.
    FAIL() << "a Null value must end the load";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 94);
  }
  EXPECT_EQ(set.PlantMassLoadingFactorForVegetables(), 111) << "rows 1 to 11 were read";
  // The property was 12 after the first load, so it was cleared before the Null stopped the second
  // one.
  EXPECT_EQ(set.WetPlantYield(), 0);
  EXPECT_EQ(set.QuantityOfPastureIngestedByBeefCattle(), 13) << "rows 13 to 21 keep the earlier load";
  EXPECT_EQ(set.AboveGroundExposureTimeForVegetables(), 21);
}

TEST_F(ResidentialFarmParameters, TheVegetableFactorReadsAndWritesItsOwnRow) {
  set.SetPlantMassLoadingFactorForPasture(0.25);
  set.SetPlantMassLoadingFactorForVegetables(0.2);
  EXPECT_EQ(set.PlantMassLoadingFactorForPasture(), 0.25);
  EXPECT_EQ(set.PlantMassLoadingFactorForVegetables(), 0.2);
  // The pasture factor is read again to show that reading the vegetable factor did not alter it.
  EXPECT_EQ(set.PlantMassLoadingFactorForPasture(), 0.25);
}

TEST_F(ResidentialFarmParameters, TheParameterTableOfAFreshSetHasTwentyTwoRows) {
  vbrt::Array2<std::string> table;
  set.ProduceParametersAndAttributesInAnArray(table);
  // One heading row and twenty-one parameters.
  ASSERT_EQ(table.UBound(1), 22);
  ASSERT_EQ(table.UBound(2), 4);
  for (long r = 2; r <= 22; ++r)
    EXPECT_EQ(table(r, 1) + table(r, 2) + table(r, 3) + "|" + table(r, 4), "|0");
}

} // namespace
