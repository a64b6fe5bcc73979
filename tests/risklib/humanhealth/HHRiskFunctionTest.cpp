/*
 * Checks the pathway risk arithmetic first on models whose two terms are given outright, so
 * results can be worked out by hand, and then on pathway models bound to scenario parameters and a
 * profile. The methods for many concentrations are compared byte by byte with those for one, so
 * both must round alike. Zero stands for a missing term, a failed step or an overflow, and
 * separate queries tell whether a term is defined at all.
 */
#include "risklib/humanhealth/HHRiskFunction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "risklib/humanhealth/modHHRiskFunctions.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::FixedTerms;
using hhtest::Near12;

TEST(PathwayModelContract, RisksAboveOnePercentAreCorrectedByTheOneHitEquation) {
  // RAGS Part A, ch. 8: risk = 1 - exp(-CDI x SF) above 0.01; R: 1 - exp(-0.02) = 0.01980133
  struct Case {
    // The value 0.01 itself stays uncorrected, which fixes the limit as "above" and not "from":
    // the equation would give about 0.00995.
    double uncorrected, corrected;
  } cases[] = {{0.01, 0.01}, {0.005, 0.005}, {0.02, 1 - std::exp(-0.02)}, {0.5, 1 - std::exp(-0.5)}, {0, 0}};
  for (const Case &c : cases) {
    const FixedTerms model(1000, 1000);
    // The risk is the concentration divided by the first term, so a risk of 0.02 needs a
    // concentration of 20 with the term 1000.
    const double concentration = c.uncorrected * 1000;
    EXPECT_TRUE(Near12(model.UnCorrectedCarcinogenicRisk(concentration), c.uncorrected)) << c.uncorrected;
    EXPECT_TRUE(Near12(model.CorrectedCarcinogenicRisk(concentration), c.corrected)) << c.uncorrected;
  }
  // Compared with a written-out number as well, so the check does not rest on the formula alone;
  // the tolerance is half a unit of its last digit.
  EXPECT_NEAR(FixedTerms(1000, 1000).CorrectedCarcinogenicRisk(20), 0.0198013, 5e-8);
}

TEST(PathwayModelContract, ChemicalCarcinogenicAndEveryNoncarcinogenicPRGStopAtOneMillion) {
  // A PRG is the term times the target: 2.5e12 * 1e-6 = 2.5e6 and 2.5e6 * 1 = 2.5e6, both above
  // the limit of 1000000.
  FixedTerms model(2.5e12, 2.5e6);
  EXPECT_EQ(model.CarcinogenicPRG(1e-6), 1000000) << "a chemical's 2.5e6 is limited";
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 1000000);
  model.Radionuclide = true;
  EXPECT_TRUE(Near12(model.CarcinogenicPRG(1e-6), 2.5e6)) << "a radionuclide's is not";
  EXPECT_EQ(model.NoncarcinogenicPRG(1), 1000000) << "the noncarcinogenic limit does not ask";
  EXPECT_EQ(FixedTerms(4000, 300).CarcinogenicPRG(1e-6), 4000 * 1e-6);
  EXPECT_EQ(FixedTerms(4000, 300).NoncarcinogenicPRG(0.5), 150);
}

TEST(PathwayModelContract, AZeroTermOrAFailedStepGivesZero) {
  const FixedTerms failed(0, 0);
  EXPECT_EQ(failed.UnCorrectedCarcinogenicRisk(10), 0);
  EXPECT_EQ(failed.CorrectedCarcinogenicRisk(10), 0);
  EXPECT_EQ(failed.NonCarcinogenicRisk(10), 0);
  EXPECT_EQ(failed.CarcinogenicPRG(1e-6), 0);
  EXPECT_FALSE(failed.CarcinogenicTermDefined()) << "a result grid shows NA here";
  EXPECT_FALSE(failed.NoncarcinogenicTermDefined());
  const FixedTerms working(1e-300, 1e300);
  EXPECT_TRUE(working.CarcinogenicTermDefined());
  // 1e300 / 1e-300 would be 1e600, far beyond the range of a double, and the infinity must not
  // reach the caller.
  EXPECT_EQ(working.UnCorrectedCarcinogenicRisk(1e300), 0) << "an overflow gives 0";
  EXPECT_EQ(working.CarcinogenicPRG(1e-6), 1e-306);
  // The overflow has to be noticed before the limit is applied; otherwise the infinite product
  // would be cut to a believable 1000000.
  EXPECT_EQ(FixedTerms(1e300, 1).CarcinogenicPRG(1e300), 0) << "an overflowing PRG gives 0, not the limit";
  EXPECT_EQ(working.UnCorrectedCarcinogenicRisk(0), 0) << "a concentration of 0 is a risk of 0";
  EXPECT_EQ(working.UnCorrectedCarcinogenicRisk(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(PathwayModelContract, MinGivesTheFirstOfEqualValuesAndZeroWhenNothingCompares) {
  const FixedTerms model(1, 1);
  // The sign bit is checked because 0.0 == -0.0 is true, so EXPECT_EQ could not tell which of the
  // two came back.
  EXPECT_FALSE(std::signbit(model.Min(0.0, -0.0))) << "0 and -0 are equal: the first";
  EXPECT_TRUE(std::signbit(model.Min(-0.0, 0.0)));
  EXPECT_EQ(model.Min(3, 2), 2);
  EXPECT_EQ(model.Min(2, 3), 2);
  // Every ordering comparison with a NaN is false, so neither argument is chosen and the result is
  // 0, not the 1.
  EXPECT_EQ(model.Min(std::numeric_limits<double>::quiet_NaN(), 1), 0);
}

TEST(PathwayModelContract, ManyConcentrationsAtOnceAreBitForBitTheSingleResults) {
  std::mt19937 generator(7);
  std::lognormal_distribution<double> draw(0, 4);
  std::vector<double> concentrations(10000);
  for (double &c : concentrations)
    c = draw(generator);
  // The drawn values are all positive, so zero, a negative number, one near the top of the range
  // and infinity are put in by hand.
  concentrations[0] = 0;
  concentrations[1] = -5;
  concentrations[2] = 1e308;
  concentrations[3] = std::numeric_limits<double>::infinity();
  // The first model has both terms. In the second, 1e308 / 1e-10 overflows and the noncarcinogenic
  // term is missing; in the third the carcinogenic term is missing.
  for (const FixedTerms &model : {FixedTerms(123.456, 0.789), FixedTerms(1e-10, 0), FixedTerms(0, 5e5)}) {
    std::vector<double> uncorrected(concentrations.size()), corrected(concentrations.size()),
        hazard(concentrations.size());
    model.UnCorrectedCarcinogenicRisks(concentrations, uncorrected);
    model.CorrectedCarcinogenicRisks(concentrations, corrected);
    model.NonCarcinogenicRisks(concentrations, hazard);
    for (size_t i = 0; i < concentrations.size(); ++i) {
      const double one[] = {model.UnCorrectedCarcinogenicRisk(concentrations[i]),
                            model.CorrectedCarcinogenicRisk(concentrations[i]),
                            model.NonCarcinogenicRisk(concentrations[i])};
      const double many[] = {uncorrected[i], corrected[i], hazard[i]};
      // Comparing bytes also tells 0 from -0. It would accept the same infinity or NaN on both
      // sides, which is why the next check asks for finite results.
      ASSERT_EQ(std::memcmp(one, many, sizeof one), 0) << i;
      ASSERT_TRUE(std::isfinite(many[0]) && std::isfinite(many[1]) && std::isfinite(many[2])) << i;
    }
  }
}

TEST(PathwayModelContract, EveryBoundModelAndTotalGivesManyConcentrationsBitForBit) {
  HHScenarioParameterSets sets;
  // Fills each of the five scenarios for both media, so a model finds values whichever pair it is
  // bound to; the farming sets below are filled for the pair (1, 1) only.
  for (long s = 1; s <= 5; ++s)
    for (long k = 1; k <= 2; ++k) {
      sets.Soil.SetAdultBodyWeight(s, k, 70);
      sets.Soil.SetLifeTime(s, k, 70);
      sets.Soil.SetExposureDuration(s, k, 30);
      sets.Soil.SetExposureFrequency(s, k, 350);
      sets.Soil.SetAdultSurfaceArea(s, k, 0.57);
      sets.Soil.SetAdherenceFactor(s, k, 0.2);
      sets.Water.SetBodyWeight(s, k, 70);
      sets.Water.SetLifeTime(s, k, 70);
      sets.Water.SetExposureDuration(s, k, 30);
      sets.Water.SetFishExposureFrequency(s, k, 350);
      sets.Water.SetFishIngestionRate(s, k, 0.054);
      sets.Water.SetFractionIngested(s, k, 1);
    }
  sets.Food.SetBeefIngestionRate(0.1);
  sets.Food.SetBodyWeight(70);
  sets.Food.SetLifeTime(70);
  sets.Food.SetExposureDuration(30);
  sets.Food.SetExposureFrequency(350);
  sets.Food.SetFractionIngestedBeef(1);
  sets.ResidentialFarmingSoil.SetQuantityOfSoilIngestedByBeefCattle(1, 1, 0.5);
  sets.ResidentialFarmingSoil.SetFractionOfYearBeefCattleAreOnSite(1, 1, 1);
  sets.ResidentialFarmingWater.SetQuantityOfWaterIngestedByBeefCattle(1, 1, 50);
  clsHHToxicologicalProfile profile;
  profile.SetAnatype("Inorganics");
  profile.SetDermalSlopeFactorSoil(1.5);
  profile.SetDermalReferenceDoseSoil(3e-4);
  profile.SetAbsorptionFactor(0.03);
  profile.SetOralSlopeFactorDiet(1.5);
  profile.SetOralReferenceDoseDiet(3e-4);
  profile.SetFishBioaccumulationFactor(44);
  profile.SetBeefBioaccumulationFactor(0.002);
  const auto models = hhtest::MakePathwayModels();
  // Comes after all the values are set, since nothing is bound again before the models compute.
  modHHRiskFunctions::BindScenarioParametersToModels(models, sets, profile);
  long residential = 1;
  modHHRiskFunctions::MarkIncludedPathways(*models, {1, 3, 4, 5, 8}, residential, 2, 9);
  models->Item("115")->Included = models->Item("118")->Included = true;
  std::mt19937 generator(3);
  std::lognormal_distribution<double> draw(0, 3);
  // One result buffer serves all models, so an element that a model failed to write would still
  // hold an earlier result and be caught by the comparison.
  std::vector<double> c(2000), many(c.size());
  for (double &v : c)
    v = draw(generator);
  long computing = 0;
  for (const auto &model : *models) {
    computing += model->CarcinogenicTermDefined();
    model->CorrectedCarcinogenicRisks(c, many);
    for (size_t i = 0; i < c.size(); ++i) {
      const double one = model->CorrectedCarcinogenicRisk(c[i]);
      ASSERT_EQ(std::memcmp(&one, &many[i], sizeof one), 0) << model->Key << " " << i;
    }
    // The cast gives null for a model that is no HHNoncarcinogenicRisk; such a model is compared
    // on its carcinogenic results only.
    if (const auto *hazard = dynamic_cast<const HHNoncarcinogenicRisk *>(model.get())) {
      hazard->NonCarcinogenicRisks(c, many);
      for (size_t i = 0; i < c.size(); ++i) {
        const double one = hazard->NonCarcinogenicRisk(c[i]);
        ASSERT_EQ(std::memcmp(&one, &many[i], sizeof one), 0) << model->Key << " " << i;
      }
    }
  }
  // A model without a term gives 0 both ways and matches trivially, so at least ten must have a
  // carcinogenic term.
  EXPECT_GE(computing, 10) << "the models and totals compute, so the comparison means something";
}

} // namespace
