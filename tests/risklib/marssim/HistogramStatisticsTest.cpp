// The histogram's bins and its two grids, against R and hand-worked cases.
#include "risklib/marssim/HistogramStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

using HistogramStatistics::Bins;

std::vector<double> OneToTwenty() {
  std::vector<double> values(20);
  std::iota(values.begin(), values.end(), 1.0);
  return values;
}

double Total(const Bins &bins) {
  return std::accumulate(bins.counts.begin(), bins.counts.end(), 0.0);
}

// Each value lies in the bin of the first upper edge not below it (the last for the
// largest value).
void ExpectEachValueInItsBin(const std::vector<double> &values, const Bins &bins) {
  std::vector<double> counted(bins.counts.size(), 0);
  for (double v : values) {
    size_t bin = 0;
    while (bin + 1 < bins.upperEdges.size() && bins.upperEdges[bin] < v)
      ++bin;
    counted[bin] += 1;
  }
  EXPECT_EQ(counted, bins.counts);
  EXPECT_EQ(Total(bins), static_cast<double>(values.size()));
}

TEST(HistogramBins, TheWorkedTwentyValues) {
  Bins bins;
  ASSERT_TRUE(HistogramStatistics::MakeBins(OneToTwenty(), bins));
  // R: 3.5 * sd(1:20) / 20^(1/3); 2 * (quantile(1:20, .75, type = 4) - quantile(1:20, .25, type = 4)) /
  // 20^(1/3)
  EXPECT_NEAR(bins.scottWidth, 7.628258, 1e-6);
  EXPECT_NEAR(bins.freedmanDiaconisWidth, 7.368063, 1e-6);
  // 19 / 7.368063 = 2.58 -> RoundUp 3 -> 4 bins of 19 / 4.
  EXPECT_DOUBLE_EQ(bins.width, 4.75);
  ASSERT_EQ(bins.upperEdges.size(), 4u);
  const double edges[] = {5.75, 10.5, 15.25, 20};
  for (size_t i = 0; i < 4; ++i)
    EXPECT_DOUBLE_EQ(bins.upperEdges[i], edges[i]);
  EXPECT_EQ(bins.labels, (std::vector<std::string>{"3.375", "8.125", "12.875", "17.625"}));
  EXPECT_EQ(bins.counts, (std::vector<double>{5, 5, 5, 5}));
}

TEST(HistogramBins, FewOrTiedValuesTakeScottsWidth) {
  // Three values have no interquartile range; R: 3.5 * sd(c(1, 2, 5)) / 3^(1/3) = 5.051713,
  // 4 / 5.05 -> RoundUp 1 -> 2 bins of 2.
  Bins bins;
  ASSERT_TRUE(HistogramStatistics::MakeBins({1, 2, 5}, bins));
  EXPECT_EQ(bins.freedmanDiaconisWidth, 0);
  EXPECT_NEAR(bins.scottWidth, 5.051713, 1e-6);
  EXPECT_EQ(bins.counts, (std::vector<double>{2, 1}));
  EXPECT_EQ(bins.labels, (std::vector<std::string>{"2", "4"}));
  // 900 repeated detection limits and 100 detects: R gives quantile(y, .25 and .75,
  // type = 4) = 0.5 both, an interquartile range of 0.
  std::vector<double> tied(900, 0.5);
  for (int i = 1; i <= 100; ++i)
    tied.push_back(i);
  ASSERT_TRUE(HistogramStatistics::MakeBins(tied, bins));
  EXPECT_EQ(bins.freedmanDiaconisWidth, 0);
  // R: sd(y) = 17.56797
  EXPECT_NEAR(bins.scottWidth, 3.5 * 17.56797 / 10, 1e-5);
  ExpectEachValueInItsBin(tied, bins);
  // The first bin holds every detection limit and the detects up to its upper edge.
  EXPECT_EQ(bins.counts.front(), 900 + std::floor(bins.upperEdges.front()));
}

TEST(HistogramBins, ValuesThatAreAllEqualHaveNoHistogram) {
  Bins bins;
  EXPECT_FALSE(HistogramStatistics::MakeBins(std::vector<double>(1000, 3.2), bins));
  EXPECT_FALSE(HistogramStatistics::MakeBins({7}, bins));
  EXPECT_FALSE(HistogramStatistics::MakeBins({}, bins));
  EXPECT_TRUE(bins.counts.empty());
}

// Ten steps of 0.1 add up to 0.8999999999999999, a rounding error short of the largest
// value 0.1 * 9, which used to land in no bin.
TEST(HistogramBins, TheLargestValueCountsInTheLastBinWhateverTheRounding) {
  std::vector<double> values;
  for (int i = 0; i < 10; ++i)
    values.push_back(0.1 * i);
  Bins bins;
  ASSERT_TRUE(HistogramStatistics::MakeBins(values, bins));
  ASSERT_LT(bins.upperEdges.back(), values.back()) << "the case this test is about";
  EXPECT_EQ(Total(bins), 10);
  EXPECT_GE(bins.counts.back(), 1);
}

TEST(HistogramBins, AValueOnAnUpperEdgeCountsInThatBin) {
  // 1 .. 20 and 10.5 (the second upper edge of 1 .. 20 is 10.5; with it the bins stay 4).
  std::vector<double> values = OneToTwenty();
  values.push_back(10.5);
  Bins bins;
  ASSERT_TRUE(HistogramStatistics::MakeBins(values, bins));
  ExpectEachValueInItsBin(values, bins);
  ASSERT_EQ(bins.upperEdges.size(), 4u);
  ASSERT_EQ(bins.upperEdges[1], 10.5);
  // 6, 7, 8, 9, 10 and the 10.5 on the edge.
  EXPECT_EQ(bins.counts, (std::vector<double>{5, 6, 5, 5}));
}

TEST(HistogramBins, ALongTailIsBinnedIntoAtMostTheMostBins) {
  std::vector<double> values(999);
  std::iota(values.begin(), values.end(), 1.0);
  values.push_back(1e9);
  Bins bins;
  ASSERT_TRUE(HistogramStatistics::MakeBins(values, bins));
  EXPECT_EQ(bins.counts.size(), static_cast<size_t>(HistogramStatistics::kMostBins));
  ExpectEachValueInItsBin(values, bins);
}

TEST(HistogramGrids, TheStatisticsOfTwentyValues) {
  const plova::TextGrid grid = HistogramStatistics::StatisticsGrid(OneToTwenty(), std::vector<long>(20, 1));
  ASSERT_EQ(grid.size(), 17u);
  EXPECT_EQ(grid[0][0], "Statistic" + std::string(18, ' '));
  EXPECT_EQ(grid[0][1], "Value" + std::string(14, ' '));
  // R, each rounded to 7 decimals: mean(x), exp(mean(log(x))), median(x), sd(x), var(x),
  // sd(x) / mean(x), mean(x) + qt(.95, 19) * sd(x) / sqrt(20); e1071 skewness and kurtosis
  // of type 2.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"Detects", "20"},        {"N", "20"},
      {"Mean", "10.5"},         {"Geometric Mean", "8.3043612"},
      {"Median", "10.5"},       {"Standard Deviation", "5.9160798"},
      {"Variance", "35"},       {"Coefficient of Variance", "0.5634362"},
      {"Minimum", "1"},         {"Maximum", "20"},
      {"Range", "19"},          {"InterQ Range", "10"},
      {"Skewness", "0"},        {"Kurtosis", "-1.2"},
      {"UCL 95", "12.7874277"},
  };
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(grid[i + 1][0], expected[i].first);
    EXPECT_EQ(grid[i + 1][1], expected[i].second) << expected[i].first;
  }
  EXPECT_EQ(grid[16][0], "Geometric UCL 95");
}

TEST(HistogramGrids, FlagsCountAsDetectsByTheirSize) {
  const plova::TextGrid grid = HistogramStatistics::StatisticsGrid({1, 2, 3, 4}, {1, -1, 0, 1});
  EXPECT_EQ(grid[1][1], "3");
  EXPECT_EQ(grid[2][1], "4");
}

// Net (background-subtracted) data used to show no spread at all below a mean of 0.
TEST(HistogramGrids, ANegativeMeanKeepsItsSpreadButNoCoefficient) {
  const plova::TextGrid grid =
      HistogramStatistics::StatisticsGrid({-3, -1.5, -2, 0.5, -4, -1}, {1, 1, 1, 1, 1, 1});
  // R: x <- c(-3, -1.5, -2, 0.5, -4, -1); var(x) = 2.4666667; sd(x) = 1.5705625
  EXPECT_EQ(grid[6][1], "1.5705625");
  EXPECT_EQ(grid[7][1], "2.4666667");
  EXPECT_EQ(grid[8][1], "0");
  EXPECT_EQ(grid[4][1], "0") << "no geometric mean of values at or below 0";
}

TEST(HistogramGrids, ThePercentilesFollowRsTypeFour) {
  const plova::TextGrid grid = HistogramStatistics::PercentileGrid(OneToTwenty());
  ASSERT_EQ(grid.size(), 15u);
  EXPECT_EQ(grid[0][0], "Percentiles" + std::string(14, ' '));
  // R: quantile(1:20, c(.1, .2, .25, .3, .4, .6, .7, .75, .8, .9, .95), type = 4); the 50 %
  // row is the median. The rule the window once used gave 15 at 70 % and 14 at 75 %.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"0 %", "1"},   {"10 %", "2"},    {"20 %", "4"},  {"25 %", "5"},  {"30 %", "6"},
      {"40 %", "8"},  {"50 %", "10.5"}, {"60 %", "12"}, {"70 %", "14"}, {"75 %", "15"},
      {"80 %", "16"}, {"90 %", "18"},   {"95 %", "19"}, {"100 %", "20"}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(grid[i + 1][0], expected[i].first);
    EXPECT_EQ(grid[i + 1][1], expected[i].second) << expected[i].first;
  }
}

} // namespace
