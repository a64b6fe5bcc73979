#include <gtest/gtest.h>

#include <numeric>

#include "main/analysis/modRiskFunctions.h"

namespace {

using modRiskFunctions::kNoValue;

TEST(CollectIncludedContaminantIndexesTest, KeepsTheMediumsRegisteredAndIncludedContaminantsInOrder) {
  // Contaminants 1..5; the medium holds 4, 2, 5 and 1 in this order.
  const std::vector<long> ofMedium{0, 4, 2, 5, 1};
  const std::vector<bool> registered{false, true, true, false, true, true};
  const std::vector<bool> included{false, true, false, true, true, true};
  EXPECT_EQ(modRiskFunctions::CollectIncludedContaminantIndexes(4, ofMedium, registered, included),
            (std::vector<long>{0, 4, 5, 1}));
  // Only the first `count` positions of the medium count.
  EXPECT_EQ(modRiskFunctions::CollectIncludedContaminantIndexes(2, ofMedium, registered, included),
            (std::vector<long>{0, 4}));
  const std::vector<bool> none(6, false);
  EXPECT_EQ(modRiskFunctions::CollectIncludedContaminantIndexes(4, ofMedium, none, included),
            (std::vector<long>{0}));
}

TEST(CalculateStatisticForValuesTest, MeanAndMaximumOfTheIncludedEstimatedBlocks) {
  const std::vector<double> values{2.0, kNoValue, 7.5, -3.0, 11.0, 4.0};
  const std::vector<bool> included{true, true, true, true, false, true};
  // The blocks that count, computed independently: 2, 7.5, -3, 4.
  const std::vector<double> counted{2.0, 7.5, -3.0, 4.0};
  const double mean = std::accumulate(counted.begin(), counted.end(), 0.0) / counted.size();
  struct Case {
    long code;
    double expected;
  } cases[] = {{17, mean}, {6, 7.5}};
  for (const Case &c : cases) {
    double value = 99;
    modRiskFunctions::CalculateStatisticForValues(values, included, value, c.code);
    EXPECT_DOUBLE_EQ(value, c.expected) << c.code;
  }
}

TEST(CalculateStatisticForValuesTest, NoIncludedEstimateGivesNoValueAndOtherCodesLeaveTheValue) {
  const std::vector<double> values{kNoValue, 5.0};
  const std::vector<bool> included{true, false};
  for (long code : {6L, 17L}) {
    double value = 99;
    modRiskFunctions::CalculateStatisticForValues(values, included, value, code);
    EXPECT_EQ(value, kNoValue) << code;
  }
  for (long code : {16L, 18L, 20L, 0L}) {
    double value = 99;
    modRiskFunctions::CalculateStatisticForValues({1.0, 2.0}, {true, true}, value, code);
    EXPECT_EQ(value, 99) << code;
  }
}

TEST(CalculateStatisticForValuesTest, NegativeBlocksOnlyStillHaveTheirMaximum) {
  double value = 0;
  modRiskFunctions::CalculateStatisticForValues({-4.0, -2.5, -9.0}, {true, true, true}, value, 6);
  EXPECT_EQ(value, -2.5);
}

} // namespace
