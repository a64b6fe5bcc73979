/*
 * Checks the array statistics against results counted by hand or computed in R. The data arrays
 * are one-based: element 0 is a filler that must take no part in counts, means or extremes.
 * Consecutive calls share one output vector, so a call must replace what the one before left in
 * it. The ordering check hands back the offending pair through two reference arguments, which mean
 * something only after a false result.
 */
#include "main/analysis/modStatisticalFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(modStatisticalFunctions, EmpiricalCdfAtCutoffsMatchesHandCountedFractions) {
  // Values 3, 1, 4, 1, 5, 9, 2, 6: not above 1 -> 2 of 8; not above 4 -> 5 of 8; not above 9 -> 8 of 8;
  // not above 0 -> none.
  const std::vector<double> values{0, 3, 1, 4, 1, 5, 9, 2, 6};
  std::vector<double> fractions;
  // Cutoffs need not ascend: the closing 0 after 9 must still give 0, which a count carried on
  // from the previous cutoff would miss.
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(4, {0, 1, 4, 9, 0}, values, fractions, true);
  EXPECT_EQ(fractions, (std::vector<double>{0, 0.25, 0.625, 1.0, 0.0}));
  // With false the counts stay undivided, and the vector must shrink from five elements to three.
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(2, {0, 1, 4}, values, fractions, false);
  EXPECT_EQ(fractions, (std::vector<double>{0, 2, 5}));

  long first = -1, second = -1;
  EXPECT_TRUE(modStatisticalFunctions::CheckValuesStrictlyIncreasing(3, {0, 0.1, 0.2, 0.9}, first, second));
  EXPECT_FALSE(
      modStatisticalFunctions::CheckValuesStrictlyIncreasing(4, {0, 0.1, 0.5, 0.3, 0.5}, first, second));
  EXPECT_EQ(first, 2); // 0.5 at 2 is not below 0.3 at 3: the first pair met
  EXPECT_EQ(second, 3);
  // No values means no pair to compare, so the answer is true.
  EXPECT_TRUE(modStatisticalFunctions::CheckValuesStrictlyIncreasing(0, {0}, first, second));
}

TEST(modStatisticalFunctions, EmpiricalCdfAtCutoffsAgreesWithR) {
  // R: x <- c(1, 2, 5, 9); ecdf(x)(c(1, 5)) * length(x) -> 1 3; ecdf(x)(c(1, 5)) -> 0.25 0.75
  const std::vector<double> values{0, 1, 2, 5, 9};
  std::vector<double> fractions;
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(2, {0, 1, 5}, values, fractions, false);
  EXPECT_EQ(fractions, (std::vector<double>{0, 1, 3}));
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(2, {0, 1, 5}, values, fractions, true);
  EXPECT_EQ(fractions, (std::vector<double>{0, 0.25, 0.75}));
}

// Comparing neighbours would give the same true or false but another pair: for 2, 5, 1 it would
// report 2 and 3 instead of 1 and 3.
TEST(modStatisticalFunctions, StrictlyIncreasingComparesEveryPairNotOnlyNeighbours) {
  const struct {
    std::vector<double> values;
    bool increasing;
    long first, second;
  } cases[] = {
      {{0, 1, 3, 2}, false, 2, 3},
      {{0, 2, 5, 1}, false, 1, 3}, // neighbours 2 < 5 pass; 2 >= 1 is the first pair met
      {{0, 1, 1}, false, 1, 2},    // a tie is not a rise
      {{0, -1e20, -999, 0}, true, 0, 0},
  };
  for (const auto &c : cases) {
    long first = -1, second = -1;
    const long n = static_cast<long>(c.values.size()) - 1;
    EXPECT_EQ(modStatisticalFunctions::CheckValuesStrictlyIncreasing(n, c.values, first, second),
              c.increasing);
    if (!c.increasing) {
      EXPECT_EQ(first, c.first);
      EXPECT_EQ(second, c.second);
    }
  }
}

TEST(modStatisticalFunctions, ArrayMeanMinimumAndMaximumAgreeWithR) {
  // R: x <- c(3.5, -1e20, 7, -999, 2); mean(x); min(x); max(x)
  const std::vector<double> values{0, 3.5, -1e20, 7, -999, 2};
  const vbrt::Variant mean = modStatisticalFunctions::ArrayMean(values);
  EXPECT_EQ(mean.Type(), vbrt::VarType::Double);
  // The other four values vanish beside -1e20 in double precision, so the mean is -1e20 / 5.
  EXPECT_DOUBLE_EQ(mean.ToDouble(), -2e19);
  EXPECT_EQ(modStatisticalFunctions::ArrayMinimum(values).ToDouble(), -1e20);
  EXPECT_EQ(modStatisticalFunctions::ArrayMaximum(values).ToDouble(), 7);
  // R: mean(c(1, 2, 4)) = 7/3
  EXPECT_DOUBLE_EQ(modStatisticalFunctions::ArrayMean({0, 1, 2, 4}).ToDouble(), 7.0 / 3);
  EXPECT_EQ(modStatisticalFunctions::ArrayMinimum({0, 5}).ToDouble(), 5);
}

TEST(modStatisticalFunctions, ArrayWithoutElementsHasNoMeanAndNoExtremes) {
  const vbrt::Variant mean = modStatisticalFunctions::ArrayMean({0});
  // The mean of nothing is an integer zero, not a Double, while the extremes are Empty.
  EXPECT_TRUE(mean.SameAs(vbrt::Variant(std::int32_t{0})));
  EXPECT_TRUE(modStatisticalFunctions::ArrayMinimum({0}).IsEmpty());
  EXPECT_TRUE(modStatisticalFunctions::ArrayMaximum({}).IsEmpty());
}

} // namespace
