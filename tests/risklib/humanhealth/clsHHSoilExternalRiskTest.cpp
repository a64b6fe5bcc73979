/*
 * Checks the external soil exposure model against a hand-written form of its equation and against
 * rounded worked numbers. Model fills in one set of exposure factors and PRG repeats the
 * arithmetic from the same constants, so a change to one must be made in both. The remaining tests
 * cover the inputs that must yield exactly 0 and the text tables a report shows.
 */
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

clsHHSoilExternalRisk Model(double sfx) {
  clsHHSoilExternalRisk model;
  model.Radionuclide = true;
  model.ExternalSlopeFactor = sfx;
  model.ExposureDuration = 30;
  model.ExposureFrequency = 350;
  model.GammaShieldingFactor = 0.2;
  model.GammaExposureFactor = 0.75;
  return model;
}

// Soil Screening Guidance for Radionuclides, external exposure: PRG = TR / (SF_ext x ED x
// (EF / 365) x (1 - Se) x Te), pCi/g.
double PRG(double sfx, double targetRisk) {
  // The product without the slope factor is 30 x 0.958904 x 0.8 x 0.75 = 17.2603, so 2.5e-6 gives
  // a denominator of 4.31507e-5 and a target of 1 gives 23174.6.
  return targetRisk / (sfx * 30 * (350.0 / 365) * (1 - 0.2) * 0.75);
}

TEST(SoilExternalRisk, TheWorkedExampleEqualsTheRadionuclidePRGEquation) {
  const clsHHSoilExternalRisk model = Model(2.5e-6);
  // A target risk of 1 turns PRG into the reciprocal of the denominator, so inverting it recovers
  // the denominator.
  const double denominator = 1 / PRG(2.5e-6, 1);
  // At 300 the linear risk is 0.0129, large enough that the corrected risk must follow 1 -
  // exp(-r); at 10 it is 0.00043 and both risks stay linear.
  const double r300 = 300 * denominator;
  struct Case {
    const char *what;
    double model, hand, worked, tolerance;
  } cases[] = {
      {"denominator", model.CarcinogenicDenominatorTerm(), denominator, 4.31507e-5, 5e-11},
      {"term", model.CarcinogenicTerm(), PRG(2.5e-6, 1), 23174.6, 0.05},
      {"risk at 10", model.UnCorrectedCarcinogenicRisk(10), 10 * denominator, 4.31507e-4, 5e-10},
      {"corrected risk at 10", model.CorrectedCarcinogenicRisk(10), 10 * denominator, 4.31507e-4, 5e-10},
      {"risk at 300", model.UnCorrectedCarcinogenicRisk(300), r300, 0.0129452, 5e-8},
      {"corrected risk at 300", model.CorrectedCarcinogenicRisk(300), 1 - std::exp(-r300), 0.0128618, 5e-8},
      {"PRG at 1e-6", model.CarcinogenicPRG(1e-6), PRG(2.5e-6, 1e-6), 0.0231746, 5e-8},
      {"PRG above the chemical limit", Model(2.5e-14).CarcinogenicPRG(1e-6), PRG(2.5e-14, 1e-6), 2.31746e6,
       5},
      {"PRG of SFX 2.5e-12", Model(2.5e-12).CarcinogenicPRG(1e-6), PRG(2.5e-12, 1e-6), 2.31746e4, 0.05},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near12(c.model, c.hand));
    // The worked number is independent of PRG, so a mistake shared by the model and the helper
    // still shows. Each tolerance is half a unit in the last printed digit.
    EXPECT_NEAR(c.model, c.worked, c.tolerance);
  }
}

TEST(SoilExternalRisk, CesiumInSoilMeetsThePublishedPRG) {
  // Cs-137+D, SF_ext 2.55e-6 (risk/yr per pCi/g), ED 30, EF 350, Se 0.2, Te 0.75:
  // PRG(1e-6) = 0.02272 pCi/g by the radionuclide PRG equation.
  EXPECT_TRUE(Near12(Model(2.55e-6).CarcinogenicPRG(1e-6), PRG(2.55e-6, 1e-6)));
  EXPECT_NEAR(Model(2.55e-6).CarcinogenicPRG(1e-6), 0.02272, 5e-6);
}

TEST(SoilExternalRisk, AChemicalOrAMissingFactorGivesZero) {
  clsHHSoilExternalRisk chemical = Model(2.5e-6);
  chemical.Radionuclide = false;
  EXPECT_EQ(chemical.CarcinogenicTerm(), 0);
  EXPECT_EQ(chemical.UnCorrectedCarcinogenicRisk(10), 0);
  EXPECT_EQ(chemical.CorrectedCarcinogenicRisk(10), 0);
  EXPECT_EQ(chemical.CarcinogenicPRG(1e-6), 0);
  clsHHSoilExternalRisk shielded = Model(2.5e-6);
  // Full shielding makes 1 - Se zero and with it the denominator; the PRG must then be 0, not
  // infinity.
  shielded.GammaShieldingFactor = 1;
  EXPECT_EQ(shielded.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(clsHHSoilExternalRisk().CarcinogenicPRG(1e-6), 0) << "the unbound models under the water keys";
  // No hazard side at all: the class has no noncarcinogenic members.
  EXPECT_FALSE((std::is_base_of_v<HHNoncarcinogenicRisk, clsHHSoilExternalRisk>));
}

TEST(SoilExternalRisk, ReportTablesAndPictures) {
  const clsHHSoilExternalRisk model = Model(2.5e-6);
  HHAttributeTable scenario, toxicology;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 5);
  EXPECT_EQ(scenario(4, 1), "Gamma Shielding Factor");
  EXPECT_EQ(scenario(5, 2), "hr/hr");
  EXPECT_EQ(scenario(5, 4), "0.75");
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 2);
  EXPECT_EQ(toxicology(2, 2), "(risk/yr)/(pCi/g)");
  // Values reach the table as text, with a capital E and a two-digit exponent.
  EXPECT_EQ(toxicology(2, 4), "2.5E-06");
  EXPECT_EQ(model.Title, "External Exposure");
  EXPECT_TRUE(model.IntakeEquation().ends_with("/RiskModels/soil_rad_external.jpg"));
}

} // namespace
