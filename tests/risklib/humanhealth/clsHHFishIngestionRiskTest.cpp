/*
 * Checks the fish ingestion risk model, which turns exposure inputs into a cancer term and a
 * hazard term and derives risks and PRGs from them. An Exposure record feeds both the model,
 * through Model(), and the independent formulas CancerPRG, RadionuclidePRG and NoncancerPRG, so
 * each test changes the record once and compares the two sides. Risk is concentration over term,
 * and PRG is target times term, with an upper limit for chemicals. Further tests cover the choice
 * of reference dose, zero inputs and the report tables.
 */
#include "risklib/humanhealth/clsHHFishIngestionRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// Instances are filled by position, so the field order is part of the contract: reordering the
// fields would silently give kRags and the arsenic case other inputs. Model() shows which model
// property each one feeds.
struct Exposure {
  double sf, bf, ef, ed, fi, ir, bw, lt, rfd, srfd;
};

clsHHFishIngestionRisk Model(const Exposure &e, bool radionuclide = false) {
  clsHHFishIngestionRisk model;
  model.OralSlopeFactor = e.sf;
  model.BioaccumulationFactor = e.bf;
  model.FishExposureFrequency = e.ef;
  model.ExposureDuration = e.ed;
  model.FractionIngested = e.fi;
  model.FishIngestionRate = e.ir;
  model.BodyWeight = e.bw;
  model.LifeTime = e.lt;
  model.OralReferenceDose = e.rfd;
  model.SubChronicOralReferenceDose = e.srfd;
  model.Radionuclide = radionuclide;
  return model;
}

// RAGS Part A, Exhibit 6, fish ingestion with the fish concentration = C x BCF:
// cancer: C = TR x BW x LT x 365 / (SF x BCF x IR x FI x EF x ED); noncancer:
// C = THQ x RfD x BW x ED x 365 / (BCF x IR x FI x EF x ED). A radionuclide's PRG calculator
// form has no body weight: C = TR / (SF x BCF x IR x FI x EF x ED).
double CancerPRG(const Exposure &e, double tr) {
  // 365 turns the lifetime from years into days, to match an exposure frequency in days per year.
  return tr * e.bw * e.lt * 365 / (e.sf * e.bf * e.ir * e.fi * e.ef * e.ed);
}
double RadionuclidePRG(const Exposure &e, double tr) {
  return tr / (e.sf * e.bf * e.ir * e.fi * e.ef * e.ed);
}
// The reference dose is passed separately because the model chooses between e.rfd and e.srfd, and
// the caller states which one it expects. The duration e.ed stands above and below the line and
// cancels, so it matters only for that choice.
double NoncancerPRG(const Exposure &e, double thq, double rfd) {
  return thq * rfd * e.bw * e.ed * 365 / (e.bf * e.ir * e.fi * e.ef * e.ed);
}

// The intake product sf x bf x ir x fi x ef x ed is 37422, which gives a chemical term of 1788500
// / 37422 = 47.793 and a radionuclide term of 1 / 37422.
const Exposure kRags{1.5, 44, 350, 30, 1, 0.054, 70, 70, 3e-4, 0};

TEST(FishIngestionRisk, RisksAndPRGsOfAChemicalAndARadionuclideEqualTheIntakeEquations) {
  const clsHHFishIngestionRisk chemical = Model(kRags);
  const clsHHFishIngestionRisk radionuclide = Model(kRags, true);
  struct Case {
    const char *what;
    double model, hand;
  } cases[] = {
      {"chemical term", chemical.CarcinogenicTerm(), CancerPRG(kRags, 1)},
      {"chemical risk", chemical.UnCorrectedCarcinogenicRisk(0.01), 0.01 / CancerPRG(kRags, 1)},
      {"chemical PRG", chemical.CarcinogenicPRG(1e-6), CancerPRG(kRags, 1e-6)},
      {"chemical hazard", chemical.NonCarcinogenicRisk(0.01), 0.01 / NoncancerPRG(kRags, 1, 3e-4)},
      {"chemical hazard PRG", chemical.NoncarcinogenicPRG(1), NoncancerPRG(kRags, 1, 3e-4)},
      {"radionuclide term", radionuclide.CarcinogenicTerm(), RadionuclidePRG(kRags, 1)},
      {"radionuclide risk", radionuclide.CorrectedCarcinogenicRisk(1e-8), 1e-8 / RadionuclidePRG(kRags, 1)},
      {"radionuclide PRG", radionuclide.CarcinogenicPRG(1e-6), RadionuclidePRG(kRags, 1e-6)},
  };
  // The radionuclide risk at 1e-8 is about 3.74e-4. It is compared with the plain ratio, so the
  // corrected risk must stay linear at that size.
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(c.model, c.hand)) << c.what;
  // RAGS-style defaults: term 47.793 mg/L, PRG 4.779e-5 mg/L; noncancer term 9.217e-3 mg/L.
  EXPECT_NEAR(chemical.CarcinogenicTerm(), 47.793, 5e-4);
  EXPECT_NEAR(chemical.CarcinogenicPRG(1e-6), 4.779e-5, 5e-9);
  EXPECT_NEAR(chemical.NoncarcinogenicTerm(), 9.217e-3, 5e-7);
  EXPECT_EQ(radionuclide.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(radionuclide.NonCarcinogenicRisk(1), 0);
  EXPECT_EQ(radionuclide.NoncarcinogenicPRG(1), 0);
}

TEST(FishIngestionRisk, ArsenicMeetsTheOrganismOnlyWaterQualityCriterion) {
  // National recommended criterion, arsenic, organism only: (TR / CSF) x BW / (FI x BCF)
  // with CSF 1.75, BCF 44, 6.5 g/day, 70 kg, 1e-6: 0.14 ug/L.
  const Exposure arsenic{1.75, 44, 365, 70, 1, 0.0065, 70, 70, 0, 0};
  const clsHHFishIngestionRisk model = Model(arsenic);
  // With 365 days a year and an exposure as long as the lifetime, the time factors cancel and 70 /
  // (1.75 x 44 x 0.0065) = 139.86 is left as the term. Times 1e-6 that is 1.3986e-4 mg/L, or 0.14
  // ug/L.
  const double criterion = (1e-6 / 1.75) * 70 / (0.0065 * 44);
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), criterion));
  EXPECT_NEAR(model.CarcinogenicTerm(), 139.86, 5e-3);
  EXPECT_NEAR(model.CarcinogenicPRG(1e-6) * 1000, 0.14, 5e-4) << "ug/L";
}

TEST(FishIngestionRisk, TheSubchronicDoseServesExposuresBelowSixYears) {
  struct Case {
    // The cases mark the switch: exactly 6 years still uses the chronic dose, 5.99 takes the
    // subchronic one, and a subchronic dose of 0 counts as absent and falls back to the chronic
    // one.
    double ed, srfd, rfdUsed;
  } cases[] = {{6, 0.2, 0.1}, {5.99, 0.2, 0.2}, {5.99, 0, 0.1}, {30, 0.2, 0.1}};
  for (const Case &c : cases) {
    Exposure e = kRags;
    e.ed = c.ed;
    e.rfd = 0.1;
    e.srfd = c.srfd;
    EXPECT_TRUE(Near12(Model(e).NoncarcinogenicTerm(), NoncancerPRG(e, 1, c.rfdUsed)))
        << c.ed << " " << c.srfd;
  }
  // With neither dose given, the hazard side has nothing to divide by, so the denominator, term,
  // hazard and PRG are all 0.
  Exposure noDose = kRags;
  noDose.rfd = 0;
  EXPECT_EQ(Model(noDose).NonCarcinogenicDenominatorTerm(), 0);
  EXPECT_EQ(Model(noDose).NoncarcinogenicTerm(), 0);
  EXPECT_EQ(Model(noDose).NonCarcinogenicRisk(1), 0);
  EXPECT_EQ(Model(noDose).NoncarcinogenicPRG(1), 0);
}

TEST(FishIngestionRisk, LimitsAndZeros) {
  Exposure tiny = kRags;
  // These inputs would give a cancer PRG near 7.2e7 and a hazard PRG near 3.1e7, so both land on
  // the limit of 1000000.
  tiny.sf = 1e-12;
  tiny.rfd = 1e6;
  EXPECT_EQ(Model(tiny).CarcinogenicPRG(1e-6), 1000000);
  EXPECT_EQ(Model(tiny).NoncarcinogenicPRG(1), 1000000);
  // At 1e-12 the radionuclide PRG would be about 40, below the limit, and the test would show
  // nothing. At 1e-18 it is about 4.0e7, which proves that no limit is applied.
  tiny.sf = 1e-18;
  EXPECT_TRUE(Near12(Model(tiny, true).CarcinogenicPRG(1e-6), RadionuclidePRG(tiny, 1e-6)))
      << "a radionuclide's is not limited";
  EXPECT_GT(Model(tiny, true).CarcinogenicPRG(1e-6), 1000000);
  Exposure notEaten = kRags;
  // Eating no fish makes the denominator 0. The model reports a term, risk and PRG of 0 instead of
  // an infinite concentration.
  notEaten.fi = 0;
  EXPECT_EQ(Model(notEaten).CarcinogenicTerm(), 0);
  EXPECT_EQ(Model(notEaten).UnCorrectedCarcinogenicRisk(5), 0);
  EXPECT_EQ(Model(notEaten).CarcinogenicPRG(1e-6), 0);
  const clsHHFishIngestionRisk unbound;
  EXPECT_EQ(unbound.CarcinogenicTerm(), 0);
  EXPECT_EQ(unbound.NoncarcinogenicTerm(), 0);
}

TEST(FishIngestionRisk, ReportTablesAndPictures) {
  clsHHFishIngestionRisk model = Model(kRags);
  HHAttributeTable scenario, toxicology;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 7);
  EXPECT_EQ(scenario(5, 1), "Exposure Frequency - Fish");
  EXPECT_EQ(scenario(6, 4), "0.054");
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 5);
  EXPECT_EQ(toxicology(3, 2), "(mg/kg-day)^-1") << "a chemical's slope factor unit";
  EXPECT_EQ(toxicology(5, 3), "RfDo");
  EXPECT_TRUE(model.IntakeEquation().ends_with("/RiskModels/water_nonrad_ingestion_fish.jpg"));
  model.Radionuclide = true;
  // The same table is filled again and must shrink from 5 rows to 3, since a radionuclide has no
  // reference dose rows. The slope factor stays in row 3 and changes its unit.
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 3);
  EXPECT_EQ(toxicology(2, 1), "Bioaccumulation Factor");
  EXPECT_EQ(toxicology(3, 2), "risk/pCi");
  EXPECT_TRUE(model.IntakeEquation().ends_with("/RiskModels/water_rad_ingestion_fish.jpg"));
  EXPECT_EQ(model.Title, "Fish Ingestion");
}

} // namespace
