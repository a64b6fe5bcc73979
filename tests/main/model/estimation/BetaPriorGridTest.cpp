// The beta prior grid: the posterior of one block worked by hand, and a whole run in which
// blocks without a prior drop out.
#include "main/model/estimation/BetaPriorGrid.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/estimation/EstimationWorkFolder.h"
#include "tests/main/model/estimation/EstimationTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/support/TestPaths.h"

using namespace estimationtest;

namespace {

struct PosteriorCase {
  const char *what;
  double p, q, m, s2, sill, mean, variance;
};

TEST(BetaPosteriorTest, UpdatesThePriorByTheWeightedKrigedValue) {
  // Prior 0.5 / 0.05: alpha0 = beta0 = 0.5 (0.5 - 0.25 - 0.05) / 0.05 = 2.
  const PosteriorCase cases[] = {
      // w = 2·3/2 - 1 = 2: alpha 4, beta 2, mean 4/6, variance 8 / (36 · 7).
      {"weight 2", 0.5, 0.05, 1, 2, 3, 2.0 / 3, 8.0 / 252},
      // Variance equal to the sill: w = 1: alpha 3, beta 2.
      {"weight 1", 0.5, 0.05, 1, 3, 3, 3.0 / 5, 6.0 / (25 * 6)},
      // Variance at least twice the sill: w = 0, the prior stays.
      {"weight 0", 0.5, 0.05, 1, 6, 3, 0.5, 0.05},
      {"kriged at a sample", 0.5, 0.05, -0.2, 0, 3, 0, 0},
      {"not kriged", 0.3, 0.01, -1e20, 0, 3, 0.3, 0.01},
      {"certain prior", 0.3, 0, 0.9, 1, 3, 0.3, 0},
      // Nugget + sill 1, kriging variance 0.5, kriged 1: n = 2/0.5 - 1 = 3, alpha 2 + 3 = 5,
      // beta 2 + 0 = 2, mean 5/7 = 0.714286, variance 10 / (49 · 8) = 0.025510.
      {"three samples' worth", 0.5, 0.05, 1, 0.5, 1, 5.0 / 7, 10.0 / 392},
  };
  for (const auto &c : cases) {
    double mean = -1, variance = -1;
    modGeneralModeling::BetaPosterior(c.p, c.q, c.m, c.s2, c.sill, mean, variance);
    EXPECT_NEAR(mean, c.mean, 1e-12) << c.what;
    EXPECT_NEAR(variance, c.variance, 1e-12) << c.what;
  }
}

// The worked block of the help page of the update step is what the update gives: Beta(1,1)
// (p 0.5, q 1/12), kriged indicator 0.8 with kriging variance 0.1 under a sill of 0.25, worked
// by hand: w = 2 x 0.25 / 0.1 - 1 = 4, alpha 1 + 3.2 = 4.2, beta 1 + 0.8 = 1.8, probability
// 4.2 / 6 = 0.7, variance 4.2 x 1.8 / (36 x 7) = 0.03.
TEST(BetaPosteriorTest, TheHelpsWorkedBlockIsWhatTheUpdateGives) {
  double mean = -1, variance = -1;
  modGeneralModeling::BetaPosterior(0.5, 1.0 / 12, 0.8, 0.1, 0.25, mean, variance);
  EXPECT_NEAR(mean, 0.7, 1e-12);
  EXPECT_NEAR(variance, 0.03, 1e-12);
  std::ifstream page(kova::test::SourceDir() + "/data/help/hard-data-support.html");
  std::stringstream text;
  text << page.rdbuf();
  for (const char *worked : {"p = 0.5 and q = 1/12", "m = 0.8", "s<sup>2</sup> = 0.1", "C = 0.25",
                             "&minus; 1 = 4", "= 4.2", "= 1.8", "= 0.7", "= 0.03"})
    EXPECT_NE(text.str().find(worked), std::string::npos) << worked;
}

TEST(BetaPriorGridTest, BlocksWithoutAPriorLoseTheirFlagAndOthersGetAPosterior) {
  auto settings = MakeSettings(3, 3, 1);
  SetWideSearch(*settings);
  // Block 2 lies on the first sample: kriged 0.8 exactly with variance 0.
  const auto samples = MakeSamples({{1.5, 0.5, 0, 0.8}, {2.6, 0.5, 0, 0.2}, {9, 9, 0, 100}});
  const std::vector<bool> sampleIncluded{false, true, true, false};
  clsVariographyCutoff cutoff;
  cutoff.Nugget = 0;
  cutoff.CorrelationFirst.StructureID = 2;
  cutoff.CorrelationFirst.MajorRange = 2;
  cutoff.CorrelationFirst.MinorRange = 2;
  cutoff.CorrelationFirst.Contribution = 0.1;
  cutoff.CorrelationSecond.StructureID = -999;
  const std::vector<std::vector<std::vector<double>>> priorMean{{{-1e20}}, {{0.5}}, {{0.5}}};
  const std::vector<std::vector<std::vector<double>>> priorVariance{{{0.05}}, {{0.05}}, {{0.05}}};
  std::vector<bool> blockIncluded{false, true, true, true};
  std::vector<double> mean, variance;
  clsErrorReport errors;
  ProgressRecorder progress;
  estimation::EstimationContext context(samples, *settings, blockIncluded, errors);
  context.progress = &progress;
  context.folder = estimation::EstimationWorkFolder();
  modGeneralModeling::CalculateBetaPriorGridByKriging(context, sampleIncluded, cutoff, priorMean,
                                                      priorVariance, blockIncluded, mean, variance);
  ASSERT_EQ(errors.ErrorID(), 0) << errors.ErrorDescription();
  EXPECT_EQ(blockIncluded, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(mean[1], -1e20);
  EXPECT_EQ(variance[1], -1e20);
  EXPECT_NEAR(mean[2], 0.8, 1e-12);
  EXPECT_EQ(variance[2], 0);
  // Block 3 lies between the two included samples: a posterior between prior and data.
  EXPECT_GT(mean[3], 0);
  EXPECT_LT(mean[3], 1);
  EXPECT_GT(variance[3], 0);
}

} // namespace
