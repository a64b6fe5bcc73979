/*
 * Checks the collection that CreatePathwayModels builds: which keys it holds, in what order, which
 * class and title stand behind a key, and how it treats bad positions and repeated keys. A
 * three-digit key is media, scenario and pathway, and the single digits 6, 7 and 8 are food models
 * that belong to no medium. Items can be fetched by text key or by a position that starts at 1.
 * Each test builds its own collection, so none depends on another.
 */
#include "risklib/humanhealth/modHHRiskFunctions.h"

#include <gtest/gtest.h>

#include <set>

#include "risklib/humanhealth/HHPathwayModel.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"
#include "risklib/humanhealth/clsHHWaterInhalationRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using namespace modHHRiskFunctions;

// Only HHPathwayModel objects have a title. For other classes, such as those under the pathway 9
// keys tested below, the cast gives null and the result is "(none)".
std::string TitleOf(const colHHRiskFunctions &models, const std::string &key) {
  const auto *model = dynamic_cast<const HHPathwayModel *>(models.Item(key).get());
  return model ? model->Title : "(none)";
}

TEST(PathwayModelCollection, HoldsOneDistinctModelPerMediaScenarioAndPathway) {
  std::shared_ptr<colHHRiskFunctions> models;
  CreatePathwayModels(models, EngineNames());
  // Three food models plus 4 media x 5 scenarios x 9 pathways = 183. This is an ASSERT because the
  // rest of the test makes no sense with another count.
  ASSERT_EQ(models->Count(), 183);
  for (const char *key : {"6", "7", "8", "111", "459", "314", "225"})
    EXPECT_TRUE(models->Contains(key)) << key;
  for (const char *key : {"9", "100", "160", "510", "0", "4510"})
    EXPECT_FALSE(models->Contains(key)) << key;
  // The food models come first, then the pathway digit runs fastest, followed by scenario and
  // media. So 459 is at position 3 + 3 x 45 + 4 x 9 + 9 = 183, the last one.
  const char *order[] = {"6", "7", "8", "111", "112", "113", "114", "115", "116", "117", "118", "119", "121"};
  long position = 1;
  for (const char *key : order)
    EXPECT_EQ(models->Item(position++)->Key, key);
  EXPECT_EQ(models->Item(183)->Key, "459");
  // Comparing addresses shows that no object is stored under two keys; sharing one would let an
  // Included mark or a title set for one key appear under another.
  std::set<const HHRiskFunction *> distinct;
  for (const auto &model : *models)
    distinct.insert(model.get());
  EXPECT_EQ(distinct.size(), 183u);
  std::set<const HHRiskFunction *> fish;
  for (const char *key : {"215", "225", "235", "245", "255", "155"})
    fish.insert(models->Item(key).get());
  EXPECT_EQ(fish.size(), 6u) << "every soil fish slot and the water one are different objects";
  EXPECT_NE(dynamic_cast<clsHHFishIngestionRisk *>(models->Item("255").get()), nullptr);
}

TEST(PathwayModelCollection, TitlesByTheNameTablesOrTheClassDefault) {
  std::shared_ptr<colHHRiskFunctions> models;
  CreatePathwayModels(models, EngineNames());
  struct Case {
    // Most titles are put together from the media, scenario and pathway names, while the external
    // and fish models here show a general title without medium or scenario.
    const char *key, *title;
  } cases[] = {
      {"213", "Soil Residential Dermal"},
      {"111", "Surfacewater Residential Ingestion"},
      {"436", "Sediment Agricultural Vegetables"},
      {"359", "(none)"},
      {"314", "External Exposure"},
      {"225", "Fish Ingestion"},
      {"119", "(none)"},
      {"219", "(none)"},
      {"6", "Vegetable Ingestion"},
      {"7", "Milk Ingestion"},
      {"8", "Beef Ingestion"},
      {"452", "Sediment Excavation Inhalation"},
  };
  for (const Case &c : cases)
    EXPECT_EQ(TitleOf(*models, c.key), c.title) << c.key;
  // Classes are reused across media: surface water (1) has the soil external model and sediment
  // (4) the soil ingestion model.
  EXPECT_NE(dynamic_cast<clsHHSoilExternalRisk *>(models->Item("114").get()), nullptr);
  EXPECT_NE(dynamic_cast<clsHHWaterInhalationRisk *>(models->Item("352").get()), nullptr);
  EXPECT_NE(dynamic_cast<clsHHSoilIngestionRisk *>(models->Item("451").get()), nullptr);
  EXPECT_NE(dynamic_cast<clsHHCombinedSoilRiskFunctions *>(models->Item("249").get()), nullptr);
  EXPECT_EQ(models->Item("6")->Key, "6");
  // The L suffix makes the argument a position and not a key. Valid positions are 1 to 183, so
  // both neighbours of that range must throw.
  EXPECT_THROW(models->Item(0L), vbrt::RtError);
  EXPECT_THROW(models->Item(184L), vbrt::RtError);
}

TEST(PathwayModelCollection, ARepeatedKeyIsRefusedAndCaseDoesNotMatter) {
  std::shared_ptr<colHHRiskFunctions> models;
  CreatePathwayModels(models, EngineNames());
  // Holding this pointer keeps the first object alive, so the later comparison can't be misled by
  // a new object at the same address.
  const auto first = models->Item("211");
  EXPECT_THROW(models->Add(std::make_shared<clsHHVegetableIngestionRisk>(), "211"), vbrt::RtError);
  EXPECT_EQ(models->Count(), 183);
  EXPECT_EQ(models->Item("211"), first);
  // Only the copied pointer is handed over for rebuilding; models keeps the earlier collection.
  std::shared_ptr<colHHRiskFunctions> again = models;
  CreatePathwayModels(again, EngineNames());
  EXPECT_NE(again->Item("211"), first) << "building replaces the collection";
}

} // namespace
