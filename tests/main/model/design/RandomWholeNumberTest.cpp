// The random whole numbers of the simulated sampling and the soft-data node picks: bounds,
// reproducibility from a restarted sequence, and the end values coming up half as often as
// the inner ones (a chi-square test against the frequencies worked out below).
#include <gtest/gtest.h>

#include <array>

#include "main/model/modGeneralModeling.h"
#include "platform/vbrt/Random.h"

namespace {

using modGeneralModeling::RandomWholeNumberBetween;

TEST(RandomWholeNumberBetween, OneValueRangeAndBounds) {
  vbrt::Rnd(-3.0f);
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(RandomWholeNumberBetween(1, 1), 1);
    const long v = RandomWholeNumberBetween(-2, 7);
    EXPECT_GE(v, -2);
    EXPECT_LE(v, 7);
  }
}

TEST(RandomWholeNumberBetween, SameRestartGivesTheSameNumbers) {
  std::vector<long> first, second;
  vbrt::Rnd(-11.0f);
  for (int i = 0; i < 50; ++i)
    first.push_back(RandomWholeNumberBetween(1, 40));
  vbrt::Rnd(-11.0f);
  for (int i = 0; i < 50; ++i)
    second.push_back(RandomWholeNumberBetween(1, 40));
  EXPECT_EQ(first, second);
}

TEST(RandomWholeNumberBetween, EndValuesComeUpHalfAsOften) {
  constexpr int kDraws = 100000;
  vbrt::Rnd(-5.0f);
  std::array<long, 6> counts{};
  for (int i = 0; i < kDraws; ++i)
    ++counts[std::size_t(RandomWholeNumberBetween(1, 5))];
  // With probability 0.99 the second number u is drawn and the value is 1 + round(4u):
  // 1/8, 1/4, 1/4, 1/4, 1/8. Otherwise (first number below 0.01) the first number is used
  // again and the value is 1.
  const std::array<double, 6> p{0, 0.01 + 0.99 * 0.125, 0.99 * 0.25, 0.99 * 0.25, 0.99 * 0.25, 0.99 * 0.125};
  double chi2 = 0;
  for (std::size_t v = 1; v <= 5; ++v) {
    const double expected = p[v] * kDraws;
    chi2 += (double(counts[v]) - expected) * (double(counts[v]) - expected) / expected;
  }
  // R: qchisq(0.999, 4) = 18.46683
  EXPECT_LT(chi2, 18.46683) << counts[1] << " " << counts[2] << " " << counts[3] << " " << counts[4] << " "
                            << counts[5];
  EXPECT_NEAR(double(counts[5]) / double(counts[3]), 0.5, 0.02);
}

} // namespace
