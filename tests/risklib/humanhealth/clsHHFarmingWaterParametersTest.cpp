/*
 * Checks the farming water parameter set, which loads thirteen values from a scenario table,
 * serves them by scenario and water kind, and writes them back. Kind 1 is surface water and kind 2
 * groundwater, with scenario 1 residential and 3 agricultural. Numbered table values make each
 * property's source row visible. The tests also cover a null field, the combined table of values
 * and texts, and a round trip through the database.
 */
#include "risklib/humanhealth/clsHHFarmingWaterParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

class FarmingWaterParameters : public ::testing::Test {
protected:
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("farmwater");
  clsHHFarmingWaterParameters agricultural;
};

TEST_F(FarmingWaterParameters, EachRowReachesItsOwnProperty) {
  MakeScenarioTable(*db, "Agricultural Farming Groundwater", NumberedValues(13, 700));
  // This call loads values alone; texts need LoadAllParametersAttributesFromRecordset. The
  // temporary recordset lives until the end of the statement, long enough for the load.
  agricultural.LoadAllParametersFromRecordset(3, 2, *db->OpenRecordset("Agricultural Farming Groundwater"));
  struct Case {
    double (clsHHFarmingWaterParameters::*get)(long, long) const;
    long row;
  } cases[] = {{&clsHHFarmingWaterParameters::AboveGroundExposureTimeForVegetables, 1},
               {&clsHHFarmingWaterParameters::AreaDensityForRootZone, 2},
               {&clsHHFarmingWaterParameters::InterceptionFraction, 3},
               {&clsHHFarmingWaterParameters::IrrigationPeriod, 4},
               {&clsHHFarmingWaterParameters::IrrigationRate, 5},
               {&clsHHFarmingWaterParameters::LongTermDepositionAndBuildup, 6},
               {&clsHHFarmingWaterParameters::PlantMassLoadingFactorForVegetables, 7},
               {&clsHHFarmingWaterParameters::WetPlantYield, 8},
               {&clsHHFarmingWaterParameters::QuantityOfWaterIngestedByBeefCattle, 9},
               {&clsHHFarmingWaterParameters::QuantityOfWaterIngestedByDairyCattle, 10},
               {&clsHHFarmingWaterParameters::SoilLeachingRate, 11},
               {&clsHHFarmingWaterParameters::TranslocationFactor, 12},
               {&clsHHFarmingWaterParameters::WeatherHalfLife, 13}};
  // Row 5, for example, must read 705 under kind 2, while the same property under kind 1 stays 0.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ((agricultural.*c.get)(3, 2), 700 + c.row);
    EXPECT_EQ((agricultural.*c.get)(3, 1), 0) << "no surface water load yet";
  }
  EXPECT_EQ(agricultural.IrrigationRateAttribute("Description"), "") << "groundwater loads no texts";
}

TEST_F(FarmingWaterParameters, ANullIrrigationRateLeavesTheIrrigationPeriod) {
  auto values = NumberedValues(13, 0);
  // Index 4 is row 5, the irrigation rate. Its neighbour in row 4 must still load as 4, so a null
  // may neither stop the load nor spill into another property.
  values[4].reset();
  MakeScenarioTable(*db, "Residential Farming Surfacewater", values);
  clsHHFarmingWaterParameters residential;
  auto records = db->OpenRecordset("Residential Farming Surfacewater");
  residential.LoadAllParametersFromRecordset(1, 1, *records);
  residential.LoadAllParametersAttributesFromRecordset(*records);
  EXPECT_EQ(residential.IrrigationRate(1, 1), 0);
  EXPECT_EQ(residential.IrrigationPeriod(1, 1), 4);
  vbrt::Array2<std::string> table;
  residential.ProduceParametersAndAttributesInAnArray(1, 1, table);
  // Thirteen records plus the heading row; record 8 therefore sits in row 9.
  ASSERT_EQ(table.UBound(1), 14);
  EXPECT_EQ(table(9, 1), "d8") << "the wet plant yield";
  EXPECT_EQ(table(9, 4), "8");
}

TEST_F(FarmingWaterParameters, WriteBackFillsEachTablesOwnWaterKind) {
  MakeScenarioTable(*db, "Agricultural Farming Surfacewater", NumberedValues(13, 0));
  // Row 10 held 10 and row 8 held 8 before the write. Afterwards they must hold 60 and 0, since
  // properties that were never set are written too.
  agricultural.SetQuantityOfWaterIngestedByDairyCattle(3, 1, 60);
  auto records = db->OpenRecordset("Agricultural Farming Surfacewater");
  agricultural.ReturnAllParametersToARecordset(3, *records);
  clsHHFarmingWaterParameters reread;
  // The same recordset is read straight after the write, so the load must not depend on which
  // record the write left current.
  reread.LoadAllParametersFromRecordset(3, 1, *records);
  EXPECT_EQ(reread.QuantityOfWaterIngestedByDairyCattle(3, 1), 60);
  EXPECT_EQ(reread.WetPlantYield(3, 1), 0);
}

} // namespace
