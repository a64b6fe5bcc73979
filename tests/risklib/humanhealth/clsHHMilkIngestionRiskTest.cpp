/*
 * Compares the milk ingestion model with intake equations written out by hand in the test. Model
 * copies a plain set of receptor values into the class, and CancerPRG and GroupHazardPRG give the
 * expected levels from the same values. The cancer side joins child and adult into one
 * age-adjusted intake, while the hazard side works for one age group at a time, with 1 for the
 * child and 2 for the adult. Further tests cover the age group argument, the choice of dose by
 * duration, zero inputs, the upper limit and the report tables.
 */
#include "risklib/humanhealth/clsHHMilkIngestionRisk.h"

#include <gtest/gtest.h>

#include "risklib/humanhealth/HHCombinedPathways.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// Inputs are in the order used by the brace initialisers below, so a reordered field would
// silently shift the numbers. A trailing a or c marks the adult or child value.
struct Receptors {
  double sf, ef, fi, ira, irc, eda, edc, bwa, bwc, lt, rfd, srfd;
};

clsHHMilkIngestionRisk Model(const Receptors &r, bool radionuclide = false) {
  clsHHMilkIngestionRisk model;
  model.OralSlopeFactor = r.sf;
  model.ExposureFrequency = r.ef;
  model.FractionIngested = r.fi;
  model.AdultIngestionRate = r.ira;
  model.ChildIngestionRate = r.irc;
  model.AdultExposureDuration = r.eda;
  model.ChildExposureDuration = r.edc;
  model.AdultBodyWeight = r.bwa;
  model.ChildBodyWeight = r.bwc;
  model.LifeTime = r.lt;
  model.OralReferenceDose = r.rfd;
  model.OralSubChronicReferenceDose = r.srfd;
  model.Radionuclide = radionuclide;
  return model;
}

// The age-adjusted ingestion of the RSL resident equations: IF_adj = ED_c x IR_c / BW_c +
// ED_a x IR_a / BW_a, cancer C = TR x LT x 365 / (SF x EF x FI x IF_adj); one age group's
// hazard C = THQ x RfD x BW x ED x 365 / (EF x ED x IR x FI); a radionuclide's food form
// C = TR / (SF x 1000 x EF x FI x (IRa x EDa + IRc x EDc)).
double CancerPRG(const Receptors &r, double tr) {
  return tr * r.lt * 365 / (r.sf * r.ef * r.fi * (r.edc * r.irc / r.bwc + r.eda * r.ira / r.bwa));
}
// The duration stands above and below the line and cancels, so it matters only through the dose
// the caller picks; it must not be 0 here.
double GroupHazardPRG(double rfd, double bw, double ed, double ir, const Receptors &r) {
  return rfd * bw * ed * 365 / (r.ef * ed * ir * r.fi);
}

// The age-adjusted intake is 6 x 0.5 / 15 + 24 x 0.3 / 70 = 0.302857. Times 0.1 x 350 x 1 this
// gives the denominator 10.6, and 70 x 365 / 10.6 = 2410.38.
const Receptors kWorked{0.1, 350, 1, 0.3, 0.5, 24, 6, 70, 15, 70, 0.01, 0};

TEST(MilkIngestionRisk, TheAgeAdjustedTermAndEachAgeGroupsTermEqualTheIntakeEquations) {
  const clsHHMilkIngestionRisk chemical = Model(kWorked), radionuclide = Model(kWorked, true);
  EXPECT_NEAR(chemical.CarcinogenicDenominatorTerm(), 10.6, 1e-12);
  EXPECT_TRUE(Near12(chemical.CarcinogenicTerm(), CancerPRG(kWorked, 1)));
  EXPECT_NEAR(chemical.CarcinogenicTerm(), 2410.38, 5e-3);
  EXPECT_TRUE(Near12(chemical.CarcinogenicPRG(1e-6), CancerPRG(kWorked, 1e-6)));
  EXPECT_TRUE(Near12(chemical.CorrectedCarcinogenicRisk(24.1), 24.1 / CancerPRG(kWorked, 1)));
  // The age group is passed by reference and can be changed by the call, so it has to be a
  // variable and not a literal.
  long child = 1, adult = 2;
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicTerm(child), GroupHazardPRG(0.01, 15, 6, 0.5, kWorked)));
  EXPECT_NEAR(chemical.NoncarcinogenicTerm(child), 0.312857, 5e-7);
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicTerm(adult), GroupHazardPRG(0.01, 70, 24, 0.3, kWorked)));
  EXPECT_TRUE(
      Near12(chemical.NonCarcinogenicRisk(0.1, child), 0.1 / GroupHazardPRG(0.01, 15, 6, 0.5, kWorked)));
  EXPECT_TRUE(Near12(chemical.NoncarcinogenicPRG(1, adult), GroupHazardPRG(0.01, 70, 24, 0.3, kWorked)));
  // The intake comes to 35000 x 10.2 = 357000; the factor 1000 belongs to the radionuclide form
  // only.
  const double radionuclideIntake = 0.1 * 1000 * 350 * 1 * (0.3 * 24 + 0.5 * 6);
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicTerm(), 1 / radionuclideIntake));
  EXPECT_TRUE(Near12(radionuclide.CarcinogenicPRG(1e-6), 1e-6 / radionuclideIntake));
  // With both weights raised to 1000 a chemical's term would grow, but a radionuclide's must stay
  // exactly equal.
  Receptors heavier = kWorked;
  heavier.bwa = heavier.bwc = 1000;
  EXPECT_EQ(Model(heavier, true).CarcinogenicTerm(), radionuclide.CarcinogenicTerm()) << "no body weight";
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(child), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1, adult), 0);
}

TEST(MilkIngestionRisk, ArsenicInResidentSoilByTheAgeAdjustedIngestionEquation) {
  // The same algebra as the RSL resident soil ingestion: IRS 100 / 200 mg/day, ED 20 / 6,
  // BW 80 / 15, EF 350, SF 1.5 x 0.6 (relative bioavailability): 0.7725 mg/kg; with the
  // age-adjusted dermal level 5.49 mg/kg the total is 0.68 (RSL resident soil 6.8E-01).
  // Child noncancer: RfD 3e-4 / 0.6: 39.1 mg/kg; with the child dermal level 35 (3.5E+01).
  const Receptors arsenic{0.9, 350, 1, 1e-4, 2e-4, 20, 6, 80, 15, 70, 5e-4, 0};
  // Ingestion rates are in kg/day here, so 100 and 200 mg/day enter as 1e-4 and 2e-4. The adjusted
  // intake is 80 + 25 = 105 mg-yr/kg-day, and 25550 / (0.9 x 350 x 105) gives 0.7725.
  const clsHHMilkIngestionRisk model = Model(arsenic);
  const double ifsAdjusted = 6 * 200 / 15.0 + 20 * 100 / 80.0; // mg-yr/kg-day
  const double ingestionSL = 1e-6 * 70 * 365 / (0.9 * 350 * ifsAdjusted * 1e-6);
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), ingestionSL));
  EXPECT_NEAR(model.CarcinogenicPRG(1e-6), 0.7725, 5e-5);
  const double dfsAdjusted = 6 * 2373 * 0.2 / 15 + 20 * 6032 * 0.07 / 80;
  const double dermalSL = 1e-6 * 70 * 365 / (1.5 * 350 * dfsAdjusted * 0.03 * 1e-6);
  EXPECT_NEAR(dermalSL, 5.49, 5e-3);
  // Levels of parallel routes combine through their reciprocals: 1 / (1/0.7725 + 1/5.49) = 0.677,
  // which is below either one.
  EXPECT_NEAR(hhmodel::CombineTerms({model.CarcinogenicPRG(1e-6), dermalSL}), 0.68, 5e-3);
  long child = 1;
  const double childSL = 5e-4 * 15 * 6 * 365 / (350 * 6 * 200e-6);
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(1, child), childSL));
  EXPECT_NEAR(model.NoncarcinogenicPRG(1, child), 39.1, 0.05);
  // The child's dermal level is about 330, so it lowers 39.1 only to about 35.
  const double childDermalSL = 3e-4 * 15 * 6 * 365 / (350 * 6 * 2373 * 0.2 * 0.03 * 1e-6);
  EXPECT_NEAR(hhmodel::CombineTerms({model.NoncarcinogenicPRG(1, child), childDermalSL}), 35, 0.5);
}

TEST(MilkIngestionRisk, AnAgeGroupOfZeroIsTheAdultAndComesBackAsTwo) {
  const clsHHMilkIngestionRisk model = Model(kWorked);
  long age = 0;
  const double term = model.NoncarcinogenicTerm(age);
  EXPECT_EQ(age, 2);
  long adult = 2;
  EXPECT_EQ(term, model.NoncarcinogenicTerm(adult));
  EXPECT_EQ(model.NoncarcinogenicTerm(), term) << "no age group is the adult";
  EXPECT_EQ(model.NonCarcinogenicRisk(1), model.NonCarcinogenicRisk(1, adult));
  age = 0;
  // The result is dropped on purpose; what counts is that this method also replaces the 0 in the
  // caller's variable.
  model.NoncarcinogenicPRG(1, age);
  EXPECT_EQ(age, 2);
  age = 0;
  model.NonCarcinogenicRisk(1, age);
  EXPECT_EQ(age, 2);
  // Any code other than 0, 1 and 2 is tried here by the value 3, and the three hazard methods
  // answer 0 instead of falling back to the adult.
  long other = 3;
  EXPECT_EQ(model.NoncarcinogenicTerm(other), 0);
  EXPECT_EQ(model.NoncarcinogenicPRG(1, other), 0);
  EXPECT_EQ(model.NonCarcinogenicRisk(1, other), 0);
}

TEST(MilkIngestionRisk, EachAgeGroupChoosesItsDoseByItsOwnDuration) {
  Receptors r = kWorked;
  r.rfd = 0.01;
  r.srfd = 0.05;
  // Five years is a short exposure, so the child takes the subchronic dose 0.05 and its term is
  // 1.564. The adult, with 24 years, stays on 0.01.
  r.edc = 5;
  const clsHHMilkIngestionRisk model = Model(r);
  long child = 1, adult = 2;
  EXPECT_TRUE(Near12(model.NoncarcinogenicTerm(child), GroupHazardPRG(0.05, 15, 5, 0.5, r)));
  EXPECT_TRUE(Near12(model.NoncarcinogenicTerm(adult), GroupHazardPRG(0.01, 70, 24, 0.3, r)));
  // The limit itself counts as long: at exactly 6 years the child is back on the chronic dose, and
  // the term drops to 0.312857.
  r.edc = 6;
  EXPECT_TRUE(Near12(Model(r).NoncarcinogenicTerm(child), GroupHazardPRG(0.01, 15, 6, 0.5, r)));
  // The hand equation would divide 0 by 0 here, so the expected zero is written directly.
  r.edc = 0;
  EXPECT_EQ(Model(r).NoncarcinogenicTerm(child), 0);
  r = kWorked;
  r.lt = 0;
  EXPECT_EQ(Model(r).CarcinogenicTerm(), 0);
  EXPECT_EQ(Model(r).CarcinogenicPRG(1e-6), 0);
  r = kWorked;
  // The unlimited level would be about 2.4e8, so a chemical is cut to 1000000.
  r.sf = 1e-12;
  EXPECT_EQ(Model(r).CarcinogenicPRG(1e-6), 1000000);
  // At 1e-12 the radionuclide form gives only about 0.28. The smaller slope factor lifts it to
  // about 2.8e7, which shows that the limit is not applied to radionuclides.
  r.sf = 1e-20;
  EXPECT_GT(Model(r, true).CarcinogenicPRG(1e-6), 1000000);
}

TEST(MilkIngestionRisk, ReportTablesAndPictures) {
  clsHHMilkIngestionRisk model = Model(kWorked);
  HHAttributeTable scenario, toxicology;
  model.SetParameterAttributes(scenario);
  // One heading row and nine exposure parameters.
  ASSERT_EQ(scenario.UBound(1), 10);
  EXPECT_EQ(scenario(6, 3), "EDc");
  EXPECT_EQ(scenario(10, 1), "Life Time");
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 4);
  EXPECT_EQ(toxicology(3, 3), "RfDo");
  EXPECT_EQ(toxicology(4, 3), "SRfDo");
  model.Radionuclide = true;
  model.SetParameterAttributes(scenario);
  EXPECT_EQ(scenario.UBound(1), 10);
  model.SetToxicologicalParameterAttributes(toxicology);
  // The same table variable shrinks from four rows to two, because the reference doses are left
  // out for a radionuclide.
  ASSERT_EQ(toxicology.UBound(1), 2);
  EXPECT_EQ(toxicology(2, 2), "risk/pCi");
  EXPECT_TRUE(model.IntakeEquation().ends_with("/MilkIngestion.jpeg"));
  EXPECT_EQ(model.Title, "Milk Ingestion");
}

} // namespace
