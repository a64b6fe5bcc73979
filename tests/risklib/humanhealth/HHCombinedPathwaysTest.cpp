/*
 * Checks that the combined soil and water pathways merge the terms of their components as the
 * reciprocal of the summed reciprocals, and that risks and screening levels follow from the merged
 * term. The Components helper puts components with fixed terms into one collection, under keys
 * made of media, scenario and pathway, and registers the combination there too. The combination
 * works from that collection when a term is asked for, so a component changed later alters the
 * next result. The remaining tests cover which components count, very large and very small terms,
 * empty combinations and the upper bounds on the screening levels.
 */
#include "risklib/humanhealth/HHCombinedPathways.h"

#include <gtest/gtest.h>

#include <cmath>

#include "risklib/humanhealth/clsHHCombinedSoilRiskFunctions.h"
#include "risklib/humanhealth/clsHHCombinedWaterFunctions.h"
#include "risklib/humanhealth/clsHHSoilExternalRisk.h"
#include "risklib/humanhealth/colHHRiskFunctions.h"
#include "tests/risklib/humanhealth/HumanHealthTestSupport.h"

namespace {

using hhtest::FixedTerms;
using hhtest::Near12;

// The components of one media and scenario, each with given terms, and its combination.
template <class Combination> class Components {
public:
  Components(long media, long scenario) : mMedia(media), mScenario(scenario) {
    total->RiskFunctionsToCombine = models;
    // An exclusive upper bound: pathways 1 to 8 are combined. With a value of 1 nothing is
    // combined, and with 10 the range would reach the total's own entry.
    total->NumberOfPathways = 9;
    total->MediaId = media;
    total->ScenarioId = scenario;
    // The total sits in the collection it reads, as pathway 9. For media 2 and scenario 1 its key
    // is 219.
    models->Add(total, PathwayModelKey(media, scenario, 9));
  }
  // Pathway must be from 1 to 8 to be counted. Pass false for included to put a component in the
  // collection that the total should skip.
  std::shared_ptr<FixedTerms> Add(long pathway, double carcinogenic, double noncarcinogenic,
                                  bool included = true) {
    auto model = std::make_shared<FixedTerms>(carcinogenic, noncarcinogenic);
    model->Included = included;
    models->Add(model, PathwayModelKey(mMedia, mScenario, pathway));
    return model;
  }
  std::shared_ptr<colHHRiskFunctions> models = std::make_shared<colHHRiskFunctions>();
  std::shared_ptr<Combination> total = std::make_shared<Combination>();

private:
  long mMedia, mScenario;
};

// 1 / (1/t1 + ... + 1/tn), as the RSL User's Guide combines the screening levels of routes.
double ReciprocalSum(std::initializer_list<double> terms) {
  // Divides by each term without a check, so the terms passed must not be zero. For 1000 and 4000
  // it gives 1 / 0.00125 = 800.
  double sum = 0;
  for (double t : terms)
    sum += 1 / t;
  return 1 / sum;
}

TEST(CombinedPathways, TermsCombineAsTheReciprocalOfTheSumOfReciprocals) {
  struct Case {
    std::vector<double> terms;
    // The second case is written as product over sum of pair products: 8e6 / (20000 + 40000 +
    // 80000) = 57.142857. No terms at all must give 0, not a division by zero.
    double expected;
  } cases[] = {{{1000, 4000}, 800},
               {{100, 200, 400}, 8e6 / 1.4e5},
               {{250}, 250},
               {{}, 0},
               {{3, 7, 11, 13}, ReciprocalSum({3, 7, 11, 13})}};
  for (const Case &c : cases) {
    Components<clsHHCombinedSoilRiskFunctions> soil(2, 1);
    for (size_t i = 0; i < c.terms.size(); ++i)
      soil.Add(static_cast<long>(i) + 1, c.terms[i], c.terms[i]);
    EXPECT_TRUE(Near12(soil.total->CarcinogenicTerm(), c.expected)) << c.terms.size();
    EXPECT_TRUE(Near12(soil.total->NoncarcinogenicTerm(), c.expected)) << c.terms.size();
  }
  EXPECT_NEAR(hhmodel::CombineTerms({100, 200, 400}), 57.142857, 5e-7);
}

TEST(CombinedPathways, LargeAndTinyTermsDoNotOverflowToZero) {
  // Eight terms of 1e40: their product overflows, the combined term is 1e40 / 8.
  Components<clsHHCombinedSoilRiskFunctions> soil(4, 3);
  // The product of the eight would be 1e320, beyond the range of a double, so a product-based
  // formula would end in 1 / infinity or similar. The noncarcinogenic terms of 1e300 overflow with
  // just two factors.
  for (long k = 1; k <= 8; ++k)
    soil.Add(k, 1e40, 1e300);
  EXPECT_TRUE(Near12(soil.total->CarcinogenicTerm(), 1.25e39));
  EXPECT_TRUE(Near12(soil.total->NoncarcinogenicTerm(), 1.25e299));
  EXPECT_TRUE(Near12(soil.total->UnCorrectedCarcinogenicRisk(1.25e33), 1e-6));
  // A subnormal term has no finite reciprocal; the total is that term.
  EXPECT_EQ(hhmodel::CombineTerms({1e-310, 1}), 1e-310);
}

TEST(CombinedPathways, TheTotalRiskIsTheSumOfTheComponentRisks) {
  Components<clsHHCombinedSoilRiskFunctions> soil(2, 1);
  // A term is the concentration at which the risk is 1, so 1 / 0.006 means a risk of 0.006 at
  // concentration 1. The total is then 0.006 + 0.007 = 0.013, and the hazard 0.2 + 0.3 = 0.5.
  soil.Add(1, 1 / 0.006, 1 / 0.2);
  soil.Add(3, 1 / 0.007, 1 / 0.3);
  EXPECT_TRUE(Near12(soil.total->UnCorrectedCarcinogenicRisk(1), 0.013));
  // The correction applies to the total: R: 1 - exp(-0.013) = 0.01291587
  EXPECT_TRUE(Near12(soil.total->CorrectedCarcinogenicRisk(1), 1 - std::exp(-0.013)));
  EXPECT_NEAR(soil.total->CorrectedCarcinogenicRisk(1), 0.0129159, 5e-8);
  EXPECT_TRUE(Near12(soil.total->NonCarcinogenicRisk(1), 0.5));
}

TEST(CombinedPathways, OnlyIncludedComponentsWithAPositiveTermCount) {
  Components<clsHHCombinedSoilRiskFunctions> soil(2, 5);
  soil.Add(1, 400, 40);
  soil.Add(2, 100, 10, false); // not included
  soil.Add(3, 0, 0);           // e.g. the dermal model of a radionuclide
  soil.Add(5, -3, -3);         // a negative term is left out
  auto external = std::make_shared<clsHHSoilExternalRisk>();
  external->Included = true;
  soil.models->Add(external, "254"); // a chemical's external model: term 0, no hazard side
  EXPECT_TRUE(Near12(soil.total->CarcinogenicTerm(), 400)) << "a single component's term unchanged";
  EXPECT_TRUE(Near12(soil.total->NoncarcinogenicTerm(), 40));
  // Exact equality is intended: with one usable component the term must pass through without
  // rounding from a double reciprocal.
  EXPECT_EQ(soil.total->UnCorrectedCarcinogenicRisk(4), FixedTerms(400, 40).UnCorrectedCarcinogenicRisk(4));

  // The collection holds this same object, so setting its fields is enough for the total to pick
  // up the new term without adding it again.
  external->Radionuclide = true;
  external->ExternalSlopeFactor = 2.5e-6;
  external->ExposureDuration = 30;
  external->ExposureFrequency = 350;
  external->GammaShieldingFactor = 0.2;
  external->GammaExposureFactor = 0.75;
  EXPECT_TRUE(Near12(soil.total->CarcinogenicTerm(), ReciprocalSum({400, external->CarcinogenicTerm()})));
  EXPECT_TRUE(Near12(soil.total->NoncarcinogenicTerm(), 40)) << "external gamma has no hazard side";
}

// Three ways to have nothing to combine: no component included, a pathway range that is empty, and
// no collection bound. Risks and screening levels must then be 0, though the screening levels have
// a cap of 1e6 that a careless division could reach.
TEST(CombinedPathways, NothingToCombineGivesZeroEverywhere) {
  Components<clsHHCombinedSoilRiskFunctions> none(2, 1);
  none.Add(1, 400, 40, false);
  Components<clsHHCombinedSoilRiskFunctions> onePathway(2, 1);
  onePathway.Add(1, 400, 40);
  onePathway.total->NumberOfPathways = 1;
  Components<clsHHCombinedWaterFunctions> unbound(1, 1);
  unbound.Add(1, 400, 40);
  unbound.total->RiskFunctionsToCombine.reset();
  for (const HHCombinedPathways *total : {static_cast<HHCombinedPathways *>(none.total.get()),
                                          static_cast<HHCombinedPathways *>(onePathway.total.get()),
                                          static_cast<HHCombinedPathways *>(unbound.total.get())}) {
    EXPECT_EQ(total->CarcinogenicTerm(), 0);
    EXPECT_EQ(total->NoncarcinogenicTerm(), 0);
    EXPECT_EQ(total->UnCorrectedCarcinogenicRisk(5), 0);
    EXPECT_EQ(total->CorrectedCarcinogenicRisk(5), 0);
    EXPECT_EQ(total->NonCarcinogenicRisk(5), 0);
    EXPECT_EQ(total->CarcinogenicPRG(1e-6), 0);
    EXPECT_EQ(total->NoncarcinogenicPRG(1), 0);
  }
}

TEST(CombinedPathways, TheCombinationNeverCountsItself) {
  Components<clsHHCombinedSoilRiskFunctions> soil(2, 1);
  soil.Add(1, 400, 40);
  soil.total->Included = true;
  // Even when included and within the range, the total must skip its own entry; otherwise its term
  // would depend on itself.
  soil.total->NumberOfPathways = 10; // would reach its own key 219
  EXPECT_TRUE(Near12(soil.total->CarcinogenicTerm(), 400));
}

// The result is the smallest of the term, the saturation limit and 1e6. A limit of 0 or below
// means none: 5000 stays 5000 with -1 but becomes 1200 with 1200, and 3e6 with a limit of 2e6 ends
// at 1e6.
TEST(CombinedSoilPathways, TheNoncarcinogenicPRGIsBoundedByTheSaturationLimit) {
  struct Case {
    double term, saturation, expected;
  } cases[] = {{5000, 1200, 1200}, {5000, 0, 5000}, {5000, -1, 5000}, {3e6, 2e6, 1e6}, {800, 1200, 800}};
  for (const Case &c : cases) {
    Components<clsHHCombinedSoilRiskFunctions> soil(2, 1);
    soil.Add(3, 1, c.term);
    soil.total->SoilSaturationLimit = c.saturation;
    EXPECT_EQ(soil.total->NoncarcinogenicPRG(1), c.expected) << c.term << " " << c.saturation;
  }
  for (double saturation : {0.0, 10.0, 5e6}) {
    Components<clsHHCombinedSoilRiskFunctions> soil(2, 1);
    // The screening level is 2.5e12 * 1e-6 = 2.5e6, above the 1e6 cap. Marking the total as a
    // radionuclide lifts that cap, and the full 2.5e6 comes back.
    soil.Add(3, 2.5e12, 1);
    soil.total->SoilSaturationLimit = saturation;
    EXPECT_EQ(soil.total->CarcinogenicPRG(1e-6), 1e6) << "the saturation limit does not bound the cancer PRG";
    soil.total->Radionuclide = true;
    EXPECT_TRUE(Near12(soil.total->CarcinogenicPRG(1e-6), 2.5e6));
  }
}

TEST(CombinedWaterPathways, CombinesWaterComponentsWithoutASaturationBound) {
  Components<clsHHCombinedWaterFunctions> water(1, 4);
  // Hazard terms of 2 and 6 combine to 1 / (1/2 + 1/6) = 1.5.
  water.Add(1, 1, 2);
  water.Add(5, 1, 6);
  EXPECT_TRUE(Near12(water.total->NoncarcinogenicTerm(), 1.5));
  EXPECT_TRUE(Near12(water.total->NoncarcinogenicPRG(1), 1.5));
  Components<clsHHCombinedWaterFunctions> large(3, 1);
  large.Add(2, 2.5e12, 3e6);
  EXPECT_EQ(large.total->NoncarcinogenicPRG(1), 1e6);
  EXPECT_EQ(large.total->CarcinogenicPRG(1e-6), 1e6);
  // The flag is set on the total alone. The external model added below keeps its own flag unset
  // and so contributes a term of 0, which leaves the combined term at 2.5e12.
  large.total->Radionuclide = true;
  EXPECT_TRUE(Near12(large.total->CarcinogenicPRG(1e-6), 2.5e6));
  // Code 4 of a water medium is an external model that is never given parameters.
  auto external = std::make_shared<clsHHSoilExternalRisk>();
  external->Included = true;
  large.models->Add(external, "314");
  EXPECT_TRUE(Near12(large.total->CarcinogenicTerm(), 2.5e12));
}

} // namespace
