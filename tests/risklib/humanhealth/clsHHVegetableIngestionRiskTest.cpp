/*
 * Checks the vegetable ingestion model against intake equations worked by hand, for a chemical and
 * for a radionuclide. A denominator term collects dose factor, intake and exposure; the term
 * divides by it, and a goal is the term times the target risk. Changing a public field changes the
 * next result, so the cases adjust a fresh copy and ask again. The parameter tables and the
 * picture path are checked as well.
 */
#include "risklib/humanhealth/clsHHVegetableIngestionRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// The helper hands out a pointer; returning the model by value lets a test change fields on its
// own copy.
clsHHVegetableIngestionRisk Worked(bool radionuclide) {
  return *hhtest::WorkedVegetableModel(radionuclide);
}

// The chemical denominator is 1 x 1 x 1 x 350 x 30 = 10500. The radionuclide form multiplies by
// 1000 g/kg, giving 1.05e7, and uses neither body weight nor lifetime, so its term is simply 1 /
// 1.05e7.
TEST(VegetableIngestionRisk, TheWorkedValuesOfAChemicalAndARadionuclide) {
  const clsHHVegetableIngestionRisk chemical = Worked(false);
  const clsHHVegetableIngestionRisk radionuclide = Worked(true);
  struct Case {
    const char *what;
    double value, expected;
  } cases[] = {
      {"denominator", chemical.CarcinogenicDenominatorTerm(), 10500},
      // python: 70*70*365/10500
      {"term", chemical.CarcinogenicTerm(), 170.33333333333334},
      {"PRG(1e-6)", chemical.CarcinogenicPRG(1e-6), 0.00017033333333333334},
      // RAGS B style intake: C = TR x BW x LT x 365 / (SFo x IR x FI x EF x ED)
      {"PRG by the intake equation", chemical.CarcinogenicPRG(1e-5),
       1e-5 * 70 * 70 * 365 / (1 * 1 * 1 * 350 * 30)},
      {"hazard PRG", chemical.NoncarcinogenicPRG(1), 1 * 0.1 * 70 * 30 * 365 / (1 * 1 * 350 * 30)},
      {"radionuclide denominator", radionuclide.CarcinogenicDenominatorTerm(), 1.05e7},
      {"radionuclide term", radionuclide.CarcinogenicTerm(), 9.523809523809524e-08},
      // Radionuclide produce consumption: PRG = TR / (SF x IR x 1000 g/kg x FI x EF x ED)
      {"radionuclide PRG", radionuclide.CarcinogenicPRG(1e-6), 1e-6 / (1 * 1 * 1000 * 1 * 350 * 30)},
  };
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.value, c.expected)) << c.what;
  // A radionuclide has no hazard side, so these are 0 although the chronic dose and intake still
  // matter for a chemical.
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
  EXPECT_EQ(radionuclide.NonCarcinogenicRisk(1), 0);
}

TEST(VegetableIngestionRisk, TheSubchronicSwitchAndZeroIntake) {
  // The subchronic dose counts only below 6 years and only when it is not 0. Five years with 0.2
  // gives 5 x 350 x 5 = 8750; exactly six years goes back to 0.1 and gives 10 x 350 x 6 = 21000.
  struct Case {
    double duration, subchronic, used;
  } cases[] = {{5, 0.2, 0.2}, {6, 0.2, 0.1}, {5, 0, 0.1}};
  for (const Case &c : cases) {
    clsHHVegetableIngestionRisk model = Worked(false);
    model.ExposureDuration = c.duration;
    model.SubChronicOralReferenceDose = c.subchronic;
    EXPECT_TRUE(Near12(model.NonCarcinogenicDenominatorTerm(), (1 / c.used) * 350 * c.duration));
  }
  clsHHVegetableIngestionRisk none = Worked(false);
  // With no intake both denominators are 0, and the model answers 0 where a plain division would
  // give infinity.
  none.VegetableIngestionRate = 0;
  EXPECT_EQ(none.CarcinogenicTerm(), 0);
  EXPECT_EQ(none.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(none.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(none.UnCorrectedCarcinogenicRisk(2), 0);
}

TEST(VegetableIngestionRisk, TablesAndPicture) {
  clsHHVegetableIngestionRisk model = Worked(false);
  HHAttributeTable scenario;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 7);
  EXPECT_EQ(scenario(6, 1), "Ingestion Rate");
  EXPECT_EQ(scenario(6, 2), "kg/day");
  EXPECT_EQ(scenario(7, 3), "FI");
  HHAttributeTable chemical;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 4);
  EXPECT_EQ(chemical(3, 3), "SRfDo") << "the subchronic dose before the chronic one";
  EXPECT_EQ(chemical(4, 3), "RfDo");
  model.Radionuclide = true;
  model.SetToxicologicalParameterAttributes(chemical);
  EXPECT_EQ(chemical.UBound(1), 2);
  const std::string picture = model.IntakeEquation();
  // The expected ending is 24 characters long; the folder in front of it is left open.
  EXPECT_EQ(picture.substr(picture.size() - 24), "/VegetableIngestion.jpeg");
  EXPECT_EQ(picture.find("RiskModels"), std::string::npos);
  EXPECT_EQ(model.Title, "Vegetable Ingestion");
}

} // namespace
