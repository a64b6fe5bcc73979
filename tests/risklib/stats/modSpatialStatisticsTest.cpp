// The local indicators, Ripley's K and L and the winner selection against spdep and base R
// (tests/reference/spatialstats/make_spatial_reference.R), against a brute-force loop over
// every pair of neighbours in extended precision, and against the hand-worked values of
// their definitions.
#include "risklib/stats/modSpatialStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>

#include "platform/vbrt/Random.h"
#include "risklib/stats/modXYPlot.h"
#include "tests/risklib/stats/SpatialReferenceTestSupport.h"

namespace {

using namespace modSpatialStatistics;
constexpr double kNone = -1e20;

struct Samples {
  std::vector<double> x{0}, y{0}, z{0}, v{0};
  void Add(double xi, double yi, double zi, double vi) {
    x.push_back(xi);
    y.push_back(yi);
    z.push_back(zi);
    v.push_back(vi);
  }
  size_t Count() const { return x.size() - 1; }
};

Samples ReferenceSamples(const std::string &file, bool threeD) {
  const auto table = kova::test::ReadSpatialReference(file);
  Samples s;
  for (size_t r = 0; r < table.rows.size(); ++r)
    s.Add(table.At(r, "x"), table.At(r, "y"), threeD ? table.At(r, "z") : 0.0, table.At(r, "v"));
  return s;
}

// A grid as the members take it; cells by repeated addition as modXYPlot builds them.
struct Grid {
  long nx = 0, ny = 0;
  double xBegin = 0, yBegin = 0, xRes = 1, yRes = 1;
  std::vector<double> depths{0.0};
  std::vector<double> X, Y, Z;
  void Build() { modXYPlot::Build3DGridCoordinates(X, Y, Z, nx, ny, depths, xRes, yRes, xBegin, yBegin); }
};

Grid Reference2D() {
  Grid g{9, 7, 0.5, 1.25, 2.5, 2.75, {0.0, 0.0}};
  g.Build();
  return g;
}

Grid Reference3D() {
  Grid g{6, 5, 0, 0, 3, 3.5, {0.0, 1, 3.5, 6}};
  g.Build();
  return g;
}

// Independent of the library: the neighbours of every cell by the definition's distance,
// and the statistics by the literal sums over their pairs in extended precision.
std::vector<std::vector<double>> Neighbours(const Samples &s, const Grid &g, double radius, bool threeD) {
  std::vector<std::vector<double>> all{{}};
  for (size_t k = 1; k < g.X.size(); ++k) {
    std::vector<double> found;
    for (size_t i = 1; i <= s.Count(); ++i) {
      const double dx = s.x[i] - g.X[k], dy = s.y[i] - g.Y[k], dz = s.z[i] - g.Z[k];
      const double d = threeD ? std::sqrt(dx * dx + dy * dy + dz * dz) : std::sqrt(dx * dx + dy * dy);
      if (d <= radius)
        found.push_back(s.v[i]);
    }
    all.push_back(found);
  }
  return all;
}

struct Brute {
  long double mean = 0, squares = 0;
  size_t n = 0;
  explicit Brute(const Samples &s) : n(s.Count()) {
    double sum = 0; // the mean as the definition computes it, in double
    for (size_t i = 1; i <= n; ++i)
      sum += s.v[i];
    mean = sum / double(n);
    for (size_t i = 1; i <= n; ++i)
      squares += (s.v[i] - (long double)mean) * (s.v[i] - (long double)mean);
  }
  double Moran(const std::vector<double> &c) const {
    if (c.size() < 2)
      return kNone;
    long double sum = 0;
    const double m = double(mean);
    for (size_t a = 0; a < c.size(); ++a)
      for (size_t b = a + 1; b < c.size(); ++b)
        sum += (long double)(c[a] - m) * (long double)(c[b] - m);
    const long double pairs = c.size() * (c.size() - 1) / 2.0L;
    return double(sum / pairs / (squares / n));
  }
  double Geary(const std::vector<double> &c) const {
    if (c.size() < 2)
      return kNone;
    long double sum = 0;
    for (size_t a = 0; a < c.size(); ++a)
      for (size_t b = a + 1; b < c.size(); ++b)
        sum += ((long double)c[a] - c[b]) * ((long double)c[a] - c[b]);
    const long double pairs = c.size() * (c.size() - 1) / 2.0L;
    return double(sum / (2 * pairs) / (squares / (n - 1)));
  }
};

void ExpectClose(double actual, double expected, double relative, const std::string &what) {
  if (expected == kNone) {
    EXPECT_EQ(actual, kNone) << what;
    return;
  }
  EXPECT_NEAR(actual, expected, relative * std::max(1.0, std::fabs(expected))) << what;
}

// ---------------------------------------------------------------- spdep

class AgainstSpdep : public ::testing::Test {
protected:
  const std::vector<bool> includes = std::vector<bool>(400, false); // not read
  bool ok = false;
};

// R: moran(z, lw, n, S0 = Szero(lw))$I and geary(z, lw, n, n - 1, Szero(lw))$C with the
// cell's neighbours as a clique (make_spatial_reference.R); products u * I_own and u * C.
TEST_F(AgainstSpdep, TwoDimensionalIndicatorsEqualSpdepOnTheSameNeighbourhoods) {
  const Samples s = ReferenceSamples("lisa2d_samples.csv", false);
  const Grid g = Reference2D();
  const auto expected = kova::test::ReadSpatialReference("lisa2d_expected.csv");
  const std::vector<double> u = kova::test::ReadSpatialReference("lisa2d_estimates.csv").OneBased("u");
  std::vector<double> moran, geary, moranProduct, gearyProduct;
  ReturnLISAMoransI2D(s.x, s.y, s.v, 9, 7, 0.5, 1.25, 2.5, 2.75, includes, 5.2, moran, ok);
  EXPECT_TRUE(ok);
  ReturnLISAGearysC2D(s.x, s.y, s.v, 9, 7, 0.5, 1.25, 2.5, 2.75, includes, 5.2, geary, ok);
  EXPECT_TRUE(ok);
  ReturnLISAMoransIProduct2D(s.x, s.y, s.v, 9, 7, u, 0.5, 1.25, 2.5, 2.75, includes, 5.2, moranProduct, ok);
  EXPECT_TRUE(ok);
  ReturnLISAGearysCProduct2D(s.x, s.y, s.v, 9, 7, u, 0.5, 1.25, 2.5, 2.75, includes, 5.2, gearyProduct, ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(moran.size(), 64u);
  const Brute brute(s);
  const auto neighbours = Neighbours(s, g, 5.2, false);
  int defined = 0;
  for (size_t k = 1; k <= 63; ++k) {
    const std::string cell = "cell " + std::to_string(k);
    ExpectClose(moran[k], expected.At(k - 1, "moran"), 1e-12, cell);
    ExpectClose(geary[k], expected.At(k - 1, "geary"), 1e-12, cell);
    ExpectClose(moranProduct[k], expected.At(k - 1, "moranProduct"), 1e-12, cell);
    ExpectClose(gearyProduct[k], expected.At(k - 1, "gearyProduct"), 1e-12, cell);
    ExpectClose(moran[k], brute.Moran(neighbours[k]), 1e-12, cell);
    ExpectClose(geary[k], brute.Geary(neighbours[k]), 1e-12, cell);
    EXPECT_EQ(double(neighbours[k].size()), expected.At(k - 1, "neighbours")) << cell;
    defined += moran[k] != kNone ? 1 : 0;
  }
  EXPECT_GT(defined, 40) << "most cells have two or more neighbours";
}

TEST_F(AgainstSpdep, ThreeDimensionalIndicatorsEqualSpdepOnTheSameNeighbourhoods) {
  const Samples s = ReferenceSamples("lisa3d_samples.csv", true);
  const Grid g = Reference3D();
  const auto expected = kova::test::ReadSpatialReference("lisa3d_expected.csv");
  const std::vector<double> u = kova::test::ReadSpatialReference("lisa3d_estimates.csv").OneBased("u");
  std::vector<double> moran, geary, moranProduct, gearyProduct;
  ReturnLISAMoransI3D(s.x, s.y, s.z, s.v, 6, 5, g.depths, 3, 3.5, 0, 0, includes, 4.5, moran, ok);
  ReturnLISAGearysC3D(s.x, s.y, s.z, s.v, 6, 5, g.depths, 3, 3.5, 0, 0, includes, 4.5, geary, ok);
  ReturnLISAMoransIProduct3D(s.x, s.y, s.z, s.v, 6, 5, u, g.depths, 3, 3.5, 0, 0, includes, 4.5, moranProduct,
                             ok);
  ReturnLISAGearysCProduct3D(s.x, s.y, s.z, s.v, 6, 5, u, g.depths, 3, 3.5, 0, 0, includes, 4.5, gearyProduct,
                             ok);
  EXPECT_TRUE(ok);
  ASSERT_EQ(moran.size(), 91u);
  const Brute brute(s);
  const auto neighbours = Neighbours(s, g, 4.5, true);
  for (size_t k = 1; k <= 90; ++k) {
    const std::string cell = "cell " + std::to_string(k);
    ExpectClose(moran[k], expected.At(k - 1, "moran"), 1e-12, cell);
    ExpectClose(geary[k], expected.At(k - 1, "geary"), 1e-12, cell);
    ExpectClose(moranProduct[k], expected.At(k - 1, "moranProduct"), 1e-12, cell);
    ExpectClose(gearyProduct[k], expected.At(k - 1, "gearyProduct"), 1e-12, cell);
    ExpectClose(moran[k], brute.Moran(neighbours[k]), 1e-12, cell);
    ExpectClose(geary[k], brute.Geary(neighbours[k]), 1e-12, cell);
  }
}

// The closed forms against the literal pair sums where neighbourhoods are large (k up to
// several hundred) and values far from their mean, where a careless closed form cancels.
TEST(LocalIndicators, ClosedFormsAgreeWithTheLiteralPairSumsOnRandomData) {
  for (unsigned seed : {1u, 2u, 3u}) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> place(0, 50), value(1000, 1000.5);
    Samples s;
    for (int i = 0; i < 600; ++i)
      s.Add(place(random), place(random), 0, seed == 3 ? std::round(value(random) * 8) / 8 : value(random));
    Grid g{12, 11, 1.3, 2.1, 4.1, 4.3, {0.0, 0.0}};
    g.Build();
    const double radius = 9 + seed;
    std::vector<double> moran, geary;
    bool ok = false;
    const std::vector<bool> none;
    ReturnLISAMoransI2D(s.x, s.y, s.v, g.nx, g.ny, g.xBegin, g.yBegin, g.xRes, g.yRes, none, radius, moran,
                        ok);
    ReturnLISAGearysC2D(s.x, s.y, s.v, g.nx, g.ny, g.xBegin, g.yBegin, g.xRes, g.yRes, none, radius, geary,
                        ok);
    const Brute brute(s);
    const auto neighbours = Neighbours(s, g, radius, false);
    size_t largest = 0;
    for (size_t k = 1; k < neighbours.size(); ++k) {
      largest = std::max(largest, neighbours[k].size());
      ExpectClose(moran[k], brute.Moran(neighbours[k]), 1e-12, "seed " + std::to_string(seed));
      ExpectClose(geary[k], brute.Geary(neighbours[k]), 1e-12, "seed " + std::to_string(seed));
    }
    EXPECT_GT(largest, 60u);
  }
}

// ---------------------------------------------------------------- worked values

struct WorkedCase {
  const char *what;
  std::vector<double> values; // samples at (0.5, 0), (-0.5, 0), (0, 9), ... from element 1
  double u;                   // the estimate at the cell (0, 0)
  double moran, geary, moranProduct, gearyProduct;
};

// Two samples 1 and 3 within the radius of the cell: m = 2, v = 1, s² = 2, one pair, so
// I = (1 - 2)(3 - 2) / 1 / 1 = -1, C = (3 - 1)² / 2 / 2 = 1, the product of I centred on
// the neighbours is -u / (2 - 1) and Geary's C product is u.
TEST(LocalIndicators, WorkedValuesAtOneCell) {
  const WorkedCase cases[] = {
      {"two samples 1 and 3", {0, 1, 3}, 5, -1, 1, -5, 5},
      {"one neighbour only", {0, 1}, 5, kNone, kNone, kNone, kNone},
      {"no estimate at the cell", {0, 1, 3}, kNone, -1, 1, kNone, kNone},
      // A third sample 0 far away: m = 4/3, squared deviations 1/9 + 25/9 + 16/9 = 42/9, so
      // v = 14/9 and s² = 7/3; I = (-1/3)(5/3) / 1 / (14/9) = -5/14, C = 4 / 2 / (7/3) = 6/7.
      {"a third sample out of reach", {0, 1, 3, 0}, 2, -5.0 / 14, 6.0 / 7, -2, 12.0 / 7},
  };
  for (const WorkedCase &c : cases) {
    Samples s;
    const double xs[] = {0.5, -0.5, 0};
    const double ys[] = {0, 0, 9};
    for (size_t i = 1; i < c.values.size(); ++i)
      s.Add(xs[i - 1], ys[i - 1], 0, c.values[i]);
    const std::vector<double> u{0, c.u};
    const std::vector<bool> excluded{false, false};
    std::vector<double> r;
    bool ok = false;
    ReturnLISAMoransI2D(s.x, s.y, s.v, 1, 1, 0, 0, 1, 1, excluded, 0.6, r, ok);
    EXPECT_TRUE(ok);
    ExpectClose(r.at(1), c.moran, 1e-15, c.what);
    ReturnLISAGearysC2D(s.x, s.y, s.v, 1, 1, 0, 0, 1, 1, excluded, 0.6, r, ok);
    ExpectClose(r.at(1), c.geary, 1e-15, c.what);
    ReturnLISAMoransIProduct2D(s.x, s.y, s.v, 1, 1, u, 0, 0, 1, 1, excluded, 0.6, r, ok);
    ExpectClose(r.at(1), c.moranProduct, 1e-15, c.what);
    ReturnLISAGearysCProduct2D(s.x, s.y, s.v, 1, 1, u, 0, 0, 1, 1, excluded, 0.6, r, ok);
    ExpectClose(r.at(1), c.gearyProduct, 1e-15, c.what);
    // The same cell in three dimensions at depth 0.
    ReturnLISAMoransI3D(s.x, s.y, s.z, s.v, 1, 1, {0, 0}, 1, 1, 0, 0, excluded, 0.6, r, ok);
    ExpectClose(r.at(1), c.moran, 1e-15, c.what);
    ReturnLISAGearysCProduct3D(s.x, s.y, s.z, s.v, 1, 1, u, {0, 0}, 1, 1, 0, 0, excluded, 0.6, r, ok);
    ExpectClose(r.at(1), c.gearyProduct, 1e-15, c.what);
  }
}

// Geary's C has no value without a spread of the concentrations (every result a
// non-detect at one limit, or a single sample): every cell holds -1e20 and the call
// completes, as Moran's I does.
TEST(LocalIndicators, WithoutSpreadEveryCellHasNoValueAndTheCallCompletes) {
  const struct {
    const char *what;
    std::vector<double> values;
  } cases[] = {{"all equal", {0, 0.1, 0.1, 0.1, 0.1}}, {"one sample", {0, 4}}, {"no sample", {0}}};
  for (const auto &c : cases) {
    Samples s;
    for (size_t i = 1; i < c.values.size(); ++i)
      s.Add(0.1 * double(i), 0, 0, c.values[i]);
    std::vector<double> geary{7, 7}, moran, product;
    bool ok = false;
    ReturnLISAGearysC2D(s.x, s.y, s.v, 3, 2, 0, 0, 0.2, 0.2, {}, 5, geary, ok);
    EXPECT_TRUE(ok) << c.what;
    ASSERT_EQ(geary.size(), 7u) << c.what;
    for (size_t k = 1; k <= 6; ++k)
      EXPECT_EQ(geary[k], kNone) << c.what << " cell " << k;
    ReturnLISAMoransI2D(s.x, s.y, s.v, 3, 2, 0, 0, 0.2, 0.2, {}, 5, moran, ok);
    EXPECT_EQ(moran[3], kNone) << c.what;
    ReturnLISAMoransIProduct2D(s.x, s.y, s.v, 3, 2, std::vector<double>(7, 2.0), 0, 0, 0.2, 0.2, {}, 5,
                               product, ok);
    EXPECT_EQ(product[3], kNone) << c.what << ": neighbours all equal";
  }
}

// The distance is sqrt(dx*dx + dy*dy) compared with <=: a sample exactly at the radius is
// a neighbour, one 2^-40 farther is not.
TEST(LocalIndicators, ASampleExactlyAtTheRadiusIsANeighbour) {
  const struct {
    double x;
    double count;
  } cases[] = {{1.0, 1}, {1.0 + std::ldexp(1.0, -40), 0}, {-1.0, 1}, {std::nextafter(-1.0, -2.0), 0}};
  for (const auto &c : cases) {
    const std::vector<double> x{0, c.x}, y{0, 0}, z{0, 0};
    std::vector<double> k;
    bool ok = false;
    ReturnRipleysK3D(x, y, z, 3, 1, {0, 0}, 1, 1, 1, 0, 0, {false, true, true, true}, 1.0, k, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(k.at(1), c.count) << c.x;
  }
}

// ---------------------------------------------------------------- grids

TEST(SpatialGrid, CoordinatesAreBuiltByRepeatedAddition) {
  std::vector<double> x, y, z;
  Create2DGridWithKOVAInputs(x, y, 10, 1, 0.1, 1, 0, 0);
  ASSERT_EQ(x.size(), 11u);
  EXPECT_EQ(x[7], 0.6) << "0.1 added six times, where 6 * 0.1 = 0.6000000000000001";
  EXPECT_EQ(x[9], 0.7999999999999999) << "where 8 * 0.1 = 0.8";
  Create2DGridWithKOVAInputs(x, y, 3, 2, 10, 5, 100, 7);
  EXPECT_EQ(x, (std::vector<double>{0, 100, 110, 120, 100, 110, 120}));
  EXPECT_EQ(y, (std::vector<double>{0, 7, 7, 7, 12, 12, 12}));
  Create3DGridWithKOVAInputs(x, y, z, 2, 2, {0, 5, 10}, 1, 1, 0, 0);
  EXPECT_EQ(z, (std::vector<double>{0, 5, 5, 5, 5, 10, 10, 10, 10}));
  EXPECT_EQ(x, (std::vector<double>{0, 0, 1, 0, 1, 0, 1, 0, 1}));
  Create3DGridWithKOVAInputs(x, y, z, 2, 3, {0}, 1, 1, 4, 4);
  EXPECT_EQ(z, std::vector<double>(7, 0.0)) << "no layers: nx·ny zeros";
  EXPECT_EQ(x, std::vector<double>(7, 0.0));
}

TEST(SpatialGrid, WholeNumberExtentRoundsHalvesToEven) {
  const struct {
    std::vector<double> x, y;
    std::int32_t x0, y0, x1, y1;
  } cases[] = {{{0, 2.5, 3.5}, {0, 0.5, 1.5}, 2, 0, 4, 2},
               {{0, -2.5, 7.49}, {0, -3.5, 9.5}, -2, -4, 7, 10},
               {{0, 0.4, 9.4}, {0, 0, 0}, 0, 0, 9, 0}};
  for (const auto &c : cases) {
    std::int32_t x0 = 99, y0 = 99, x1 = 99, y1 = 99;
    modXYPlot::FindWholeNumberExtent(c.x, c.y, x0, y0, x1, y1);
    EXPECT_EQ(x0, c.x0);
    EXPECT_EQ(y0, c.y0);
    EXPECT_EQ(x1, c.x1);
    EXPECT_EQ(y1, c.y1);
  }
}

// ---------------------------------------------------------------- Ripley's K and L

// A 3 x 3 grid of resolution 1 with radius 1: g = 3 4 3 / 4 5 4 / 3 4 3 and g_max 5; one
// sample at (0.5, 0) reaches cells (0, 0) and (1, 0): K = 1 / (3/5) and 1 / (4/5).
TEST(RipleysK, WorkedValuesOfAThreeByThreeGrid) {
  std::vector<double> k;
  bool ok = false;
  ReturnRipleysK2D({0, 0.5}, {0, 0}, 3, 3, 0, 0, 1, 1, {}, 1.0, k, ok);
  const std::vector<double> expected{0, 5.0 / 3, 1.25, 0, 0, 0, 0, 0, 0, 0};
  ASSERT_EQ(k.size(), expected.size());
  for (size_t i = 1; i < k.size(); ++i)
    EXPECT_DOUBLE_EQ(k[i], expected[i]) << i;
  // L for a point with s = 3 and g = g_max: three samples at the centre of the 3 x 3 grid.
  std::vector<double> gx, gy, l;
  Create2DGridWithKOVAInputs(gx, gy, 3, 3, 1, 1, 0, 0);
  ReturnRipleysL2D({0, 1, 1, 1}, {0, 1, 1, 1}, gx, gy, 1.0, l, ok);
  EXPECT_NEAR(l.at(5), 0.97720502380584, 1e-14) << "sqrt(3 / 3.14159265358979)";
  EXPECT_EQ(l.at(1), 0) << "no sample within reach: L = 0, not -1e20";
}

// R: s = sum(sqrt(dx^2 + dy^2) <= r) per cell, g likewise over the grid's cells,
// K = s / (g / max(g)), L = sqrt(K / 3.14159265358979) (make_spatial_reference.R).
TEST(RipleysK, TwoDimensionalKAndLEqualTheCountsOfR) {
  const Samples s = ReferenceSamples("lisa2d_samples.csv", false);
  const auto expected = kova::test::ReadSpatialReference("ripley2d_expected.csv");
  std::vector<double> k, l, gx, gy;
  bool ok = false;
  ReturnRipleysK2D(s.x, s.y, 9, 7, 0.5, 1.25, 2.5, 2.75, {}, 5.2, k, ok);
  Create2DGridWithKOVAInputs(gx, gy, 9, 7, 2.5, 2.75, 0.5, 1.25);
  ReturnRipleysL2D(s.x, s.y, gx, gy, 5.2, l, ok);
  ASSERT_EQ(k.size(), 64u);
  for (size_t i = 1; i <= 63; ++i) {
    EXPECT_NEAR(k[i], expected.At(i - 1, "K"), 1e-13) << i;
    EXPECT_NEAR(l[i], expected.At(i - 1, "L"), 1e-13) << i;
  }
}

// R: the plain count of layer 2 and its correction by the grid cells of all three layers
// (tested on each axis first), g_max over the layer's included cells.
TEST(RipleysK, ThreeDimensionalCountsOfOneLayerEqualTheCountsOfR) {
  const Samples s = ReferenceSamples("lisa3d_samples.csv", true);
  const auto expected = kova::test::ReadSpatialReference("ripley3d_expected.csv");
  std::vector<bool> includes(91, true);
  for (size_t c = 4; c <= 90; c += 4)
    includes[c] = false;
  std::vector<double> k{1, 2, 3}, edge;
  bool ok = false;
  ReturnRipleysK3D(s.x, s.y, s.z, 6, 5, {0, 1, 3.5, 6}, 2, 3, 3.5, 0, 0, includes, 4.5, k, ok);
  EXPECT_TRUE(ok);
  bool edgeOk = false;
  ReturnRipleysK3DWithEdgeEffect(s.x, s.y, s.z, 6, 5, {0, 1, 3.5, 6}, 2, 3, 3.5, 0, 0, includes, 4.5, edge,
                                 edgeOk);
  EXPECT_FALSE(edgeOk) << "only ReturnRipleysK3D reports through abOK";
  ASSERT_EQ(k.size(), 31u) << "one layer's cells, written from element 1";
  int excluded = 0;
  for (size_t i = 1; i <= 30; ++i) {
    EXPECT_EQ(k[i], expected.At(i - 1, "K")) << i;
    EXPECT_NEAR(edge[i], expected.At(i - 1, "Kedge"), 1e-13) << i;
    excluded += k[i] == kNone ? 1 : 0;
  }
  EXPECT_EQ(excluded, 8) << "the cells 32, 36, ..., 60 of layer 2 are not included";
}

// ---------------------------------------------------------------- winner selection

TEST(ExtremeSearch, FindsEveryIncludedCellHoldingTheExtreme) {
  const std::vector<double> statistic{0, 5, kNone, 7, 7, 3};
  const std::vector<bool> includes{false, true, true, true, true, false};
  const struct {
    const char *what;
    std::vector<bool> includes;
    bool largest;
    std::vector<long> winners;
    long count;
    bool found;
  } cases[] = {
      {"largest", includes, true, {0, 3, 4}, 2, true},
      {"smallest: cell 5 holds 3 but is not included", includes, false, {0, 1}, 1, true},
      {"nothing included", std::vector<bool>(6, false), true, {0, 0}, 0, false},
  };
  for (const auto &c : cases) {
    long count = -1;
    std::vector<long> winners{9, 9, 9, 9};
    bool found = !c.found;
    if (c.largest)
      ReturnArrayMaximumValueforGearySampleDesigns(statistic, c.includes, count, winners, found);
    else
      ReturnArrayMinimumValueforRipleyMoranSampleDesigns(statistic, c.includes, count, winners, found);
    EXPECT_EQ(winners, c.winners) << c.what;
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(found, c.found) << c.what;
  }
  long count = -1;
  std::vector<long> winners;
  bool found = true;
  ReturnArrayMinimumValueforRipleyMoranSampleDesigns({0, kNone, kNone}, {true, true, true}, count, winners,
                                                     found);
  EXPECT_FALSE(found) << "only cells without a statistic";
}

class TieBreak : public ::testing::Test {
protected:
  long Winner(long method, const std::vector<long> &candidates, const std::vector<double> &sx = {0},
              const std::vector<double> &sy = {0}, const std::vector<double> &sz = {0}, double seed = 0) {
    long winner = -1;
    SampleDesignFindAWinner3D(method, candidates, {}, nx, ny, depths, 1, 1, xBegin, yBegin, sx, sy, sz, seed,
                              winner);
    return winner;
  }
  long nx = 5, ny = 1;
  double xBegin = 0, yBegin = 0;
  std::vector<double> depths{0, 0};
};

TEST_F(TieBreak, ASingleCandidateWinsByEveryMethod) {
  for (long method : {1, 2, 3, 4})
    EXPECT_EQ(Winner(method, {0, 4}, {0, 1}, {0, 0}, {0, 0}, 3), 4) << method;
  EXPECT_EQ(Winner(5, {0, 4}), 0) << "no such method: no winner";
  EXPECT_EQ(Winner(1, {0}), 0) << "no candidate";
}

TEST_F(TieBreak, TheSameSeedGivesTheSameCellAndDifferentSeedsReachOthers) {
  const std::vector<long> candidates{0, 3, 8, 11, 15, 19, 22, 24};
  nx = 8;
  ny = 3;
  std::set<long> picks;
  for (double seed = 1; seed <= 40; ++seed) {
    vbrt::Rnd();
    const long first = Winner(2, candidates, {0}, {0}, {0}, seed);
    vbrt::Rnd();
    vbrt::Rnd();
    EXPECT_EQ(Winner(2, candidates, {0}, {0}, {0}, seed), first) << seed;
    EXPECT_NE(std::find(candidates.begin() + 1, candidates.end(), first), candidates.end());
    picks.insert(first);
  }
  EXPECT_GT(picks.size(), 3u);
  // Clock-seeded picks mix the clock into the sequence: quick successive picks still vary.
  std::set<long> clocked;
  for (int k = 0; k < 40; ++k)
    clocked.insert(Winner(1, candidates));
  EXPECT_GT(clocked.size(), 3u);
}

// Cells 0..4 along x at y 0; the centre is ((0 + 4) / 2, 0, 0) = (2, 0, 0).
TEST_F(TieBreak, NearestToTheCentreAndFarthestFromTheSamples) {
  EXPECT_EQ(Winner(3, {0, 1, 2, 4, 5}), 2) << "cells 2 and 4 lie 1 from the centre: the earlier";
  EXPECT_EQ(Winner(3, {0, 5, 4, 2}), 4) << "the earlier in the list, not the lower number";
  // Nearest-sample distances (4, 4): the first; (4, 5): the second.
  EXPECT_EQ(Winner(4, {0, 1, 5}, {0, -4, 8}, {0, 0, 0}, {0, 0, 0}), 1);
  EXPECT_EQ(Winner(4, {0, 1, 5}, {0, -4, 9}, {0, 0, 0}, {0, 0, 0}), 5);
  EXPECT_EQ(Winner(4, {0, 3, 1}), 3) << "no samples: the first candidate";
  // The centre rounds the first and last cell coordinates half to even before the sum:
  // cells at 0.5 .. 8.5 give (0 + 8) / 2 = 4, not 4.5, so cells 4 (3.5) and 5 (4.5) are
  // equally near and the earlier wins.
  nx = 9;
  xBegin = 0.5;
  EXPECT_EQ(Winner(3, {0, 4, 5}), 4);
}

} // namespace
