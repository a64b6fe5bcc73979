/*
 * Checks the soil dermal contact model against the screening level equations, first with a worked
 * example and then with two known chemicals. Model turns the test's exposure values into the
 * class's units, while CancerSL and NoncancerSL compute the expected levels directly from those
 * values. The composite worker test also feeds the model into the combined soil total beside a
 * fixed ingestion component. The rest covers the switch to the subchronic dose, cases that must
 * give zero, and the report tables.
 */
#include "risklib/humanhealth/clsHHSoilDermalRisk.h"

#include <gtest/gtest.h>

#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

// Surface area is kept in cm2 here, as the equations want it. The order of the fields is the order
// of the brace initialisers below.
struct Exposure {
  double bw, lt, ed, ef, saSquareCm, af, abs, sf, rfd, srfd;
};

clsHHSoilDermalRisk Model(const Exposure &e) {
  clsHHSoilDermalRisk model;
  model.BodyWeight = e.bw;
  model.LifeTime = e.lt;
  model.ExposureDuration = e.ed;
  model.ExposureFrequency = e.ef;
  // 5700 cm2 becomes 0.57 m2. The adherence factor is passed on unchanged, in mg/cm2.
  model.SurfaceArea = e.saSquareCm * 1e-4; // the model takes m2
  model.AdherenceFactor = e.af;
  model.AbsorptionFactor = e.abs;
  model.DermalSlopeFactor = e.sf;
  model.DermalReferenceDose = e.rfd;
  model.DermalSubchronicReferenceDose = e.srfd;
  return model;
}

// The soil screening level of the dermal route as the RSL User's Guide writes it (SA in
// cm2, AF in mg/cm2, 1e-6 kg/mg): cancer SL = TR x BW x AT / (SFd x EF x ED x SA x AF x
// ABS x 1e-6) with AT = LT x 365; noncancer SL = THQ x BW x ED x 365 / ((1/RfDd) x EF x
// ED x SA x AF x ABS x 1e-6).
double CancerSL(const Exposure &e, double targetRisk) {
  // Soil on the skin per day is 5700 x 0.2 x 1e-6 = 0.00114 kg in the worked example, before
  // absorption, frequency and duration are applied.
  const double absorbedPerMgKg = e.ef * e.ed * e.saSquareCm * e.af * e.abs * 1e-6;
  return targetRisk * e.bw * e.lt * 365 / (e.sf * absorbedPerMgKg);
}
// The dose is a separate argument because the caller decides between the chronic and the
// subchronic one.
double NoncancerSL(const Exposure &e, double hazard, double rfd) {
  return hazard * rfd * e.bw * e.ed * 365 / (e.ef * e.ed * e.saSquareCm * e.af * e.abs * 1e-6);
}

const Exposure kWorked{70, 70, 30, 350, 5700, 0.2, 0.1, 1.5, 0.5, 2};

TEST(SoilDermalRisk, TheWorkedExampleEqualsTheScreeningLevelEquation) {
  const clsHHSoilDermalRisk model = Model(kWorked);
  // Two checks per result: hand is the equation computed here and must agree closely, while worked
  // is a rounded number with its own tolerance, which also guards the hand equation.
  struct Case {
    const char *what;
    double model, hand, worked, tolerance;
  } cases[] = {
      {"carcinogenic denominator", model.CarcinogenicDenominatorTerm(), 1.5 * 0.00114 * 0.1 * 350 * 30,
       1.7955, 5e-5},
      {"carcinogenic term", model.CarcinogenicTerm(), CancerSL(kWorked, 1), 996101.4, 0.05},
      {"risk at 100", model.UnCorrectedCarcinogenicRisk(100), 100 / CancerSL(kWorked, 1), 1.00391e-4, 5e-10},
      {"corrected risk at 100", model.CorrectedCarcinogenicRisk(100), 100 / CancerSL(kWorked, 1), 1.00391e-4,
       5e-10},
      {"PRG at 1e-6", model.CarcinogenicPRG(1e-6), CancerSL(kWorked, 1e-6), 0.996101, 5e-7},
      {"noncarcinogenic denominator", model.NonCarcinogenicDenominatorTerm(), 2 * 0.00114 * 0.1 * 350 * 30,
       2.394, 5e-4},
      {"noncarcinogenic term", model.NoncarcinogenicTerm(), NoncancerSL(kWorked, 1, 0.5), 320175, 0.5},
      {"hazard at 100", model.NonCarcinogenicRisk(100), 100 / NoncancerSL(kWorked, 1, 0.5), 3.12329e-4,
       5e-10},
      {"noncarcinogenic PRG", model.NoncarcinogenicPRG(1), NoncancerSL(kWorked, 1, 0.5), 320175, 0.5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(Near12(c.model, c.hand));
    EXPECT_NEAR(c.model, c.worked, c.tolerance);
  }
}

TEST(SoilDermalRisk, ShortExposuresTakeTheSubchronicDose) {
  struct Case {
    double ed, srfd, rfdUsed;
  } cases[] = {{5, 2, 2}, {5.99, 2, 2}, {6, 2, 0.5}, {30, 2, 0.5}, {5, 0, 0.5}};
  for (const Case &c : cases) {
    Exposure e = kWorked;
    e.ed = c.ed;
    e.srfd = c.srfd;
    const clsHHSoilDermalRisk model = Model(e);
    EXPECT_TRUE(Near12(model.NoncarcinogenicTerm(), NoncancerSL(e, 1, c.rfdUsed))) << c.ed << " " << c.srfd;
  }
  Exposure fiveYears = kWorked;
  fiveYears.ed = 5;
  const clsHHSoilDermalRisk model = Model(fiveYears);
  // The inverse dose is now 1/2: 0.5 x 0.00114 x 0.1 x 350 x 5 = 0.09975. The term is 70 x 5 x 365
  // / 0.09975, about 1.28 million.
  EXPECT_NEAR(model.NonCarcinogenicDenominatorTerm(), 0.09975, 5e-9);
  EXPECT_NEAR(model.NoncarcinogenicTerm(), 1.28070e6, 5);
  // Only the PRG is limited; the term above keeps its full value.
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 1000000) << "limited";
}

TEST(SoilDermalRisk, ARadionuclideOrAZeroFactorGivesZero) {
  clsHHSoilDermalRisk model = Model(kWorked);
  model.Radionuclide = true;
  for (double v : {model.CarcinogenicDenominatorTerm(), model.CarcinogenicTerm(),
                   model.NonCarcinogenicDenominatorTerm(), model.NoncarcinogenicTerm(),
                   model.UnCorrectedCarcinogenicRisk(100), model.CorrectedCarcinogenicRisk(100),
                   model.NonCarcinogenicRisk(100), model.CarcinogenicPRG(1e-6), model.NoncarcinogenicPRG(1)})
    EXPECT_EQ(v, 0);
  Exposure noDose = kWorked;
  // The duration is 30 years, so the chronic dose is the one in use and the subchronic 2 does not
  // step in.
  noDose.rfd = 0;
  const clsHHSoilDermalRisk chronicZero = Model(noDose);
  EXPECT_EQ(chronicZero.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(chronicZero.NonCarcinogenicRisk(100), 0);
  EXPECT_EQ(chronicZero.NoncarcinogenicPRG(1), 0);
  // A result of 0 can't tell a missing dose from a real number, so the model reports separately
  // whether a term is defined. The cancer side is not touched by a missing reference dose.
  EXPECT_FALSE(chronicZero.NoncarcinogenicTermDefined());
  EXPECT_TRUE(chronicZero.CarcinogenicTermDefined());
  Exposure noWeight = kWorked;
  noWeight.bw = 0;
  EXPECT_EQ(Model(noWeight).CarcinogenicTerm(), 0);
  // With no body weight the risk is 0 too, not an infinite value from dividing by a zero term.
  EXPECT_EQ(Model(noWeight).UnCorrectedCarcinogenicRisk(100), 0);
}

TEST(SoilDermalRisk, CompositeWorkerScreeningLevelsOfBenzoPyreneAndArsenic) {
  // RSL composite worker soil: BW 80, EF 250, ED 25, LT 70, SA 3527 cm2, AF 0.12; ingestion
  // 100 mg/day. Benzo[a]pyrene: CSF 1, ABS 0.13; arsenic: CSF 1.5, RfD 3e-4, ABS 0.03,
  // relative bioavailability 0.6 on ingestion only. Published industrial soil RSLs:
  // benzo[a]pyrene 2.1 mg/kg, arsenic 3.0 mg/kg (cancer) and 4.8E+02 mg/kg (noncancer).
  const auto ingestion = [](double sf, double rfd) {
    const double intake = 250 * 25 * 100e-6; // EF x ED x IRS (kg/day)
    // The intake is 0.625 kg, so the cancer level is 3.27 / sf. A dose of 0 makes intake / rfd
    // infinite, and the noncancer level then comes out as 0, which stands for no value.
    return std::pair{1e-6 * 80 * 70 * 365 / (sf * intake), 80 * 25 * 365 / (intake / rfd)};
  };
  struct Case {
    const char *name;
    Exposure dermal;
    std::pair<double, double> ingestion;
    double dermalCancer, dermalNoncancer, totalCancer, totalNoncancer;
  } cases[] = {
      {"benzo[a]pyrene", {80, 70, 25, 250, 3527, 0.12, 0.13, 1, 0, 0}, ingestion(1, 0), 5.944, 0, 2.11, 0},
      {"arsenic",
       {80, 70, 25, 250, 3527, 0.12, 0.03, 1.5, 3e-4, 0},
       ingestion(0.9, 3e-4 / 0.6),
       17.17,
       2760,
       3.0,
       482}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto dermal = std::make_shared<clsHHSoilDermalRisk>(Model(c.dermal));
    EXPECT_TRUE(Near12(dermal->CarcinogenicPRG(1e-6), CancerSL(c.dermal, 1e-6)));
    EXPECT_NEAR(dermal->CarcinogenicPRG(1e-6), c.dermalCancer, 0.005);
    // Benzo[a]pyrene has no reference dose in this table, so its noncancer checks are skipped here
    // and below.
    if (c.dermalNoncancer > 0) {
      EXPECT_TRUE(Near12(dermal->NoncarcinogenicPRG(1), NoncancerSL(c.dermal, 1, c.dermal.rfd)));
      EXPECT_NEAR(dermal->NoncarcinogenicPRG(1), c.dermalNoncancer, 0.5);
    }
    // The total of ingestion (a component with the RSL ingestion levels) and dermal contact.
    auto models = std::make_shared<colHHRiskFunctions>();
    // The cancer level was worked out for a risk of 1e-6; dividing by that risk gives the term per
    // unit of risk, which the total scales back by its own target.
    auto soilIngestion = std::make_shared<hhtest::FixedTerms>(c.ingestion.first / 1e-6, c.ingestion.second);
    soilIngestion->Included = dermal->Included = true;
    // The keys start with the digits 2 and 1, the same numbers given to the total as MediaId and
    // ScenarioId.
    models->Add(soilIngestion, "211");
    models->Add(dermal, "213");
    auto total = std::make_shared<clsHHCombinedSoilRiskFunctions>();
    total->RiskFunctionsToCombine = models;
    total->NumberOfPathways = 9;
    total->MediaId = 2;
    total->ScenarioId = 1;
    // For benzo[a]pyrene 1 / (1/3.27 + 1/5.944) = 2.11, and for arsenic 1 / (1/3.63 + 1/17.17) =
    // 3.0.
    EXPECT_NEAR(total->CarcinogenicPRG(1e-6), c.totalCancer, 0.005);
    if (c.totalNoncancer > 0)
      EXPECT_NEAR(total->NoncarcinogenicPRG(1), c.totalNoncancer, 0.5);
  }
}

TEST(SoilDermalRisk, ReportTablesAndPictures) {
  const clsHHSoilDermalRisk model = Model(kWorked);
  // The table starts too small on purpose, so the model has to resize it to seven rows and four
  // columns. Index 0 stays empty, as headings and data start at 1.
  HHAttributeTable scenario(0, 1, 0, 1), toxicology;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 7);
  ASSERT_EQ(scenario.UBound(2), 4);
  EXPECT_EQ(scenario(0, 0), "");
  EXPECT_EQ(scenario(1, 1), "Scenario Parameters");
  EXPECT_EQ(scenario(1, 4), "Value");
  EXPECT_EQ(scenario(6, 1), "Surface Area");
  EXPECT_EQ(scenario(6, 2), "m2");
  // The report shows the area in the model's own unit, 0.57 m2, not the 5700 cm2 of the test
  // input.
  EXPECT_EQ(scenario(6, 4), "0.57");
  EXPECT_EQ(scenario(7, 1), "AdherenceFactor");
  model.SetToxicologicalParameterAttributes(toxicology);
  ASSERT_EQ(toxicology.UBound(1), 5);
  EXPECT_EQ(toxicology(1, 1), "Chemical Parameters");
  EXPECT_EQ(toxicology(2, 3), "SFad");
  EXPECT_EQ(toxicology(4, 3), "SRfDad");
  EXPECT_EQ(toxicology(5, 4), "0.1");
  EXPECT_EQ(model.Title, "Dermal Contact");
  EXPECT_TRUE(model.IntakeEquation().ends_with("/RiskModels/soil_nonrad_dermal.jpg"));
  EXPECT_TRUE(model.RiskEquation().ends_with("/RiskModels/risk.jpg"));
  EXPECT_EQ(model.PRGEquation(), "hazard.jpg");
}

} // namespace
