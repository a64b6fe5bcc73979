// The library's local indicators as the LISA maps hand them their nodes, against a
// brute-force computation over every pair of neighbours (an independent O(k²) evaluation
// of the defining sums), the worked values of the samples 1, 2, 3 and 6, and nodes where a
// statistic is undefined.
#include "main/model/estimation/LibrarySpatialStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Checks the local Moran, Geary and Ripley figures of LibrarySpatialStatistics against sums worked
// out here. Samples are spread around a small grid of nodes, the neighbours of a node are found by
// measuring the distance to each sample, and sums over their pairs give the expected figures.
// Samples, nodes and results count from 1 behind an unused slot 0, and nodes run along a row, then
// row by row, then depth by depth, so one index serves all the per-node arrays. A node without a
// statistic holds kMissing.
constexpr double kMissing = -1e20;

struct Samples {
  std::vector<double> x{0}, y{0}, z{0}, v{0};
  void Add(double xi, double yi, double zi, double vi) {
    x.push_back(xi);
    y.push_back(yi);
    z.push_back(zi);
    v.push_back(vi);
  }
};

// Two depths (0.5 and 4, behind the filler depths[0]) of 7 by 5 nodes make 70. The last column is
// at x = 1.5 + 6 * 3 = 19.5 and the last row at y = 2 + 4 * 4 = 18, inside the area RandomSamples
// draws from.
estimation::LISANodes Nodes(const Samples &s, double radius) {
  estimation::LISANodes n{s.x, s.y, s.z, s.v};
  n.w = 7;
  n.h = 5;
  n.dx = 3;
  n.dy = 4;
  n.x0 = 1.5;
  n.y0 = 2;
  n.depths = {0, 0.5, 4};
  n.searchRadius = radius;
  return n;
}

// Neighbour values of every node, depth by depth, row by row, column by column.
std::vector<std::vector<double>> BruteNeighbours(const estimation::LISANodes &n) {
  std::vector<std::vector<double>> all{{}};
  for (std::size_t d = 1; d < n.depths.size(); ++d)
    for (long r = 1; r <= n.h; ++r)
      for (long q = 1; q <= n.w; ++q) {
        std::vector<double> c;
        const double x = n.x0 + double(q - 1) * n.dx, y = n.y0 + double(r - 1) * n.dy, z = n.depths[d];
        for (std::size_t i = 1; i < n.values.size(); ++i)
          if (std::sqrt((n.x[i] - x) * (n.x[i] - x) + (n.y[i] - y) * (n.y[i] - y) +
                        (n.z[i] - z) * (n.z[i] - z)) <= n.searchRadius)
            c.push_back(n.values[i]);
        // Pushed even when no sample is near; leaving a node out would shift the index of the
        // nodes after it.
        all.push_back(c);
      }
  return all;
}

// Takes each unordered pair once. For {2, 6} and m = 3 the product sum is (-1) * 3 = -3 and the
// squared difference is 16; m plays no part in the latter, so callers may pass 0.
double PairSum(const std::vector<double> &c, double m, bool squaredDifference) {
  double s = 0;
  for (std::size_t a = 0; a < c.size(); ++a)
    for (std::size_t b = a + 1; b < c.size(); ++b)
      s += squaredDifference ? (c[a] - c[b]) * (c[a] - c[b]) : (c[a] - m) * (c[b] - m);
  return s;
}

// Gives 0 for one value or none, so a caller dividing by it needs at least two.
double Pairs(const std::vector<double> &c) {
  return double(c.size()) * double(c.size() - 1) / 2;
}

// The seed fixes the engine's sequence, but the standard leaves the distributions' algorithm, and
// the order in which Add's arguments are drawn, to the implementation. Tests on these samples
// should therefore compare with computed sums, not stored numbers.
Samples RandomSamples(unsigned seed, int count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> east(0, 22), north(0, 20), depth(0, 5), value(-3, 40);
  Samples s;
  for (int i = 0; i < count; ++i)
    s.Add(east(random), north(random), depth(random), value(random));
  return s;
}

TEST(LibrarySpatialStatisticsTest, EveryStatisticMatchesTheBrutePairSums) {
  const Samples s = RandomSamples(7, 120);
  const auto n = Nodes(s, 4.5);
  const auto neighbours = BruteNeighbours(n);
  double mean = 0;
  for (std::size_t i = 1; i < s.v.size(); ++i)
    mean += s.v[i];
  mean /= 120;
  double squares = 0;
  for (std::size_t i = 1; i < s.v.size(); ++i)
    squares += (s.v[i] - mean) * (s.v[i] - mean);
  std::vector<double> estimates{0};
  std::vector<bool> includes{false};
  for (std::size_t i = 1; i < neighbours.size(); ++i) {
    // Every fourth node has no estimate and every third is excluded, so both the missing and the
    // ordinary paths are met among the 70 nodes.
    estimates.push_back(i % 4 == 0 ? kMissing : 0.5 * double(i));
    includes.push_back(i % 3 != 0);
  }
  estimation::LibrarySpatialStatistics statistics;
  std::vector<double> moran, geary, moranProduct, gearyProduct, ripley;
  bool ok[5] = {};
  statistics.ReturnLISAMoransI3D(n, moran, ok[0]);
  statistics.ReturnLISAGearysC3D(n, geary, ok[1]);
  statistics.ReturnLISAMoransIProduct3D(n, estimates, moranProduct, ok[2]);
  statistics.ReturnLISAGearysCProduct3D(n, estimates, gearyProduct, ok[3]);
  statistics.ReturnRipleysK3D(n, 2, includes, ripley, ok[4]);
  for (bool b : ok)
    EXPECT_TRUE(b);
  ASSERT_EQ(moran.size(), neighbours.size());
  ASSERT_EQ(ripley.size(), 36u);
  int defined = 0;
  for (std::size_t i = 1; i < neighbours.size(); ++i) {
    const auto &c = neighbours[i];
    if (c.size() < 2) {
      EXPECT_EQ(moran[i], kMissing);
      EXPECT_EQ(geary[i], kMissing);
      EXPECT_EQ(moranProduct[i], kMissing);
      EXPECT_EQ(gearyProduct[i], kMissing);
    } else {
      ++defined;
      const double m = PairSum(c, mean, false) / Pairs(c) / (squares / 120);
      const double g = PairSum(c, 0, true) / (2 * Pairs(c)) / (squares / 119);
      double own = 0, ownSquares = 0;
      for (double v : c)
        own += v / double(c.size());
      for (double v : c)
        ownSquares += (v - own) * (v - own);
      const double mp = PairSum(c, own, false) / Pairs(c) / (ownSquares / double(c.size()));
      // The tolerance is absolute near 0 and grows with the size of the expected value.
      EXPECT_NEAR(moran[i], m, 1e-10 * (1 + std::fabs(m))) << i;
      EXPECT_NEAR(geary[i], g, 1e-10 * (1 + std::fabs(g))) << i;
      if (estimates[i] == kMissing) {
        EXPECT_EQ(moranProduct[i], kMissing);
        EXPECT_EQ(gearyProduct[i], kMissing);
      } else {
        EXPECT_NEAR(moranProduct[i], estimates[i] * mp, 1e-10 * (1 + std::fabs(estimates[i] * mp))) << i;
        EXPECT_NEAR(gearyProduct[i], estimates[i] * g, 1e-10 * (1 + std::fabs(estimates[i] * g))) << i;
      }
    }
  }
  EXPECT_GT(defined, 20); // the radius gives most nodes several neighbours
  // Ripley's result covers only the requested second depth and restarts at 1, while includes and
  // neighbours span both depths, hence the offset of 35. Result 1 belongs to node 36, which is
  // excluded because 36 is a multiple of 3.
  for (std::size_t i = 1; i <= 35; ++i)
    EXPECT_EQ(ripley[i], includes[35 + i] ? double(neighbours[35 + i].size()) : kMissing) << i;
}

// Samples 1, 2, 3 and 6; the node (0, 0) has 2 and 6 within the radius.
TEST(LibrarySpatialStatisticsTest, WorkedValuesOfFourSamples) {
  Samples s;
  s.Add(10, 10, 0, 1);
  s.Add(-0.5, 0, 0, 2);
  s.Add(20, 20, 0, 3);
  s.Add(0.5, 0, 0, 6);
  estimation::LISANodes n{s.x, s.y, s.z, s.v};
  n.w = n.h = 1;
  n.depths = {0, 0};
  n.searchRadius = 0.6;
  estimation::LibrarySpatialStatistics statistics;
  std::vector<double> r;
  bool ok = false;
  statistics.ReturnLISAMoransI3D(n, r, ok);
  // The mean is 3 and the squared deviations add up to 14, so I = (2 - 3) * (6 - 3) / (14 / 4) =
  // -3 / 3.5. Geary's C below is 16 / 2 / (14 / 3) = 8 / 4.667.
  EXPECT_NEAR(r[1], -0.857142857142857, 1e-12);
  statistics.ReturnLISAGearysC3D(n, r, ok);
  EXPECT_NEAR(r[1], 1.714285714285714, 1e-12);
  statistics.ReturnLISAMoransIProduct3D(n, {0, 5}, r, ok);
  // Two neighbours give a factor of -1 / (2 - 1), times the estimate 5.
  EXPECT_NEAR(r[1], -5, 1e-12);
  n.searchRadius = -999;
  statistics.ReturnRipleysK3D(n, 1, {false, true}, r, ok);
  EXPECT_EQ(r[1], 0);
  statistics.ReturnLISAMoransI3D(n, r, ok);
  EXPECT_EQ(r[1], kMissing);
}

// Equal values (or a single sample) leave no variance: the node has no statistic rather
// than a division by zero.
TEST(LibrarySpatialStatisticsTest, NoVarianceGivesNoStatistic) {
  struct Case {
    const char *name;
    std::vector<double> values;
  } cases[] = {{"equal values", {0, 4, 4, 4}}, {"one sample", {0, 4}}};
  for (const auto &c : cases) {
    Samples s;
    for (std::size_t i = 1; i < c.values.size(); ++i)
      s.Add(double(i) * 0.1, 0, 0, c.values[i]);
    estimation::LISANodes n{s.x, s.y, s.z, s.v};
    n.w = n.h = 1;
    n.depths = {0, 0};
    n.searchRadius = 5;
    estimation::LibrarySpatialStatistics statistics;
    std::vector<double> r;
    bool ok = false;
    statistics.ReturnLISAGearysC3D(n, r, ok);
    EXPECT_EQ(r[1], kMissing) << c.name;
    // An undefined statistic is not a failure: the call still turns ok from false to true.
    EXPECT_TRUE(ok);
    statistics.ReturnLISAGearysCProduct3D(n, {0, 2}, r, ok);
    EXPECT_EQ(r[1], kMissing) << c.name;
    statistics.ReturnLISAMoransI3D(n, r, ok);
    EXPECT_EQ(r[1], kMissing) << c.name;
    statistics.ReturnLISAMoransIProduct3D(n, {0, 2}, r, ok);
    EXPECT_EQ(r[1], kMissing) << c.name;
  }
}

} // namespace
