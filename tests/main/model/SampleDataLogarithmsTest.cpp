// The logarithms of a rose computation's samples against R's log().
#include "main/model/SampleDataLogarithms.h"

#include <gtest/gtest.h>

#include <cmath>

#include "main/model/clsSampleData.h"

namespace {

// Samples are numbered from 1, so values[0] becomes sample 1.
clsSampleData SamplesOf(const std::vector<double> &values) {
  clsSampleData samples;
  samples.setNumberOfSamples(static_cast<double>(values.size()));
  for (size_t i = 0; i < values.size(); ++i)
    samples.setValue(static_cast<long>(i + 1), values[i]);
  return samples;
}

TEST(CopySampleValuesToArrayTest, NaturalLogarithmsWithZeroForAValueOfZero) {
  std::vector<double> logs;
  std::string failure;
  ASSERT_TRUE(modStatisticalFunctions::CopySampleValuesToArray(SamplesOf({1, 10, 0, 0.5}), logs, failure));
  // R: sprintf("%.17g", log(c(1, 10, 0.5)))
  ASSERT_EQ(logs.size(), 5u);
  // Index 0 is an unused slot, so four samples give five entries. This zero is the true logarithm
  // of 1, while the one at index 3 stands in for the value 0, which has no logarithm.
  EXPECT_EQ(logs[1], 0);
  EXPECT_NEAR(logs[2], 2.3025850929940459, 1e-15);
  EXPECT_EQ(logs[3], 0);
  EXPECT_NEAR(logs[4], -0.69314718055994529, 1e-15);
}

TEST(CopySampleValuesToArrayTest, ANegativeValueStopsAndLeavesTheRestZero) {
  std::vector<double> logs;
  std::string failure;
  EXPECT_FALSE(
      modStatisticalFunctions::CopySampleValuesToArray(SamplesOf({std::exp(1.0), -2, 5}), logs, failure));
  EXPECT_EQ(failure, "A sample value of -2 has no logarithm.");
  ASSERT_EQ(logs.size(), 4u);
  EXPECT_NEAR(logs[1], 1, 1e-15);
  // The -2 ends the walk, so the 5 after it keeps 0 instead of about 1.609, yet the list has its
  // full length.
  EXPECT_EQ(logs[2], 0);
  EXPECT_EQ(logs[3], 0);
}

TEST(CopySampleValuesToArrayTest, TheCountIsRoundedToAWholeNumber) {
  clsSampleData samples = SamplesOf({2, 3, 4});
  samples.setNumberOfSamples(2.4);
  for (long i = 1; i <= 2; ++i)
    samples.setValue(i, 1);
  // The five old entries must be replaced: 2.4 rounds to 2 samples, which gives three entries, and
  // the logarithm of 1 is 0.
  std::vector<double> logs{7, 7, 7, 7, 7};
  std::string failure;
  ASSERT_TRUE(modStatisticalFunctions::CopySampleValuesToArray(samples, logs, failure));
  EXPECT_EQ(logs, (std::vector<double>{0, 0, 0}));
}

} // namespace
