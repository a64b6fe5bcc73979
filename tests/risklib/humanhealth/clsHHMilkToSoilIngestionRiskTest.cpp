/*
 * Tests the model that carries soil contamination through pasture and cattle into milk. It wraps
 * an inner milk ingestion model: the inner one supplies the milk term, and the outer one divides
 * that term by a soil-to-milk factor built from its own inputs. The expected values therefore come
 * from a hand-written milk term and Factor. Cases without a milk model show that numeric results
 * fall to zero while the report tables raise an error.
 */
#include "risklib/humanhealth/clsHHMilkToSoilIngestionRisk.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// The radionuclide flag is given to the inner and the outer model alike, since both choose their
// equations by it. Note the argument order: the feed fraction comes before the time on site, as in
// Factor.
clsHHMilkToSoilIngestionRisk Model(bool radionuclide, double fs = 1, double fp = 1) {
  clsHHMilkToSoilIngestionRisk model;
  model.SetInnerModel(hhtest::WorkedMilkModel(radionuclide));
  model.MilkTransferCoefficient = 0.01;
  model.QuantityOfPastureIngestedByDairyCattle = 10;
  model.FractionOfTheYearDairyCattleIsOnSite = fp;
  model.FractionOfDairyCattleFeedThatComesFromTheSite = fs;
  model.SoilToPlantUptakeDryWeight = 0.5;
  model.PlantMassLoadingFactorForPasture = 0.25;
  model.QuantityOfSoilIngestedByDairyCattle = 0.5;
  model.Radionuclide = radionuclide;
  return model;
}

// The farmer's milk pathway of the radionuclide PRG calculator: C_milk = C_soil x (Qp x Fp x
// Fs x (Bv + MLF) + Qs x Fp) x Tf; the milk PRG is the RSL age-adjusted ingestion form.
const double kMilkTerm = 70.0 * 365 / (0.1 * 350 * 1 * (24 * 0.3 / 70 + 6 * 0.5 / 15));
const double kChildMilkHazardTerm = 0.01 * 15 * 6 * 365 / (350 * 6 * 0.5 * 1);
const double kAdultMilkHazardTerm = 0.01 * 70 * 24 * 365 / (350 * 24 * 0.3 * 1);
// With both fractions at 1 this is 0.01 x (10 x 0.75 + 0.5) = 0.08, so the cancer term becomes
// 2410.38 / 0.08 = 30129.7.
double Factor(double fs, double fp) {
  return 0.01 * (10 * fp * fs * (0.5 + 0.25) + 0.5 * fp);
}

TEST(MilkToSoilIngestionRisk, TheSoilTermIsTheMilkTermOverTheSoilToMilkFactor) {
  const clsHHMilkToSoilIngestionRisk chemical = Model(false), radionuclide = Model(true);
  EXPECT_NEAR(chemical.CarcinogenicDenominatorTerm(), 0.08, 1e-15);
  EXPECT_TRUE(Near12(chemical.CarcinogenicTerm(), kMilkTerm / Factor(1, 1)));
  EXPECT_NEAR(chemical.CarcinogenicTerm(), 30129.7, 0.05);
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), 1e-6 * kMilkTerm / Factor(1, 1)));
  EXPECT_NEAR(chemical.CarcinogenicPRG(1e-6), 0.030130, 5e-7);
  EXPECT_TRUE(Near12(chemical.UnCorrectedCarcinogenicRisk(0.3), 0.3 * Factor(1, 1) / kMilkTerm));
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicTerm(), kAdultMilkHazardTerm / Factor(1, 1))) << "the adult";
  long child = 1;
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicTerm(child), kChildMilkHazardTerm / Factor(1, 1)));
  // Risk is the concentration divided by the term, so the factor moves above the line.
  EXPECT_TRUE(Near12(chemical.NonCarcinogenicRisk(1, child), Factor(1, 1) / kChildMilkHazardTerm));
  const double radionuclideMilkTerm = 1 / (0.1 * 1000 * 350 * 1 * (0.3 * 24 + 0.5 * 6));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicTerm(), radionuclideMilkTerm / Factor(1, 1)))
      << "no 0.001 in the soil factor";
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicPRG(1e-6), 1e-6 * radionuclideMilkTerm / Factor(1, 1)));
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(child), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
}

TEST(MilkToSoilIngestionRisk, FeedFromTheSiteAndTimeOnTheSite) {
  // Without feed from the site the pasture part vanishes, but the cattle still take in soil: 0.01
  // x 0.5 = 0.005.
  EXPECT_TRUE(Near12(Model(false, 0).CarcinogenicDenominatorTerm(), 0.01 * 0.5));
  // Time on site multiplies both the pasture and the soil part, so 0 clears the whole factor. The
  // term and the risk are then 0 instead of a division by zero.
  EXPECT_EQ(Model(false, 1, 0).CarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(Model(false, 1, 0).CarcinogenicTerm(), 0);
  EXPECT_EQ(Model(false, 1, 0).NonCarcinogenicRisk(5), 0);
}

TEST(MilkToSoilIngestionRisk, AnAgeGroupOfZeroReachesTheMilkModelAsTheAdult) {
  const clsHHMilkToSoilIngestionRisk model = Model(false);
  long age = 0;
  EXPECT_TRUE(Near12(model.NoncarcinogenicTerm(age), kAdultMilkHazardTerm / Factor(1, 1)));
  EXPECT_EQ(age, 2);
  // No inner model is set here. The level is 0, yet the age group must still come back as 2.
  clsHHMilkToSoilIngestionRisk unbound;
  age = 0;
  EXPECT_EQ(unbound.NoncarcinogenicPRG(1, age), 0);
  EXPECT_EQ(age, 2) << "replaced before the missing milk model is asked";
  HHAttributeTable table;
  // A table can't be filled without the milk model's rows, so this call raises an error where the
  // numeric methods return 0.
  EXPECT_THROW(unbound.SetToxicologicalParameterAttributes(table), vbrt::RtError);
}

TEST(MilkToSoilIngestionRisk, AChemicalAboveTheLimitGetsOneMillionFromBothPRGs) {
  clsHHMilkToSoilIngestionRisk model = Model(false);
  // The factor drops to 8e-12, which puts both levels far above the limit, at about 3e10 and 3e11.
  model.MilkTransferCoefficient = 1e-12;
  EXPECT_EQ(model.CarcinogenicPRG(1e-4), 1000000);
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 1000000);
}

TEST(MilkToSoilIngestionRisk, ReportTablesFollowTheMilkModelsRows) {
  const clsHHMilkToSoilIngestionRisk chemical = Model(false), radionuclide = Model(true);
  HHAttributeTable scenario, toxicology;
  chemical.SetParameterAttributes(scenario);
  // Ten rows come from the milk model, heading included, and five more follow, from Qp to Qs.
  ASSERT_EQ(scenario.UBound(1), 15);
  EXPECT_EQ(scenario(10, 1), "Life Time");
  EXPECT_EQ(scenario(11, 3), "Qp");
  EXPECT_EQ(scenario(15, 3), "Qs");
  chemical.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 6);
  EXPECT_EQ(toxicology(5, 1), "Milk Transfer Coefficient");
  radionuclide.SetToxicologicalParameterAttributes(toxicology);
  // A radionuclide has two toxicology rows in the milk model instead of four; the same two
  // transfer rows are added to either.
  EXPECT_EQ(toxicology.UBound(1), 4);
  EXPECT_TRUE(chemical.IntakeEquation().ends_with("/RiskModels/soil_nonrad_ingestion_milk.jpg"));
  EXPECT_TRUE(radionuclide.IntakeEquation().ends_with("/RiskModels/soil_rad_ingestion_milk.jpg"));
}

} // namespace
