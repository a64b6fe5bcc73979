/*
 * Checks the step from a vegetable concentration back to a soil concentration. The model under
 * test wraps a vegetable ingestion model and scales its results by a transfer factor, the sum of
 * mass loading and plant uptake. Goals are divided by that factor and risks multiplied by it, and
 * the parameter tables are the wrapped model's with one row added.
 */
#include "risklib/humanhealth/clsHHVegToSoilIngestionRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// The two transfer parts add up to 0.25 + 0.05 = 0.3. The radionuclide flag is given to the inner
// model and to the outer one, so that both use the same form.
clsHHVegToSoilIngestionRisk FromSoil(bool radionuclide) {
  clsHHVegToSoilIngestionRisk model;
  model.SetInnerModel(hhtest::WorkedVegetableModel(radionuclide));
  model.PlantMassLoadingFactorForVegetables = 0.25;
  model.SoilToPlantUptakeWetWeight = 0.05;
  model.Radionuclide = radionuclide;
  return model;
}

TEST(VegToSoilIngestionRisk, TheSoilPRGIsTheVegetablePRGOverTheTransferFactor) {
  const clsHHVegToSoilIngestionRisk chemical = FromSoil(false);
  EXPECT_TRUE(Near12(chemical.CarcinogenicDenominatorTerm(), 0.3));
  // python: 70*70*365/10500*1e-6/0.3
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), 0.0005677777777777778));
  // Radionuclide PRG produce from soil: C_soil = C_veg / (MLF + Bv_wet).
  const clsHHVegToSoilIngestionRisk radionuclide = FromSoil(true);
  EXPECT_TRUE(
      Near12(radionuclide.CarcinogenicPRG(1e-6), 1e-6 / (1 * 1 * 1000 * 1 * 350 * 30) / (0.25 + 0.05)));
  // The vegetable goal is 0.1 x 70 x 365 / 350 = 7.3, so the soil goal is 7.3 / 0.3 = 24.33.
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicPRG(1), (0.1 * 70 * 30 * 365 / (350 * 30)) / 0.3));
  EXPECT_TRUE(Near12(chemical.UnCorrectedCarcinogenicRisk(2), 2 * 0.3 * 350 * 30 / (70.0 * 70 * 365)));
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
}

TEST(VegToSoilIngestionRisk, NoTransferFactorOrNoHeldModelGivesNoValue) {
  clsHHVegToSoilIngestionRisk model = FromSoil(false);
  // A factor of 0 would be a divisor in the goal, so the result is 0, meaning no value.
  model.PlantMassLoadingFactorForVegetables = 0;
  model.SoilToPlantUptakeWetWeight = 0;
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(model.NonCarcinogenicRisk(5), 0);
  const clsHHVegToSoilIngestionRisk alone;
  EXPECT_EQ(alone.CarcinogenicTerm(), 0);
  EXPECT_EQ(alone.NoncarcinogenicTerm(), 0);
  clsHHVegToSoilIngestionRisk huge = FromSoil(false);
  // The sum is now about 1e-15, still above zero, so the goal is computed as roughly 1.7e17 and
  // then cut to the limit.
  huge.SoilToPlantUptakeWetWeight = -0.25 + 1e-15;
  EXPECT_EQ(huge.CarcinogenicPRG(1), 1e6) << "a chemical's soil PRG is at most 1000000";
}

TEST(VegToSoilIngestionRisk, TheTablesAreTheHeldModelsWithOneRowMore) {
  clsHHVegToSoilIngestionRisk model = FromSoil(false);
  HHAttributeTable scenario, chemical;
  model.SetParameterAttributes(scenario);
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(scenario.UBound(1), 8);
  EXPECT_EQ(scenario(8, 1), "Plant Mass Loading Factor");
  EXPECT_EQ(scenario(8, 4), "0.25");
  EXPECT_EQ(scenario(2, 1), "Body Weight");
  ASSERT_EQ(chemical.UBound(1), 5);
  EXPECT_EQ(chemical(5, 1), "Soil To Plant Uptake (Wet Weight)");
  EXPECT_EQ(chemical(5, 3), "BvWet");
  clsHHVegToSoilIngestionRisk radionuclide = FromSoil(true);
  // The table still has five rows from the chemical. Three afterwards shows that the call sizes it
  // anew.
  radionuclide.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 3);
  EXPECT_EQ(chemical(3, 3), "BvWet");
  EXPECT_NE(radionuclide.IntakeEquation().find("RiskModels/soil_rad_ingestion_produce.jpg"),
            std::string::npos);
}

} // namespace
