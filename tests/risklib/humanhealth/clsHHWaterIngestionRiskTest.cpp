#include "risklib/humanhealth/clsHHWaterIngestionRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// RAGS Part B residential defaults: one adult, 70 kg, 70 yr, 30 yr, 350 day/yr, 2 L/day.
clsHHWaterIngestionRisk RagsB(double sfo, double rfd, double srfd = 0) {
  clsHHWaterIngestionRisk model;
  model.BodyWeight = 70;
  model.LifeTime = 70;
  model.ExposureDuration = 30;
  model.ExposureFrequency = 350;
  model.WaterIngestionRate = 2;
  model.OralSlopeFactor = sfo;
  model.OralReferenceDose = rfd;
  model.SubChronicOralReferenceDose = srfd;
  return model;
}

TEST(WaterIngestionRisk, TheWorkedValuesAreThoseOfTheRagsBEquations) {
  const clsHHWaterIngestionRisk model = RagsB(1, 1e-3);
  // RAGS B: C = TR x BW x AT x 365 / (EF x ED x IRW x SFo); C = THQ x RfD x BW x 365 / (EF x IRW)
  struct Case {
    const char *what;
    double value, expected, equation;
  } cases[] = {
      {"CarcinogenicTerm", model.CarcinogenicTerm(), 85.16666666666667, 70.0 * 70 * 365 / (350 * 30 * 2 * 1)},
      {"CarcinogenicPRG(1e-6) mg/L", model.CarcinogenicPRG(1e-6), 8.516666666666667e-05,
       1e-6 * 70 * 70 * 365 / (350 * 30 * 2 * 1)},
      {"NoncarcinogenicPRG(1) mg/L", model.NoncarcinogenicPRG(1), 0.0365, 1 * 1e-3 * 70 * 365 / (350 * 2)},
  };
  for (const Case &c : cases) {
    EXPECT_TRUE(Near12(c.value, c.expected)) << c.what;
    EXPECT_TRUE(Near12(c.value, c.equation)) << c.what;
  }
  // RSL resident child tapwater, ingestion part of antimony: BW 15, IRW 0.78, 350 days, RfD 4e-4.
  clsHHWaterIngestionRisk child = RagsB(0, 4e-4);
  child.BodyWeight = 15;
  child.ExposureDuration = 6;
  child.WaterIngestionRate = 0.78;
  EXPECT_TRUE(Near12(child.NoncarcinogenicPRG(1) * 1000, 8.021978021978022)) << "ug/L";
}

TEST(WaterIngestionRisk, TheSubchronicDoseBelowSixYearsAndTheRadionuclideForm) {
  struct Case {
    double duration, subchronic, dose;
  } cases[] = {{5, 0.02, 0.02}, {6, 0.02, 0.01}, {5, 0, 0.01}};
  for (const Case &c : cases) {
    clsHHWaterIngestionRisk model = RagsB(0, 0.01, c.subchronic);
    model.ExposureDuration = c.duration;
    EXPECT_TRUE(Near12(model.NonCarcinogenicDenominatorTerm(), (1 / c.dose) * 2 * 350 * c.duration))
        << c.duration << " " << c.subchronic;
  }
  clsHHWaterIngestionRisk rad = RagsB(5.5e-11, 1e-3);
  rad.Radionuclide = true;
  // Radionuclide tapwater ingestion: PRG = TR / (SF x IRW x EF x ED) in pCi/L, not capped.
  EXPECT_TRUE(Near12(rad.CarcinogenicPRG(1e-6), 1e-6 / (5.5e-11 * 2 * 350 * 30)));
  rad.OralSlopeFactor = 1e-20;
  EXPECT_GT(rad.CarcinogenicPRG(1e-6), 1e6);
  EXPECT_EQ(rad.NoncarcinogenicPRG(1), 0);
  EXPECT_EQ(rad.NonCarcinogenicRisk(3), 0);
  EXPECT_NE(rad.IntakeEquation().find("RiskModels/water_rad_ingestion.jpg"), std::string::npos);
}

TEST(WaterIngestionRisk, TheTablesSwapTheTwoDosesOfTheSoilModel) {
  clsHHWaterIngestionRisk model = RagsB(0.1, 0.2, 0.3);
  HHAttributeTable scenario;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 6);
  const char *values[] = {"70", "70", "30", "350", "2"};
  for (long r = 2; r <= 6; ++r)
    EXPECT_EQ(scenario(r, 4), values[r - 2]) << r;
  EXPECT_EQ(scenario(6, 1), "Ingestion Rate");
  EXPECT_EQ(scenario(6, 2), "L/day");
  HHAttributeTable chemical;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 4);
  EXPECT_EQ(chemical(3, 3), "SRfDo");
  EXPECT_EQ(chemical(3, 4), "0.3");
  EXPECT_EQ(chemical(4, 3), "RfDo");
  EXPECT_EQ(chemical(4, 4), "0.2");
  model.Radionuclide = true;
  model.SetToxicologicalParameterAttributes(chemical);
  EXPECT_EQ(chemical.UBound(1), 2);
}

} // namespace
