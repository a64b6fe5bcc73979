/*
 * Tests the model for cattle that drink contaminated water and pass it on to milk. As with soil,
 * an inner milk model gives the milk term and the outer model divides it by a transfer factor,
 * here the water quantity times the transfer coefficient. A radionuclide's cancer factor holds an
 * extra unit conversion that the hazard factor does not. The tests also cover the default age
 * group, the upper limit and a model without its milk part.
 */
#include "risklib/humanhealth/clsHHMilkToWaterIngestionRisk.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// The flag goes to both models, because the inner one picks the milk equation and the outer one
// the unit conversion. The chemical factor is 0.01 x 50 = 0.5.
clsHHMilkToWaterIngestionRisk Model(bool radionuclide) {
  clsHHMilkToWaterIngestionRisk model;
  model.SetInnerModel(hhtest::WorkedMilkModel(radionuclide));
  model.MilkTransferCoefficient = 0.01;
  model.QuantityOfWaterIngestedByDairyCattle = 50;
  model.Radionuclide = radionuclide;
  return model;
}

// C_milk = C_water x Qw x Tf (x 0.001 from pCi/L to pCi/g for a radionuclide's risk).
TEST(MilkToWaterIngestionRisk, TheWaterTermIsTheMilkTermOverTheWaterToMilkFactor) {
  const clsHHMilkToWaterIngestionRisk chemical = Model(false), radionuclide = Model(true);
  const double milkTerm = 70.0 * 365 / (0.1 * 350 * 1 * (24 * 0.3 / 70 + 6 * 0.5 / 15));
  const double childHazardTerm = 0.01 * 15 * 6 * 365 / (350 * 6 * 0.5 * 1);
  EXPECT_TRUE(Near12(chemical.CarcinogenicDenominatorTerm(), 0.5));
  EXPECT_TRUE(Near12(chemical.CarcinogenicTerm(), milkTerm / 0.5));
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), 1e-6 * milkTerm / 0.5));
  long child = 1;
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicTerm(child), childHazardTerm / 0.5));
  // The child's milk term 0.312857 is divided by 0.5, which doubles it.
  EXPECT_NEAR(chemical.NoncarcinogenicTerm(child), 0.625714, 5e-7);
  EXPECT_TRUE(Near12(chemical.NonCarcinogenicRisk(0.1, child), 0.1 * 0.5 / childHazardTerm));
  const double radionuclideMilkTerm = 1 / (0.1 * 1000 * 350 * 1 * (0.3 * 24 + 0.5 * 6));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicDenominatorTerm(), 0.0005));
  // The hazard denominator stays at 0.5 for a radionuclide, although the hazard term and risk
  // themselves are 0.
  EXPECT_TRUE(Near12(radionuclide.NonCarcinogenicDenominatorTerm(), 0.5));
  // Dividing by 0.0005 is the same as multiplying by 2000.
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicTerm(), 2000 * radionuclideMilkTerm));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicPRG(1e-6), 1e-6 * radionuclideMilkTerm / (0.01 * 50 * 0.001)));
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(child), 0);
  EXPECT_EQ(radionuclide.NonCarcinogenicRisk(1), 0);
}

TEST(MilkToWaterIngestionRisk, WithoutAnAgeGroupTheHazardIsTheAdults) {
  const clsHHMilkToWaterIngestionRisk model = Model(false);
  long adult = 2, age = 0;
  EXPECT_EQ(model.NonCarcinogenicRisk(3), model.NonCarcinogenicRisk(3, adult));
  // Only the change to the caller's variable is of interest, not the returned hazard.
  model.NonCarcinogenicRisk(3, age);
  EXPECT_EQ(age, 2);
  clsHHMilkToWaterIngestionRisk limited = Model(false);
  // The factor falls to 5e-11, so both levels would be in the billions or more without the limit.
  limited.MilkTransferCoefficient = 1e-12;
  EXPECT_EQ(limited.CarcinogenicPRG(1e-4), 1000000);
  EXPECT_EQ(limited.NoncarcinogenicPRG(1), 1000000);
  // With no milk model set, the term is 0 but asking for a report table raises an error.
  const clsHHMilkToWaterIngestionRisk unbound;
  EXPECT_EQ(unbound.CarcinogenicTerm(), 0);
  HHAttributeTable table;
  EXPECT_THROW(unbound.SetParameterAttributes(table), vbrt::RtError);
}

TEST(MilkToWaterIngestionRisk, ReportTablesFollowTheMilkModelsRows) {
  const clsHHMilkToWaterIngestionRisk chemical = Model(false), radionuclide = Model(true);
  HHAttributeTable scenario, toxicology;
  chemical.SetParameterAttributes(scenario);
  // The ten rows of the milk model come first, and the water quantity is added as row 11.
  ASSERT_EQ(scenario.UBound(1), 11);
  EXPECT_EQ(scenario(11, 3), "Qp");
  EXPECT_EQ(scenario(11, 4), "50");
  chemical.SetToxicologicalParameterAttributes(toxicology);
  // One transfer row follows the milk model's own rows: 4 + 1 for a chemical and 2 + 1 for a
  // radionuclide.
  EXPECT_EQ(toxicology.UBound(1), 5);
  radionuclide.SetToxicologicalParameterAttributes(toxicology);
  EXPECT_EQ(toxicology.UBound(1), 3);
  EXPECT_EQ(toxicology(3, 1), "Milk Transfer Coefficient");
  EXPECT_TRUE(chemical.IntakeEquation().ends_with("/RiskModels/water_nonrad_ingestion_milk.jpg"));
  EXPECT_TRUE(radionuclide.IntakeEquation().ends_with("/RiskModels/water_rad_ingestion_milk.jpg"));
}

} // namespace
