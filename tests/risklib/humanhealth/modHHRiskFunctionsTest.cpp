/*
 * Checks how chemical profiles are read from a database table, how pathway models are marked as
 * included, and how scenario and chemical values are copied into those models. The loading tests
 * build a small project database, run the loader and read the resulting collection by key or
 * position. The binding tests share a fixture that fills the parameter sets with numbers encoding
 * their own indices, so an expected value shows which scenario, kind and field it came from.
 * Scenario binding has to come first where a later chemical binding is expected to leave its
 * values in place.
 */
#include "risklib/humanhealth/modHHRiskFunctions.h"

#include <gtest/gtest.h>

#include "platform/dao/Database.h"
#include "platform/vbrt/Format.h"
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/colHHToxicologicalProfiles.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using namespace modHHRiskFunctions;

// Value n holds the text of n, so a profile field that reads 12 must have come from value 12. The
// vector counts from 0, which puts value n at index n - 1.
std::vector<std::optional<std::string>> ProfileValues() {
  std::vector<std::optional<std::string>> values;
  for (int i = 1; i <= 34; ++i)
    values.emplace_back(vbrt::GeneralNumber(i));
  return values;
}

// The pointer starts out null and the loader fills it in. The callers dereference the result
// without a check, so the loader must create a collection even for a table without rows.
std::shared_ptr<colHHToxicologicalProfiles> LoadedProfiles(dao::Database &db) {
  std::shared_ptr<colHHToxicologicalProfiles> profiles;
  LoadToxicologicalProfiles(profiles, *db.OpenRecordset("Chemical Parameters"));
  return profiles;
}

TEST(ToxicologicalProfilesFromChemicalParameters, OneProfilePerRowUnderItsTableIndexer) {
  auto db = hhtest::MakeProjectDatabase("chemicals");
  auto values = ProfileValues();
  values[3] = "a word"; // value 4
  values[10].reset();   // value 11: Null
  values[33] = "1E-3";  // value 34
  // The last entry of each row is its table indexer, which becomes the profile's key as text. The
  // indexers 12, 3 and 40 are neither consecutive nor sorted, so a key cannot be mistaken for a
  // row position.
  hhtest::MakeChemicalParameters(
      *db, {{"Arsenic", "7440-38-2", "Inorganics", "NO", "Both", values, 12},
            {std::nullopt, "x", "Radionuclides", "YES", "Carcinogen", ProfileValues(), 3},
            {"Cesium-137", "10045-97-3", "Radionuclides", "NO", "Carcinogen", ProfileValues(), 40}});
  const auto profiles = LoadedProfiles(*db);
  ASSERT_EQ(profiles->Count(), 3);
  const auto &arsenic = *profiles->Item("12");
  EXPECT_EQ(arsenic.Key, "12");
  EXPECT_EQ(arsenic.Name(), "Arsenic");
  EXPECT_EQ(arsenic.CAS(), "7440-38-2");
  EXPECT_TRUE(arsenic.InOrganic());
  EXPECT_TRUE(arsenic.Carcinogen() && arsenic.Noncarcinogen());
  EXPECT_EQ(arsenic.OralReferenceDoseWater(), 1) << "value 1 is the 6th column";
  EXPECT_EQ(arsenic.OralSlopeFactorSoil(), 0) << "a word gives 0";
  EXPECT_EQ(arsenic.DermalReferenceDoseWater(), 0) << "a Null gives 0";
  EXPECT_EQ(arsenic.DermalSlopeFactorWater(), 12) << "the other values are unaffected";
  EXPECT_EQ(arsenic.RadionuclideWaterInhalationExposureFactor(), 0.001);

  // The text "3" selects by key and finds the second row. That row has a CAS text, a type and all
  // 34 values, yet its Null name must leave the whole profile blank.
  const auto &unnamed = *profiles->Item("3");
  EXPECT_EQ(unnamed.Name(), "");
  EXPECT_EQ(unnamed.CAS(), "") << "a Null name leaves every text empty";
  EXPECT_FALSE(unnamed.Radionuclide() || unnamed.Carcinogen() || unnamed.Noncarcinogen() ||
               unnamed.InOrganic() || unnamed.VolatileOrganic());
  EXPECT_EQ(unnamed.OralReferenceDoseWater(), 0);
  // The number 3 selects by position, counted from 1, and finds the third row, whose key is "40".
  EXPECT_EQ(profiles->Item(3)->Name(), "Cesium-137") << "the profiles keep the table's order";
}

// A value the language would read as 16 or 10 is a text of the outside file like any other:
// it gives 0 as a word does, and the profiles load.
TEST(ToxicologicalProfilesFromChemicalParameters, AHexadecimalOrDExponentValueIsAText) {
  auto db = hhtest::MakeProjectDatabase("chemicalsradix");
  auto values = ProfileValues();
  values[3] = "&H10"; // value 4
  // Only the D exponent is refused: the test above expects "1E-3" to load as 0.001.
  values[10] = "1d1"; // value 11
  hhtest::MakeChemicalParameters(*db, {{"Arsenic", "7440-38-2", "Inorganics", "NO", "Both", values, 1}});
  const auto profiles = LoadedProfiles(*db);
  ASSERT_EQ(profiles->Count(), 1);
  EXPECT_EQ(profiles->Item("1")->OralSlopeFactorSoil(), 0);
  EXPECT_EQ(profiles->Item("1")->DermalReferenceDoseWater(), 0);
  EXPECT_EQ(profiles->Item("1")->DermalSlopeFactorWater(), 12);
}

TEST(ToxicologicalProfilesFromChemicalParameters, AnEmptyTableGivesAnEmptyCollection) {
  auto db = hhtest::MakeProjectDatabase("nochemicals");
  hhtest::MakeChemicalParameters(*db, {});
  EXPECT_EQ(LoadedProfiles(*db)->Count(), 0);
}

// A three-digit key is made of media, scenario and pathway in that order: "213" is media 2,
// scenario 1, pathway 3.
TEST(IncludedPathways, MarksTheSingleOrTheListedPathwaysOfTheMediaAndScenario) {
  const auto models = hhtest::MakePathwayModels();
  // This mark is set beforehand to show that marking also clears what an earlier call or caller
  // left behind.
  models->Item("243")->Included = true;
  long scenario = 0;
  MarkIncludedPathways(*models, {}, scenario, 2, 3);
  EXPECT_EQ(scenario, 1) << "scenario 0 becomes 1 for the caller too";
  EXPECT_TRUE(models->Item("213")->Included);
  EXPECT_FALSE(models->Item("243")->Included) << "every other mark is cleared";
  long industrial = 2;
  // Pathway 0 selects the list instead of a single pathway. Five pathways are listed but four
  // marks result, because 9 stands for the combination model "429".
  MarkIncludedPathways(*models, {3, 4, 7, 9, 1}, industrial, 4, 0);
  long marked = 0;
  for (const auto &model : *models)
    marked += model->Included;
  EXPECT_EQ(marked, 4) << "421, 423, 424 and 427; the combination is not marked";
  EXPECT_TRUE(models->Item("421")->Included && models->Item("423")->Included &&
              models->Item("424")->Included && models->Item("427")->Included);
  EXPECT_FALSE(models->Item("429")->Included);
  // Naming the combination as the single pathway marks nothing, and the four marks of the previous
  // call are cleared as well.
  MarkIncludedPathways(*models, {}, industrial, 4, 9);
  for (const auto &model : *models)
    EXPECT_FALSE(model->Included) << model->Key;
}

// Supplies parameter sets, one chemical profile and a fresh set of pathway models to each binding
// test.
class Binding : public ::testing::Test {
protected:
  void SetUp() override {
    for (long s = 1; s <= 5; ++s)
      for (long k = 1; k <= 2; ++k) {
        // The hundreds digit is the scenario, the tens digit the kind and the units digit the
        // field. A body weight of 411 is therefore scenario 4, kind 1, field 1.
        const double base = 100 * s + 10 * k;
        sets.Soil.SetAdultBodyWeight(s, k, base + 1);
        sets.Soil.SetExposureDuration(s, k, base + 2);
        sets.Soil.SetGammaShieldingFactor(s, k, 0.5);
        sets.Water.SetFishIngestionRate(s, k, base + 3);
        sets.Water.SetFishExposureFrequency(s, k, base + 4);
      }
    sets.Food.SetBeefIngestionRate(0.1);
    sets.Food.SetMilkIngestionRateChild(0.5);
    sets.ResidentialFarmingSoil.SetQuantityOfSoilIngestedByBeefCattle(1, 2, 0.5);
    sets.AgriculturalFarmingSoil.SetQuantityOfSoilIngestedByBeefCattle(3, 2, 0.3);
    sets.AgriculturalFarmingWater.SetQuantityOfWaterIngestedByDairyCattle(3, 1, 60);
    profile.SetAnatype("Organics");
    // The bounds run from 0 to 34 so that index i is value i; element 0 is not assigned here.
    vbrt::Array<double> values(0, 34);
    for (long i = 1; i <= 34; ++i)
      values(i) = i;
    profile.BuildToxicologicalInformationFromArray(values);
  }
  HHScenarioParameterSets sets;
  clsHHToxicologicalProfile profile;
  std::shared_ptr<colHHRiskFunctions> models = hhtest::MakePathwayModels();
  // The cast to a reference throws std::bad_cast when the key holds another model type, so a
  // wrongly typed model fails the test.
  template <class Model> Model &At(const std::string &key) {
    return dynamic_cast<Model &>(*models->Item(key));
  }
};

TEST_F(Binding, EachModelTakesItsMediaKindAndScenario) {
  BindScenarioParametersToModels(models, sets, profile);
  // Key "243" is media 2, scenario 4, which reads soil kind 1: 100 * 4 + 10 * 1 + 1 = 411.
  EXPECT_EQ(At<clsHHSoilDermalRisk>("243").BodyWeight, 411);
  EXPECT_EQ(At<clsHHSoilDermalRisk>("243").DermalSlopeFactor, 14);
  EXPECT_EQ(At<clsHHSoilDermalRisk>("423").ExposureDuration, 222) << "sediment takes soil kind 2";
  EXPECT_EQ(At<clsHHSoilExternalRisk>("254").GammaShieldingFactor, 0.5);
  EXPECT_EQ(At<clsHHSoilExternalRisk>("254").ExternalSlopeFactor, 15);
  // Media 3, scenario 3 and kind 2 give 100 * 3 + 10 * 2 + 3 = 323.
  EXPECT_EQ(At<clsHHFishIngestionRisk>("335").FishIngestionRate, 323) << "groundwater takes water kind 2";
  EXPECT_EQ(At<clsHHFishIngestionRisk>("145").FishExposureFrequency, 414);
  EXPECT_EQ(At<clsHHFishIngestionRisk>("145").BioaccumulationFactor, 20);
  // The scenario digit also picks the farming set: scenario 1 reads the residential one, and
  // scenario 3 below reads the agricultural one.
  EXPECT_EQ(At<clsHHBeefToSoilIngestionRisk>("418").QuantityOfSoilIngestedByBeefCattle, 0.5);
  EXPECT_EQ(At<clsHHBeefToSoilIngestionRisk>("438").QuantityOfSoilIngestedByBeefCattle, 0.3);
  // Compares identity, not content: the soil model must refer to the very beef model stored under
  // "8", so that values bound there reach it too.
  EXPECT_EQ(At<clsHHBeefToSoilIngestionRisk>("438").InnerModel(), models->Item("8"));
  EXPECT_EQ(At<clsHHMilkToWaterIngestionRisk>("137").QuantityOfWaterIngestedByDairyCattle, 60);
  EXPECT_EQ(At<clsHHMilkToWaterIngestionRisk>("137").InnerModel(), models->Item("7"));
  EXPECT_EQ(At<clsHHBeefIngestionRisk>("8").BeefIngestionRate, 0.1);
  EXPECT_EQ(At<clsHHMilkIngestionRisk>("7").ChildIngestionRate, 0.5);
  EXPECT_EQ(At<clsHHCombinedSoilRiskFunctions>("219").SoilSaturationLimit, 26);
  EXPECT_EQ(At<clsHHCombinedSoilRiskFunctions>("429").MediaId, 4);
  EXPECT_EQ(At<clsHHCombinedSoilRiskFunctions>("429").ScenarioId, 2);
  EXPECT_EQ(At<clsHHCombinedSoilRiskFunctions>("429").NumberOfPathways, 9);
}

TEST_F(Binding, UnboundModelsGiveZeroForEveryResult) {
  sets.Water.SetFractionIngested(2, 1, 1);
  for (long s = 1; s <= 5; ++s)
    for (long k = 1; k <= 2; ++k) {
      // Every scenario and kind gets usable water values, so a zero below cannot be blamed on an
      // empty water parameter set.
      sets.Water.SetBodyWeight(s, k, 70);
      sets.Water.SetLifeTime(s, k, 70);
      sets.Water.SetExposureDuration(s, k, 30);
      sets.Water.SetFractionIngested(s, k, 1);
    }
  BindScenarioParametersToModels(models, sets, profile);
  // Guards against a vacuous test: if no model computed anything, all the zero checks below would
  // pass.
  ASSERT_GT(models->Item("115")->CarcinogenicTerm(), 0) << "a bound fish model computes";
  // Fish of scenarios 2 and 5; food chains of scenarios 2, 4 and 5; external models under
  // the water keys.
  for (const char *key :
       {"125", "155", "325", "355", "128", "147", "157", "228", "248", "257", "428", "114", "134", "344"}) {
    SCOPED_TRACE(key);
    const HHRiskFunction &model = *models->Item(key);
    EXPECT_EQ(model.CarcinogenicTerm(), 0);
    EXPECT_EQ(model.CorrectedCarcinogenicRisk(10), 0);
    EXPECT_EQ(model.UnCorrectedCarcinogenicRisk(10), 0);
    // The goal must be 0 as well, not the infinity that dividing a target by a zero term would
    // give.
    EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
    // The pointer cast yields null for a model without noncarcinogenic results, and these checks
    // are then skipped.
    if (const auto *hazard = dynamic_cast<const HHNoncarcinogenicRisk *>(&model)) {
      EXPECT_EQ(hazard->NoncarcinogenicTerm(), 0);
      EXPECT_EQ(hazard->NonCarcinogenicRisk(10), 0);
      EXPECT_EQ(hazard->NoncarcinogenicPRG(1), 0);
    }
  }
}

TEST_F(Binding, TheToxicologicalBindingLeavesTheScenarioValues) {
  BindScenarioParametersToModels(models, sets, profile);
  clsHHToxicologicalProfile other;
  other.SetAnatype("Radionuclides");
  vbrt::Array<double> values(0, 34);
  for (long i = 1; i <= 34; ++i)
    values(i) = 1000 + i;
  other.BuildToxicologicalInformationFromArray(values);
  BindToxicologicalProfileToModels(models, other);
  EXPECT_EQ(At<clsHHSoilDermalRisk>("243").BodyWeight, 411);
  EXPECT_EQ(At<clsHHSoilDermalRisk>("243").DermalSlopeFactor, 1014);
  EXPECT_TRUE(At<clsHHSoilDermalRisk>("243").Radionuclide);
  EXPECT_EQ(At<clsHHFishIngestionRisk>("145").FishExposureFrequency, 414);
  EXPECT_EQ(At<clsHHFishIngestionRisk>("145").BioaccumulationFactor, 1020);
  EXPECT_EQ(At<clsHHBeefToSoilIngestionRisk>("418").QuantityOfSoilIngestedByBeefCattle, 0.5);
  EXPECT_EQ(At<clsHHBeefToSoilIngestionRisk>("418").BeefTransferCoefficient, 1019);
  EXPECT_TRUE(At<clsHHBeefIngestionRisk>("8").Radionuclide);
  EXPECT_EQ(At<clsHHCombinedSoilRiskFunctions>("219").SoilSaturationLimit, 1026);
}

} // namespace
