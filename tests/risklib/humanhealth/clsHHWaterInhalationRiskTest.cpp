#include "risklib/humanhealth/clsHHWaterInhalationRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

constexpr double kK = 0.5; // L/m3, the Andelman volatilisation factor

clsHHWaterInhalationRisk Resident(double iurPerMicrogram, double rfc, bool volatileOrganic) {
  clsHHWaterInhalationRisk model;
  model.ExposureDuration = 26;
  model.ExposureFrequency = 350;
  model.LifeTime = 70;
  model.InhalationSlopeFactor = iurPerMicrogram * 1000;
  model.InhalationReferenceDose = rfc;
  model.Volatile = volatileOrganic;
  return model;
}

TEST(WaterInhalationRisk, AVolatileChemicalAsTheTapwaterScreeningLevels) {
  const clsHHWaterInhalationRisk model = Resident(1e-5, 0.03, true);
  // The worked value: IUR 0.01 per mg/m3, ED 26, EF 350, LT 70: term 561.5385.
  EXPECT_TRUE(Near12(model.CarcinogenicTerm(), 561.5384615384615));
  // RSL tapwater inhalation, ET 24: SL = TR x ATc / (IUR x 1000 x K x EF x ED) mg/L.
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 1e-6 * 70 * 365 / (1e-5 * 1000 * kK * 350 * 26)));
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 5.615384615384615e-4));
  // SL = THQ x ATnc x RfC / (K x EF x ED) = 2.085714 x RfC.
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1), 1 * 26 * 365 * 0.03 / (kK * 350 * 26)));
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1) / 0.03, 2.0857142857142856));
}

TEST(WaterInhalationRisk, ANonvolatileChemicalGivesNoValueAtAll) {
  const clsHHWaterInhalationRisk model = Resident(1e-5, 0.03, false);
  EXPECT_EQ(model.CarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(model.NonCarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(model.CarcinogenicTerm(), 0);
  EXPECT_EQ(model.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  EXPECT_EQ(model.CorrectedCarcinogenicRisk(4), 0);
  EXPECT_EQ(model.NonCarcinogenicRisk(4), 0);
}

TEST(WaterInhalationRisk, ARadionuclideBreathesByItsExposureFactorWhateverItsVolatility) {
  clsHHWaterInhalationRisk model = Resident(0, 0, false);
  model.Radionuclide = true;
  model.InhalationSlopeFactor = 1e-8;
  model.InhalationRate = 20;
  model.RadionuclideInhalationExposureFactor = 12; // L-h/(m3-day): 12 / 24 = K
  // A RAGS B style intake K x IR: PRG = TR / (SFi x EF x ED x K x IR) pCi/L.
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 1e-6 / (1e-8 * 350 * 26 * kK * 20)));
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  model.RadionuclideInhalationExposureFactor = 0;
  EXPECT_EQ(model.CarcinogenicTerm(), 0);
  model.RadionuclideInhalationExposureFactor = 12;
  model.InhalationRate = 0;
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
}

TEST(WaterInhalationRisk, CapsAndTablesWithTheUnitTheFormulaTakes) {
  clsHHWaterInhalationRisk model = Resident(1e-5, 0.03, true);
  EXPECT_EQ(model.CarcinogenicPRG(3e6 / model.CarcinogenicTerm()), 1e6);
  model.ExposureDuration = 5;
  model.InhalationSubChronicReferenceDose = 0.3;
  EXPECT_TRUE(Near12(model.NonCarcinogenicDenominatorTerm(), kK * 350 * 5 / 0.3));
  model.ExposureDuration = 6;
  EXPECT_TRUE(Near12(model.NonCarcinogenicDenominatorTerm(), kK * 350 * 6 / 0.03));
  HHAttributeTable chemical;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 4);
  EXPECT_EQ(chemical(2, 1), "Inhalation Slope Factor");
  EXPECT_EQ(chemical(2, 2), "(mg/m^3)^-1");
  model.Radionuclide = true;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 2);
  EXPECT_EQ(chemical(2, 2), "risk/pCi");
  HHAttributeTable scenario;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 5);
  EXPECT_EQ(scenario(2, 3), "LT");
  EXPECT_EQ(scenario(5, 3), "IR");
}

} // namespace
