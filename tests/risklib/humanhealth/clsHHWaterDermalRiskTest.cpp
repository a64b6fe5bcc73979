/*
 * Checks skin uptake from water against screening level equations written out separately in this
 * code. The model takes the skin area in m2 while the equations use cm2, so agreement also proves
 * the unit conversion. Further cases cover the zero results, the switch between the two reference
 * doses, the upper limit on a goal and the parameter tables.
 */
#include "risklib/humanhealth/clsHHWaterDermalRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// RSL resident child tapwater dermal: BW 15, ED 6, EF 350, SA 6365 cm2, t_event 0.54 h,
// one event a day; an inorganic (Kp) as RAGS E writes DA_event = Kp x Cw x t_event.
clsHHWaterDermalRisk Child(double kp, double rfdAbsorbed, double sfAbsorbed) {
  // The subchronic dose and the radionuclide flag are not set here; tests that need them set them
  // afterwards.
  clsHHWaterDermalRisk model;
  model.BodyWeight = 15;
  model.ExposureDuration = 6;
  model.ExposureFrequency = 350;
  model.LifeTime = 70;
  model.SurfaceArea = 0.6365; // m2
  model.ExposureTime = 0.54;  // t_event x EV
  model.PermeabilityConstant = kp;
  model.DermalReferenceDose = rfdAbsorbed;
  model.DermalSlopeFactor = sfAbsorbed;
  return model;
}

// RSL: SL = THQ x RfD x GIABS x BW x ATnc / (EV x EF x ED x SA x Kp x t_event x 1e-3 L/cm3)
double NoncancerSL(double rfdAbsorbed, double kp) {
  // For antimony this is 6e-5 x 15 x 6 x 365 / 7.218 = 0.27307 mg/L, the 273.07 ug/L expected
  // below.
  return 1 * rfdAbsorbed * 15 * 6 * 365 / (1 * 350 * 6 * 6365 * kp * 0.54 * 1e-3);
}
// Cancer risk is averaged over the 70 year lifetime and not over the 6 years of exposure, which is
// why 70 stands in the numerator and 6 does not cancel.
double CancerSL(double tr, double sfAbsorbed, double kp) {
  return tr * 15 * 70 * 365 / (sfAbsorbed * 1 * 350 * 6 * 6365 * kp * 0.54 * 1e-3);
}

TEST(WaterDermalRisk, AnInorganicAsTheTapwaterDermalScreeningLevel) {
  // Antimony: Kp 1e-3 cm/h, RfD 4e-4 x GIABS 0.15.
  const clsHHWaterDermalRisk antimony = Child(1e-3, 4e-4 * 0.15, 0);
  EXPECT_TRUE(Near12(antimony.NoncarcinogenicPRG(1), NoncancerSL(4e-4 * 0.15, 1e-3)));
  EXPECT_TRUE(Near12(antimony.NoncarcinogenicTerm() * 1000, 273.0707365428497)) << "ug/L";
  EXPECT_EQ(antimony.CarcinogenicTerm(), 0) << "no slope factor: no value";
  // Absorption works in opposite directions: a reference dose is multiplied by the absorbed
  // fraction, a slope factor divided by it.
  const clsHHWaterDermalRisk carcinogen = Child(1e-3, 0, 1.5 / 0.95);
  EXPECT_TRUE(Near12(carcinogen.CarcinogenicPRG(1e-6), CancerSL(1e-6, 1.5 / 0.95, 1e-3)));
  EXPECT_TRUE(Near12(carcinogen.UnCorrectedCarcinogenicRisk(0.01), 0.01 / CancerSL(1, 1.5 / 0.95, 1e-3)));
}

TEST(WaterDermalRisk, ARadionuclideHasNoDermalSide) {
  // Permeability, dose and slope factor are all non-zero, so the zeros below come from the
  // radionuclide flag alone.
  clsHHWaterDermalRisk model = Child(1e-3, 4e-4, 1);
  model.Radionuclide = true;
  EXPECT_EQ(model.CarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(model.NonCarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  EXPECT_EQ(model.UnCorrectedCarcinogenicRisk(3), 0);
  HHAttributeTable chemical;
  model.SetToxicologicalParameterAttributes(chemical);
  // The table still lists permeability and slope factor although the results are 0, and the
  // picture is the one for non-radionuclides.
  ASSERT_EQ(chemical.UBound(1), 3);
  EXPECT_EQ(chemical(2, 3), "Kp");
  EXPECT_EQ(chemical(3, 3), "SFad");
  EXPECT_NE(model.IntakeEquation().find("RiskModels/water_nonrad_dermal.jpg"), std::string::npos);
}

TEST(WaterDermalRisk, ZeroTimeOrPermeabilityAndTheSubchronicDose) {
  clsHHWaterDermalRisk model = Child(1e-3, 0.01, 1);
  model.ExposureTime = 0;
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  // A new model restores the exposure time, so that only the permeability is 0.
  model = Child(0, 0.01, 1);
  EXPECT_EQ(model.NonCarcinogenicRisk(1), 0);
  model = Child(1e-3, 0.01, 1);
  model.DermalSubchronicReferenceDose = 0.1;
  model.ExposureDuration = 5;
  // The final 10 converts units: 1 m2 times 1 cm is 10 litres. Five years with the subchronic dose
  // gives about 60.15; at six years the chronic dose applies and gives about 721.8.
  EXPECT_TRUE(
      Near12(model.NonCarcinogenicDenominatorTerm(), (1 / 0.1) * 0.6365 * 1e-3 * 0.54 * 350 * 5 * 10));
  model.ExposureDuration = 6;
  EXPECT_TRUE(
      Near12(model.NonCarcinogenicDenominatorTerm(), (1 / 0.01) * 0.6365 * 1e-3 * 0.54 * 350 * 6 * 10));
  // So small a slope factor pushes the goal to about 5e16 before the limit cuts it.
  model.DermalSlopeFactor = 1e-12;
  EXPECT_EQ(model.CarcinogenicPRG(1), 1e6) << "a chemical's PRG is at most 1000000";
}

TEST(WaterDermalRisk, TheScenarioTableShowsTheExposureTimeInRowSix) {
  const clsHHWaterDermalRisk model = Child(1e-3, 0.01, 1);
  HHAttributeTable scenario;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 7);
  const char *rows[][4] = {
      {"Body Weight", "kg", "BW", "15"},         {"Life Time", "yr", "LT", "70"},
      {"Exposure Duration", "yr", "ED", "6"},    {"Exposure Frequency", "day/yr", "EF", "350"},
      {"Exposure Time", "hr/day", "ET", "0.54"}, {"Surface Area", "m2", "SA", "0.6365"}};
  // The comparison starts at table row 2, so index 0 of the expected rows belongs to row 2.
  for (long r = 2; r <= 7; ++r)
    for (long c = 1; c <= 4; ++c)
      EXPECT_EQ(scenario(r, c), rows[r - 2][c - 1]) << r << "," << c;
  EXPECT_EQ(model.Title, "Dermal Contact");
}

} // namespace
