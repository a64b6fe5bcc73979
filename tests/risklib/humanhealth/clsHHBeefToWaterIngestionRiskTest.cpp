/*
 * Checks the water-to-beef risk model, which takes its terms from an inner beef ingestion model
 * and divides them by the water intake of the cattle times the beef transfer coefficient. Model()
 * joins the two models under one radionuclide flag, and the expected values are computed beside
 * the assertions. The remaining tests show that a zero factor or an unset beef model gives zeros,
 * and that the report tables extend the beef model's rows.
 */
#include "risklib/humanhealth/clsHHBeefToWaterIngestionRisk.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

clsHHBeefToWaterIngestionRisk Model(bool radionuclide) {
  clsHHBeefToWaterIngestionRisk model;
  model.SetInnerModel(hhtest::WorkedBeefModel(radionuclide));
  model.BeefTransferCoefficient = 0.001;
  model.QuantityOfWaterIngestedByBeefCattle = 50;
  model.Radionuclide = radionuclide;
  return model;
}

// The farmer's water pathway: C_beef = C_water x Qw x Tf; for a radionuclide pCi/L to pCi/g
// brings 0.001 into the carcinogenic factor.
TEST(BeefToWaterIngestionRisk, TheWaterTermIsTheBeefTermOverTheWaterToBeefFactor) {
  const clsHHBeefToWaterIngestionRisk chemical = Model(false), radionuclide = Model(true);
  const double beefTerm = 70.0 * 70 * 365 / (0.1 * 0.1 * 1 * 350 * 30);
  const double radionuclideBeefTerm = 1 / (0.1 * 0.1 * 1000 * 1 * 350 * 30);
  // The chemical beef term is about 17033.33 and this hazard term is 2.19. Over the factor 0.05
  // they become about 340667 and 43.8.
  const double beefHazardTerm = 0.003 * 70 * 30 * 365 / (0.1 * 1 * 350 * 30);
  EXPECT_TRUE(Near12(chemical.CarcinogenicDenominatorTerm(), 0.05));
  EXPECT_TRUE(Near12(chemical.NonCarcinogenicDenominatorTerm(), 0.05));
  EXPECT_TRUE(Near12(chemical.CarcinogenicTerm(), beefTerm / (50 * 0.001)));
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), 1e-6 * beefTerm / (50 * 0.001)));
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicPRG(1), beefHazardTerm / (50 * 0.001)));
  EXPECT_TRUE(Near12(chemical.NonCarcinogenicRisk(0.2), 0.2 * 50 * 0.001 / beefHazardTerm));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicDenominatorTerm(), 0.00005));
  // The unit factor of 0.001 enters the carcinogenic denominator alone, so this one stays at 0.05
  // while the other is 0.00005.
  EXPECT_TRUE(Near12(radionuclide.NonCarcinogenicDenominatorTerm(), 0.05));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicTerm(), radionuclideBeefTerm / (50 * 0.001 * 0.001)));
  // The radionuclide term is (1 / 105000) / 0.00005, about 0.1905, so a concentration of 2 gives
  // 10.5. The uncorrected risk is a plain ratio and may exceed 1.
  EXPECT_TRUE(
      Near12(radionuclide.UnCorrectedCarcinogenicRisk(2), 2 * 50 * 0.001 * 0.001 / radionuclideBeefTerm));
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
}

TEST(BeefToWaterIngestionRisk, NoWaterOrNoBeefModelGivesZero) {
  clsHHBeefToWaterIngestionRisk dry = Model(false);
  // No water makes the factor 0, and the model has to return 0 instead of dividing by it.
  dry.QuantityOfWaterIngestedByBeefCattle = 0;
  EXPECT_EQ(dry.CarcinogenicTerm(), 0);
  EXPECT_EQ(dry.NoncarcinogenicPRG(1), 0);
  // No inner model was set here. The numeric results fall back to 0, but the tables need the beef
  // model's rows and raise an error.
  const clsHHBeefToWaterIngestionRisk unbound;
  EXPECT_EQ(unbound.CarcinogenicTerm(), 0);
  EXPECT_EQ(unbound.CarcinogenicPRG(1e-6), 0);
  HHAttributeTable table;
  EXPECT_THROW(unbound.SetParameterAttributes(table), vbrt::RtError);
}

TEST(BeefToWaterIngestionRisk, ReportTablesFollowTheBeefModelsRows) {
  const clsHHBeefToWaterIngestionRisk chemical = Model(false), radionuclide = Model(true);
  HHAttributeTable scenario, toxicology;
  chemical.SetParameterAttributes(scenario);
  // The beef model's seven rows, heading included, come first and the water intake is the single
  // row added.
  ASSERT_EQ(scenario.UBound(1), 8);
  EXPECT_EQ(scenario(8, 1), "Quantity of Water Ingested");
  EXPECT_EQ(scenario(8, 2), "L/day");
  EXPECT_EQ(scenario(8, 3), "Qp");
  chemical.SetToxicologicalParameterAttributes(toxicology);
  // The transfer coefficient adds one row to the beef model's 4 for a chemical or 2 for a
  // radionuclide. Row 3 below is that added row, holding 0.001.
  EXPECT_EQ(toxicology.UBound(1), 5);
  radionuclide.SetToxicologicalParameterAttributes(toxicology);
  EXPECT_EQ(toxicology.UBound(1), 3);
  EXPECT_EQ(toxicology(3, 4), "0.001");
  EXPECT_TRUE(chemical.IntakeEquation().ends_with("/RiskModels/water_nonrad_ingestion_beef.jpg"));
  EXPECT_TRUE(radionuclide.IntakeEquation().ends_with("/RiskModels/water_rad_ingestion_beef.jpg"));
}

} // namespace
