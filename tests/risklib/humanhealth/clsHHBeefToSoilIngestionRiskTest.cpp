/*
 * Checks a soil-to-beef risk model that wraps a beef ingestion model and divides that model's
 * terms by a factor turning soil concentration into beef concentration. Model() plugs in the beef
 * model and sets the cattle inputs, and the tests compare the results with the same equations
 * written out in plain arithmetic. The inner and outer models each have a radionuclide flag, so
 * the tests also pin down which flag governs which result. The rest covers a zero factor, an
 * absent beef model and the report tables.
 */
#include "risklib/humanhealth/clsHHBeefToSoilIngestionRisk.h"

#include <gtest/gtest.h>

#include "platform/vbrt/RtError.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

clsHHBeefToSoilIngestionRisk Model(bool radionuclide, double fs = 1, double fp = 1) {
  clsHHBeefToSoilIngestionRisk model;
  model.SetInnerModel(hhtest::WorkedBeefModel(radionuclide));
  model.QuantityOfPastureIngestedByBeefCattle = 10;
  model.FractionOfTheYearBeefCattleIsOnSite = fp;
  model.FractionOfBeefCattleFeedThatComesFromTheSite = fs;
  model.SoilToPlantUptakeDryWeight = 0.1;
  model.PlantMassLoadingFactorForPasture = 0.25;
  model.QuantityOfSoilIngestedByBeefCattle = 0.5;
  model.BeefTransferCoefficient = 0.001;
  // WorkedBeefModel gets the flag for the inner model and this line sets it on the outer one.
  // Changing one later leaves the other as it was, which the limits test relies on.
  model.Radionuclide = radionuclide;
  return model;
}

// The radionuclide PRG calculator's farmer beef pathway: C_beef = C_soil x (Qp x Fp x Fs x
// (Bv + MLF) + Qs x Fp) x Tf; the soil PRG is the beef PRG over that factor. The beef PRG:
// TR x BW x LT x 365 / (SF x IR x FI x EF x ED) (chemical) or TR / (SF x IR x 1000 x FI x EF
// x ED) (radionuclide).
double Factor(double fs, double fp) {
  // With both fractions at 1 this is (10 x 0.35 + 0.5) x 0.001 = 0.004. The on-site fraction fp
  // scales both parts, while the feed fraction fs scales the pasture part alone.
  return (10 * fp * fs * (0.1 + 0.25) + 0.5 * fp) * 0.001;
}
// About 17033.33, and the radionuclide constant below is 1 / 105000. Both hold for a target risk
// of 1, so a PRG is the term times the target risk.
const double kBeefTerm = 70.0 * 70 * 365 / (0.1 * 0.1 * 1 * 350 * 30);
const double kRadionuclideBeefTerm = 1 / (0.1 * 0.1 * 1000 * 1 * 350 * 30);

TEST(BeefToSoilIngestionRisk, TheSoilTermIsTheBeefTermOverTheSoilToBeefFactor) {
  const clsHHBeefToSoilIngestionRisk chemical = Model(false), radionuclide = Model(true);
  EXPECT_TRUE(Near12(chemical.CarcinogenicDenominatorTerm(), Factor(1, 1)));
  EXPECT_NEAR(chemical.CarcinogenicDenominatorTerm(), 0.004, 1e-15);
  EXPECT_EQ(chemical.NonCarcinogenicDenominatorTerm(), chemical.CarcinogenicDenominatorTerm());
  EXPECT_TRUE(Near12(chemical.CarcinogenicTerm(), kBeefTerm / Factor(1, 1)));
  EXPECT_NEAR(chemical.CarcinogenicTerm(), 4.258e6, 500);
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), 1e-6 * kBeefTerm / Factor(1, 1)));
  EXPECT_NEAR(chemical.CarcinogenicPRG(1e-6), 4.2583, 5e-5);
  EXPECT_TRUE(Near12(chemical.UnCorrectedCarcinogenicRisk(3), 3 * Factor(1, 1) / kBeefTerm));
  // This is 2.19, so the soil hazard term is 2.19 / 0.004 = 547.5 and a concentration of 100 gives
  // a hazard of about 0.183.
  const double beefHazardTerm = 0.003 * 70 * 30 * 365 / (0.1 * 1 * 350 * 30);
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicTerm(), beefHazardTerm / Factor(1, 1)));
  EXPECT_TRUE(Near12(chemical.NonCarcinogenicRisk(100), 100 * Factor(1, 1) / beefHazardTerm));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicTerm(), kRadionuclideBeefTerm / Factor(1, 1)));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicPRG(1e-6), 1e-6 * kRadionuclideBeefTerm / Factor(1, 1)));
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(radionuclide.NonCarcinogenicRisk(1), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
}

TEST(BeefToSoilIngestionRisk, TheSoilSwallowedCountsWithoutFeedFromTheSite) {
  EXPECT_TRUE(Near12(Model(false, 0).CarcinogenicDenominatorTerm(), 0.5 * 1 * 0.001));
  EXPECT_EQ(Model(false, 1, 0).CarcinogenicDenominatorTerm(), 0);
  // A factor of 0 must not be divided by: the terms come back as 0, and a PRG of 0 here stands for
  // no result, not for a strict limit.
  const clsHHBeefToSoilIngestionRisk neverOnSite = Model(false, 1, 0);
  EXPECT_EQ(neverOnSite.CarcinogenicTerm(), 0);
  EXPECT_EQ(neverOnSite.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(neverOnSite.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(neverOnSite.NoncarcinogenicPRG(1), 0);
  EXPECT_EQ(neverOnSite.UnCorrectedCarcinogenicRisk(1), 0);
}

TEST(BeefToSoilIngestionRisk, LimitsFollowTheModelsOwnRadionuclideFlag) {
  clsHHBeefToSoilIngestionRisk model = Model(false);
  // The factor drops to 4e-9, which would put the PRG near 4.26e6, so the cap of 1000000 takes
  // over.
  model.BeefTransferCoefficient = 1e-9;
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 1000000);
  model.Radionuclide = true;
  // The inner model is still the chemical one, so kBeefTerm stays and the outer flag alone lifts
  // the cap. Factor() has 0.001 built in; the extra 1e-6 brings it to the 1e-9 set above.
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 1e-6 * kBeefTerm / (Factor(1, 1) * 1e-6)));
}

TEST(BeefToSoilIngestionRisk, WithoutTheBeefModelResultsAreZeroAndTablesFail) {
  clsHHBeefToSoilIngestionRisk model = Model(false);
  model.SetInnerModel(nullptr);
  EXPECT_EQ(model.CarcinogenicTerm(), 0);
  EXPECT_EQ(model.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(model.CorrectedCarcinogenicRisk(1), 0);
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  HHAttributeTable table;
  try {
    model.SetParameterAttributes(table);
    FAIL() << "no beef model to take the rows from";
  } catch (const vbrt::RtError &error) {
    // 91 is the Visual Basic number for an object variable that is not set.
    EXPECT_EQ(error.Number(), 91);
  }
  EXPECT_THROW(model.SetToxicologicalParameterAttributes(table), vbrt::RtError);
}

TEST(BeefToSoilIngestionRisk, ReportTablesFollowTheBeefModelsRows) {
  clsHHBeefToSoilIngestionRisk model = Model(false);
  HHAttributeTable scenario, toxicology;
  model.SetParameterAttributes(scenario);
  // One heading row, six beef rows and five rows of the outer model make 12.
  ASSERT_EQ(scenario.UBound(1), 12);
  EXPECT_EQ(scenario(1, 1), "Scenario Parameters");
  EXPECT_EQ(scenario(7, 1), "Fraction Ingested") << "the beef model's rows first";
  EXPECT_EQ(scenario(8, 3), "Qp");
  EXPECT_EQ(scenario(11, 4), "0.25");
  EXPECT_EQ(scenario(12, 1), "Quantity of Soil Ingested");
  model.SetToxicologicalParameterAttributes(toxicology);
  // Two transfer rows follow the beef model's own, which number 4 with the heading for a chemical
  // and 2 for a radionuclide; hence 6 here and 4 below.
  ASSERT_EQ(toxicology.UBound(1), 6);
  EXPECT_EQ(toxicology(5, 3), "Fb");
  EXPECT_EQ(toxicology(6, 3), "BvDry");
  EXPECT_TRUE(model.IntakeEquation().ends_with("/RiskModels/soil_nonrad_ingestion_beef.jpg"));
  clsHHBeefToSoilIngestionRisk radionuclide = Model(true);
  radionuclide.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 4);
  EXPECT_EQ(toxicology(3, 1), "Beef Transfer Coefficient");
  EXPECT_TRUE(radionuclide.IntakeEquation().ends_with("/RiskModels/soil_rad_ingestion_beef.jpg"));
  EXPECT_EQ(radionuclide.Title, "Beef Ingestion");
}

} // namespace
