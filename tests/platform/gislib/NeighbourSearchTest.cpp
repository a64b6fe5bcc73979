// The search ellipsoid against a brute-force selection.
#include "platform/gislib/NeighbourSearch.h"
#include "platform/gislib/Rotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace gislib {
namespace {

// Nearest first by the ellipsoid distance (ties by file order), within the radius (a
// sample on it counts, rounding forgiven), at most ndmax, and with an octant limit: a
// sample of a full octant is skipped and does not count.
std::vector<int> BruteForce(const SampleSet &s, const SearchParameters &p, double x, double y, double z) {
  const Mat3 r = SetRot(p.ang1, p.ang2, p.ang3, p.anis1, p.anis2);
  std::vector<std::pair<double, int>> all;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const double d2 = RotatedDistance2(r, s.x[i] - x, s.y[i] - y, s.z[i] - z);
    if (WithinSearchRadius2(d2, p.radius * p.radius))
      all.push_back({d2, int(i)});
  }
  std::sort(all.begin(), all.end());
  std::vector<int> ids;
  int count[8] = {};
  for (auto [d2, id] : all) {
    if (int(ids.size()) == p.ndmax)
      break;
    const auto i = std::size_t(id);
    const double dx = s.x[i] - x, dy = s.y[i] - y, dz = s.z[i] - z;
    int q = (dx <= 0 && dy > 0) ? 0 : (dx > 0 && dy >= 0) ? 1 : (dx < 0 && dy <= 0) ? 2 : 3;
    if (dz < 0)
      q += 4;
    if (p.noct > 0 && count[q] >= p.noct)
      continue;
    ++count[q];
    ids.push_back(id);
  }
  return ids;
}

TEST(NeighbourSearch, MatchesBruteForce) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(0, 100), uz(0, 20);
  auto samples = std::make_shared<SampleSet>();
  for (int i = 0; i < 400; ++i) {
    samples->x.push_back(std::round(u(rng))); // whole numbers: ties and axis cases occur
    samples->y.push_back(std::round(u(rng)));
    samples->z.push_back(std::round(uz(rng)));
    samples->v.push_back(i);
  }
  const std::vector<SearchParameters> cases = {
      {0, 12, 0, 25, 30, 10, 0, 0.5, 0.3},    {0, 12, 2, 25, 30, 10, 0, 0.5, 0.3},
      {0, 20, 1, 40, 120, 0, 0, 0.3, 0.2},    {0, 8, 0, 15, 0, 0, 0, 1, 1},
      {0, 30, 3, 60, 300, -20, 45, 0.7, 0.1}, {0, 5, 0, 30, 45, 0, 0, 1, 0},
  };
  std::vector<int> found;
  for (const auto &p : cases) {
    NeighbourSearch search(samples, p);
    for (int n = 0; n < 300; ++n) {
      const double x = std::round(u(rng)), y = std::round(u(rng)), z = std::round(uz(rng));
      search.Find(x, y, z, found);
      EXPECT_EQ(found, BruteForce(*samples, p, x, y, z)) << "node " << x << "," << y << "," << z;
    }
  }
}

// Consecutive nodes a block apart, as a row of blocks is estimated, with two searches
// queried in turn: each node's selection is still the brute-force one, ties included
// (a search bounds its tree walk by the previous node's selection).
TEST(NeighbourSearch, ConsecutiveNodesOfTwoSearchesMatchBruteForce) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(0, 60);
  auto samples = std::make_shared<SampleSet>();
  for (int i = 0; i < 300; ++i) {
    samples->x.push_back(std::round(u(rng)));
    samples->y.push_back(std::round(u(rng)));
    samples->z.push_back(0);
    samples->v.push_back(i);
  }
  const SearchParameters near{0, 16, 0, 1e6, 0, 0, 0, 1, 1}, anisotropic{0, 8, 0, 30, 60, 0, 0, 0.4, 1};
  NeighbourSearch a(samples, near), b(samples, anisotropic);
  std::vector<int> found;
  for (double y = 0.5; y < 60; y += 7)
    for (double x = -5; x < 65; x += 1) {
      a.Find(x, y, 0, found);
      EXPECT_EQ(found, BruteForce(*samples, near, x, y, 0)) << x << "," << y;
      b.Find(x, y, 0, found);
      EXPECT_EQ(found, BruteForce(*samples, anisotropic, x, y, 0)) << x << "," << y;
    }
}

// Nodes walked row by row, every second row back, as the blocks of a map are estimated, with
// the odd jump to another part of the site: each selection, and the reach a further sample
// would have to come within, is the brute-force one. The samples lie on a lattice, so that
// many are equally far from a node, some places hold two, and part of the site is crowded.
TEST(NeighbourSearch, NodesWalkedAlongRowsMatchBruteForce) {
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> u(0, 50), near(20, 28);
  std::uniform_int_distribution<int> level(0, 3);
  auto samples = std::make_shared<SampleSet>();
  for (int i = 0; i < 300; ++i) {
    const bool crowded = i % 3 == 0;
    samples->x.push_back(std::round(crowded ? near(rng) : u(rng)));
    samples->y.push_back(std::round(crowded ? near(rng) : u(rng)));
    samples->z.push_back(level(rng));
    samples->v.push_back(i);
  }
  for (int i = 0; i < 20; ++i) { // a second sample at an earlier one's place
    samples->x.push_back(samples->x[std::size_t(7 * i)]);
    samples->y.push_back(samples->y[std::size_t(7 * i)]);
    samples->z.push_back(samples->z[std::size_t(7 * i)]);
    samples->v.push_back(i);
  }
  const std::vector<SearchParameters> cases = {
      {0, 32, 0, 1e6, 0, 0, 0, 1, 1},         {0, 4, 0, 1e6, 0, 0, 0, 1, 1},
      {0, 12, 0, 9, 0, 0, 0, 1, 1},           {0, 16, 0, 30, 35, 0, 0, 0.4, 0.5},
      {0, 24, 0, 50, 300, -20, 45, 0.7, 0.2},
  };
  std::vector<int> found;
  for (const auto &p : cases) {
    NeighbourSearch search(samples, p);
    const double radius2 = p.radius * p.radius * (1.0 + kRadiusRoundingTolerance);
    for (double step : {1.5, 5.0}) {
      int row = 0;
      for (double y = -3; y < 53; y += step, ++row)
        for (int c = 0; c * step < 56; ++c) {
          const double x = row % 2 == 0 ? -3 + c * step : 53 - c * step;
          const double z = (row / 3) % 2 == 0 ? 1.0 : 2.5;
          const bool jump = (row * 31 + c) % 97 == 0;
          const double qx = jump ? u(rng) : x, qy = jump ? u(rng) : y;
          double reach2 = -1;
          search.Find(qx, qy, z, found, &reach2);
          const auto expected = BruteForce(*samples, p, qx, qy, z);
          ASSERT_EQ(found, expected) << "node " << qx << "," << qy << "," << z << " ndmax " << p.ndmax;
          const Mat3 r = SetRot(p.ang1, p.ang2, p.ang3, p.anis1, p.anis2);
          const auto last = std::size_t(expected.empty() ? 0 : expected.back());
          const double farthest =
              RotatedDistance2(r, samples->x[last] - qx, samples->y[last] - qy, samples->z[last] - z);
          EXPECT_EQ(reach2, int(expected.size()) == p.ndmax ? farthest : radius2) << qx << "," << qy;
        }
    }
  }
}

// A sample exactly one vertical radius below the node is found whatever horizontal radius
// the vertical one is divided by, although the anisotropy scaling rounds its distance to a
// unit in the last place above the radius for some of them; one a millionth farther is not.
TEST(NeighbourSearch, ASampleOnTheVerticalRadiusIsFound) {
  std::vector<int> found;
  for (int k = 1; k <= 300; ++k) {
    const double vertical = 0.05 + 0.0137 * k, major = 1 + 1.31 * k;
    SearchParameters p{1, 10, 0, major, 0, 0, 0, 1, vertical / major};
    for (double factor : {1.0, 1.000001}) {
      auto samples = std::make_shared<SampleSet>();
      samples->x = {0};
      samples->y = {0};
      samples->z = {-vertical * factor};
      samples->v = {1};
      NeighbourSearch(samples, p).Find(0, 0, 0, found);
      EXPECT_EQ(found.size(), factor == 1.0 ? 1u : 0u) << vertical << " / " << major << " x " << factor;
    }
  }
}

} // namespace
} // namespace gislib
