/*
 * Checks the list of scenario recordsets that an editor works through. A builder turns a structure
 * of optional recordsets into holders keyed by table name, in a fixed order, and the collection
 * itself refuses a repeated key.
 */
#include "risklib/humanhealth/colHHScenarioParameters.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

TEST(ScenarioParameterCollection, HoldersAreListedUnderTheirTablesNamesInTheEditorsOrder) {
  auto db = hhtest::MakeProjectDatabase("scenariolist");
  for (const char *name : {"Residential Soil", "Food Ingestion", "Residential Farming Soil"})
    hhtest::MakeScenarioTable(*db, name, hhtest::NumberedValues(2, 0));
  HHScenarioEditorRecordsets given;
  // The fields are filled in a different order from the one expected below, so the list order
  // cannot come from the order of assignment.
  given.ResidentialFarming = db->OpenRecordset("Residential Farming Soil");
  given.Residential = db->OpenRecordset("Residential Soil");
  given.FoodIngestion = db->OpenRecordset("Food Ingestion");
  const auto collection = BuildScenarioParameterCollection(given);
  ASSERT_EQ(collection->Count(), 3);
  EXPECT_EQ(collection->Item(1)->Key, "Food Ingestion");
  EXPECT_EQ(collection->Item(2)->Key, "Residential Soil");
  EXPECT_EQ(collection->Item(3)->Key, "Residential Farming Soil");
  // The holder shares the caller's recordset and does not open a second one.
  EXPECT_EQ(collection->Item("Residential Soil")->Recordset.get(), given.Residential.get());

  EXPECT_EQ(BuildScenarioParameterCollection({})->Count(), 0) << "no recordsets, no holders";

  // Both fields now lead to the key "Residential Soil", which may occur only once.
  given.Industrial = given.Residential;
  EXPECT_THROW(BuildScenarioParameterCollection(given), vbrt::RtError) << "one table given twice";
}

TEST(ScenarioParameterCollection, AddingNothingAddsANewEmptyHolder) {
  colHHScenarioParameters collection;
  // A null holder is replaced by a new one, and an empty key is accepted.
  const auto &added = collection.Add(nullptr, "");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->Key, "");
  EXPECT_FALSE(added->Recordset);
  EXPECT_EQ(collection.Item(1).get(), added.get());
  collection.Add(nullptr, "Residential Soil");
  EXPECT_THROW(collection.Add(std::make_shared<clsHHScenarioRecordset>(), "Residential Soil"), vbrt::RtError);
  // The refused holder leaves the count unchanged.
  EXPECT_EQ(collection.Count(), 2);
}

} // namespace
