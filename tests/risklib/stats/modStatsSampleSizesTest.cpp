/*
 * Checks the sample size estimates for the WRS and sign tests, and the lookup that takes a ratio
 * to its table row. Each estimate has two forms, one given a delta to standard deviation ratio and
 * one given a probability; both return a bool and write their sizes through reference arguments. A
 * refused call returns false and reports through prompts, which a scripted responder collects so
 * that the texts can be compared. The responder and its scope therefore have to exist before the
 * call under test.
 */
#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/forms/ScriptedResponder.h"

namespace {

// The estimates use the z table (2.3268, 1.9604, 1.6452, 1.2817, 0.8415):
// WRS: (za + zb)^2 / ((Pr - 0.5)^2 * 12 * c * (1 - c)); sign: (za + zb)^2 / (4 * (p - 0.5)^2)
TEST(SampleSizeEstimates, WorkedValues) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  // The sizes are compared as fractions, not rounded up to whole samples; survey is total * c and
  // reference the rest.
  double total = 0, survey = 0, reference = 0, size = 0;
  ASSERT_TRUE(modStats::WRSTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 1.0, 0.5, total, survey, reference));
  EXPECT_NEAR(total, 53.2837, 1e-4);
  EXPECT_NEAR(survey, 26.6419, 1e-4);
  EXPECT_NEAR(reference, 26.6419, 1e-4);
  // With c = 0.25 the factor 12 * c * (1 - c) falls from 3 to 2.25, so the total grows by 4 / 3,
  // from 53.28 to 71.05, and the survey unit takes a quarter of it, 17.76.
  ASSERT_TRUE(
      modStats::WRSTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 1.0, 0.25, total, survey, reference));
  EXPECT_NEAR(total, 71.0450, 1e-4);
  EXPECT_NEAR(survey, 17.7612, 1e-4);
  EXPECT_NEAR(reference, 53.2837, 1e-4);
  ASSERT_TRUE(modStats::SignTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 1.0, size));
  EXPECT_NEAR(size, 23.2294, 1e-4);
  ASSERT_TRUE(
      modStats::WRSTestSampleSizeEstimateFromProbability(0.05, 0.05, 0.7, 0.5, total, survey, reference));
  EXPECT_NEAR(total, 90.2228, 1e-4);
  // 3.2904^2 / (4 * 0.2^2) = 10.8267 / 0.16 = 67.667.
  ASSERT_TRUE(modStats::SignTestSampleSizeEstimateFromProbability(0.05, 0.05, 0.7, size));
  EXPECT_NEAR(size, 67.6671, 1e-4);
  // Pr of row 5 is the published 0.999989 (that of 6), kept as the tables print it.
  ASSERT_TRUE(modStats::WRSTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 5, 0.5, total, survey, reference));
  // 3.2904 is za + zb = 2 * 1.6452, 0.499989 is Pr - 0.5, and 3 is 12 * 0.5 * 0.5.
  EXPECT_NEAR(total, 3.2904 * 3.2904 / (0.499989 * 0.499989 * 3), 1e-9);
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST(SampleSizeEstimates, RefusalsAndTheirMessages) {
  struct Case {
    const char *name;
    std::function<bool()> call;
    QStringList messages;
  };
  // The lambdas below write to these by reference; -1 is no possible size, so a write by a refused
  // call would show at the end of the test.
  double total = -1, survey = -1, reference = -1, size = -1;
  // Ratio 5 is found in the table but its probability is refused, while 6 and 1.45 are refused as
  // ratios: the sign test does not take 1.45 to a neighbouring row as NearestTableRatio does. With
  // both rates invalid, both messages appear, alpha first.
  const Case cases[] = {
      {"sign ratio 5",
       [&] { return modStats::SignTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 5, size); },
       {"Estimated probability must be between 0.5 and 1."}},
      {"sign ratio 6",
       [&] { return modStats::SignTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 6, size); },
       {"Invalid Delta-StandardDeviation Ratio"}},
      {"ratio 1.45",
       [&] { return modStats::SignTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 1.45, size); },
       {"Invalid Delta-StandardDeviation Ratio"}},
      {"both rates",
       [&] { return modStats::SignTestSampleSizeEstimateFromProbability(0.25, 0.3, 0.7, size); },
       {"Alpha value is invalid.", "Beta value is invalid."}},
      {"probability 1",
       [&] { return modStats::SignTestSampleSizeEstimateFromProbability(0.05, 0.05, 1, size); },
       {"Estimated probability must be between 0.5 and 1."}},
      {"wrs probability 0.5",
       [&] {
         return modStats::WRSTestSampleSizeEstimateFromProbability(0.05, 0.05, 0.5, 0.5, total, survey,
                                                                   reference);
       },
       {"Estimated probability must be between 0.5 and 1."}},
      {"wrs proportion 1 by probability",
       [&] {
         return modStats::WRSTestSampleSizeEstimateFromProbability(0.05, 0.05, 0.7, 1, total, survey,
                                                                   reference);
       },
       {"Proportion in survey unit must be between 0 and 1."}},
      // A proportion of 0 or 1 would divide by zero; refused like the probability form.
      {"wrs proportion 0 by ratio",
       [&] {
         return modStats::WRSTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 1, 0, total, survey, reference);
       },
       {"Proportion in survey unit must be between 0 and 1."}},
      {"wrs proportion 1 by ratio",
       [&] {
         return modStats::WRSTestSampleSizeEstimateFromDeltaSD(0.05, 0.05, 1, 1, total, survey, reference);
       },
       {"Proportion in survey unit must be between 0 and 1."}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // A new responder for each case keeps the prompts of earlier cases out of the comparison.
    forms::ScriptedResponder responder;
    forms::ScopedResponder scope(responder);
    EXPECT_FALSE(c.call());
    EXPECT_EQ(responder.promptTexts(), c.messages);
  }
  EXPECT_EQ(total, -1);
  EXPECT_EQ(size, -1);
}

TEST(NearestTableRatio, TakesARatioToItsTableRow) {
  // A ratio halfway between two rows goes to the upper one: 0.15 to 0.2, 1.95 to 2.0, 2.75 to 3.0.
  // Ratios beyond the ends take the end rows, so 0 gives 0.1 and 10 gives 3.0.
  const std::pair<double, double> cases[] = {{0, 0.1},    {0.149, 0.1}, {0.15, 0.2}, {1.4, 1.4},
                                             {1.45, 1.5}, {1.949, 1.9}, {1.95, 2.0}, {2.74, 2.5},
                                             {2.75, 3.0}, {10, 3.0}};
  for (const auto &[ratio, row] : cases) {
    double tableRatio = -1;
    EXPECT_TRUE(modStats::NearestTableRatio(ratio, tableRatio));
    // Exact equality: the row has to be the same double as the literal, not a nearby product of a
    // step.
    EXPECT_EQ(tableRatio, row) << ratio;
  }
  forms::ScriptedResponder responder;
  forms::ScopedResponder scope(responder);
  double tableRatio = -1;
  // Only a negative ratio is refused here, and the output keeps its -1.
  EXPECT_FALSE(modStats::NearestTableRatio(-0.1, tableRatio));
  EXPECT_EQ(tableRatio, -1);
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Error.  Delta to Standard Deviation ratio less than zero."});
}

} // namespace
