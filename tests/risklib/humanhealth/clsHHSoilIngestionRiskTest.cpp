#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// RSL resident soil defaults (after the 2014 exposure factor update): child BW 15 kg, ED 6 yr,
// IRS 200 mg/day; adult BW 80, ED 20, IRS 100; EF 350 day/yr; LT 70 yr; FI 1.
clsHHSoilIngestionRisk Resident(double sfo, double rfd) {
  clsHHSoilIngestionRisk model;
  model.ChildBodyWeight = 15;
  model.ChildExposureDuration = 6;
  model.ChildIngestionRate = 200;
  model.AdultBodyWeight = 80;
  model.AdultExposureDuration = 20;
  model.AdultIngestionRate = 100;
  model.ExposureFrequency = 350;
  model.FractionIngested = 1;
  model.LifeTime = 70;
  model.OralSlopeFactor = sfo;
  model.OralReferenceDose = rfd;
  return model;
}

TEST(SoilIngestionRisk, TheWorkedResidentCarcinogenValues) {
  const clsHHSoilIngestionRisk model = Resident(1, 0);
  // python: D = 1e-6*350*(100*20/80 + 200*6/15); T = 70*365/D
  struct Case {
    const char *what;
    double value, expected;
  } cases[] = {
      {"CarcinogenicDenominatorTerm", model.CarcinogenicDenominatorTerm(), 0.03675},
      {"CarcinogenicTerm", model.CarcinogenicTerm(), 695238.0952380953},
      {"CarcinogenicPRG(1e-6)", model.CarcinogenicPRG(1e-6), 0.6952380952380952},
      {"UnCorrectedCarcinogenicRisk(10)", model.UnCorrectedCarcinogenicRisk(10), 1.4383561643835615e-05},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.value, c.expected)) << c.what;
  // The RSL resident soil equation itself: SL = TR x ATc / (SFo x 1e-6 x IFS_adj),
  // IFS_adj = EF x EDc x IRc / BWc + EF x EDa x IRa / BWa (mg/kg).
  const double ifsAdj = 350.0 * 6 * 200 / 15 + 350.0 * 20 * 100 / 80;
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-5), 1e-5 * 70 * 365 / (1 * 1e-6 * ifsAdj)));
}

TEST(SoilIngestionRisk, TheHazardTakesTheAgeGroupAndWritesTheAdultBack) {
  clsHHSoilIngestionRisk model = Resident(1, 4e-4);
  long child = 1;
  // RSL resident (child) soil antimony: THQ x BW x ED x 365 / (EF x ED x (1/RfD) x IRS x 1e-6)
  EXPECT_TRUE(
      Near12(model.NoncarcinogenicPRG(1, child), 1 * 15 * 6 * 365 / (350 * 6 * (1 / 4e-4) * 200 * 1e-6)));
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1, child), 31.285714285714285)) << "RSL resident soil 31 mg/kg";
  // HQ(100 mg/kg, child) by hand: 100 / 31.2857...
  EXPECT_TRUE(Near12(model.NonCarcinogenicRisk(100, child), 3.1963470319634704));

  // Composite worker: BW 80, ED 25, EF 250, IRS 100: RSL industrial soil 470 mg/kg.
  model.AdultExposureDuration = 25;
  model.ExposureFrequency = 250;
  struct AgeCase {
    long age, after;
    double prg;
  } ages[] = {{2, 2, 467.2}, {0, 2, 467.2}, {3, 3, 0}, {-1, -1, 0}};
  for (const AgeCase &a : ages) {
    long age = a.age;
    EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1, age), a.prg)) << a.age;
    EXPECT_EQ(age, a.after) << "0 comes back as the adult's 2";
  }
  long zero = 0;
  EXPECT_TRUE(Near12(model.NoncarcinogenicTerm(zero), 467.2));
  EXPECT_EQ(zero, 2);
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1), 467.2)) << "no age is the adult";
}

TEST(SoilIngestionRisk, EachAgeGroupChoosesItsReferenceDoseByItsOwnDuration) {
  struct Case {
    double adultDuration, subchronic;
    double usedDose;
  } cases[] = {{5.9, 0.02, 0.02}, {6, 0.02, 0.01}, {5.9, 0, 0.01}};
  for (const Case &c : cases) {
    clsHHSoilIngestionRisk model = Resident(0, 0.01);
    model.AdultExposureDuration = c.adultDuration;
    model.OralSubChronicReferenceDose = c.subchronic;
    long adult = 2;
    const double expected = 80 * 365 * c.usedDose / (1e-6 * 350 * 100); // ED cancels
    EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1, adult), expected))
        << c.adultDuration << " " << c.subchronic;
  }
  clsHHSoilIngestionRisk model = Resident(0, 0.01);
  model.OralSubChronicReferenceDose = 0.02;
  long child = 1;
  // The child's 6 years take the chronic dose whatever the adult's duration is.
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1, child), 15 * 365 * 0.01 / (1e-6 * 350 * 200)));
  model.ChildExposureDuration = 2;
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1, child), 15 * 365 * 0.02 / (1e-6 * 350 * 200)));
}

TEST(SoilIngestionRisk, CapsCorrectionAndTheRadionuclideForm) {
  clsHHSoilIngestionRisk model = Resident(1, 4e-4);
  struct Case {
    const char *what;
    double value, expected;
  } cases[] = {
      {"corrected 0.01", model.CorrectedCarcinogenicRisk(0.01 * model.CarcinogenicTerm()), 0.01},
      // python: 1 - math.exp(-0.02), 1 - math.exp(-2)
      {"corrected 0.02", model.CorrectedCarcinogenicRisk(0.02 * model.CarcinogenicTerm()),
       0.019801326693244747},
      {"corrected 2", model.CorrectedCarcinogenicRisk(2 * model.CarcinogenicTerm()), 0.8646647167633873},
      {"chemical PRG 5e6 is capped", model.CarcinogenicPRG(5e6 / model.CarcinogenicTerm()), 1e6},
      {"hazard PRG 4e6 is capped", model.NoncarcinogenicPRG(4e6 / model.NoncarcinogenicTerm()), 1e6},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.value, c.expected)) << c.what;

  model.Radionuclide = true;
  // Radionuclide PRG calculator, resident soil ingestion: PRG = TR / (SF x 1e-3 g/mg x
  // (EF x EDc x IRc + EF x EDa x IRa)) in pCi/g.
  const double intake = 350.0 * 6 * 200 + 350.0 * 20 * 100;
  EXPECT_TRUE(Near12(model.CarcinogenicDenominatorTerm(), 1 * 0.001 * intake));
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 1e-6 / (1 * 1e-3 * intake)));
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(5e6 / model.CarcinogenicTerm()), 5e6))
      << "a radionuclide is not capped";
  long child = 1;
  EXPECT_EQ(model.NoncarcinogenicPRG(1, child), 0) << "a radionuclide has no hazard side";
  EXPECT_EQ(model.NonCarcinogenicRisk(5, child), 0);
  EXPECT_EQ(model.IntakeEquation().substr(model.IntakeEquation().size() - 22), "soil_rad_ingestion.jpg");
}

TEST(SoilIngestionRisk, AWorkerWithoutChildIntakeStillHasACarcinogenicTerm) {
  clsHHSoilIngestionRisk model = Resident(1.5, 0);
  model.ChildBodyWeight = 0;
  model.ChildExposureDuration = 0;
  model.ChildIngestionRate = 0;
  model.AdultExposureDuration = 25;
  model.ExposureFrequency = 250;
  // RSL composite worker soil: SL = TR x BW x ATc / (SFo x EF x ED x IRS x 1e-6)
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 1e-6 * 80 * 70 * 365 / (1.5 * 250 * 25 * 100 * 1e-6)));
  model.ChildExposureDuration = 6;
  model.ChildIngestionRate = 200;
  EXPECT_EQ(model.CarcinogenicTerm(), 0) << "a child with intake and no body weight cannot be computed";
}

TEST(SoilIngestionRisk, ZeroParametersGiveZeroAndTheTablesShowThem) {
  clsHHSoilIngestionRisk model;
  long age = 1;
  EXPECT_EQ(model.CarcinogenicTerm(), 0);
  EXPECT_EQ(model.NoncarcinogenicTerm(age), 0);
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(model.UnCorrectedCarcinogenicRisk(5), 0);
  EXPECT_EQ(model.Title, "Ingestion");
  HHAttributeTable scenario;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 10);
  ASSERT_EQ(scenario.UBound(2), 4);
  const char *rows[][3] = {
      {"Scenario Parameters", "Units", "Symbol"}, {"Adult Body Weight", "kg", "BWa"},
      {"Adult Exposure Duration", "yr", "EDa"},   {"Adult Ingestion Rate", "mg/day", "IRa"},
      {"Child Body Weight", "kg", "BWc"},         {"Child Exposure Duration", "yr", "EDc"},
      {"Child Ingestion Rate", "mg/day", "IRc"},  {"Exposure Frequency", "day/yr", "EF"},
      {"Fraction Ingested", "unitless", "FI"},    {"Life Time", "yr", "LT"}};
  for (long r = 1; r <= 10; ++r) {
    for (long c = 1; c <= 3; ++c)
      EXPECT_EQ(scenario(r, c), rows[r - 1][c - 1]) << r << "," << c;
    EXPECT_EQ(scenario(r, 4), r == 1 ? "Value" : "0") << r;
  }
  EXPECT_EQ(scenario(0, 0), "");
  HHAttributeTable chemical;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 4);
  EXPECT_EQ(chemical(2, 1), "Oral Slope Factor");
  EXPECT_EQ(chemical(2, 2), "(mg/kg-day)^-1");
  EXPECT_EQ(chemical(3, 3), "RfDo");
  EXPECT_EQ(chemical(4, 3), "SRfDo");
  model.Radionuclide = true;
  model.SetToxicologicalParameterAttributes(chemical);
  EXPECT_EQ(chemical.UBound(1), 2) << "a radionuclide has its slope factor only";
}

} // namespace
