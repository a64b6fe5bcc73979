#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>
#include <vector>

#include "platform/natneighbour/SibsonInterpolator.h"

using natneighbour::Sample;
using natneighbour::SibsonInterpolator;

namespace {

// ---- an independent Sibson computation: Voronoi cells by half-plane clipping ----

struct P {
  double x, y;
};
using Polygon = std::vector<P>;

// Keeps the part of a convex polygon nearer to a than to b.
Polygon ClipNearer(const Polygon &poly, P a, P b) {
  // |x - a|^2 <= |x - b|^2  <=>  (b - a).x <= (|b|^2 - |a|^2) / 2
  const double nx = b.x - a.x, ny = b.y - a.y;
  const double c = 0.5 * (b.x * b.x + b.y * b.y - a.x * a.x - a.y * a.y);
  Polygon out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P p = poly[i], q = poly[(i + 1) % poly.size()];
    const double fp = nx * p.x + ny * p.y - c, fq = nx * q.x + ny * q.y - c;
    if (fp <= 0)
      out.push_back(p);
    if ((fp < 0 && fq > 0) || (fp > 0 && fq < 0)) {
      const double t = fp / (fp - fq);
      out.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
    }
  }
  return out;
}

double Area(const Polygon &poly) {
  double a = 0;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const P p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return 0.5 * std::fabs(a);
}

// Sibson weights of query p: the share of p's new Voronoi cell taken from each old cell.
std::vector<double> BruteForceSibson(const std::vector<P> &sites, P p) {
  const Polygon box = {{-1e4, -1e4}, {1e4, -1e4}, {1e4, 1e4}, {-1e4, 1e4}};
  Polygon cell = box;
  for (const P &s : sites)
    cell = ClipNearer(cell, p, s);
  const double total = Area(cell);
  std::vector<double> w(sites.size(), 0.0);
  for (std::size_t i = 0; i < sites.size(); ++i) {
    Polygon part = cell;
    for (std::size_t k = 0; k < sites.size() && !part.empty(); ++k)
      if (k != i)
        part = ClipNearer(part, sites[i], sites[k]);
    w[i] = part.empty() ? 0.0 : Area(part) / total;
  }
  return w;
}

} // namespace

TEST(SibsonInterpolatorTest, CentreOfAUnitSquareTakesAQuarterFromEachCorner) {
  const std::vector<Sample> corners = {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 10}};
  const SibsonInterpolator nn(corners);
  SibsonInterpolator::Cursor cursor;
  std::vector<std::pair<int, double>> weights;
  ASSERT_TRUE(nn.Coordinates(0.5, 0.5, cursor, weights));
  ASSERT_EQ(weights.size(), 4u);
  for (const auto &[vertex, weight] : weights)
    EXPECT_NEAR(weight, 0.25, 1e-12) << vertex;
  double value = 0;
  ASSERT_TRUE(nn.Interpolate(0.5, 0.5, cursor, value));
  EXPECT_NEAR(value, 4.0, 1e-12);
}

TEST(SibsonInterpolatorTest, AgreesWithVoronoiAreaStealingOnRandomPoints) {
  std::mt19937 rng(20261216);
  std::uniform_real_distribution<double> u(0.0, 100.0);
  std::vector<Sample> samples;
  std::vector<P> sites;
  for (int i = 0; i < 30; ++i) {
    const double x = u(rng), y = u(rng);
    samples.push_back({x, y, u(rng)});
    sites.push_back({x, y});
  }
  const SibsonInterpolator nn(samples);
  SibsonInterpolator::Cursor cursor;
  std::vector<std::pair<int, double>> weights;
  int checked = 0;
  std::uniform_real_distribution<double> inner(30.0, 70.0); // well inside the hull
  for (int k = 0; k < 25; ++k) {
    const P q{inner(rng), inner(rng)};
    ASSERT_TRUE(nn.Coordinates(q.x, q.y, cursor, weights));
    const std::vector<double> expected = BruteForceSibson(sites, q);
    std::vector<double> got(sites.size(), 0.0);
    for (const auto &[vertex, weight] : weights) {
      const Sample s = nn.Location(vertex);
      for (std::size_t i = 0; i < sites.size(); ++i)
        if (sites[i].x == s.x && sites[i].y == s.y)
          got[i] = weight;
    }
    for (std::size_t i = 0; i < sites.size(); ++i)
      EXPECT_NEAR(got[i], expected[i], 1e-9) << "query " << k << " site " << i;
    ++checked;
  }
  EXPECT_EQ(checked, 25);
}

TEST(SibsonInterpolatorTest, ReproducesALinearFieldInsideTheHull) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-50.0, 50.0);
  auto field = [](double x, double y) { return 2.0 + 3.0 * x - 1.5 * y; };
  std::vector<Sample> samples = {{-50, -50, field(-50, -50)},
                                 {50, -50, field(50, -50)},
                                 {50, 50, field(50, 50)},
                                 {-50, 50, field(-50, 50)}};
  for (int i = 0; i < 200; ++i) {
    const double x = u(rng), y = u(rng);
    samples.push_back({x, y, field(x, y)});
  }
  const SibsonInterpolator nn(samples);
  SibsonInterpolator::Cursor cursor;
  for (double x = -49.5; x < 50; x += 3.3)
    for (double y = -49.5; y < 50; y += 2.9) {
      double v = 0;
      ASSERT_TRUE(nn.Interpolate(x, y, cursor, v)) << x << " " << y;
      EXPECT_NEAR(v, field(x, y), 1e-9 * (1 + std::fabs(field(x, y))));
    }
}

TEST(SibsonInterpolatorTest, ReturnsTheDatumAtADatumAndNothingOutsideTheHull) {
  const std::vector<Sample> samples = {{0, 0, 5}, {10, 0, 7}, {5, 8, -3}, {4, 3, 11.25}};
  const SibsonInterpolator nn(samples);
  SibsonInterpolator::Cursor cursor;
  for (const Sample &s : samples) {
    double v = 0;
    ASSERT_TRUE(nn.Interpolate(s.x, s.y, cursor, v));
    EXPECT_DOUBLE_EQ(v, s.value);
  }
  double v = 0;
  EXPECT_FALSE(nn.Interpolate(-1, -1, cursor, v));
  EXPECT_FALSE(nn.Interpolate(5, 8.01, cursor, v));
  // On a hull edge the value is the linear interpolation along the edge.
  ASSERT_TRUE(nn.Interpolate(2.5, 0, cursor, v));
  EXPECT_NEAR(v, 5.5, 1e-12);
}

TEST(SibsonInterpolatorTest, SamplesThatSpanNoAreaGiveNoValue) {
  const std::vector<std::vector<Sample>> cases = {
      {}, {{1, 1, 1}}, {{0, 0, 1}, {1, 1, 2}}, {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}}};
  for (const auto &samples : cases) {
    const SibsonInterpolator nn(samples);
    SibsonInterpolator::Cursor cursor;
    double v = 0;
    EXPECT_FALSE(nn.Interpolate(1, 1, cursor, v)) << samples.size() << " samples";
  }
}

TEST(SibsonInterpolatorTest, CoincidentSamplesBecomeOneVertexWithTheirMean) {
  // 3D data at several depths share an easting and northing.
  const std::vector<Sample> samples = {{0, 0, 1}, {10, 0, 2}, {0, 10, 3}, {10, 0, 4}, {10, 0, 9}};
  const SibsonInterpolator nn(samples);
  EXPECT_EQ(nn.VertexCount(), 3);
  SibsonInterpolator::Cursor cursor;
  double v = 0;
  ASSERT_TRUE(nn.Interpolate(10, 0, cursor, v));
  EXPECT_DOUBLE_EQ(v, 5.0);
}

TEST(SibsonInterpolatorTest, KeepsItsAccuracyAtMapCoordinates) {
  // A site of 40 x 40 m at map coordinates in the millions: the Voronoi areas must not
  // drown in the size of the coordinates.
  const double east = 4512345.0, north = 5234567.0;
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> u(0.0, 40.0);
  auto field = [&](double x, double y) { return 2.0 + 3.0 * (x - east) - 1.5 * (y - north); };
  std::vector<Sample> samples;
  for (auto [dx, dy] : {std::pair{0.0, 0.0}, {40.0, 0.0}, {40.0, 40.0}, {0.0, 40.0}})
    samples.push_back({east + dx, north + dy, field(east + dx, north + dy)});
  for (int i = 0; i < 60; ++i) {
    const double x = east + u(rng), y = north + u(rng);
    samples.push_back({x, y, field(x, y)});
  }
  const SibsonInterpolator nn(samples);
  SibsonInterpolator::Cursor cursor;
  double worst = 0;
  for (double x = 0.25; x < 40; x += 0.5)
    for (double y = 0.25; y < 40; y += 0.5) {
      double v = 0;
      ASSERT_TRUE(nn.Interpolate(east + x, north + y, cursor, v));
      worst = std::max(worst, std::fabs(v - field(east + x, north + y)));
    }
  EXPECT_LT(worst, 1e-7);
}

namespace {
// Samples at whole-number places, so that the midpoint of two of them is exact.
std::vector<Sample> WholeNumberSamples(int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> place(0, 1000);
  std::uniform_real_distribution<double> value(-5, 20);
  std::map<std::pair<int, int>, bool> taken;
  std::vector<Sample> samples;
  while (static_cast<int>(samples.size()) < count) {
    const int x = place(random), y = place(random);
    if (taken[{x, y}])
      continue;
    taken[{x, y}] = true;
    samples.push_back({double(x), double(y), value(random)});
  }
  return samples;
}
} // namespace

// A point on an edge of the triangulation (the midpoint of a sample and its nearest one, an
// edge of every Delaunay triangulation) is located in either face of the edge, whichever the
// walk reaches first: its value is the same to the bit from a walk that comes from the west as
// from one that comes from the east, as it is from a triangulation changed only away from it.
TEST(SibsonInterpolatorTest, APointOnAnEdgeHasOneValueWhicheverFaceTheWalkFinds) {
  const std::vector<Sample> samples = WholeNumberSamples(300, 4242);
  const SibsonInterpolator interpolator(samples);
  int compared = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    std::size_t nearest = i;
    double best = 1e300;
    for (std::size_t j = 0; j < samples.size(); ++j) {
      const double d = std::hypot(samples[j].x - samples[i].x, samples[j].y - samples[i].y);
      if (j != i && d < best)
        best = d, nearest = j;
    }
    const double x = 0.5 * (samples[i].x + samples[nearest].x), y = 0.5 * (samples[i].y + samples[nearest].y);
    SibsonInterpolator::Cursor fromWest, fromEast;
    double west = 0, east = 0, ignored = 0;
    interpolator.Interpolate(x - 300, y, fromWest, ignored);
    interpolator.Interpolate(x + 300, y, fromEast, ignored);
    const bool inWest = interpolator.Interpolate(x, y, fromWest, west);
    const bool inEast = interpolator.Interpolate(x, y, fromEast, east);
    ASSERT_EQ(inWest, inEast);
    if (!inWest)
      continue;
    ++compared;
    EXPECT_EQ(std::memcmp(&west, &east, sizeof west), 0) << "midpoint of samples " << i << " and " << nearest;
  }
  EXPECT_GT(compared, 200);
}
