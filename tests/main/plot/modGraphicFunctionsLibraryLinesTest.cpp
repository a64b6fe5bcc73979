#include "main/plot/modGraphicFunctionsLibrary.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>
#include <random>

#include "main/core/clsGraphStructure.h"
#include "main/plot/DrawingFailures.h"
#include "main/plot/clsMapStructure.h"
#include "platform/forms/ScriptedResponder.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;
constexpr double kMissing = -1e20;

// 1-based arrays of the values, all included.
struct Values {
  std::vector<double> values{0};
  std::vector<bool> include{false};
  void add(double v, bool in = true) {
    values.push_back(v);
    include.push_back(in);
  }
};

Values Of(std::initializer_list<double> list) {
  Values v;
  for (double x : list)
    v.add(x);
  return v;
}

// Bar b by counting each value against the bar's edges; the last bar also takes the
// values equal to its upper edge.
std::vector<long> BruteForceBars(const Values &v, const std::vector<double> &edges, long bins) {
  std::vector<long> bars(static_cast<size_t>(bins) + 1, 0);
  for (size_t i = 1; i < v.values.size(); ++i) {
    const double x = v.values[i];
    if (!v.include[i] || x == kMissing)
      continue;
    for (long b = 2; b <= bins; ++b) {
      const bool last = b == bins;
      if (x >= edges[static_cast<size_t>(b - 1)] && (x < edges[static_cast<size_t>(b)] || last)) {
        ++bars[static_cast<size_t>(b)];
        break;
      }
    }
  }
  return bars;
}

struct HistogramCase {
  const char *name;
  Values data;
  std::vector<long> bars; // 1..10
};

TEST(HistogramBins, BarsCountEveryIncludedValueOnce) {
  Values withMissing = Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  withMissing.add(kMissing);
  withMissing.add(kMissing);
  withMissing.add(50, false);
  const HistogramCase cases[] = {
      {"one to ten", Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
      {"a second maximum", Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}), {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 3}},
      {"all equal", Of({4, 4, 4, 4}), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
      {"missing and excluded values", withMissing, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2}},
  };
  for (const HistogramCase &c : cases) {
    std::vector<double> edges;
    std::vector<long> bars;
    lib::CalculateHistogramBins(c.data.values, c.data.include, edges, bars, 10);
    EXPECT_EQ(bars, c.bars) << c.name;
  }
}

TEST(HistogramBins, EdgesRunFromTheMinimumToTheMaximum) {
  const Values v = Of({3, -2, 7, 0.5});
  std::vector<double> edges;
  std::vector<long> bars;
  lib::CalculateHistogramBins(v.values, v.include, edges, bars, 10);
  ASSERT_EQ(edges.size(), 11u);
  for (long k = 1; k <= 10; ++k)
    EXPECT_DOUBLE_EQ(edges[static_cast<size_t>(k)], -2 + (k - 1) * 1.0);
}

TEST(HistogramBins, RandomSamplesAgreeWithCountingAndAddUp) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> value(-50, 250);
  for (int run = 0; run < 20; ++run) {
    Values v;
    long valid = 0;
    for (int i = 0; i < 400; ++i) {
      const bool missing = random() % 13 == 0, in = random() % 5 != 0;
      v.add(missing ? kMissing : std::round(value(random)), in);
      valid += in && !missing;
    }
    std::vector<double> edges;
    std::vector<long> bars;
    lib::CalculateHistogramBins(v.values, v.include, edges, bars, 10);
    EXPECT_EQ(bars, BruteForceBars(v, edges, 10)) << run;
    EXPECT_EQ(std::accumulate(bars.begin(), bars.end(), 0L), valid) << run;
  }
}

TEST(HistogramBins, NothingIncludedLeavesTheBinsAsTheyWere) {
  Values v;
  v.add(3, false);
  std::vector<double> edges{0, 9};
  std::vector<long> bars{0, 5};
  lib::CalculateHistogramBins(v.values, v.include, edges, bars, 10);
  EXPECT_EQ(edges, (std::vector<double>{0, 9}));
  EXPECT_EQ(bars, (std::vector<long>{0, 5}));
}

TEST(HistogramBins, GraphHoldsOneBlackLineOfOneValuePerBin) {
  const Values v = Of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  std::vector<double> edges;
  std::vector<long> bars;
  clsGraphStructure graph;
  graph.CreateLegend = true;
  lib::LoadHistogramGraphBars(v.values, v.include, edges, bars, 10, graph);
  ASSERT_EQ(graph.NumberOfLines(), 1);
  ASSERT_EQ(graph.NumberOfValues(1), 10);
  EXPECT_FALSE(graph.CreateLegend);
  EXPECT_EQ(graph.LineType(1), 1);
  for (long j = 1; j <= 10; ++j) {
    EXPECT_EQ(graph.XValues(1, j), j);
    EXPECT_EQ(graph.YValues(1, j), j == 1 ? 0 : j == 10 ? 2 : 1);
  }
}

TEST(CumulativeFrequency, FiveHundredPointsFromMinimumToMaximumWithTheShareNotAbove) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  Values v = Of({2, 2, 5, 9, 1.5, 3});
  v.add(kMissing);
  v.add(100, false);
  std::vector<double> x, y;
  clsGraphStructure graph;
  plot::DrawingFailures failures;
  lib::LoadCDFGraphLines(v.values, v.include, x, y, graph, failures);
  ASSERT_EQ(graph.NumberOfValues(1), 500);
  EXPECT_DOUBLE_EQ(graph.XValues(1, 1), 1.5);
  EXPECT_DOUBLE_EQ(graph.XValues(1, 500), 9);
  const std::vector<double> valid{2, 2, 5, 9, 1.5, 3};
  for (long k = 1; k <= 500; ++k) {
    const double at = graph.XValues(1, k);
    double count = 0;
    for (double d : valid)
      count += d <= at ? 1 : 0;
    EXPECT_DOUBLE_EQ(graph.YValues(1, k), count / 6) << k;
  }
  EXPECT_DOUBLE_EQ(graph.YValues(1, 1), 1.0 / 6);
  EXPECT_TRUE(failures.Empty());
  EXPECT_TRUE(responder.records().empty());
}

TEST(CumulativeFrequency, NothingIncludedKeepsTheReasonAndGivesAnEmptyLine) {
  struct Case {
    Values data;
    const char *message;
  };
  Values excluded;
  excluded.add(4, false);
  const Case cases[] = {
      {Values{}, "There are no data points to check the CDF."},
      {excluded,
       "You currently have the option Use only selected data checked and there are no selected data "
       "points to check the CDF."},
  };
  for (const Case &c : cases) {
    forms::ScriptedResponder responder;
    forms::ScopedResponder scoped(responder);
    std::vector<double> x, y;
    clsGraphStructure graph;
    plot::DrawingFailures failures;
    lib::LoadCDFGraphLines(c.data.values, c.data.include, x, y, graph, failures);
    ASSERT_EQ(graph.NumberOfLines(), 1);
    EXPECT_EQ(graph.NumberOfValues(1), 0);
    EXPECT_EQ(failures.Texts(), std::vector<std::string>{c.message});
    EXPECT_TRUE(responder.prompts().empty());
  }
}

} // namespace

namespace {

// Every pair compared, in the order the map filler's rule is written.
std::vector<long> BruteForceClusters(const std::vector<double> &x, const std::vector<double> &y, double r) {
  std::vector<long> index(x.size(), 0);
  for (size_t i = 1; i < x.size(); ++i)
    for (size_t j = i + 1; j < x.size(); ++j)
      if (std::abs(x[j] - x[i]) <= r && std::abs(y[j] - y[i]) <= r) {
        index[i] = static_cast<long>(i);
        index[j] = static_cast<long>(i);
      }
  return index;
}

TEST(ClusterIndexes, AgreeWithComparingEveryPair) {
  std::mt19937 random(3);
  for (int run = 0; run < 30; ++run) {
    std::uniform_real_distribution<double> coordinate(0, run % 2 ? 50 : 5000);
    std::vector<double> x{0}, y{0};
    for (int i = 0; i < 300; ++i) {
      // Snapped to a lattice of the radius so that exact distances of one radius occur.
      x.push_back(std::round(coordinate(random) / 2.5) * 2.5);
      y.push_back(std::round(coordinate(random) / 2.5) * 2.5);
    }
    EXPECT_EQ(modGraphicFunctionsLibrary::ClusterIndexes(x, y, 2.5), BruteForceClusters(x, y, 2.5)) << run;
  }
}

TEST(ClusterIndexes, ExactlyOneRadiusApartOverlapsAHairFartherDoesNot) {
  const std::vector<double> x{0, 10, 12, 30, 32.000001}, y{0, 10, 12, 30, 32};
  EXPECT_EQ(modGraphicFunctionsLibrary::ClusterIndexes(x, y, 2), (std::vector<long>{0, 1, 1, 0, 0}));
  EXPECT_EQ(modGraphicFunctionsLibrary::ClusterIndexes(x, y, 0), (std::vector<long>{0, 0, 0, 0, 0}));
}

// A map's samples as (x, y, value, included) rows from 1.
clsMapStructure SamplesAt(const std::vector<std::array<double, 4>> &rows) {
  clsMapStructure map;
  map.setNumberOfData(long(rows.size()));
  for (long i = 1; i <= long(rows.size()); ++i)
    for (int c = 0; c < 3; ++c) {
      map.setDataStructure(i, c == 2 ? 4 : c + 1, rows[size_t(i - 1)][size_t(c)]);
      map.setDataStructure(i, 5, rows[size_t(i - 1)][3]);
    }
  return map;
}

TEST(SymbolDrawingOrder, SamplesSharingAPlaceTakeTheirPlacesInAscendingOrderOfValue) {
  // Place A (5, 5) holds samples 1, 3, 5 and 6; place B (9, 1) samples 2 and 7; sample 4 is alone
  // at a place that only nearly is A's.
  const clsMapStructure map = SamplesAt({{5, 5, 195.76, -1},
                                         {9, 1, 3, -1},
                                         {5, 5, 55.59, -1},
                                         {5, 5.000001, 1, -1},
                                         {5, 5, 300, 0},
                                         {5, 5, -1e20, -1},
                                         {9, 1, 2, -1}});
  // A's places 1, 3, 5, 6 take: left out (5), missing (6), 55.59 (3), 195.76 (1); B's places
  // 2 and 7 take 2 (7) then 3 (2).
  EXPECT_EQ(modGraphicFunctionsLibrary::SymbolDrawingOrder(map), (std::vector<long>{5, 7, 6, 4, 3, 1, 2}));
  EXPECT_EQ(modGraphicFunctionsLibrary::PositionsHoldingSeveralSamples(map), 2);
}

TEST(SymbolDrawingOrder, SamplesAtPlacesOfTheirOwnKeepTheirOrder) {
  const clsMapStructure map = SamplesAt({{1, 1, 9, -1}, {2, 1, 1, -1}, {3, 1, 5, 0}});
  EXPECT_EQ(modGraphicFunctionsLibrary::SymbolDrawingOrder(map), (std::vector<long>{1, 2, 3}));
  EXPECT_EQ(modGraphicFunctionsLibrary::PositionsHoldingSeveralSamples(map), 0);
  EXPECT_TRUE(modGraphicFunctionsLibrary::SymbolDrawingOrder(clsMapStructure()).empty());
}

} // namespace
