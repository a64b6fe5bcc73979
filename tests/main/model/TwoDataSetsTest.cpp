#include "main/model/TwoDataSets.h"

#include <gtest/gtest.h>

namespace {

modTwoDataSets::SampleSet Set(const std::vector<std::vector<double>> &xyzvIncluded) {
  modTwoDataSets::SampleSet s;
  for (const auto &r : xyzvIncluded) {
    s.eastings.push_back(r[0]);
    s.northings.push_back(r[1]);
    s.depths.push_back(r[2]);
    s.values.push_back(r[3]);
    s.included.push_back(r[4] != 0);
  }
  return s;
}

TEST(TwoDataSets, PairsAreEveryIncludedSampleAtExactlyTheSamePlace) {
  const auto first =
      Set({{0, 0, 0, 1, 1}, {5, 5, 0, 2, 1}, {0, 0, 0, 3, 1}, {9, 9, 1, 4, 1}, {7, 7, 0, 5, 0}});
  const auto second = Set({{0, 0, 0, 10, 1}, {9, 9, 2, 20, 1}, {7, 7, 0, 30, 1}, {5, 5, 0, 40, 0}});
  std::vector<double> a, b;
  long n = -1;
  modTwoDataSets::DetermineColocatedData(first, second, a, b, n);
  // Two first samples share one second sample's place; a different depth, an excluded
  // sample on either side: no pair.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(a, (std::vector<double>{0, 1, 3}));
  EXPECT_EQ(b, (std::vector<double>{0, 10, 10}));
  EXPECT_EQ(modTwoDataSets::ColocatedMessage(n), "Of your included data points 2 are colocated.");
  EXPECT_EQ(modTwoDataSets::IncludedValues(first), (std::vector<double>{0, 1, 2, 3, 4}));
}

TEST(TwoDataSets, PairOrderFollowsTheNestedWalkOverBothSets) {
  const auto first = Set({{1, 1, 0, 1, 1}, {2, 2, 0, 2, 1}, {1, 1, 0, 3, 1}});
  const auto second = Set({{2, 2, 0, 20, 1}, {1, 1, 0, 10, 1}, {1, 1, 0, 11, 1}});
  std::vector<double> a, b;
  long n = 0;
  modTwoDataSets::DetermineColocatedData(first, second, a, b, n);
  // Brute force: for i, for j, in order.
  std::vector<double> ea{0}, eb{0};
  for (long i = 1; i <= first.Count(); ++i)
    for (long j = 1; j <= second.Count(); ++j)
      if (first.eastings[size_t(i)] == second.eastings[size_t(j)] &&
          first.northings[size_t(i)] == second.northings[size_t(j)] &&
          first.depths[size_t(i)] == second.depths[size_t(j)]) {
        ea.push_back(first.values[size_t(i)]);
        eb.push_back(second.values[size_t(j)]);
      }
  EXPECT_EQ(a, ea);
  EXPECT_EQ(b, eb);
  EXPECT_EQ(n, 5);
}

// The non-detects counted are those among the values each way of choosing gives: the included
// samples, or the samples of each pair (a sample in two pairs counts twice, as its value does).
TEST(TwoDataSets, NonDetectsAreCountedAmongTheValuesTheTestTakes) {
  auto first = Set({{0, 0, 0, 1, 1}, {5, 5, 0, 2, 1}, {0, 0, 0, 3, 1}, {9, 9, 1, 4, 1}, {7, 7, 0, 5, 0}});
  auto second = Set({{0, 0, 0, 10, 1}, {9, 9, 2, 20, 1}, {7, 7, 0, 30, 1}, {5, 5, 0, 40, 0}});
  first.detects = {false, false, true, true, false, false};
  second.detects = {false, false, false, true, false};
  // Included: first samples 1 and 4 are non-detects (5 is excluded); second 1 and 2 are.
  EXPECT_EQ(modTwoDataSets::NonDetectCounts(first, second, false), (std::pair<long, long>{2, 2}));
  // Pairs (1, 1) and (3, 1): first sample 1 is a non-detect, second sample 1 twice.
  EXPECT_EQ(modTwoDataSets::NonDetectCounts(first, second, true), (std::pair<long, long>{1, 2}));
  // Detect flags that were never read leave a sample a detect, not a non-detect.
  EXPECT_EQ(modTwoDataSets::NonDetectCounts(Set({{0, 0, 0, 1, 1}}), Set({{0, 0, 0, 1, 1}}), false),
            (std::pair<long, long>{0, 0}));
}

TEST(TwoDataSets, NoSharedPlaceOrAnEmptySetMakesNoPair) {
  std::vector<double> a, b;
  long n = -1;
  modTwoDataSets::DetermineColocatedData(Set({{0, 0, 0, 1, 1}}), Set({}), a, b, n);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(modTwoDataSets::ColocatedMessage(0), "Of your included data points 0 are colocated.");
}

// Two data sets of one contaminant are told apart by their media, and by their layers where the
// media are one too; sets of two contaminants keep the contaminants' names.
TEST(TwoDataSets, TheNamesTellTheTwoSetsApart) {
  using modTwoDataSets::DataSetChoice;
  struct Case {
    DataSetChoice first, second;
    std::pair<std::string, std::string> names;
  };
  const Case cases[] = {
      {{"Arsenic", "Soil", "Layer 1"}, {"Lead", "Soil", "Layer 1"}, {"Arsenic", "Lead"}},
      {{"Arsenic", "Soil", "Layer 1"},
       {"Arsenic", "Background", "Layer 1"},
       {"Arsenic (Soil)", "Arsenic (Background)"}},
      {{"Arsenic", "Soil", "Layer 1"},
       {"Arsenic", "Soil", "Layer 2"},
       {"Arsenic (Soil, Layer 1)", "Arsenic (Soil, Layer 2)"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.names.first + " / " + c.names.second);
    EXPECT_EQ(modTwoDataSets::DistinctNames(c.first, c.second), c.names);
  }
}

} // namespace
