/*
 * Fills a scratch project with scenario tables in which a value is the table's offset plus its row
 * number, so each expected result can be worked out from the two. A load is asked for one medium
 * and fills the sets from that medium's tables, leaving the values of another medium in place. A
 * load that fails returns false, shows one prompt and leaves the sets as they were, even where
 * some tables had been read before the bad one.
 */
#include "risklib/humanhealth/HHScenarioParameterSets.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/dao/Database.h"
#include "platform/forms/ScriptedResponder.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::MakeScenarioTable;
using hhtest::NumberedValues;

// The position gives the scenario number used by the sets, counted from 1, so a change of order
// would shift the expected values.
const char *const kScenarios[] = {"Residential", "Industrial", "Agricultural", "Recreational", "Excavation"};

class ScenarioParameterSetsLoad : public ::testing::Test {
protected:
  void SetUp() override {
    MakeScenarioTable(*db, "Food Ingestion", NumberedValues(15, 10));
    for (long s = 1; s <= 5; ++s) {
      // Row 15 of the second scenario's soil table holds 200 + 15 = 215; its sediment table holds
      // 1000 more, 1215.
      MakeScenarioTable(*db, std::string(kScenarios[s - 1]) + " Soil", NumberedValues(15, 100 * s));
      MakeScenarioTable(*db, std::string(kScenarios[s - 1]) + " Sediment",
                        NumberedValues(15, 1000 + 100 * s));
      // Excavation, the fifth scenario, gets no groundwater table, and a groundwater load has to
      // succeed without it.
      if (s < 5)
        MakeScenarioTable(*db, std::string(kScenarios[s - 1]) + " Groundwater", NumberedValues(11, 50 * s));
    }
    MakeScenarioTable(*db, "Agricultural Farming Soil", NumberedValues(10, 30));
    MakeScenarioTable(*db, "Residential Farming Soil", NumberedValues(10, 10));
    MakeScenarioTable(*db, "Agricultural Farming Sediment", NumberedValues(10, 300));
    MakeScenarioTable(*db, "Residential Farming Sediment", NumberedValues(10, 100));
    MakeScenarioTable(*db, "Agricultural Farming Groundwater", NumberedValues(13, 3));
    MakeScenarioTable(*db, "Residential Farming Groundwater", NumberedValues(13, 1));
  }
  std::shared_ptr<dao::Database> db = hhtest::MakeProjectDatabase("setsload");
  HHScenarioParameterSets sets;
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope{responder};
};

TEST_F(ScenarioParameterSetsLoad, SoilLoadsFiveScenariosBothFarmsAndTheFood) {
  // The second argument is the medium: 2 loads soil, 3 groundwater and 4 sediment. Soil values are
  // then read at index 1 and sediment values at index 2.
  ASSERT_TRUE(sets.LoadScenarioParameterSets(*db, 2));
  EXPECT_TRUE(responder.promptTexts().isEmpty());
  EXPECT_EQ(sets.Food.LifeTime(), 25);
  for (long s = 1; s <= 5; ++s)
    EXPECT_EQ(sets.Soil.ExposureDuration(s, 1), 100 * s + 15) << s;
  EXPECT_EQ(sets.Soil.ExposureDuration(1, 2), 0) << "sediment is another medium";
  EXPECT_EQ(sets.Soil.LifeTimeAttribute("Description"), "d14");
  // Row 9 of the farming table, 30 + 9 = 39. The agricultural farm is stored under scenario 3 and
  // the residential one under scenario 1, so the agricultural set stays 0 at scenario 1.
  EXPECT_EQ(sets.AgriculturalFarmingSoil.QuantityOfSoilIngestedByBeefCattle(3, 1), 39);
  EXPECT_EQ(sets.ResidentialFarmingSoil.QuantityOfSoilIngestedByBeefCattle(1, 1), 19);
  EXPECT_EQ(sets.AgriculturalFarmingSoil.QuantityOfSoilIngestedByBeefCattle(1, 1), 0);
  EXPECT_EQ(sets.AgriculturalFarmingSoil.QuantityOfSoilIngestedAttribute("Unit"), "u9");
  ASSERT_TRUE(sets.LoadScenarioParameterSets(*db, 4));
  EXPECT_EQ(sets.Soil.ExposureDuration(2, 2), 1215);
  EXPECT_EQ(sets.Soil.ExposureDuration(2, 1), 215) << "the soil values stay";
  EXPECT_EQ(sets.ResidentialFarmingSoil.QuantityOfSoilIngestedByBeefCattle(1, 2), 109);
}

TEST_F(ScenarioParameterSetsLoad, GroundwaterLoadsItsFarmingTextsAsSurfaceWaterDoes) {
  ASSERT_TRUE(sets.LoadScenarioParameterSets(*db, 3));
  // Row 11 of the Recreational table: 50 * 4 + 11 = 211.
  EXPECT_EQ(sets.Water.FishExposureFrequency(4, 2), 211);
  EXPECT_EQ(sets.Water.BodyWeight(5, 2), 0) << "no excavation table for water";
  EXPECT_EQ(sets.Water.BodyWeightAttribute("Symbol"), "s1");
  EXPECT_EQ(sets.AgriculturalFarmingWater.WetPlantYield(3, 2), 11);
  EXPECT_EQ(sets.ResidentialFarmingWater.QuantityOfWaterIngestedByBeefCattle(1, 2), 10);
  // The report's scenario tables of the groundwater food chains name their parameters.
  EXPECT_EQ(sets.AgriculturalFarmingWater.IrrigationRateAttribute("Description"), "d5");
  EXPECT_EQ(sets.ResidentialFarmingWater.InterceptionFractionAttribute("Unit"), "u3");
}

TEST_F(ScenarioParameterSetsLoad, ADamagedTableSaysSoAndChangesNoSet) {
  ASSERT_TRUE(sets.LoadScenarioParameterSets(*db, 2));
  // A value that is no number in the excavation table, then a missing farming table.
  auto excavation = db->OpenRecordset("Excavation Soil");
  // Seek works on the current index, so the index is set before the key is looked up.
  excavation->SetIndex("TableIndexer");
  excavation->Seek("=", 3);
  excavation->Edit();
  excavation->Set("Value", "three");
  excavation->Update();
  auto residential = db->OpenRecordset("Residential Soil");
  residential->SetIndex("TableIndexer");
  residential->Seek("=", 15);
  residential->Edit();
  // A valid new value in a table that is read before the damaged one: were the sets filled table
  // by table, the 99 would show up in place of 115.
  residential->Set("Value", "99");
  residential->Update();
  ASSERT_FALSE(sets.LoadScenarioParameterSets(*db, 2));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].startsWith("An error ("));
  EXPECT_TRUE(responder.promptTexts()[0].endsWith(
      ") has occurred while setting up the database information.  Setup terminating."));
  EXPECT_EQ(sets.Soil.ExposureDuration(1, 1), 115)
      << "the residential table read before the bad one is not taken";
  EXPECT_EQ(sets.Soil.AdultExposureDuration(5, 1), 503);

  // Puts the excavation table back in order, so the missing farming table is the only reason left
  // for the next load to fail.
  db->TableDefs().Delete("Excavation Soil");
  MakeScenarioTable(*db, "Excavation Soil", NumberedValues(15, 500));
  db->TableDefs().Delete("Residential Farming Soil");
  // Drops the first failure's prompt, so the count below is that of the second load alone.
  responder.clear();
  ASSERT_FALSE(sets.LoadScenarioParameterSets(*db, 2));
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts()[0].contains("Residential Farming Soil"))
      << responder.promptTexts()[0].toStdString();
  // The stored value is still 99, so 115 shows that this failed load took nothing over either.
  EXPECT_EQ(sets.Soil.ExposureDuration(1, 1), 115);
  EXPECT_EQ(sets.AgriculturalFarmingSoil.QuantityOfSoilIngestedByBeefCattle(3, 1), 39);
}

} // namespace

namespace {

// The parameter editors store a box left empty as the empty text: the loaders take it as a
// parameter of no value (0), as they take a Null, so one blank entry does not stop every
// human-health result of the medium.
TEST_F(ScenarioParameterSetsLoad, AnEmptyStoredValueLoadsAsZeroLikeANull) {
  // Blanks alone count as empty, while a text that is no number still fails the load. The duration
  // is not looked at when the load fails.
  struct Case {
    const char *stored;
    bool loads;
    double duration;
  } cases[] = {{"", true, 0}, {"   ", true, 0}, {"7.5", true, 7.5}, {"three", false, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string("stored \"") + c.stored + "\"");
    auto residential = db->OpenRecordset("Residential Soil");
    residential->SetIndex("TableIndexer");
    residential->Seek("=", 15);
    residential->Edit();
    residential->Set("Value", c.stored);
    residential->Update();
    responder.clear();
    // A new object for each case, so a duration left by the case before cannot pass for this
    // one's.
    HHScenarioParameterSets loaded;
    EXPECT_EQ(loaded.LoadScenarioParameterSets(*db, 2), c.loads);
    EXPECT_EQ(responder.promptTexts().isEmpty(), c.loads);
    if (c.loads) {
      EXPECT_EQ(loaded.Soil.ExposureDuration(1, 1), c.duration);
      // A new set also holds 0, so the expected 0 for an empty value proves little by itself; the
      // 215 of the next scenario shows that the load did happen.
      EXPECT_EQ(loaded.Soil.ExposureDuration(2, 1), 215) << "the other rows load as they are";
    }
  }
}

} // namespace
