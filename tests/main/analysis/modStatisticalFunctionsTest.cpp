#include "main/analysis/modStatisticalFunctions.h"

#include <gtest/gtest.h>

namespace {

TEST(modStatisticalFunctions, EmpiricalCdfAtCutoffsMatchesHandCountedFractions) {
  // Values 3, 1, 4, 1, 5, 9, 2, 6: not above 1 -> 2 of 8; not above 4 -> 5 of 8; not above 9 -> 8 of 8;
  // not above 0 -> none.
  const std::vector<double> values{0, 3, 1, 4, 1, 5, 9, 2, 6};
  std::vector<double> fractions;
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(4, {0, 1, 4, 9, 0}, values, fractions, true);
  EXPECT_EQ(fractions, (std::vector<double>{0, 0.25, 0.625, 1.0, 0.0}));
  modStatisticalFunctions::CalculateEmpiricalCDFAtCutoffs(2, {0, 1, 4}, values, fractions, false);
  EXPECT_EQ(fractions, (std::vector<double>{0, 2, 5}));

  long first = -1, second = -1;
  EXPECT_TRUE(modStatisticalFunctions::CheckValuesStrictlyIncreasing(3, {0, 0.1, 0.2, 0.9}, first, second));
  EXPECT_FALSE(
      modStatisticalFunctions::CheckValuesStrictlyIncreasing(4, {0, 0.1, 0.5, 0.3, 0.5}, first, second));
  EXPECT_EQ(first, 2); // 0.5 at 2 is not below 0.3 at 3: the first pair met
  EXPECT_EQ(second, 3);
  EXPECT_TRUE(modStatisticalFunctions::CheckValuesStrictlyIncreasing(0, {0}, first, second));
}

} // namespace
