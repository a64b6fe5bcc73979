/*
 * Checks the store of water exposure parameters, which is indexed by scenario (1 to 4) and water
 * kind (1 surface, 2 ground). Values are loaded from a database table whose row number decides the
 * property, and can be written back or laid out as a text table. The tests give every row a
 * distinct number, so a property read from the wrong row or slot shows at once.
 */
#include "risklib/humanhealth/clsHHWaterScenarioParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

// The test framework builds a new fixture for each test, so every test starts with an empty set
// and its own database handle.
class WaterScenarioParameters : public ::testing::Test {
protected:
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("waterset");
  clsHHWaterScenarioParameters set;
};

TEST_F(WaterScenarioParameters, FishTakesRowElevenAndEveryPropertyItsOwnRow) {
  // The order matters: a name's place in the list, counted from 1, is its scenario number.
  const char *names[] = {"Residential", "Industrial", "Agricultural", "Recreational"};
  for (long s = 1; s <= 4; ++s) {
    const std::string table = std::string(names[s - 1]) + " Surfacewater";
    // Row r of scenario s holds 100 x s + r. Scenario 2 therefore has 205 in row 5 and 211 in row
    // 11, which tells the two exposure frequencies apart.
    MakeScenarioTable(*db, table, NumberedValues(11, 100 * s));
    set.LoadAllParametersFromRecordset(s, 1, *db->OpenRecordset(table));
  }
  EXPECT_EQ(set.FishExposureFrequency(2, 1), 211);
  EXPECT_EQ(set.ExposureFrequency(2, 1), 205);
  struct Case {
    double (clsHHWaterScenarioParameters::*get)(long, long) const;
    long row;
  } cases[] = {{&clsHHWaterScenarioParameters::BodyWeight, 1},
               {&clsHHWaterScenarioParameters::SurfaceArea, 2},
               {&clsHHWaterScenarioParameters::LifeTime, 3},
               {&clsHHWaterScenarioParameters::ExposureDuration, 4},
               {&clsHHWaterScenarioParameters::ExposureTime, 6},
               {&clsHHWaterScenarioParameters::FractionIngested, 7},
               {&clsHHWaterScenarioParameters::FishIngestionRate, 8},
               {&clsHHWaterScenarioParameters::InhalationRate, 9},
               {&clsHHWaterScenarioParameters::WaterIngestionRate, 10}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_EQ((set.*c.get)(4, 1), 400 + c.row);
    EXPECT_EQ((set.*c.get)(5, 1), 0) << "there is no excavation table for water";
    // Only surface water was loaded, and a slot that was not filled reads as 0.
    EXPECT_EQ((set.*c.get)(4, 2), 0);
  }
}

TEST_F(WaterScenarioParameters, TheTableShowsTheFishIngestionRateWithoutAnAttributeProperty) {
  MakeScenarioTable(*db, "Residential Groundwater", NumberedValues(11, 0.5));
  auto records = db->OpenRecordset("Residential Groundwater");
  set.LoadAllParametersFromRecordset(1, 2, *records);
  // The same recordset serves both loads, so the attributes must be found even after the values
  // have been read.
  set.LoadAllParametersAttributesFromRecordset(*records);
  vbrt::Array2<std::string> table;
  set.ProduceParametersAndAttributesInAnArray(1, 2, table);
  // Table rows run one ahead of the database rows: eleven parameters need twelve rows, and the
  // fish rate from row 8 appears in row 9 as 8 + 0.5.
  ASSERT_EQ(table.UBound(1), 12);
  ASSERT_EQ(table.UBound(2), 4);
  EXPECT_EQ(table(9, 1), "d8");
  EXPECT_EQ(table(9, 3), "s8");
  EXPECT_EQ(table(9, 4), "8.5");
  EXPECT_EQ(set.BodyWeightAttribute("Unit"), "u1");
}

TEST_F(WaterScenarioParameters, WriteBackFillsEachTablesOwnWaterKind) {
  MakeScenarioTable(*db, "Recreational Surfacewater", NumberedValues(11, 0));
  MakeScenarioTable(*db, "Recreational Groundwater", NumberedValues(11, 0));
  set.SetWaterIngestionRate(4, 1, 2);
  set.SetWaterIngestionRate(4, 2, 1.5);
  set.SetFishExposureFrequency(4, 2, 48);
  auto surface = db->OpenRecordset("Recreational Surfacewater");
  auto ground = db->OpenRecordset("Recreational Groundwater");
  // Only the scenario is passed, so the water kind has to come from the recordset itself.
  set.ReturnAllParametersToARecordset(4, *surface);
  set.ReturnAllParametersToARecordset(4, *ground);
  // A second, empty set proves that the values come from the tables and not from memory.
  clsHHWaterScenarioParameters reread;
  reread.LoadAllParametersFromRecordset(4, 1, *surface);
  reread.LoadAllParametersFromRecordset(4, 2, *ground);
  EXPECT_EQ(reread.WaterIngestionRate(4, 1), 2);
  EXPECT_EQ(reread.WaterIngestionRate(4, 2), 1.5);
  EXPECT_EQ(reread.FishExposureFrequency(4, 2), 48);
  // This row held 11 at first; 0 shows that properties left unset are written back too.
  EXPECT_EQ(reread.FishExposureFrequency(4, 1), 0);
}

} // namespace
