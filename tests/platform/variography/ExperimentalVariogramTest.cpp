/*
 * Checks the experimental variogram routines gamv3m and gamv3mAzimuths in three ways: against
 * gstat reference tables, against small cases worked by hand, and against plain double loops over
 * random samples. RunGamv and RunAzimuths fill in the long argument lists and return the output
 * arrays as Lags. The later tests tie the two routines together: a pass over many azimuths must
 * equal one gamv3m pass for each of them, and must also agree with an independent count by
 * bearing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/variography/Variography.h"
#include "tests/platform/variography/VariographyTestSupport.h"

using variography::gamv3m;
using variography::test::ReadReference;

namespace {

// Angles are in degrees. Azimuth runs clockwise from the y axis, so 90 points along x, and a dip
// of 90 is vertical. The defaults accept pairs in every direction: a tolerance of 90 on either
// side covers all axes, and the bandwidths are far wider than any of the sample sets.
struct Direction {
  double azm = 0, atol = 90, bandwh = 1e9, dip = 0, dtol = 90, bandwd = 1e9;
};

// Mean distance, semivariance and pair count by lag. Element 0 holds the pairs at the same
// location; element k from 1 on is centred on (k - 1) * xlag, so with xlag 10 element 2 collects
// the pairs about 10 apart.
struct Lags {
  std::vector<double> dis, gam, np;
};

// Calls gamv3m with the arguments the program passes: 5, nd, L = 32 (nlag + 10), 4, 8,
// nlag + 10, 1e-6, the direction, -1e20, 1e20, the lags, 1, 1, 1, 1, ivtype, outputs, cut.
Lags RunGamv(std::vector<double> x, std::vector<double> y, std::vector<double> z, std::vector<double> v,
             int nlag, double xlag, double xltol, const Direction &d, bool indicator = false,
             double cut = 0.0, double tmin = -1e20, double tmax = 1e20, long length = -1) {
  const double nd = static_cast<double>(x.size());
  const double a6 = 5, a9 = 4, a10 = 8, a11 = nlag + 10, eps = 1e-6, one = 1;
  // A length of zero or more replaces the usual output size, which lets a test pass arrays too
  // short for the lags. Otherwise nlag 4 gives 32 * 14 = 448 elements.
  const double L = length >= 0 ? static_cast<double>(length) : 32.0 * (nlag + 10);
  const double nl = nlag, ivtype = indicator ? 10 : 1;
  Lags out;
  // The arrays start at -7, a value no result can take, so an element that the routine should have
  // cleared but left alone shows up in the checks for zero. At least one element is allocated even
  // for length 0.
  out.dis.assign(static_cast<std::size_t>(std::max(L, 1.0)), -7);
  out.gam.assign(out.dis.size(), -7);
  out.np.assign(out.dis.size(), -7);
  gamv3m(x.data(), y.data(), z.data(), v.data(), nd, a6, nd, L, a9, a10, a11, eps, d.azm, d.atol, d.bandwh,
         d.dip, d.dtol, d.bandwd, tmin, tmax, nl, xlag, xltol, one, one, one, one, ivtype, out.dis.data(),
         out.gam.data(), out.np.data(), cut);
  return out;
}

} // namespace

TEST(ExperimentalVariogramTest, MatchesGstatVariograms) {
  const auto samples = ReadReference("samples.csv");
  const auto settings = ReadReference("settings.csv");
  const auto reference = ReadReference("variograms.csv");
  ASSERT_GT(samples.rows.size(), 60u);
  ASSERT_FALSE(reference.rows.empty());
  std::vector<double> x, y, z, zero, v;
  for (std::size_t i = 0; i < samples.rows.size(); ++i) {
    x.push_back(samples.Number(i, "x"));
    y.push_back(samples.Number(i, "y"));
    z.push_back(samples.Number(i, "z"));
    // The cases in the plane pass these zeros as z, so only omni3d sees the heights of the
    // samples.
    zero.push_back(0.0);
    v.push_back(samples.Number(i, "v"));
  }
  const int nlag = static_cast<int>(settings.Number(0, "nlag"));
  const double xlag = settings.Number(0, "xlag"), cut = settings.Number(0, "cut");

  struct Case {
    const char *name;
    Direction direction;
    bool indicator;
    bool threeD;
  };
  Direction az30, az120;
  az30.azm = 30;
  az30.atol = 22.5;
  az120.azm = 120;
  az120.atol = 22.5;
  const Case cases[] = {{"omni", Direction{}, false, false},
                        {"azimuth30", az30, false, false},
                        {"azimuth120", az120, false, false},
                        {"indicator", Direction{}, true, false},
                        {"omni3d", Direction{}, false, true}};
  for (const Case &c : cases) {
    const Lags got =
        RunGamv(x, y, c.threeD ? z : zero, v, nlag, xlag, xlag / 2, c.direction, c.indicator, cut);
    // gstat bin b is lag b + 1; bins without pairs are absent from gstat's output.
    std::vector<int> seen(static_cast<std::size_t>(nlag) + 3, 0);
    int compared = 0;
    for (std::size_t r = 0; r < reference.rows.size(); ++r) {
      // The rows of all cases share one table and are told apart by their case column.
      if (reference.Text(r, "case") != c.name)
        continue;
      const int bin = static_cast<int>(reference.Number(r, "bin"));
      const std::size_t k = static_cast<std::size_t>(bin); // element of lag bin + 1
      seen[k] = 1;
      // Pair counts are whole numbers and must match exactly; distances and semivariances may
      // differ by a relative 1e-10.
      EXPECT_EQ(got.np[k], reference.Number(r, "np")) << c.name << " bin " << bin;
      EXPECT_NEAR(got.dis[k], reference.Number(r, "dist"), 1e-10 * reference.Number(r, "dist"))
          << c.name << " bin " << bin;
      EXPECT_NEAR(got.gam[k], reference.Number(r, "gamma"), 1e-10 * reference.Number(r, "gamma"))
          << c.name << " bin " << bin;
      ++compared;
    }
    // Without a minimum, a case name that matches no reference row would pass without comparing
    // anything.
    EXPECT_GE(compared, 8) << c.name;
    EXPECT_EQ(got.np[0], 0.0) << c.name << ": no two samples share a location";
    for (int k = 1; k <= nlag + 1; ++k)
      if (!seen[static_cast<std::size_t>(k)])
        EXPECT_EQ(got.np[static_cast<std::size_t>(k)], 0.0) << c.name << " bin " << k;
  }
}

TEST(ExperimentalVariogramTest, HandWorkedLagsOnALine) {
  // Points at 0, 1, 3, 7 on the x axis with values 0, 1, 3, 4; lags of 2 with
  // tolerance 1.5 overlap, so a pair may count in two lags.
  // Pairs: (0,1) h1 d1; (0,3) h3 d3; (0,7) h7 d4; (1,3) h2 d2; (1,7) h6 d3; (3,7) h4 d1.
  // Lag 2 (0 +- 1.5): h1.                      Lag 3 (2 +- 1.5): h1, h2, h3.
  // Lag 4 (4 +- 1.5): h3, h4.                  Lag 5 (6 +- 1.5): h6, h7.
  // Lag 6 (8 +- 1.5): h7 (pairs up to (nlag + 1/2) * xlag = 9 apart take part).
  const Lags got = RunGamv({0, 1, 3, 7}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 3, 4}, 4, 2.0, 1.5, Direction{});
  struct Expected {
    double np, dis, gam;
  };
  // By element: pairs, mean distance, and the sum of squared differences over twice the pairs.
  // Element 2 holds the distances 1, 2 and 3 with differences 1, 3 and 2, hence a mean of 2 and 14
  // / 6. Element 0 stays empty because no two points coincide.
  const Expected expected[] = {{0, 0, 0},
                               {1, 1, 0.5},
                               {3, 2, (1 + 4 + 9) / 6.0},
                               {2, 3.5, (9 + 1) / 4.0},
                               {2, 6.5, (9 + 16) / 4.0},
                               {1, 7, 16 / 2.0}};
  for (std::size_t k = 0; k < 6; ++k) {
    EXPECT_EQ(got.np[k], expected[k].np) << "lag " << k + 1;
    EXPECT_DOUBLE_EQ(got.dis[k], expected[k].dis) << "lag " << k + 1;
    EXPECT_DOUBLE_EQ(got.gam[k], expected[k].gam) << "lag " << k + 1;
  }
  for (std::size_t k = 6; k < got.np.size(); ++k)
    ASSERT_EQ(got.np[k], 0.0) << "the rest of the output is cleared";
}

TEST(ExperimentalVariogramTest, DirectionToleranceAndBandwidthSelectPairs) {
  // From the origin: a pair due north (10), one at azimuth 40 (10), one due east (10).
  const double s40 = std::sin(40 * M_PI / 180), c40 = std::cos(40 * M_PI / 180);
  // The pairs without the origin are about 6.8, 8.5 and 14.1 apart, all outside 10 +- 0.5, so they
  // cannot disturb the counts.
  std::vector<double> x = {0, 0, 10 * s40, 10}, y = {0, 10, 10 * c40, 0}, z(4, 0.0), v = {0, 2, 4, 8};
  auto pairsAt10 = [&](const Direction &d) {
    // lag 1 of 10 (index 2), tolerance 0.5: only the three pairs with the origin
    return RunGamv(x, y, z, v, 2, 10, 0.5, d).np[2];
  };
  Direction north;
  north.azm = 0;
  north.atol = 22.5;
  EXPECT_EQ(pairsAt10(north), 1);
  north.atol = 45;
  // The cone now reaches the pair at azimuth 40 but still not the one at 90.
  EXPECT_EQ(pairsAt10(north), 2);
  north.bandwh = 5; // the azimuth-40 point is 6.4 off the axis
  EXPECT_EQ(pairsAt10(north), 1);
  // A pair has no sense of direction, so the cone around 180 is the one around 0 and must again
  // hold two pairs.
  Direction south; // the opposite azimuth selects the same pairs
  south.azm = 180;
  south.atol = 45;
  EXPECT_EQ(pairsAt10(south), 2);
  Direction any;
  any.bandwh = 1e9;
  EXPECT_EQ(pairsAt10(any), 3);
}

TEST(ExperimentalVariogramTest, DipToleranceSelectsVerticalPairs) {
  // A vertical pair (dz = 10) and a horizontal pair (dx = 10).
  std::vector<double> x = {0, 0, 10}, y = {0, 0, 0}, z = {0, 10, 0}, v = {1, 3, 6};
  Direction vertical;
  vertical.dip = 90;
  vertical.dtol = 10;
  // The third pair, between the upper and the far point, is about 14.1 apart and falls in no lag
  // of 10 +- 0.5. Only the dip tolerance decides between the other two: the vertical pair differs
  // by 2, the horizontal one by 5.
  const Lags got = RunGamv(x, y, z, v, 2, 10, 0.5, vertical);
  EXPECT_EQ(got.np[2], 1);
  EXPECT_DOUBLE_EQ(got.gam[2], 4.0 / 2);
  Direction flat;
  flat.dtol = 10;
  EXPECT_DOUBLE_EQ(RunGamv(x, y, z, v, 2, 10, 0.5, flat).gam[2], 25.0 / 2);
}

TEST(ExperimentalVariogramTest, IndicatorTrimmingAndCoincidentSamples) {
  // Two samples share a location: their pair falls in lag 1 (h <= 1e-6).
  std::vector<double> x = {0, 0, 5, 10}, y = {0, 0, 0, 0}, z(4, 0.0), v = {1, 2, 3, 100};
  // Element 0 takes only the coincident pair, with values 1 and 2: 1 / (2 * 1) = 0.5.
  Lags got = RunGamv(x, y, z, v, 2, 5, 2.5, Direction{});
  EXPECT_EQ(got.np[0], 1);
  EXPECT_DOUBLE_EQ(got.gam[0], 0.5);
  // Indicator at cut 2: 1, 1, 0, 0; of the three pairs 5 apart two differ: gamma = 2 / 6.
  got = RunGamv(x, y, z, v, 2, 5, 2.5, Direction{}, true, 2.0);
  // A value equal to the cut counts as 1. The pairs 5 apart are those of the point at 5 with both
  // samples at 0 and with the one at 10; the last joins two zeros and adds nothing.
  EXPECT_EQ(got.np[2], 3);
  EXPECT_DOUBLE_EQ(got.gam[2], 1.0 / 3);
  // Trimming (tmax 50) drops the value 100 before anything else.
  got = RunGamv(x, y, z, v, 2, 5, 2.5, Direction{}, false, 0, -1e20, 50);
  // Without the sample at 10 two pairs remain, with differences 2 and 1.
  EXPECT_EQ(got.np[2], 2);
  EXPECT_DOUBLE_EQ(got.gam[2], (4 + 1) / 4.0);
}

// With nlag 4 the results take six elements, 0 to 5, as in the hand-worked test. Five are one too
// few, so the routine must give no lags and must not write past the end, only set what it was
// given to zero.
TEST(ExperimentalVariogramTest, TooShortOutputIsOnlyCleared) {
  const Lags got =
      RunGamv({0, 1, 2}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3}, 4, 1, 0.5, Direction{}, false, 0, -1e20, 1e20, 5);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(got.np[k], 0.0);
    EXPECT_EQ(got.dis[k], 0.0);
  }
}

TEST(ExperimentalVariogramTest, ManySamplesAgreeWithAPlainDoubleLoop) {
  // Enough samples for the pair loop to run in parallel chunks; the sums must still be
  // those of the plain loop over all pairs.
  std::mt19937 rng(31);
  std::uniform_real_distribution<double> u(0.0, 500.0);
  const int n = 3000, nlag = 12;
  const double xlag = 15;
  std::vector<double> x(n), y(n), z(n, 0.0), v(n);
  for (int i = 0; i < n; ++i) {
    x[i] = u(rng);
    y[i] = u(rng);
    v[i] = std::sin(x[i] / 40) + std::cos(y[i] / 55) + 0.01 * u(rng);
  }
  // Sized for a pair exactly at the limit of 12.5 lags: lround rounds 12.5 up to 13, which makes
  // index 14, the last of the 15.
  std::vector<double> np(nlag + 3, 0.0), dis(nlag + 3, 0.0), gam(nlag + 3, 0.0);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j) {
      const double h = std::hypot(x[i] - x[j], y[i] - y[j]);
      if (h > (nlag + 0.5) * xlag)
        continue;
      // With a tolerance of half a lag the lags do not overlap, so rounding finds the single one
      // that holds the pair. A distance of 37 gives lround(2.47) + 1 = 3, the lag centred on 30.
      const auto k = static_cast<std::size_t>(std::lround(h / xlag)) + 1;
      np[k] += 1;
      dis[k] += h;
      gam[k] += (v[i] - v[j]) * (v[i] - v[j]);
    }
  const Lags got = RunGamv(x, y, z, v, nlag, xlag, xlag / 2, Direction{});
  for (std::size_t k = 1; k <= nlag + 1; ++k) { // elements of lags 2 .. nlag + 2
    // Shows that each lag was really exercised, and protects the divisions below from a zero
    // count.
    ASSERT_GT(np[k], 0);
    EXPECT_EQ(got.np[k], np[k]) << k;
    // Floating-point sums depend on the order of adding, so the means get a small relative
    // tolerance while the counts get none.
    EXPECT_NEAR(got.dis[k], dis[k] / np[k], 1e-12 * dis[k] / np[k]) << k;
    EXPECT_NEAR(got.gam[k], gam[k] / (2 * np[k]), 1e-11 * gam[k] / (2 * np[k])) << k;
  }
}

namespace {

struct AzimuthRun {
  std::vector<double> azimuths;
  Lags lags; // length elements per azimuth, one azimuth after another
  long length = 0;
};

// Takes its azimuths from the list and ignores d.azm. The tolerances, the bandwidths and the dip
// of d apply to every azimuth alike.
AzimuthRun RunAzimuths(const std::vector<double> &x, const std::vector<double> &y,
                       const std::vector<double> &z, const std::vector<double> &v, int nlag, double xlag,
                       double xltol, const Direction &d, std::vector<double> azimuths, bool indicator = false,
                       double cut = 0.0) {
  const double nd = static_cast<double>(x.size());
  const double a6 = 5, a9 = 4, a10 = 8, a11 = nlag + 10, eps = 1e-6, one = 1, tmin = -1e20, tmax = 1e20;
  AzimuthRun run;
  run.length = 32 * (nlag + 10);
  const double L = static_cast<double>(run.length), nl = nlag, ivtype = indicator ? 10 : 1;
  const double count = static_cast<double>(azimuths.size());
  // One block of length elements for each azimuth: with nlag 9 a block has 608 elements, and
  // azimuth k starts at k * 608.
  const std::size_t all = static_cast<std::size_t>(run.length) * azimuths.size();
  run.lags.dis.assign(all, -7);
  run.lags.gam.assign(all, -7);
  run.lags.np.assign(all, -7);
  variography::gamv3mAzimuths(x.data(), y.data(), z.data(), v.data(), nd, a6, nd, L, a9, a10, a11, eps,
                              azimuths.data(), count, d.atol, d.bandwh, d.dip, d.dtol, d.bandwd, tmin, tmax,
                              nl, xlag, xltol, one, one, one, one, ivtype, run.lags.dis.data(),
                              run.lags.gam.data(), run.lags.np.data(), cut);
  // Moved only after the call, which still reads the azimuths through their pointer.
  run.azimuths = std::move(azimuths);
  return run;
}

// Evenly spaced azimuths from 0 to 180 with both ends included, so the count is increments + 1: 8
// gives nine values 22.5 apart. The first and last describe the same axis. increments must be
// above zero, since it divides 180.
std::vector<double> HalfCircle(int increments) {
  std::vector<double> azimuths;
  for (int k = 0; k <= increments; ++k)
    azimuths.push_back(180.0 / increments * k);
  return azimuths;
}

} // namespace

TEST(ExperimentalVariogramTest, EachAzimuthOfOnePassIsExactlyItsOwnSingleDirectionPass) {
  // Enough samples for the parallel chunks; the sums of every azimuth must be bit for bit
  // those of a pass for that azimuth alone, however the cones overlap.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0.0, 400.0);
  const int n = 2400;
  std::vector<double> x(n), y(n), z(n), flat(n, 0.0), v(n);
  for (int i = 0; i < n; ++i) {
    x[i] = u(rng);
    y[i] = u(rng);
    z[i] = u(rng) / 20;
    v[i] = std::sin(x[i] / 30) * std::cos(y[i] / 45) + 0.002 * u(rng);
  }
  // A tolerance of 4 with steps of 2.5 makes neighbouring cones overlap: a pair at bearing 5
  // belongs to the azimuths 2.5, 5 and 7.5 at once.
  Direction narrow, banded, unset, any, dipping;
  narrow.atol = 4;
  banded.atol = 30;
  banded.bandwh = 12;
  unset.atol = 0; // taken as 45 degrees
  any.atol = 90;
  dipping.atol = 22.5;
  dipping.dip = 10;
  dipping.dtol = 15;
  dipping.bandwd = 6;
  // The last case has a negative azimuth, two beyond 180 and one listed twice; each must still
  // fill its own block as if it had been asked for alone.
  struct Case {
    const char *name;
    Direction direction;
    bool threeD, indicator;
    std::vector<double> azimuths;
  } cases[] = {{"2.5 degree steps", narrow, false, false, HalfCircle(72)},
               {"band", banded, false, false, HalfCircle(36)},
               {"tolerance 0", unset, false, true, HalfCircle(8)},
               {"any angle", any, false, false, HalfCircle(3)},
               {"dip in 3D", dipping, true, false, HalfCircle(12)},
               {"beyond the half circle", banded, false, false, {-30, 200, 359.5, 90, 90}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const AzimuthRun run =
        RunAzimuths(x, y, c.threeD ? z : flat, v, 9, 16, 8, c.direction, c.azimuths, c.indicator, 0.2);
    for (std::size_t k = 0; k < run.azimuths.size(); ++k) {
      Direction single = c.direction;
      // The list's azimuth is put into a copy of the direction, so everything else stays equal
      // between the two passes.
      single.azm = run.azimuths[k];
      const Lags alone = RunGamv(x, y, c.threeD ? z : flat, v, 9, 16, 8, single, c.indicator, 0.2);
      const auto first = static_cast<std::ptrdiff_t>(k * static_cast<std::size_t>(run.length));
      const auto last = first + run.length;
      // Compares the whole block exactly, including the elements behind the last lag, so a sum
      // spilled from one azimuth's block into another would be noticed.
      ASSERT_EQ(alone.np, std::vector<double>(run.lags.np.begin() + first, run.lags.np.begin() + last)) << k;
      ASSERT_EQ(alone.dis, std::vector<double>(run.lags.dis.begin() + first, run.lags.dis.begin() + last))
          << k;
      ASSERT_EQ(alone.gam, std::vector<double>(run.lags.gam.begin() + first, run.lags.gam.begin() + last))
          << k;
    }
  }
}

TEST(ExperimentalVariogramTest, OnePassCountsEachPairInEveryConeAndBandThatHoldIt) {
  // Second method: every pair against every azimuth by its bearing, with a plain double loop.
  std::mt19937 rng(23);
  std::uniform_real_distribution<double> u(0.0, 300.0);
  const int n = 2200, nlag = 7;
  const double xlag = 14, xltol = 7;
  std::vector<double> x(n), y(n), z(n, 0.0), v(n);
  for (int i = 0; i < n; ++i) {
    x[i] = u(rng);
    y[i] = u(rng);
    v[i] = std::cos(x[i] / 25) + y[i] / 150 + 0.01 * u(rng);
  }
  struct Case {
    double atol, bandwh;
  } cases[] = {{22.5, 1e10}, {7.5, 1e10}, {40, 9}};
  const std::vector<double> azimuths = HalfCircle(36);
  constexpr double kPi = 3.14159265358979323846;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.atol);
    Direction d;
    d.atol = c.atol;
    d.bandwh = c.bandwh;
    const AzimuthRun run = RunAzimuths(x, y, z, v, nlag, xlag, xltol, d, azimuths);
    // The plain sums use a compact stride of nlag + 2 per azimuth, unlike the routine's blocks of
    // run.length elements.
    const std::size_t slots = nlag + 2;
    std::vector<double> np(azimuths.size() * slots, 0.0), dis(np.size(), 0.0), gam(np.size(), 0.0);
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n; ++j) {
        const double dx = x[j] - x[i], dy = y[j] - y[i], h = std::hypot(dx, dy);
        if (h > (nlag + 0.5) * xlag)
          continue;
        // dx comes first in atan2, which measures the angle from the y axis towards x: a pair due
        // east (dx 10, dy 0) has bearing 90.
        const double bearing = std::atan2(dx, dy) * 180 / kPi;
        const auto lag = static_cast<std::size_t>(std::lround(h / xlag)) + 1;
        for (std::size_t k = 0; k < azimuths.size(); ++k) {
          // Reduces the difference to the angle between two axes, from 0 to 90. Bearing -170
          // against azimuth 5 leaves 175, and the smaller of 175 and 5 is 5.
          double apart = std::fmod(std::fabs(bearing - azimuths[k]), 180.0);
          apart = std::min(apart, 180.0 - apart);
          // h * sin(apart) is the distance of the pair's far end from the azimuth's axis. In the
          // case with band 9 a pair 20 long is dropped at 40 degrees (12.9 off) but kept at 20
          // degrees (6.8 off).
          if (apart > c.atol || h * std::sin(apart * kPi / 180) > c.bandwh)
            continue;
          np[k * slots + lag] += 1;
          dis[k * slots + lag] += h;
          gam[k * slots + lag] += (v[j] - v[i]) * (v[j] - v[i]);
        }
      }
    for (std::size_t k = 0; k < azimuths.size(); ++k)
      for (std::size_t l = 1; l < slots; ++l) {
        // The same lag in both layouts: for k 2 and l 3 the routine's element is 2 * 544 + 3 =
        // 1091 and the plain one 2 * 9 + 3 = 21.
        const std::size_t mine = k * static_cast<std::size_t>(run.length) + l, plain = k * slots + l;
        ASSERT_GT(np[plain], 0) << k << "," << l;
        EXPECT_EQ(run.lags.np[mine], np[plain]) << k << "," << l;
        EXPECT_NEAR(run.lags.dis[mine], dis[plain] / np[plain], 1e-12 * dis[plain] / np[plain])
            << k << "," << l;
        EXPECT_NEAR(run.lags.gam[mine], gam[plain] / (2 * np[plain]), 1e-11 * gam[plain] / (2 * np[plain]))
            << k << "," << l;
      }
  }
}

TEST(ExperimentalVariogramTest, OnePassFindsThePairsOfALineAlongItNotAcross) {
  const std::vector<double> x{0, 1, 2, 3}, y{0, 0, 0, 0}, z(4, 0.0), v{1, 2, 4, 8};
  Direction d;
  d.atol = 22.5;
  const AzimuthRun run = RunAzimuths(x, y, z, v, 3, 1, 0.5, d, {0, 90});
  // The points lie on the x axis, so azimuth 90 runs along them and its results start one block
  // in; azimuth 0 owns the first block.
  const std::size_t across = 0, along = static_cast<std::size_t>(run.length);
  // Separations 1, 2 and 3 (elements 2, 3 and 4) along the line; nothing across it.
  const double pairs[] = {3, 2, 1}, values[] = {(1 + 4 + 16) / 6.0, (9 + 36) / 4.0, 49 / 2.0};
  for (std::size_t e = 2; e <= 4; ++e) {
    EXPECT_EQ(run.lags.np[across + e], 0) << e;
    EXPECT_EQ(run.lags.np[along + e], pairs[e - 2]) << e;
    EXPECT_DOUBLE_EQ(run.lags.gam[along + e], values[e - 2]) << e;
    EXPECT_DOUBLE_EQ(run.lags.dis[along + e], double(e - 1)) << e;
  }
}
