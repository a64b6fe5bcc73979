#include "risklib/humanhealth/clsHHBeefIngestionRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

clsHHBeefIngestionRisk Model(bool radionuclide, double ed = 30) {
  clsHHBeefIngestionRisk model;
  model.OralSlopeFactor = 0.1;
  model.BeefIngestionRate = 0.1;
  model.FractionIngested = 1;
  model.ExposureFrequency = 350;
  model.ExposureDuration = ed;
  model.BodyWeight = 70;
  model.LifeTime = 70;
  model.OralReferenceDose = 0.003;
  model.SubChronicOralReferenceDose = 0.03;
  model.Radionuclide = radionuclide;
  return model;
}

// RAGS Part A, Exhibit 6, ingestion of meat: C = TR x BW x LT x 365 / (SF x IR x FI x EF x
// ED), the hazard form THQ x RfD x BW x ED x 365 / (IR x FI x EF x ED); the radionuclide
// food-ingestion form has no body weight and 1000 g/kg: C = TR / (SF x IR x 1000 x FI x EF x ED).
TEST(BeefIngestionRisk, TermsOfAChemicalAndARadionuclideEqualTheIntakeEquations) {
  const clsHHBeefIngestionRisk chemical = Model(false), radionuclide = Model(true);
  const double intake = 0.1 * 1 * 350 * 30;
  EXPECT_TRUE(Near12(chemical.CarcinogenicDenominatorTerm(), 0.1 * intake));
  EXPECT_NEAR(chemical.CarcinogenicDenominatorTerm(), 105, 1e-12);
  EXPECT_TRUE(Near12(chemical.CarcinogenicTerm(), 70.0 * 70 * 365 / (0.1 * intake)));
  EXPECT_NEAR(chemical.CarcinogenicTerm(), 17033.33, 5e-3);
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), 1e-6 * 70 * 70 * 365 / (0.1 * intake)));
  EXPECT_TRUE(Near12(chemical.UnCorrectedCarcinogenicRisk(2), 2 * 0.1 * intake / (70 * 70 * 365)));
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicPRG(1), 0.003 * 70 * 30 * 365 / intake));
  EXPECT_TRUE(Near12(chemical.NonCarcinogenicRisk(2), 2 / (0.003 * 70 * 30 * 365 / intake)));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicDenominatorTerm(), 105000));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicTerm(), 1.0 / 105000));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicPRG(1e-6), 1e-6 / (0.1 * 0.1 * 1000 * 1 * 350 * 30)));
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
  EXPECT_EQ(radionuclide.NonCarcinogenicRisk(1), 0);
}

TEST(BeefIngestionRisk, TheSubchronicDoseServesExposuresBelowSixYears) {
  EXPECT_TRUE(Near12(Model(false, 6).NoncarcinogenicTerm(), 0.003 * 70 * 6 * 365 / (0.1 * 350 * 6)));
  EXPECT_TRUE(Near12(Model(false, 5).NoncarcinogenicTerm(), 0.03 * 70 * 5 * 365 / (0.1 * 350 * 5)));
  clsHHBeefIngestionRisk noSubchronic = Model(false, 5);
  noSubchronic.SubChronicOralReferenceDose = 0;
  EXPECT_TRUE(Near12(noSubchronic.NoncarcinogenicTerm(), 0.003 * 70 * 5 * 365 / (0.1 * 350 * 5)));
}

TEST(BeefIngestionRisk, ReportTablesAndPictures) {
  clsHHBeefIngestionRisk model = Model(false);
  HHAttributeTable scenario, toxicology;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 7);
  EXPECT_EQ(scenario(6, 1), "Ingestion Rate");
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 4);
  EXPECT_EQ(toxicology(2, 2), "(mg/kg-day)^-1");
  EXPECT_EQ(toxicology(3, 3), "SRfDo");
  const std::string chemicalPicture = model.IntakeEquation();
  model.Radionuclide = true;
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 2);
  EXPECT_EQ(toxicology(2, 2), "risk/pCi") << "the unit text follows the radionuclide flag";
  EXPECT_EQ(model.IntakeEquation(), chemicalPicture);
  EXPECT_TRUE(chemicalPicture.ends_with("/BeefIngestion.jpeg"));
  EXPECT_EQ(chemicalPicture.find("RiskModels"), std::string::npos);
  EXPECT_EQ(model.Title, "Beef Ingestion");
}

} // namespace
