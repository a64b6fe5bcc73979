/*
 * Covers the calculation core: rounding, formatting and correcting risk numbers, and evaluating
 * preliminary goals (PRG) and risks for pathway models. The number tests use tables of inputs and
 * results. The others share a fixture that binds scenario parameters and one profile to the
 * models, then check the choice of age and effect, the total pathway 9 with its components, and
 * the zeros given where no value exists. The last two require that many concentrations cost no
 * more term computations than one and give exactly the same bits.
 */
#include "risklib/humanhealth/modHHRiskFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "risklib/humanhealth/clsHHSoilIngestionRisk.h"
#include "risklib/humanhealth/clsHHToxicologicalProfile.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using namespace modHHRiskFunctions;
using hhtest::Near12;

// Up to and including 0.01 the risk stays as it is; above that it becomes 1 - exp(-risk). Negative
// input also passes unchanged, so setting negative risks to zero is the work of the callers.
TEST(RiskNumbers, TheCorrectionOfHighRisks) {
  struct Case {
    double in, out;
  } cases[] = {{0.01, 0.01},
               {0.005, 0.005},
               {0.0101, 1 - std::exp(-0.0101)},
               // python: 1 - math.exp(-0.02), 1 - math.exp(-2), 1 - math.exp(-0.0135)
               {0.02, 0.019801326693244747},
               {2, 0.8646647167633873},
               {0.0135, 0.013409283682267348},
               {-1, -1}};
  for (const Case &c : cases)
    EXPECT_TRUE(Near12(CorrectHighRisk(c.in), c.out)) << c.in;
  // The correction starts with a small step down: 0.010001 becomes about 0.009951, less than the
  // 0.01 that an input of exactly 0.01 keeps.
  EXPECT_LT(CorrectHighRisk(0.0101), 0.0101) << "the published one-hit rule is not monotone at 0.01";
}

// The value is rounded once, from its 15-digit text: 1.25 goes up to 1.3, where rounding half to
// even would give 1.2, and 1.2499 stays at 1.2 because it does not pass through 1.25 first. A
// carry may add a digit, as 996 to 1000. The results are compared exactly, so each must be the
// very double that the literal gives.
TEST(RiskNumbers, TwoSignificantDigitsRoundHalvesUpOnTheFifteenDigitText) {
  // python: Decimal(format(x, '.15g')).quantize to two significant digits, ROUND_HALF_UP
  struct Case {
    double in, out;
  } cases[] = {{0.0001234, 0.00012}, {0.000125, 0.00013}, {996, 1000}, {-0.0456, -0.046}, {1.2499, 1.2},
               {1.25, 1.3},          {0.0135, 0.014},     {95, 95},    {9.96, 10},        {1e-5, 1e-5},
               {123456789, 1.2e8},   {0.5, 0.5},          {1, 1},      {1.05, 1.1},       {2.675, 2.7}};
  for (const Case &c : cases) {
    double value = c.in;
    RoundToTwoSignificantDigits(value);
    EXPECT_EQ(value, c.out) << c.in;
  }
}

// Infinities, zeros and the subnormal 4e-320 must come back unchanged, since scaling them digit by
// digit might never end. For formatting, a value that is not positive and finite gives an empty
// text.
TEST(RiskNumbers, NoEndlessLoopOnValuesWithoutDigits) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (double v : {inf, -inf, 4e-320, 0.0, -0.0}) {
    double value = v;
    RoundToTwoSignificantDigits(value);
    EXPECT_TRUE(value == v || (std::isnan(value) && std::isnan(v))) << v;
  }
  // NaN is unequal to itself, so it is tested apart with isnan.
  double value = nan;
  RoundToTwoSignificantDigits(value);
  EXPECT_TRUE(std::isnan(value));
  for (double v : {inf, nan, 0.0, -5.0, -0.0}) {
    double kept = v;
    EXPECT_EQ(FormatRiskValue(kept), "") << v;
  }
  // Close to the largest double, about 1.797e308; the rounding must not overflow on the way to the
  // same two digits.
  double huge = 1.7e308;
  RoundToTwoSignificantDigits(huge);
  EXPECT_EQ(huge, 1.7e308);
}

// One digit, a point, one digit, then E with a sign and an exponent without leading zeros. The
// exponent is taken after rounding, so 996 becomes 1.0E+3 and not 10.0E+2.
TEST(RiskNumbers, TheRiskNumberForm) {
  struct Case {
    double in;
    const char *text;
    double rounded;
  } cases[] = {{0.000125, "1.3E-4", 0.00013},   {1.3, "1.3E+0", 1.3},      {1000, "1.0E+3", 1000},
               {0.000012345, "1.2E-5", 1.2e-5}, {0.0135, "1.4E-2", 0.014}, {0.0064, "6.4E-3", 0.0064},
               {996, "1.0E+3", 1000},           {467.2, "4.7E+2", 470},    {2000, "2.0E+3", 2000},
               {0.03, "3.0E-2", 0.03},          {9.96, "1.0E+1", 10},      {5e-12, "5.0E-12", 5e-12},
               {1.25e15, "1.3E+15", 1.3e15},    {1, "1.0E+0", 1}};
  for (const Case &c : cases) {
    double value = c.in;
    EXPECT_EQ(FormatRiskValue(value), c.text) << c.in;
    EXPECT_EQ(value, c.rounded) << "the caller's variable holds the rounded value";
  }
}

// A residential soil contaminant (RSL defaults) bound through the engine.
class RiskChoice : public ::testing::Test {
protected:
  void SetUp() override {
    // The pointer is empty until this call fills it, so it must come before any evaluation.
    CreatePathwayModels(models, EngineNames());
    hhtest::SetResidentialSoilIngestion(sets.Soil);
    sets.Food.SetAdultBodyWeight(70);
    sets.Food.SetChildBodyWeight(15);
    sets.Food.SetAdultExposureDuration(24);
    sets.Food.SetChildExposureDuration(6);
    // Relative to body weight the child drinks 0.5 / 15 and the adult 0.3 / 70, almost eight times
    // less, so mixing up the ages shows clearly in the milk results.
    sets.Food.SetMilkIngestionRateAdult(0.3);
    sets.Food.SetMilkIngestionRateChild(0.5);
    sets.Food.SetExposureFrequency(350);
    sets.Food.SetFractionIngestedMilk(1);
    sets.Food.SetLifeTime(70);
    sets.ResidentialFarmingSoil.SetQuantityOfPastureIngestedByDairyCattle(1, 1, 16.9);
    sets.ResidentialFarmingSoil.SetFractionOfYearDairyCattleAreOnSite(1, 1, 1);
    sets.ResidentialFarmingSoil.SetFractionOfDairyCattlesFoodFromSite(1, 1, 1);
    sets.ResidentialFarmingSoil.SetQuantityOfSoilIngestedByDairyCattle(1, 1, 0.4);
    profile.SetAnatype("Inorganics");
    profile.SetHealthType("Both");
    profile.SetOralSlopeFactorSoil(1);
    profile.SetOralReferenceDoseSoil(4e-4);
    profile.SetOralReferenceDoseDiet(4e-4);
    profile.SetMilkBioaccumulationFactor(1e-4);
    profile.SetBvDry(0.01);
  }
  std::shared_ptr<colHHRiskFunctions> models;
  HHScenarioParameterSets sets;
  clsHHToxicologicalProfile profile;
};

// Age 1 is the child and 2 the adult; 0 must give the same as the adult. The arguments 1e-6 and 1
// are the target risk and the target hazard.
TEST_F(RiskChoice, TheChosenAgeReachesEveryModelWithAgeGroups) {
  // Soil ingestion, sediment ingestion and milk from soil: child and adult differ.
  struct Case {
    long media, pathway;
  } cases[] = {{2, 1}, {4, 1}, {2, 7}};
  for (const Case &c : cases) {
    const double child =
        EvaluatePRG(1, c.media, c.pathway, kNoncarcinogenic, 1, 1e-6, 1, sets, profile, models, {});
    const double adult =
        EvaluatePRG(1, c.media, c.pathway, kNoncarcinogenic, 2, 1e-6, 1, sets, profile, models, {});
    EXPECT_GT(child, 0) << c.media << c.pathway;
    EXPECT_NE(child, adult) << "the child's choice takes effect: " << c.media << c.pathway;
    EXPECT_EQ(adult,
              EvaluatePRG(1, c.media, c.pathway, kNoncarcinogenic, 0, 1e-6, 1, sets, profile, models, {}));
  }
  EXPECT_TRUE(Near12(EvaluatePRG(1, 4, 1, kNoncarcinogenic, 1, 1e-6, 1, sets, profile, models, {}),
                     31.285714285714285))
      << "the sediment child: RSL resident soil 31 mg/kg";
  std::vector<double> hazards;
  const double concentrations[] = {100};
  // The hazard is the concentration divided by the goal for hazard 1, so it can be checked against
  // the value above: 100 / 31.2857 = 3.19635.
  EvaluateRiskValues(1, 4, 1, kNoncarcinogenic, 1, sets, profile, models, false, {}, concentrations, hazards);
  ASSERT_EQ(hazards.size(), 1u);
  EXPECT_TRUE(Near12(hazards[0], 3.1963470319634704));
}

TEST_F(RiskChoice, TheTotalMarksItsComponentsAndOtherChoicesGiveNothing) {
  long scenario = 1;
  // Components 1 and 3 of media 2 in scenario 1 are the keys "211" and "213"; the other models
  // must end up not included. The scenario is passed as a variable because the function may change
  // it.
  MarkIncludedPathways(*models, {1, 3}, scenario, 2, 0);
  for (const auto &model : *models)
    EXPECT_EQ(model->Included, model->Key == "211" || model->Key == "213") << model->Key;
  long none = 0;
  MarkIncludedPathways(*models, {1, 3}, none, 2, 0);
  EXPECT_EQ(none, 1) << "scenario 0 becomes 1 for the caller";
  EXPECT_EQ(EvaluatePRG(1, 2, 9, kCarcinogenic, 2, 1e-6, 1, sets, profile, models, {}), 0)
      << "a total without components has nothing to combine";
  EXPECT_EQ(EvaluatePRG(1, 2, 1, kBothEffects, 2, 1e-6, 1, sets, profile, models, {}), 0);
  EXPECT_THROW(EvaluatePRG(0, 2, 1, kCarcinogenic, 2, 1e-6, 1, sets, profile, models, {}), vbrt::RtError)
      << "scenario 0 of a single pathway has no model";
  // A total with one component must equal that pathway alone. The next test finds a risk of
  // 1.43836e-5 at concentration 10, so the target 1e-6 is reached at 10 x 1e-6 / 1.43836e-5 =
  // 0.695238.
  EXPECT_TRUE(Near12(EvaluatePRG(1, 2, 9, kCarcinogenic, 2, 1e-6, 1, sets, profile, models, {1}),
                     0.6952380952380952));
  EXPECT_EQ(EvaluatePRG(1, 2, 4, kNoncarcinogenic, 2, 1e-6, 1, sets, profile, models, {}), 0)
      << "external gamma has no hazard: no value";
}

TEST_F(RiskChoice, RisksAreNeverBelowZeroAndOnePerConcentration) {
  const double concentrations[] = {10, -1e20, 0, -5, 1e300};
  // The old content must be replaced by one risk for each concentration, not added to.
  std::vector<double> risks{7};
  EvaluateRiskValues(1, 2, 1, kCarcinogenic, 2, sets, profile, models, true, {}, concentrations, risks);
  ASSERT_EQ(risks.size(), 5u);
  EXPECT_TRUE(Near12(risks[0], 1.4383561643835615e-05));
  EXPECT_EQ(risks[1], 0) << "the missing value gives 0, not a negative risk";
  EXPECT_EQ(risks[2], 0);
  EXPECT_EQ(risks[3], 0);
  // At this size exp(-risk) is 0, so the corrected risk is 1 and does not overflow.
  EXPECT_TRUE(Near12(risks[4], 1)) << "a risk of 1.4e294 corrected";
  std::vector<double> kept{7};
  EvaluateRiskValues(1, 2, 1, kCarcinogenic, 2, sets, profile, models, true, {}, {}, kept);
  EXPECT_EQ(kept, std::vector<double>{7}) << "no concentrations: the results stay";
  std::vector<double> choice3;
  EvaluateRiskValues(1, 2, 1, kBothEffects, 2, sets, profile, models, true, {}, concentrations, choice3);
  EXPECT_EQ(choice3, std::vector<double>(5, 0.0));
  std::vector<double> missing;
  // No model exists for media 7, and the zeros stand in for an error, unlike EvaluatePRG, which
  // throws when it finds no model.
  EvaluateRiskValues(1, 7, 1, kCarcinogenic, 2, sets, profile, models, true, {}, concentrations, missing);
  EXPECT_EQ(missing, std::vector<double>(5, 0.0)) << "a missing model gives 0 for each";
}

// Soil ingestion that counts how often its terms are computed.
class CountingSoilIngestion : public clsHHSoilIngestionRisk {
public:
  double CarcinogenicTerm() const override {
    ++carcinogenicTerms;
    return clsHHSoilIngestionRisk::CarcinogenicTerm();
  }
  mutable long carcinogenicTerms = 0;
  mutable long noncarcinogenicTerms = 0;

protected:
  double NoncarcinogenicTermForAge(long &age) const override {
    ++noncarcinogenicTerms;
    return clsHHSoilIngestionRisk::NoncarcinogenicTermForAge(age);
  }
};

// The terms do not depend on the concentration, so they should be computed once per call and then
// applied to each value. The counting model replaces the one under "211", where both pathway 1 and
// the total with components 1 and 7 find it.
TEST_F(RiskChoice, ACallComputesItsTermsAsOftenForAMillionBlocksAsForOne) {
  auto counting = std::make_shared<CountingSoilIngestion>();
  models->Remove("211");
  models->Add(counting, "211");
  const std::vector<double> one(1, 10.0), many(1000000, 10.0);
  struct Case {
    long pathway, choice;
    std::vector<long> components;
  } cases[] = {{1, kCarcinogenic, {}},
               {1, kNoncarcinogenic, {}},
               {9, kCarcinogenic, {1, 7}},
               {9, kNoncarcinogenic, {1, 7}}};
  for (const Case &k : cases) {
    const auto terms = [&](const std::vector<double> &c) {
      // The same model serves each run, so its counters must go back to zero before each call.
      counting->carcinogenicTerms = counting->noncarcinogenicTerms = 0;
      std::vector<double> risks;
      EvaluateRiskValues(1, 2, k.pathway, k.choice, 2, sets, profile, models, true, k.components, c, risks);
      EXPECT_GT(risks.back(), 0) << k.pathway;
      return std::pair(counting->carcinogenicTerms, counting->noncarcinogenicTerms);
    };
    const auto forOne = terms(one);
    EXPECT_GT(forOne.first + forOne.second, 0) << "the counting model is the one evaluated: " << k.pathway;
    EXPECT_EQ(terms(many), forOne) << k.pathway << " " << k.choice;
    // Equal counts alone would also hold if both calls repeated the work needlessly, so the number
    // itself is limited as well.
    EXPECT_LE(forOne.first + forOne.second, 2) << k.pathway << " " << k.choice;
  }
}

TEST_F(RiskChoice, TheRiskOfManyConcentrationsIsBitForBitThatOfEachOne) {
  // A fixed seed makes a failure repeatable. The lognormal draws are positive and spread over many
  // orders of magnitude; the missing-value marker and zero are put in by hand below because the
  // draw does not give them.
  std::mt19937 generator(3);
  std::lognormal_distribution<double> draw(0, 3);
  std::vector<double> c(2000);
  for (double &v : c)
    v = draw(generator);
  c[0] = -1e20;
  c[1] = 0;
  struct Case {
    long media, pathway, choice, age;
    bool corrected;
    std::vector<long> components;
  } cases[] = {{2, 1, kCarcinogenic, 2, true, {}},         {2, 1, kCarcinogenic, 2, false, {}},
               {2, 1, kNoncarcinogenic, 1, false, {}},     {2, 9, kCarcinogenic, 2, true, {1, 7}},
               {2, 9, kNoncarcinogenic, 2, false, {1, 7}}, {2, 7, kNoncarcinogenic, 1, false, {}}};
  for (const Case &k : cases) {
    std::vector<double> many;
    EvaluateRiskValues(1, k.media, k.pathway, k.choice, k.age, sets, profile, models, k.corrected,
                       k.components, c, many);
    ASSERT_EQ(many.size(), c.size());
    for (size_t i = 0; i < c.size(); ++i) {
      std::vector<double> one;
      EvaluateRiskValues(1, k.media, k.pathway, k.choice, k.age, sets, profile, models, k.corrected,
                         k.components, std::span<const double>(&c[i], 1), one);
      // Comparing bytes is stricter than ==, which treats 0.0 and -0.0 as equal. A span over one
      // element evaluates the same value alone, so a block's risk may not depend on the other
      // blocks computed with it.
      ASSERT_EQ(std::memcmp(&one[0], &many[i], sizeof(double)), 0) << k.pathway << " at " << i;
    }
  }
}

} // namespace
