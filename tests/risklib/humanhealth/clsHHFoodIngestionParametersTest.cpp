/*
 * Checks how the food ingestion parameter set moves between its properties and a fifteen-row
 * scenario table, in both directions. The tests build a numbered table, load it into the set and
 * read the values back through the getters or the report array. A missing, Null or non-numeric row
 * must give zero without stopping the load, while a table without its index must refuse the load.
 * The last test lets writes fail on purpose and compares dumps of the database, so a half-done
 * write-back is noticed.
 */
#include "risklib/humanhealth/clsHHFoodIngestionParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/risklib/common/ProbedWork.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"
#include "tests/support/DatabaseProbe.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

class FoodIngestionParameters : public ::testing::Test {
protected:
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("foodset");
  clsHHFoodIngestionParameters set;
};

TEST_F(FoodIngestionParameters, EachRowReachesItsOwnProperty) {
  // Row n holds 10 + n, so the expected values run from 11 to 25 without a repeat, and a property
  // that reads a neighbour's row fails.
  MakeScenarioTable(*db, "Food Ingestion", NumberedValues(15, 10));
  set.LoadAllParametersFromRecordset(*db->OpenRecordset("Food Ingestion"));
  struct Case {
    double (clsHHFoodIngestionParameters::*get)() const;
    long row;
  } cases[] = {{&clsHHFoodIngestionParameters::AdultBodyWeight, 1},
               {&clsHHFoodIngestionParameters::ChildBodyWeight, 2},
               {&clsHHFoodIngestionParameters::ExposureDuration, 3},
               {&clsHHFoodIngestionParameters::AdultExposureDuration, 4},
               {&clsHHFoodIngestionParameters::ChildExposureDuration, 5},
               {&clsHHFoodIngestionParameters::ExposureFrequency, 6},
               {&clsHHFoodIngestionParameters::FractionIngestedMilk, 7},
               {&clsHHFoodIngestionParameters::FractionIngestedVegetable, 8},
               {&clsHHFoodIngestionParameters::BeefIngestionRate, 9},
               {&clsHHFoodIngestionParameters::MilkIngestionRateAdult, 10},
               {&clsHHFoodIngestionParameters::MilkIngestionRateChild, 11},
               {&clsHHFoodIngestionParameters::VegetableIngestionRate, 12},
               {&clsHHFoodIngestionParameters::BodyWeight, 13},
               {&clsHHFoodIngestionParameters::FractionIngestedBeef, 14},
               {&clsHHFoodIngestionParameters::LifeTime, 15}};
  for (const Case &c : cases)
    EXPECT_EQ((set.*c.get)(), 10 + c.row) << c.row;
}

TEST_F(FoodIngestionParameters, BadRowsGiveZeroAndTheLoadGoesOn) {
  auto values = NumberedValues(15, 10);
  values[5] = "six";  // row 6
  values[11].reset(); // row 12: Null
  // The last argument leaves row 9 out of the table.
  MakeScenarioTable(*db, "Food Ingestion", values, {9});
  // Starting both properties at 7 makes the later zeros meaningful: the load must overwrite a
  // property whose row is bad, not skip it.
  set.SetBeefIngestionRate(7);
  set.SetExposureFrequency(7);
  EXPECT_NO_THROW(set.LoadAllParametersFromRecordset(*db->OpenRecordset("Food Ingestion")));
  EXPECT_EQ(set.BeefIngestionRate(), 0) << "row 9 is missing";
  EXPECT_EQ(set.ExposureFrequency(), 0) << "row 6 holds a word";
  EXPECT_EQ(set.VegetableIngestionRate(), 0) << "row 12 is Null";
  // These rows hold 20, 21, 23, 24 and 25. A load that gave up at row 6 or 9 would leave them all
  // at zero, and one that gave up at row 12 would lose the last three.
  for (double v : {set.MilkIngestionRateAdult(), set.MilkIngestionRateChild(), set.BodyWeight(),
                   set.FractionIngestedBeef(), set.LifeTime()})
    EXPECT_GT(v, 19) << "rows 10 to 15 are still read";
}

TEST_F(FoodIngestionParameters, ALoadAfterAValueBecameNullGivesZeroNotTheEarlierValue) {
  auto values = NumberedValues(15, 10);
  MakeScenarioTable(*db, "Food Ingestion", values);
  auto records = db->OpenRecordset("Food Ingestion");
  set.LoadAllParametersFromRecordset(*records);
  // The same open recordset is used again, so the load must not depend on where the first one left
  // the cursor.
  set.LoadAllParametersFromRecordset(*records);
  EXPECT_EQ(set.LifeTime(), 25) << "two loads give the same values";
  // Seek searches the current index, so the index is chosen first; the new value reaches the table
  // only through the Edit, Set and Update sequence.
  records->SetIndex("TableIndexer");
  records->Seek("=", 15);
  records->Edit();
  records->Set("Value", dao::Value());
  records->Update();
  set.LoadAllParametersFromRecordset(*records);
  EXPECT_EQ(set.LifeTime(), 0);
}

TEST_F(FoodIngestionParameters, WithoutALoadedAttributeTheTextsAreEmpty) {
  MakeScenarioTable(*db, "Food Ingestion", NumberedValues(15, 10));
  set.LoadAllParametersFromRecordset(*db->OpenRecordset("Food Ingestion"));
  EXPECT_EQ(set.BeefIngestionRateAttribute("Description"), "");
  vbrt::Array2<std::string> table;
  set.ProduceParametersAndAttributesInAnArray(table);
  // Row 1 is the heading, so parameter n stands in row n + 1: row 2 shows "11" and row 16 shows
  // "25".
  ASSERT_EQ(table.UBound(1), 16);
  for (long r = 2; r <= 16; ++r) {
    EXPECT_EQ(table(r, 1) + table(r, 2) + table(r, 3), "");
    EXPECT_EQ(table(r, 4), std::to_string(10 + r - 1));
  }
}

TEST_F(FoodIngestionParameters, ATableWithoutItsIndexRefusesTheLoad) {
  // The columns have the usual names but no index is created, which is enough to make the load
  // raise an error.
  db->Execute("CREATE TABLE [Food Ingestion] ([TableIndexer] TEXT, [Value] TEXT)");
  EXPECT_THROW(set.LoadAllParametersFromRecordset(*db->OpenRecordset("Food Ingestion")), vbrt::RtError);
}

TEST_F(FoodIngestionParameters, WriteBackIsAllOrNothing) {
  MakeScenarioTable(*db, "Food Ingestion", NumberedValues(15, 10));
  auto records = db->OpenRecordset("Food Ingestion");
  for (const auto mode : {kova::test::FaultMode::OneShot, kova::test::FaultMode::Persistent}) {
    const long failures = kova::test::ProbeEveryWrite(mode, 40, [&](kova::test::FaultProbe &probe) {
      // The dump is taken anew in each run, because a run that completes changes the table the
      // next mode starts from.
      const auto start = kova::test::DumpDatabase(*db);
      clsHHFoodIngestionParameters values;
      // Each mode stores another value: a record given the values it holds is not written.
      const double beef = mode == kova::test::FaultMode::OneShot ? 0.44 : 0.45;
      values.SetFractionIngestedBeef(beef);
      const bool raised =
          kova::test::RaisesWhileProbed(probe, [&] { values.ReturnAllParametersToARecordset(*records); });
      // If the planned fault was hit, the error must reach the caller and the database must equal
      // its dump, with no row changed.
      if (probe.reached) {
        EXPECT_TRUE(raised) << probe.What();
        EXPECT_EQ(kova::test::DumpDatabase(*db), start) << probe.What();
      } else {
        ASSERT_FALSE(raised) << probe.What();
        clsHHFoodIngestionParameters reread;
        reread.LoadAllParametersFromRecordset(*records);
        EXPECT_EQ(reread.FractionIngestedBeef(), beef);
        // Only the beef fraction was set in the written object, so the 25 in row 15 must have been
        // replaced by 0; the write-back covers unset properties too.
        EXPECT_EQ(reread.LifeTime(), 0);
      }
    });
    // Without at least one injected failure the rollback checks above would never have run.
    EXPECT_GT(failures, 0) << kova::test::NameOf(mode);
  }
}

} // namespace
