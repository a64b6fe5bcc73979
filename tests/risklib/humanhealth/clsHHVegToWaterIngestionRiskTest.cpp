#include "risklib/humanhealth/clsHHVegToWaterIngestionRisk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// NRC Regulatory Guide 1.109 defaults (Tw 14 d, Tv 60 d, Yv 2 kg/m2, P 240 kg/m2, Tb 10950 d).
clsHHVegToWaterIngestionRisk Irrigated(bool radionuclide) {
  clsHHVegToWaterIngestionRisk model;
  model.SetInnerModel(hhtest::WorkedVegetableModel(radionuclide));
  model.Radionuclide = radionuclide;
  model.IrrigationRate = 3;
  model.IrrigationPeriod = 0.5;
  model.InterceptionFraction = 0.4;
  model.TranslocationFactor = 1;
  model.WeatheringHalfLife = 14;
  model.AboveGroundExposureTime = 60;
  model.WetPlantYield = 2;
  model.SoilLeachingRate = 0.001;
  model.LongTermDepositionAndBuildup = 10950;
  model.AreaDensityForRootZone = 240;
  model.PlantMassLoadingFactor = 0.25;
  model.SoilToPlantUptakeWetWeight = 0.1;
  return model;
}

// RG 1.109 Eq. C-5 with the deposition rate d = Ir x F per unit water concentration, the
// interception r = If x T, the removal constants Lv (plants) and Ls (soil), plus the soil
// resting on the plants (MLF):
// C_veg / C_w = d x [r x (1 - e^(-Lv Tv)) / (Yv Lv) + (Bv + MLF) x (1 - e^(-Ls Tb)) / (P Ls)].
double RegulatoryGuideFactor(double ln2, double halfLife) {
  const double decay = halfLife > 0 ? ln2 / halfLife : 0;
  const double lv = ln2 / 14 + decay, ls = 0.001 + decay;
  const double d = 3 * 0.5;
  return d * (0.4 * 1 * (1 - std::exp(-lv * 60)) / (2 * lv) +
              (0.1 + 0.25) * (1 - std::exp(-ls * 10950)) / (240 * ls));
}

TEST(VegToWaterIngestionRisk, TheThreeContributionsOfTheWorkedExample) {
  const clsHHVegToWaterIngestionRisk model = Irrigated(false);
  // python: lv = 0.693/14; 3*0.5*0.4*1*(1-exp(-lv*60))/(lv*2) ...
  struct Case {
    const char *what;
    double value, expected;
  } cases[] = {
      {"interception", model.InterceptionTerm(), 5.749676907079279},
      {"root uptake", model.RootUptakeTerm(), 0.624989026240437},
      {"mass loading", model.MassLoadingTerm(), 1.562472565601092},
      {"factor", model.CarcinogenicDenominatorTerm(), 7.937138498920808},
      {"the guide's equation", model.CarcinogenicDenominatorTerm(), RegulatoryGuideFactor(0.693, 0)},
      {"hazard factor", model.NonCarcinogenicDenominatorTerm(), 7.937138498920808},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.value, c.expected)) << c.what;
  EXPECT_NEAR(0.0495, 0.693 / 14, 1e-15) << "the plant loss constant";
  // With the exact ln 2 the factor would be 7.936114 (0.013 % less); the model keeps 0.693.
  EXPECT_TRUE(Near12(RegulatoryGuideFactor(std::log(2.0), 0), 7.936113654205925));
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 70.0 * 70 * 365 / 10500 * 1e-6 / 7.937138498920808));
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1), 0.1 * 70 * 365 / 350 / 7.937138498920808));
}

TEST(VegToWaterIngestionRisk, ARadionuclideDecaysOnThePlantsAndInTheSoil) {
  clsHHVegToWaterIngestionRisk model = Irrigated(true);
  model.HalfLife = 10512; // Sr-90, 28.8 yr in days
  const double factor = RegulatoryGuideFactor(0.693, 10512);
  EXPECT_TRUE(Near12(model.CarcinogenicDenominatorTerm(), factor * 0.001)) << "pCi/L to pCi/g";
  // The consumption model's 1000 and this 0.001 cancel: CT = 1 / (SFo x IR x FI x EF x ED x F).
  EXPECT_TRUE(Near12(model.CarcinogenicTerm(), 1 / (1 * 1 * 1 * 350 * 30 * factor)));
  EXPECT_EQ(model.NonCarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  model.HalfLife = 0;
  EXPECT_EQ(model.InterceptionTerm(), 0);
  EXPECT_EQ(model.RootUptakeTerm(), 0);
  EXPECT_EQ(model.MassLoadingTerm(), 0);
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0) << "a half-life of 0 leaves no value";
}

TEST(VegToWaterIngestionRisk, AContributionThatCannotBeComputedCountsAsNone) {
  clsHHVegToWaterIngestionRisk noLeaching = Irrigated(false);
  noLeaching.SoilLeachingRate = 0;
  noLeaching.HalfLife = 0; // a chemical never reads it
  EXPECT_EQ(noLeaching.RootUptakeTerm(), 0);
  EXPECT_EQ(noLeaching.MassLoadingTerm(), 0);
  EXPECT_TRUE(Near12(noLeaching.CarcinogenicDenominatorTerm(), 5.749676907079279)) << "interception alone";
  clsHHVegToWaterIngestionRisk noWeathering = Irrigated(false);
  noWeathering.WeatheringHalfLife = 0;
  EXPECT_TRUE(Near12(noWeathering.CarcinogenicDenominatorTerm(), 0.624989026240437 + 1.562472565601092));
  clsHHVegToWaterIngestionRisk dry = Irrigated(false);
  dry.IrrigationRate = 0;
  EXPECT_EQ(dry.CarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(dry.CarcinogenicPRG(1e-6), 0);
  const clsHHVegToWaterIngestionRisk alone;
  EXPECT_EQ(alone.CarcinogenicTerm(), 0);
}

TEST(VegToWaterIngestionRisk, TheTablesAddElevenScenarioRowsAndOneChemicalRow) {
  clsHHVegToWaterIngestionRisk model = Irrigated(false);
  HHAttributeTable scenario, chemical;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 18);
  EXPECT_EQ(scenario(8, 1), "Irrigation Rate");
  EXPECT_EQ(scenario(8, 2), "L/(m2-day)");
  EXPECT_EQ(scenario(10, 1), "Soil Leaching Rate'");
  EXPECT_EQ(scenario(18, 1), "Interception Fraction");
  EXPECT_EQ(scenario(18, 4), "0.4");
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 5);
  EXPECT_EQ(chemical(5, 3), "BvWet");
  clsHHVegToWaterIngestionRisk radionuclide = Irrigated(true);
  radionuclide.SetToxicologicalParameterAttributes(chemical);
  EXPECT_EQ(chemical.UBound(1), 3);
  EXPECT_NE(radionuclide.IntakeEquation().find("RiskModels/water_rad_ingestion_produce.jpg"),
            std::string::npos);
}

} // namespace
