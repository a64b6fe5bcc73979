// The shared ranked search: the ranking pass, placements in rank order against a sorted
// reference, the tie breaker's seeds, nodes without values, and the two dead-end messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "main/model/design/RankedSearch.h"
#include "platform/vbrt/Random.h"
#include "tests/main/model/design/DesignTestSupport.h"

using namespace designtest;

namespace {

// Slot 0 of each grid is a filler that never qualifies, so the node numbers in the expected lists
// start at 1. A tie means exactly equal values, and the tied nodes come back lowest number first.
TEST(RankingPass, TakesTheBestQualifyingValuesWithExactTiesInFlatOrder) {
  struct Case {
    const char *name;
    std::vector<double> grid;
    std::vector<bool> qualifying;
    std::vector<long> tied;
  };
  // In "best not qualifying" the 9 at node 1 is passed over and the two 2s behind it tie. In "no
  // value left" nodes 1 and 2 qualify but hold the missing codes -999 and -1e20, while node 3
  // holds 4 without qualifying, so the list is empty.
  const Case cases[] = {
      {"unique best", {0, 1, 5, 3}, {false, true, true, true}, {2}},
      {"exact ties", {0, 5, 1, 5, 5}, {false, true, true, true, true}, {1, 3, 4}},
      {"best not qualifying", {0, 9, 2, 2}, {false, false, true, true}, {2, 3}},
      {"missing never ranks", {0, -999, -1e20, -5e20, -3}, {false, true, true, true, true}, {4}},
      {"no value left", {0, -999, -1e20, 4}, {false, true, true, false}, {}},
  };
  for (const Case &c : cases)
    EXPECT_EQ(design::RankingPass(c.grid, c.qualifying), c.tied) << c.name;
}

class RankedSearch : public ::testing::Test {
protected:
  RankedSearch() : f({{0, 2, true}}, 4, 3, 1, 4) {}
  // Clears prompts, errors and points first, so the checks after a call speak for that search
  // alone even when a test searches twice. The points stay in the fixture; the returned result
  // carries the count and whether the nodes ran out.
  design::RankedSearchResult Search(const std::vector<double> &grid, long n, long tieBreaker = 4,
                                    long seed = -999) {
    responder.clear();
    f.errors.Reset();
    points = {};
    design::RankedSearchOptions options;
    options.requested = n;
    options.tieBreaker = tieBreaker;
    options.tieBreakerSeed = seed;
    // Twelve blocks, 4 by 3, plus the filler slot 0; the grids of the tests need the same 13
    // entries.
    const std::vector<bool> blocks(13, true);
    estimation::SampleArrays tieSet{{0.0}, {0.0}, {0.0}, {0.0}};
    // Turns a node number into its block centre, counting along rows of four from 1. Node 7 gives
    // x = 6 % 4 + 0.5 = 2.5 and y = 6 / 4 + 0.5 = 1.5; the division must stay a whole-number one.
    const auto make = [&](long node, design::NewNodePoints &made) {
      const double x = double((node - 1) % 4) + 0.5, y = double((node - 1) / 4) + 0.5;
      made.eastings = {0.0, x};
      made.northings = {0.0, y};
      made.depths = {0.0, 1};
      made.values = {0.0, grid[std::size_t(node)]};
      made.count = 1;
      return true;
    };
    // The callback hands back the same grid whatever it is asked for, so placed points never
    // change the estimates and the expected order can be worked out beforehand.
    return design::RunRankedSearch(
        f.settings, blocks, options, f.samples, {false}, [&](long) { return &grid; }, make, tieSet, points,
        f.errors, f.progress);
  }
  DesignFixture f;
  design::NewSamplePoints points;
  forms::ScriptedResponder responder;
  // Holds a reference to the responder, so it has to be declared after it and is destroyed before
  // it.
  forms::ScopedResponder scope{responder};
};

TEST_F(RankedSearch, PlacementsTakeTheBestNodesInRankOrderWithoutDrawingANumber) {
  std::vector<double> grid{0, 3, 8, -999, 1, 7, 2, 6, -1e20, 5, 4, 9, 0.5};
  std::vector<long> order(12);
  std::iota(order.begin(), order.end(), 1);
  // The reference order starts 11, 2, 5, 7, 9 with the values 9, 8, 7, 6, 5. Nodes 3 and 8 hold
  // missing codes and sort to the end, beyond the five placements compared.
  std::stable_sort(order.begin(), order.end(), [&](long a, long b) { return grid[a] > grid[b]; });
  const auto before = vbrt::RandomSequence::Process().State();
  const auto result = Search(grid, 5, 2, 17);
  EXPECT_EQ(vbrt::RandomSequence::Process().State(), before) << "a unique best calls no tie breaker";
  ASSERT_EQ(f.errors.ErrorID(), 0);
  EXPECT_EQ(result.identified, 5);
  EXPECT_FALSE(result.ranOut);
  ASSERT_EQ(points.Count(), 5);
  for (long k = 1; k <= 5; ++k) {
    const long node = order[std::size_t(k - 1)];
    EXPECT_EQ(points.eastings[std::size_t(k)], double((node - 1) % 4) + 0.5) << k;
    EXPECT_EQ(points.northings[std::size_t(k)], double((node - 1) / 4) + 0.5) << k;
  }
  EXPECT_TRUE(responder.promptTexts().isEmpty());
}

TEST_F(RankedSearch, SeededTiesRepeatAndNodesWithoutValuesAreNeverChosen) {
  std::vector<double> grid(13, 1.0);
  grid[3] = -999;
  grid[7] = -1e20;
  Search(grid, 11, 2, 31);
  ASSERT_EQ(f.errors.ErrorID(), 0);
  const auto first = points.eastings;
  const auto firstN = points.northings;
  // Moves the running sequence on, so the second search can only repeat the first through its seed
  // 31.
  vbrt::Rnd();
  Search(grid, 11, 2, 31);
  EXPECT_EQ(points.eastings, first);
  EXPECT_EQ(points.northings, firstN);
  for (long k = 1; k <= points.Count(); ++k) {
    const bool third = points.eastings[std::size_t(k)] == 2.5 && points.northings[std::size_t(k)] == 0.5;
    const bool seventh = points.eastings[std::size_t(k)] == 2.5 && points.northings[std::size_t(k)] == 1.5;
    EXPECT_FALSE(third || seventh) << k;
  }
  EXPECT_EQ(responder.promptTexts(),
            QStringList{"Given the conditions of the new sampling scheme, there are no more qualifying grid "
                        "points available to use as new sample locations. There have been 10 sample "
                        "location(s) identified."})
      << "the two nodes without values qualify but can never be taken";
}

TEST_F(RankedSearch, NodesRunningOutSayHowManyAndNoneQualifyingSaysSo) {
  std::vector<double> grid(13, 2.0);
  const auto result = Search(grid, 20);
  EXPECT_TRUE(result.ranOut);
  EXPECT_EQ(result.identified, 12);
  EXPECT_EQ(responder.promptTexts().size(), 1);
  EXPECT_TRUE(responder.promptTexts().front().contains("There have been 12 sample location(s)"));
  // Asking for exactly the 12 nodes there are is the boundary case beside the 20 asked for above.
  Search(grid, 12);
  EXPECT_TRUE(responder.promptTexts().isEmpty()) << "the last placement using up the nodes is no dead end";
  f.layers->Item(1)->setInterpolate(false);
  const auto none = Search(grid, 3);
  EXPECT_EQ(none.identified, 0);
  EXPECT_EQ(
      responder.promptTexts(),
      QStringList{"Given the conditions of the new sampling scheme, there are no qualifying grid points "
                  "available to use as new sample locations."});
}

TEST_F(RankedSearch, CancelStopsWithMinusOne) {
  // The points placed before the cancel stay in the list.
  f.progress.stopAfter = 2;
  Search(std::vector<double>(13, 1.0), 6);
  EXPECT_EQ(f.errors.ErrorID(), -1);
  EXPECT_EQ(points.Count(), 2);
}

} // namespace
