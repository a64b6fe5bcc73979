/*
 * Checks the per-contaminant statistics at three levels: the 28 numbers of one contaminant, the
 * text table built for several, and the shorter summary lists. The samples of all contaminants lie
 * in one flat list, and each contaminant is given by the 1-based position of its first sample; its
 * run ends just before the next contaminant's start, or at the end of the list. Two equal starts
 * therefore mean that the earlier contaminant has no samples, a case both multi-contaminant tests
 * include.
 */
#include "risklib/stats/modStats.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Texts = std::vector<std::string>;

// The name column comes first, so column k of a table row is element k - 1 of what
// UnivariateStatisticsOf returns: the mean is row[2] there and table[1][3] below.
std::vector<std::string> Headers() {
  std::vector<std::string> headers{"Analyte"};
  for (int k = 1; k <= 28; ++k)
    headers.push_back("S" + std::to_string(k));
  return headers;
}

TEST(UnivariateStatistics, TwoDetectsOfOneContaminant) {
  // The flags 1 and -1 both count as detects. The fourth list is given as 5, 1 but expected as 1,
  // 5, which shows that the last columns hold a minimum and a maximum, not the first and last
  // value.
  const std::vector<double> row = modStats::UnivariateStatisticsOf({2, 4}, {1, -1}, {10, 30}, {5, 1}, {0, 2});
  ASSERT_EQ(row.size(), 28u);
  const double expected[28] = {2,
                               2,
                               3,
                               3,
                               2,
                               std::sqrt(2.0),
                               std::sqrt(8.0),
                               std::sqrt(2.0) / 3,
                               2,
                               0,
                               0,
                               0,
                               0,
                               0,
                               1,
                               0,
                               2,
                               4,
                               0,
                               0,
                               2,
                               4,
                               10,
                               30,
                               1,
                               5,
                               0,
                               2};
  // Elements 10 and 11 hold only a placeholder 0 in expected; they are checked separately below,
  // the first with a wider tolerance.
  for (size_t k = 0; k < 28; ++k)
    if (k != 10 && k != 11)
      EXPECT_NEAR(row[k], expected[k], 1e-12) << "column " << k + 1;
  // mean + t(0.95, 1) s / sqrt(2) = 3 + 6.313752 * 1 = 9.313752; Land's H of two values
  // stays the geometric mean.
  EXPECT_NEAR(row[10], 3 + 6.3137515146750438, 1e-9);
  EXPECT_NEAR(row[11], std::sqrt(8.0), 1e-12);
}

TEST(UnivariateStatistics, TableRowsProgressAndEmptyContaminants) {
  std::vector<std::string> captions;
  std::vector<double> percents;
  // Lead: samples 1-2; Zinc: none (its first position is Copper's); Copper: sample 3 alone.
  const auto table = modStats::UnivariateStatisticsTable(
      Headers(), {"Lead", "Zinc", "Copper"}, {1, 3, 3}, {1, 2, 3}, {1, 2, 3}, {0, 0, 0}, {2, 4, 1234567.25},
      {1, 1, 0}, [&](const std::string &caption, double percent) {
        // The callback must run for empty contaminants too: Zinc gets its caption, and the share
        // reaches 100 with the last contaminant.
        captions.push_back(caption);
        percents.push_back(percent);
      });
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[0], Headers());
  EXPECT_EQ(table[1][0], "Lead");
  EXPECT_EQ(table[1][3], "3");
  EXPECT_EQ(table[1][12], "2.828427") << "Land's H column of two values";
  EXPECT_EQ(table[2], Texts({"Zinc", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                             "0",    "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  // A single non-detect: N 1, its own group's minimum and maximum, the other group 0.
  EXPECT_EQ(table[3][2], "1");
  // Column 17 is the smallest detect, 19 the smallest non-detect and 21 the smallest of both, so a
  // lone non-detect fills the last two and leaves the first at 0.
  EXPECT_EQ(table[3][17], "0");
  EXPECT_EQ(table[3][19], "1234567.25") << "minimum non-detect in the default text";
  EXPECT_EQ(table[3][21], "1234567.25");
  EXPECT_EQ(table[3][3], "1.234567E+6") << "the mean through the display pattern";
  EXPECT_EQ(captions, Texts({"Lead (1 of 3)", "Zinc (2 of 3)", "Copper (3 of 3)"}));
  EXPECT_NEAR(percents.back(), 100, 1e-12);
}

TEST(SummarizeByContaminant, SevenSummariesAndZerosWithoutSamples) {
  // The starts 1, 4, 4 give the first contaminant the values 1, 2, 3, the second none and the
  // third the 8. Means, medians and variances take in non-detects, so the first mean is 2 although
  // the value 2 is no detect, while the largest detect of the third stays 0.
  const auto summary = modStats::SummarizeByContaminant({1, 4, 4}, {1, 2, 3, 8}, {1, 0, 1, 0});
  EXPECT_EQ(summary.detects, (std::vector<long>{2, 0, 0}));
  EXPECT_EQ(summary.counts, (std::vector<long>{3, 0, 1}));
  EXPECT_EQ(summary.means, (std::vector<double>{2, 0, 8}));
  EXPECT_EQ(summary.maxDetects, (std::vector<double>{3, 0, 0}));
  EXPECT_EQ(summary.medians, (std::vector<double>{2, 0, 8}));
  EXPECT_EQ(summary.variances, (std::vector<double>{1, 0, 0}));
  // mean(1:3) + qt(0.95, 2) * 1 / sqrt(3) = 2 + 2.919986 / 1.732051
  EXPECT_NEAR(summary.ucl95s[0], 2 + 2.9199855803537269 / std::sqrt(3.0), 1e-9);
  // A single value has no spread to estimate, so its upper limit is reported as 0, not as the mean
  // 8.
  EXPECT_EQ(summary.ucl95s[2], 0);
}

} // namespace
