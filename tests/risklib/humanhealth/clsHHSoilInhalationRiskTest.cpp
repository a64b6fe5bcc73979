#include "risklib/humanhealth/clsHHSoilInhalationRisk.h"

#include <gtest/gtest.h>

#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::Near12;

constexpr double kPEF = 1.359344e9; // RSL default particulate emission factor, m3/kg

// RSL resident soil inhalation with ET 24 h: ED 26 yr, EF 350 day/yr, LT 70 yr.
clsHHSoilInhalationRisk Resident(double iurPerMicrogram, double rfc, double vf, bool volatileOrganic) {
  clsHHSoilInhalationRisk model;
  model.ExposureDuration = 26;
  model.ExposureFrequency = 350;
  model.LifeTime = 70;
  model.InhalationSlopeFactor = iurPerMicrogram * 1000; // the profile holds per mg/m3
  model.InhalationReferenceDose = rfc;
  model.ParticulateEmissionFactor = kPEF;
  model.VolatilizationFactor = vf;
  model.Volatile = volatileOrganic;
  return model;
}

// RSL: SL = TR x ATc / (IUR x 1000 ug/mg x EF x ED x ET/24 x (1/VF + 1/PEF)), ET 24.
double CancerSL(double tr, double iur, double airPerSoil) {
  return tr * 70 * 365 / (iur * 1000 * 350 * 26 * (24.0 / 24) * airPerSoil);
}
// RSL: SL = THQ x ATnc x RfC / (EF x ED x ET/24 x (1/VF + 1/PEF)), ATnc = ED x 365.
double NoncancerSL(double thq, double rfc, double airPerSoil) {
  return thq * 26 * 365 * rfc / (350 * 26 * (24.0 / 24) * airPerSoil);
}

TEST(SoilInhalationRisk, ParticulatesOfANonvolatileCarcinogenAsTheScreeningLevelsHaveThem) {
  // Arsenic: IUR 4.3e-3 per ug/m3, particulates only: 887.586 mg/kg (RSL calculator ~8.9E+02).
  const clsHHSoilInhalationRisk arsenic = Resident(4.3e-3, 1.5e-5, 0, false);
  EXPECT_TRUE(Near12(arsenic.CarcinogenicPRG(1e-6), 887.5859749552772));
  EXPECT_TRUE(Near12(arsenic.CarcinogenicPRG(1e-6), CancerSL(1e-6, 4.3e-3, 1 / kPEF)));
  EXPECT_TRUE(Near12(arsenic.NoncarcinogenicPRG(1), NoncancerSL(1, 1.5e-5, 1 / kPEF)));
}

TEST(SoilInhalationRisk, AVolatileChemicalBreathesVapourAndDustOnBothSides) {
  // Benzene-like: IUR 7.8e-6 per ug/m3, RfC 0.03 mg/m3, VF 3500 m3/kg.
  const clsHHSoilInhalationRisk benzene = Resident(7.8e-6, 0.03, 3500, true);
  const double air = 1 / 3500.0 + 1 / kPEF;
  EXPECT_TRUE(Near12(benzene.SoilToAirFactor(), air));
  EXPECT_TRUE(Near12(benzene.CarcinogenicPRG(1e-6), CancerSL(1e-6, 7.8e-6, air)));
  EXPECT_TRUE(Near12(benzene.NoncarcinogenicPRG(1), NoncancerSL(1, 0.03, air)));
  EXPECT_TRUE(Near12(benzene.UnCorrectedCarcinogenicRisk(2), 2 / CancerSL(1, 7.8e-6, air)));
}

TEST(SoilInhalationRisk, TheSoilToAirFactorByTheEmissionFactorsThereAre) {
  // Missing, zero or negative factors count as none; a vapour needs a volatile contaminant.
  struct Case {
    double vf, pef;
    bool volatileOrganic;
    double factor;
  } cases[] = {
      {3500, kPEF, true, 1 / 3500.0 + 1 / kPEF},
      {3500, kPEF, false, 1 / kPEF},
      {3500, 0, true, 1 / 3500.0},
      {3500, 0, false, 0},
      {0, kPEF, true, 1 / kPEF},
      {0, 0, true, 0},
      {-3500, -kPEF, true, 0},
  };
  for (const Case &c : cases) {
    clsHHSoilInhalationRisk model = Resident(4.3e-3, 1.5e-5, c.vf, c.volatileOrganic);
    model.ParticulateEmissionFactor = c.pef;
    EXPECT_TRUE(Near12(model.SoilToAirFactor(), c.factor))
        << c.vf << " " << c.pef << " " << c.volatileOrganic;
    if (c.factor == 0) {
      EXPECT_EQ(model.CarcinogenicTerm(), 0) << "no emission factor: no value, not a tiny PRG";
      EXPECT_EQ(model.CarcinogenicPRG(1e-6), 0);
      EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
      EXPECT_FALSE(model.CarcinogenicTermDefined());
    }
  }
}

// The reason of a missing value names the missing factor; a model with a factor has none.
TEST(SoilInhalationRisk, WhyThereIsNoValueNamesTheMissingEmissionFactor) {
  // A VF that counts for nothing names the text VOL_ORG holds and the one that marks volatile.
  struct Case {
    double vf, pef;
    bool volatileOrganic;
    const char *mark, *reason;
  } cases[] = {
      {3500, 0, false, "Yes",
       "it has no particulate emission factor (PEF), and its volatilization factor (VF) counts only for a "
       "contaminant marked volatile: its VOL_ORG holds \"Yes\", and only \"YES\" marks one volatile"},
      {3500, 0, false, "No",
       "it has no particulate emission factor (PEF), and its volatilization factor (VF) counts only for a "
       "contaminant marked volatile: its VOL_ORG holds \"No\", and only \"YES\" marks one volatile"},
      {3500, 0, false, "",
       "it has no particulate emission factor (PEF), and its volatilization factor (VF) counts only for a "
       "contaminant marked volatile: its VOL_ORG is empty, and only \"YES\" marks one volatile"},
      {0, 0, true, "YES",
       "it has neither a particulate emission factor (PEF) nor a volatilization factor (VF)"},
      {-1, -1, true, "YES",
       "it has neither a particulate emission factor (PEF) nor a volatilization factor (VF)"},
      {0, 0, false, "No",
       "it has no particulate emission factor (PEF), and as a contaminant that is not volatile it has no "
       "vapour "
       "to breathe"},
      {3500, 0, true, "YES", ""},
      {0, kPEF, false, "No", ""},
      {3500, kPEF, false, "Yes", ""},
  };
  for (const Case &c : cases) {
    clsHHSoilInhalationRisk model = Resident(4.3e-3, 1.5e-5, c.vf, c.volatileOrganic);
    model.ParticulateEmissionFactor = c.pef;
    EXPECT_EQ(model.MissingEmissionFactor(c.mark), c.reason)
        << c.vf << " " << c.pef << " " << c.volatileOrganic << " " << c.mark;
    EXPECT_EQ(model.MissingEmissionFactor(c.mark).empty(), model.SoilToAirFactor() > 0);
  }
}

TEST(SoilInhalationRisk, TheSaturationLimitAndOneMillionBoundThePRGs) {
  clsHHSoilInhalationRisk model = Resident(4.3e-3, 1.5e-5, 0, false);
  const double prgOf80 = 80 / model.CarcinogenicTerm();
  struct Case {
    double csat;
    bool radionuclide;
    double target, expected;
  } cases[] = {
      {50, false, prgOf80, 50},
      {0, false, prgOf80, 80},
      {-1, false, prgOf80, 80},
      {0, false, 2.5e6 / model.CarcinogenicTerm(), 1e6},
  };
  for (const Case &c : cases) {
    model.SoilSaturationLimit = c.csat;
    EXPECT_TRUE(Near12(model.CarcinogenicPRG(c.target), c.expected)) << c.csat;
  }
  model.SoilSaturationLimit = 50;
  EXPECT_TRUE(Near12(model.NoncarcinogenicPRG(80 / model.NoncarcinogenicTerm()), 50));
  EXPECT_TRUE(Near12(model.UnCorrectedCarcinogenicRisk(80), 80 / model.CarcinogenicTerm()))
      << "risks are never capped";
}

TEST(SoilInhalationRisk, TheRadionuclideFormAndItsTables) {
  clsHHSoilInhalationRisk model = Resident(0, 0, 0, false);
  model.Radionuclide = true;
  model.InhalationSlopeFactor = 1e-8; // risk/pCi
  model.InhalationRate = 20;
  model.SoilSaturationLimit = 5;
  // Radionuclide PRG soil inhalation: TR / (SFi x EF x ED x IR x 1000 g/kg / PEF) = 746.89 pCi/g.
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 746.8923076923077));
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 1e-6 / (1e-8 * 350 * 26 * 20 * 1000 / kPEF)))
      << "above the saturation limit: not capped";
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 0);
  HHAttributeTable chemical;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 4);
  EXPECT_EQ(chemical(4, 2), "risk/pCi");
  model.Radionuclide = false;
  model.SetToxicologicalParameterAttributes(chemical);
  ASSERT_EQ(chemical.UBound(1), 7);
  EXPECT_EQ(chemical(4, 1), "Inhalation Unit Zida");
  EXPECT_EQ(chemical(4, 2), "(mg/m^3)^-1") << "the unit the formula takes";
  EXPECT_EQ(chemical(7, 3), "CSAT");
  HHAttributeTable scenario;
  model.SetParameterAttributes(scenario);
  ASSERT_EQ(scenario.UBound(1), 5);
  EXPECT_EQ(scenario(4, 1), "Inhalation Rate");
  EXPECT_EQ(scenario(4, 2), "m3/day");
}

TEST(SoilInhalationRisk, TheSubchronicConcentrationBelowSixYears) {
  struct Case {
    double duration, subchronic, used;
  } cases[] = {{6, 0.5, 0.05}, {5.9, 0, 0.05}, {5.9, 0.5, 0.5}};
  for (const Case &c : cases) {
    clsHHSoilInhalationRisk model = Resident(0, 0.05, 0, false);
    model.ExposureDuration = c.duration;
    model.InhalationSubChronicReferenceDose = c.subchronic;
    EXPECT_TRUE(Near12(model.NonCarcinogenicDenominatorTerm(), (1 / kPEF) * 350 * c.duration / c.used));
  }
  clsHHSoilInhalationRisk noDose = Resident(0, 0, 0, false);
  EXPECT_EQ(noDose.NoncarcinogenicTerm(), 0);
  EXPECT_EQ(noDose.NonCarcinogenicRisk(5), 0);
}

} // namespace
