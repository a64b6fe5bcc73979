/*
 * Compares the normal, Student t and Land H functions with reference values and with independent
 * calculations. The normal functions are checked against R and against each other by a round trip.
 * LandH is checked in four ways: a slow direct solution of its defining equation, a printed table,
 * its limit for a vanishing spread, and its growth with the spread. OneTail builds on the same H,
 * so its tests check how H enters the final limit and what a failed call leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>

#include "platform/distributions/Distributions.h"
#include "platform/vbrt/RtError.h"

using namespace distributions;

namespace {

// Reference values from R 4.2.2 (pnorm, qnorm, qt), printed with 17 digits.
struct Pair {
  double in;
  double out;
};

const Pair kPnorm[] = {{-8, 6.2209605742717849e-16},
                       {-3, 0.0013498980316300946},
                       {-1.96, 0.024997895148220428},
                       {-0.5, 0.30853753872598694},
                       {0, 0.5},
                       {0.3, 0.61791142218895267},
                       {1, 0.84134474606854293},
                       {2.5, 0.99379033467422384},
                       {6, 0.9999999990134123}};

const Pair kQnorm[] = {{1e-10, -6.3613409024040557}, {0.001, -3.0902323061678132},
                       {0.025, -1.9599639845400538}, {0.05, -1.6448536269514726},
                       {0.3, -0.52440051270804067},  {0.5, 0},
                       {0.8, 0.84162123357291441},   {0.95, 1.6448536269514715},
                       {0.975, 1.9599639845400536},  {0.999999, 4.7534243088170891}};

} // namespace

TEST(NormalTest, MatchesRPnormIncludingTheFarTail) {
  for (const auto &c : kPnorm) {
    // The result starts at -1, which no probability can be, so a call that stored nothing would
    // fail the check.
    double z = c.in, result = -1;
    normal(z, result);
    EXPECT_NEAR(result, c.out, 1e-15 + 1e-13 * c.out) << "z = " << c.in;
  }
}

TEST(NormalInvTest, MatchesRQnorm) {
  for (const auto &c : kQnorm) {
    double p = c.in, result = 99;
    normalinv(p, result);
    EXPECT_NEAR(result, c.out, 1e-12) << "p = " << c.in;
  }
}

TEST(NormalInvTest, InvertsNormal) {
  for (double z = -7.5; z <= 5.0; z += 0.37) { // above 5, p itself is too close to 1 to invert
    double zz = z, p = 0, back = 0;
    normal(zz, p);
    // In the tail p can round to 0 or 1, which normalinv refuses with an error, so such points are
    // skipped.
    if (p <= 0.0 || p >= 1.0)
      continue;
    normalinv(p, back);
    // The allowance grows with z: it is 1e-9 at 0 and 8.5e-9 at -7.5.
    EXPECT_NEAR(back, z, 1e-9 * (1 + std::fabs(z)));
  }
}

TEST(NormalInvTest, RefusesProbabilitiesOutsideTheOpenUnitIntervalAndKeepsTheResult) {
  // Both ends of the interval are refused, since their quantiles are infinite. NaN needs its own
  // attention in the function: it compares false with both bounds, so a test for p <= 0 or p >= 1
  // alone would let it through.
  for (double bad : {0.0, 1.0, -0.2, 1.5, std::nan("")}) {
    double p = bad, result = 123.0;
    try {
      normalinv(p, result);
      // FAIL leaves the test at once, so after a missing error the remaining values are not tried.
      FAIL() << "no error for p = " << bad;
    } catch (const vbrt::RtError &e) {
      EXPECT_EQ(e.Number(), 5);
    }
    // The output must be written only on success; callers can rely on their old value after an
    // error.
    EXPECT_EQ(result, 123.0);
  }
}

TEST(TValueTest, MatchesRQtOneSided) {
  struct Case {
    double alpha;
    std::int32_t df;
    double t;
  };
  // alpha is the area of one tail: 0.05 with 1 degree of freedom gives 6.31, where a two-sided
  // value would be 12.71. The rows for 498 and 499 differ by about 6e-6, far more than the
  // tolerance, so large degrees of freedom must be told apart too.
  const Case cases[] = {
      {0.05, 1, 6.3137515146750376},   {0.05, 2, 2.9199855803537238},   {0.05, 3, 2.3533634348018246},
      {0.05, 5, 2.0150483733330224},   {0.05, 10, 1.8124611228116756},  {0.05, 30, 1.6972608865939569},
      {0.05, 120, 1.6576508993552286}, {0.05, 498, 1.6479191388550058}, {0.05, 499, 1.6479129840597118},
      {0.01, 4, 3.7469473879791955},   {0.10, 7, 1.4149239276505086},   {0.25, 20, 0.68695449644880358}};
  for (const auto &c : cases) {
    double alpha = c.alpha;
    std::int32_t df = c.df;
    EXPECT_NEAR(tvalue(alpha, df), c.t, 1e-11 * c.t) << c.alpha << " " << c.df;
  }
}

TEST(TValueTest, RefusesNoDegreesOfFreedom) {
  double alpha = 0.05;
  std::int32_t df = 0;
  EXPECT_THROW(tvalue(alpha, df), vbrt::RtError);
}

namespace {

// Land's H from its definition, by a route independent of the library: composite
// Simpson on t itself (no substitution, no adaptive quadrature) and plain bisection.
double BruteForceLandH(double s, int n, double alpha) {
  // The exponent a is 0 for n = 3 and negative for n = 2, where the density would grow without
  // bound at both ends. The integration below therefore needs n of at least 3.
  const double df = n - 1, lambda = 0.5, a = df / 2.0 - 1.0;
  // Returns the share of the density (1 - t^2)^a * exp(-kappa * t) on [-1, 1] that lies below
  // tObs, for a trial value delta of the log mean plus lambda times the variance.
  auto lowerTail = [&](double delta) {
    const double r = std::sqrt((n * delta * delta + df * s * s) / n);
    const double kappa = lambda * n * r;
    // r is larger than |delta| as long as s is above 0, so tObs stays strictly inside (-1, 1) and
    // both integrals have a proper range.
    const double tObs = -delta / r;
    // log-density peak for scaling
    double peak = -1e300;
    // The scan for the peak leaves out both ends, where the logarithm of 0 is taken. Subtracting
    // the peak keeps exp in range: for s = 2 and n = 200 the first trial delta is 10.5, kappa is
    // about 1069, and the unscaled density would overflow a double.
    const int m = 200000;
    auto logf = [&](double t) { return a * std::log(1 - t * t) - kappa * t; };
    for (int i = 1; i < m; ++i)
      peak = std::max(peak, logf(-1 + 2.0 * i / m));
    auto simpson = [&](double lo, double hi) {
      // Simpson's rule needs an even number of intervals; the weights then run 1, 4, 2, ..., 4, 1.
      const int k = 200000;
      const double h = (hi - lo) / k;
      double sum = 0;
      for (int i = 0; i <= k; ++i) {
        const double t = lo + i * h;
        const double f = (t <= -1 || t >= 1) ? 0.0 : std::exp(logf(t) - peak);
        sum += f * ((i == 0 || i == k) ? 1 : (i % 2 ? 4 : 2));
      }
      return sum * h / 3;
    };
    const double below = simpson(-1, tObs);
    // The peak factor and the missing normalising constant are the same in both integrals and
    // cancel here.
    return below / (below + simpson(tObs, 1));
  };
  double lo = 0, hi = 10 * s + 1;
  for (int i = 0; i < 60; ++i) {
    // The lower tail shrinks as delta grows, so a tail above alpha means the root lies higher and
    // lo moves up. Sixty halvings reduce even the widest bracket, 26 for s = 2.5, to less than a
    // double can resolve.
    const double mid = 0.5 * (lo + hi);
    (lowerTail(mid) > alpha ? lo : hi) = mid;
  }
  // Solves delta = lambda * s^2 + H * s / sqrt(df) for H.
  return (0.5 * (lo + hi) - lambda * s * s) * std::sqrt(df) / s;
}

} // namespace

TEST(LandHTest, AgreesWithABruteForceSolutionOfItsDefiningEquation) {
  struct Case {
    double s;
    int n;
  };
  for (const Case c : {Case{0.35, 4}, Case{1.2, 9}, Case{2.5, 25}, Case{2.0, 200}}) {
    EXPECT_NEAR(LandH(c.s, c.n, c.n - 1, 0.5, 0.05), BruteForceLandH(c.s, c.n, 0.05), 2e-5)
        << "s = " << c.s << " n = " << c.n;
  }
}

TEST(LandHTest, ReproducesThePublishedH095Table) {
  // Gilbert (1987), Statistical Methods for Environmental Pollution Monitoring,
  // Table A12 (Land's H_0.95), rows s_y = 0.10 to 0.50, columns n = 3 ... 101. The table
  // prints three decimals; Land's own values were computed to that precision.
  const int ns[] = {3, 5, 7, 10, 12, 15, 21, 31, 51, 101};
  const double table[][10] = {{2.750, 2.035, 1.886, 1.802, 1.775, 1.749, 1.722, 1.701, 1.684, 1.670},
                              {3.295, 2.198, 1.992, 1.881, 1.843, 1.809, 1.771, 1.742, 1.718, 1.697},
                              {4.109, 2.402, 2.125, 1.977, 1.927, 1.882, 1.833, 1.793, 1.761, 1.733},
                              {5.220, 2.651, 2.282, 2.089, 2.026, 1.968, 1.905, 1.856, 1.813, 1.777},
                              {6.495, 2.947, 2.465, 2.220, 2.141, 2.068, 1.989, 1.928, 1.876, 1.830}};
  const double ss[] = {0.10, 0.20, 0.30, 0.40, 0.50};
  // The tolerance covers the table's rounding of up to 0.0005 and leaves 0.001 for the precision
  // of the printed values themselves.
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 10; ++c)
      EXPECT_NEAR(LandH(ss[r], ns[c], ns[c] - 1, 0.5, 0.05), table[r][c], 1.5e-3)
          << "s = " << ss[r] << " n = " << ns[c];
}

TEST(LandHTest, TendsToTheScaledStudentTValueAsTheSpreadVanishes) {
  // For s -> 0 the conditional test becomes Student's t: H -> t_{0.95, n-1} sqrt((n-1)/n).
  for (int n : {3, 8, 40}) {
    double alpha = 0.05;
    std::int32_t df = n - 1;
    // For n = 3 this is 2.920 * sqrt(2/3) = 2.384, well below the 2.750 that the table gives at s
    // = 0.10.
    const double expected = tvalue(alpha, df) * std::sqrt((n - 1.0) / n);
    EXPECT_NEAR(LandH(1e-5, n, n - 1, 0.5, 0.05), expected, 1e-4) << n;
  }
}

TEST(OneTailTest, GivesTheLogOfLandsUpperLimitAsTheProgramCallsIt) {
  // Logs with mean 1.2 and standard deviation 0.5 from 10 values: the limit is
  // exp(1.2 + 0.125 + 0.5 * H / 3) with H_0.95 = 2.220 (table row s_y = 0.50, n = 10).
  std::int32_t kind = 2, iterations = 200;
  // The arguments are variables because the call writes into some of them: arg12 receives H, and
  // result receives the limit, still as a logarithm.
  double meanLog = 1.2, sdLog = 0.5, df = 9, alpha = 0.05, lambda = 0.5, n = 10, upper = 800, tol = 1e-8,
         lower = -1, arg12 = 0, result = 0, arg14 = 0, arg15 = 0;
  OneTail(kind, meanLog, sdLog, df, alpha, lambda, n, upper, tol, lower, iterations, arg12, result, arg14,
          arg15);
  EXPECT_NEAR(arg12, 2.220, 1.5e-3);
  EXPECT_NEAR(result, 1.2 + 0.125 + 0.5 * arg12 / 3.0, 1e-12);
  // An error of 1.5e-3 in H is scaled by 0.5 / 3 to 2.5e-4 in the limit, hence the tolerance. The
  // check above uses the computed H and so can be far stricter; it tests the formula, this one the
  // number.
  EXPECT_NEAR(result, 1.2 + 0.125 + 0.5 * 2.220 / 3.0, 3e-4);
  EXPECT_EQ(arg14, 0.0);
  EXPECT_EQ(arg15, 0.0);
}

TEST(OneTailTest, FailureRaisesAndLeavesTheResultUntouched) {
  // A caller that ignores the failure then works with the 0 it started from.
  std::int32_t kind = 2, iterations = 200;
  // The standard deviation of 0 is what makes the call fail: H is defined by a division by it.
  double meanLog = 1.0, sdLog = 0.0, df = 4, alpha = 0.05, lambda = 0.5, n = 5, upper = 800, tol = 1e-8,
         lower = -1, arg12 = 0, result = 0, arg14 = 0, arg15 = 0;
  EXPECT_THROW(OneTail(kind, meanLog, sdLog, df, alpha, lambda, n, upper, tol, lower, iterations, arg12,
                       result, arg14, arg15),
               vbrt::RtError);
  EXPECT_EQ(result, 0.0);
}

TEST(OneTailTest, HGrowsWithTheSpreadOfTheLogs) {
  double previous = 0;
  // Ten spreads from 0.1 to about 3.84, each 1.5 times the last; H must rise strictly at each
  // step.
  for (double s = 0.1; s < 4.0; s *= 1.5) {
    const double h = LandH(s, 6, 5, 0.5, 0.05);
    EXPECT_GT(h, previous) << s;
    previous = h;
  }
}
