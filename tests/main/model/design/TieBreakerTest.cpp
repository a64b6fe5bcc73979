// The tie breaker of the ranked designs, against straight loops over its rules on a small
// grid of block centres.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "main/model/design/TieBreaker.h"
#include "platform/vbrt/Random.h"

using design::SampleDesignFindAWinner3D;
using design::TieGrid;

namespace {

// 4 x 3 blocks of 2 x 5 units from (10, 20), two layers at depths 1 and 4.
TieGrid Grid() {
  return TieGrid{4, 3, {0.0, 1.0, 4.0}, 2, 5, 10, 20};
}

struct Centre {
  double x, y, z;
};

Centre CentreOf(long index) {
  const long layer = (index - 1) / 12 + 1, within = (index - 1) % 12;
  return {11 + 2.0 * double(within % 4), 22.5 + 5.0 * double(within / 4), layer == 1 ? 1.0 : 4.0};
}

std::vector<long> AllNodes() {
  std::vector<long> all;
  for (long i = 1; i <= 24; ++i)
    all.push_back(i);
  return all;
}

TEST(TieBreaker, ClosestToCentreTakesTheNodeNearestTheRoundedGridCentre) {
  // First centre (11, 22.5, 1), last (17, 32.5, 4): each rounded half to even before the
  // sum, the grid's centre is ((11 + 17) / 2, (22 + 32) / 2, (1 + 4) / 2) = (14, 27, 2.5);
  // the nearest block centres are (13, 27.5) and (15, 27.5) of either layer, at
  // sqrt(1 + 0.25 + 1.5^2); the earliest in the list wins.
  const std::vector<double> none{0.0};
  const long winner = SampleDesignFindAWinner3D(3, AllNodes(), Grid(), none, none, none, 0);
  EXPECT_EQ(winner, 6);
  const Centre c = CentreOf(winner);
  EXPECT_EQ(c.x, 13);
  EXPECT_EQ(c.y, 27.5);
  EXPECT_EQ(SampleDesignFindAWinner3D(3, {7, 18, 6}, Grid(), none, none, none, 0), 7)
      << "(15, 27.5) is as near as (13, 27.5): the earlier of the list";
}

TEST(TieBreaker, SpatialCoverageTakesTheNodeWhoseNearestPointIsFarthest) {
  const std::vector<double> e{0.0, 10, 16}, n{0.0, 20, 30}, z{0.0, 1, 4};
  const std::vector<long> tied = AllNodes();
  long expected = 0;
  double bestGap = -1;
  for (long node : tied) {
    const Centre c = CentreOf(node);
    double gap = 1e300;
    for (std::size_t p = 1; p < e.size(); ++p)
      gap = std::min(gap, std::hypot(std::hypot(c.x - e[p], c.y - n[p]), c.z - z[p]));
    if (gap > bestGap) {
      bestGap = gap;
      expected = node;
    }
  }
  EXPECT_EQ(SampleDesignFindAWinner3D(4, tied, Grid(), e, n, z, 0), expected);
  const std::vector<double> none{0.0};
  EXPECT_EQ(SampleDesignFindAWinner3D(4, {9, 3, 5}, Grid(), none, none, none, 0), 9)
      << "without points the first tied node";
}

TEST(TieBreaker, SeededRandomPickRepeatsForTheSameSeedAndStaysInTheList) {
  const std::vector<double> none{0.0};
  const std::vector<long> tied{3, 8, 11, 15, 19, 22, 24};
  for (double seed : {1.0, 8.0, 4711.0}) {
    vbrt::Rnd();
    const long first = SampleDesignFindAWinner3D(2, tied, Grid(), none, none, none, seed);
    vbrt::Rnd();
    vbrt::Rnd();
    EXPECT_EQ(SampleDesignFindAWinner3D(2, tied, Grid(), none, none, none, seed), first) << seed;
    EXPECT_NE(std::find(tied.begin(), tied.end(), first), tied.end());
  }
  std::set<long> picks;
  for (double seed = 1; seed <= 40; ++seed)
    picks.insert(SampleDesignFindAWinner3D(2, tied, Grid(), none, none, none, seed));
  EXPECT_GT(picks.size(), 3u) << "different seeds reach different nodes";
  for (int k = 0; k < 50; ++k) {
    const long pick = SampleDesignFindAWinner3D(1, tied, Grid(), none, none, none, 0);
    EXPECT_NE(std::find(tied.begin(), tied.end(), pick), tied.end());
  }
}

} // namespace
