/*
 * Turns error rates and a relative shift, or measured sample sizes, into critical values and power
 * curves. The design functions work out the sizes first, while the ForSize and ForSizes functions
 * take them as given. From there both follow the same path: the critical value for those sizes,
 * then a file-local builder that walks the concentrations. The normal routines carry everything
 * except the small-sample critical values, which come from binomial sums or rank counts. Curve
 * outputs are cleared before anything can fail, so false comes with an empty curve.
 */
#include "risklib/stats/ModMARSSIMPower.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/vbrt/Format.h"
#include "risklib/common/LibraryMessage.h"

namespace ModMARSSIMPower {

namespace {

// The curve builders step by dcgl / 40, so the last point lies at 60 / 40 = 1.5 DCGL, where the
// drawings' concentration axis ends; count and step have to change together.
constexpr int kCurvePoints = 60;
constexpr double kNoCriticalValue = -1111;

// Cody's CALERF coefficients (erf near 0, erfc up to 4, erfc beyond 4).
constexpr double kA[] = {3.16112374387056560e00, 1.13864154151050156e02, 3.77485237685302021e02,
                         3.20937758913846947e03, 1.85777706184603153e-1};
constexpr double kB[] = {2.36012909523441209e01, 2.44024637934444173e02, 1.28261652607737228e03,
                         2.84423683343917062e03};
constexpr double kC[] = {5.64188496988670089e-1, 8.88314979438837594e00, 6.61191906371416295e01,
                         2.98635138197400131e02, 8.81952221241769090e02, 1.71204761263407058e03,
                         2.05107837782607147e03, 1.23033935479799725e03, 2.15311535474403846e-8};
constexpr double kD[] = {1.57449261107098347e01, 1.17693950891312499e02, 5.37181101862009858e02,
                         1.62138957456669019e03, 3.29079923573345963e03, 4.36261909014324716e03,
                         3.43936767414372164e03, 1.23033935480374942e03};
constexpr double kP[] = {3.05326634961232344e-1, 3.60344899949804439e-1, 1.25781726111229246e-1,
                         1.60837851487422766e-2, 6.58749161529837803e-4, 1.63153871373020978e-2};
constexpr double kQ[] = {2.56852019228982242e00, 1.87295284992346725e00, 5.27905102951428412e-1,
                         6.05183413124413191e-2, 2.33520497626869185e-3};

double Squared(double x) {
  return x * x;
}

// The whole number nearest x, halves to even, as a sample size: empty when it does not fit
// a 32-bit integer (a tiny shift asks for more samples than can be counted).
bool RoundToSize(double x, double &rounded) {
  if (!std::isfinite(x))
    return false;
  // Written before the range check, so the value means nothing after false; the sample size
  // functions pass locals for this reason.
  rounded = std::nearbyint(x);
  return rounded <= std::numeric_limits<std::int32_t>::max() && rounded >= 0;
}

// erfc of y > 0.46875 by the two outer ranges.
double Erfc(double y) {
  if (y <= 4) {
    // Horner's scheme: kC[8] leads, the loop folds in kC[0] to kC[6], and kC[7] is the constant
    // term. The denominator's leading coefficient is 1, so den starts as y itself.
    double num = kC[8] * y, den = y;
    for (int i = 0; i < 7; ++i) {
      num = (num + kC[i]) * y;
      den = (den + kD[i]) * y;
    }
    return std::exp(-y * y) * (num + kC[7]) / (den + kD[7]);
  }
  if (y >= 9.269)
    return 0;
  const double ysq = 1 / (y * y);
  double num = kP[5] * ysq, den = ysq;
  for (int i = 0; i < 4; ++i) {
    num = (num + kP[i]) * ysq;
    den = (den + kQ[i]) * ysq;
  }
  const double r = ysq * (num + kP[4]) / (den + kQ[4]);
  return (0.564189583547756 - r) * std::exp(-y * y) / y;
}

// One of BIVNOR's two passes (ACM 462), adding its part to b.
void BivnorPass(double wh, double wk, double gw, double con, double twoPi, double &b) {
  if (wk == 0)
    return;
  double sign = -1;
  double t = 0;
  // A slope of 1 or -1 has a closed form: with gw = 0.5 and wk = 1, t is 0.125 and b falls by that
  // much.
  if (std::fabs(wk) == 1) {
    t = wk * gw * (1 - gw) / 2;
    b += sign * t;
    return;
  }
  // A steeper slope is replaced by its reciprocal so that the series below converges, and the part
  // is then added instead of subtracted. A slope of -2 becomes -0.5 and brings the extra 0.5.
  if (std::fabs(wk) > 1) {
    sign = 1;
    // wh needs the old slope, so it is scaled before wk is inverted.
    wh *= wk;
    const double g2 = NormalCDF(wh);
    wk = 1 / wk;
    if (wk < 0)
      b += 0.5;
    b = b - (gw + g2) / 2 + gw * g2;
  }
  const double h4 = wh * wh / 2, a2 = wk * wk;
  const double ex = h4 < 80 ? std::exp(-h4) : 0;
  double w2 = h4 * ex, ap = 1, s2 = 1 - ex, sp = 1, sn = 0, s1 = 0;
  // The sum is multiplied by wk at the end, so dividing the tolerance by wk bounds the last term's
  // effect on the product.
  const double conex = std::fabs(con / wk);
  // The series converges for |wk| < 1; the bound only keeps a damaged input from hanging.
  for (long term = 0; term < 1000000; ++term) {
    // sn + sp runs through 1, 3, 5 and so on, ap holds the alternating powers of wk * wk, and s2
    // is 1 less a growing partial Poisson sum of mean h4.
    const double cn = ap * s2 / (sn + sp);
    s1 += cn;
    if (std::fabs(cn) <= conex)
      break;
    sn = sp;
    sp += 1;
    s2 -= w2;
    w2 = w2 * h4 / sp;
    ap = -ap * a2;
  }
  t = (std::atan(wk) - wk * s1) / twoPi;
  b += sign * t;
}

// The distribution of the Mann-Whitney statistic for sizes m, n (AS 62, single precision):
// the running sums of the frequencies of U = 0 .. m n, entries 1 .. m n + 1.
std::array<float, 501> RunningFrequencies(long m, long n) {
  // Sized for at most 20 values a set, which the caller ensures: freq is then used up to 20 * 20 +
  // 1 = 401 and work up to 20 + 201 = 221. A higher limit needs larger arrays.
  std::array<float, 501> freq{};
  std::array<float, 251> work{};
  const long minmn = std::min(m, n), maxmn = std::max(m, n), mn1 = m * n + 1;
  // With a single value in the smaller set, each count from 0 to maxmn arises in exactly one way.
  for (long i = 1; i <= maxmn + 1; ++i)
    freq[static_cast<size_t>(i)] = 1;
  if (minmn > 1) {
    for (long i = maxmn + 2; i <= mn1; ++i)
      freq[static_cast<size_t>(i)] = 0;
    work[1] = 0;
    long in = maxmn;
    // Each round adds one value to the smaller set. The frequencies are symmetric, so j climbs
    // from the bottom while n1 descends from the top and both get the same sum. For two sets of 2,
    // the entries 1, 1, 1, 0, 0 become 1, 1, 2, 1, 1.
    for (long i = 2; i <= minmn; ++i) {
      work[static_cast<size_t>(i)] = 0;
      in += maxmn;
      long n1 = in + 2;
      const long l = 1 + in / 2;
      long k = i;
      for (long j = 1; j <= l; ++j) {
        ++k;
        --n1;
        const float sum = freq[static_cast<size_t>(j)] + work[static_cast<size_t>(j)];
        freq[static_cast<size_t>(j)] = sum;
        // Needs the old top entry, so it comes before the next line overwrites it.
        work[static_cast<size_t>(k)] = sum - freq[static_cast<size_t>(n1)];
        freq[static_cast<size_t>(n1)] = sum;
      }
    }
  }
  float running = 0;
  for (long i = 1; i <= mn1; ++i) {
    running += freq[static_cast<size_t>(i)];
    freq[static_cast<size_t>(i)] = running;
  }
  return freq;
}

// How many orders of m and n values give the Mann-Whitney count u, for u = 0 .. m n.
std::vector<std::uint64_t> MannWhitneyCounts(long m, long n) {
  // counts[j] of the current m' over n values, built up one value of the first set at a time.
  std::vector<std::vector<std::uint64_t>> byOthers(static_cast<size_t>(n) + 1, std::vector<std::uint64_t>{1});
  for (long i = 1; i <= m; ++i) {
    std::vector<std::vector<std::uint64_t>> next(static_cast<size_t>(n) + 1);
    next[0] = {1};
    for (long j = 1; j <= n; ++j) {
      // The largest of the i + j values is either from the first set, where it beats all j others
      // and adds j to the count, or from the others, where it adds nothing. The second case reads
      // the row being built, so j must ascend from next[0]. Two sets of 2 give 1, 1, 2, 1, 1, in
      // all 6 orders.
      std::vector<std::uint64_t> &cell = next[static_cast<size_t>(j)];
      cell.assign(static_cast<size_t>(i * j + 1), 0);
      const std::vector<std::uint64_t> &fewerFirst = byOthers[static_cast<size_t>(j)];
      const std::vector<std::uint64_t> &fewerOthers = next[static_cast<size_t>(j - 1)];
      for (size_t u = 0; u < cell.size(); ++u) {
        if (u >= static_cast<size_t>(j) && u - static_cast<size_t>(j) < fewerFirst.size())
          cell[u] += fewerFirst[u - static_cast<size_t>(j)];
        if (u < fewerOthers.size())
          cell[u] += fewerOthers[u];
      }
    }
    byOthers = std::move(next);
  }
  return byOthers[static_cast<size_t>(n)];
}

} // namespace

double UpperNormalQuantile(double p) {
  // Both guards keep the logarithm and the root defined; p of 1 or more also ends with t = 0 and
  // so gives -2.30753.
  const double logOfInverseSquare = p > 0 ? std::log(1 / (p * p)) : 0;
  const double t = logOfInverseSquare > 0 ? std::sqrt(logOfInverseSquare) : 0;
  return t - (2.30753 + 0.27061 * t) / (1 + 0.99229 * t + 0.04481 * t * t);
}

// Works on |x| and restores the sign last, since erf is odd. Near 0 the ratio multiplies x itself,
// which keeps digits that subtracting erfc from 1 would lose.
double ErrorFunction(double x) {
  const double y = std::fabs(x);
  if (y <= 0.46875) {
    const double ysq = y > 4.2e-16 ? y * y : 0;
    double num = kA[4] * ysq, den = ysq;
    for (int i = 0; i < 3; ++i) {
      num = (num + kA[i]) * ysq;
      den = (den + kB[i]) * ysq;
    }
    return x * (num + kA[3]) / (den + kB[3]);
  }
  const double erf = (0.5 - Erfc(y)) + 0.5;
  return x < 0 ? -erf : erf;
}

double NormalCDF(double x) {
  return (1 + ErrorFunction(x / std::sqrt(2.0))) / 2;
}

double BIVNOR(double ah, double ak, double r) {
  double h = ah, k = ak;
  // The later steps divide by h, so a zero is moved to k; h is then 0 only when both limits are.
  if (ah == 0) {
    h = ak;
    k = ah;
  }
  double b = 0;
  const double gh = NormalCDF(-h) / 2, gk = NormalCDF(-k) / 2;
  const double rr = 1 - r * r;
  if (r == 0) {
    b = 4 * gh * gk;
  } else if (rr < 0) {
    plova::Inform("Error in BIVNOR, R = " + vbrt::GeneralNumber(r));
    return 0;
  } else if (rr == 0) {
    // At correlation 1 the two variables are the same, so the smaller tail decides. At -1 one is
    // the negative of the other, and both can exceed their limits only when h + k is below 0.
    if (r >= 0)
      b = h < k ? 2 * gk : 2 * gh;
    else
      b = h + k < 0 ? 2 * (gh + gk) - 1 : 0;
  } else {
    const double sqr = std::sqrt(rr), con = 6.283185307179591e-15 / 2, twoPi = 6.28318530717959;
    // Both limits are 0 here. For r = 0.5 the arctangent part is 1/12, and the result 1/3.
    if (h == 0) {
      b = std::atan(r / sqr) / twoPi + 0.25;
    } else {
      b = gh;
      // gh and gk are half tails. With k = 0 neither branch runs and the second pass is skipped
      // too, because its share would just cancel gk = 0.25.
      if (h * k < 0)
        b = b - 0.5 + gk;
      else if (h * k > 0)
        b += gk;
      BivnorPass(-h, (k / h - r) / sqr, 2 * gh, con, twoPi, b);
      if (k != 0)
        BivnorPass(-k, (h / k - r) / sqr, 2 * gk, con, twoPi, b);
    }
  }
  // Rounding in the sums can step slightly outside the range of a probability.
  return std::clamp(b, 0.0, 1.0);
}

double BivariatePairProbability(double x) {
  const double d = -x / std::sqrt(2.0);
  return BIVNOR(d, d, 0.5);
}

double BinomialCDF(long n, long k, double p) {
  if (k < 0)
    return 0;
  // The recurrence divides by 1 - p. At p = 1 every trial succeeds, so only k of n or more covers
  // the outcome.
  if (p >= 1)
    return k >= n ? 1 : 0;
  // Each term follows from the one before, without factorials. For n = 4 and p = 0.5 the terms
  // 1/16, 4/16 and 6/16 give 0.6875 at k = 2.
  double term = std::pow(1 - p, static_cast<double>(n)), sum = term;
  for (long i = 1; i <= std::min(k, n); ++i) {
    term = term * (p * static_cast<double>(n + 1 - i)) / ((1 - p) * static_cast<double>(i));
    sum += term;
  }
  return sum;
}

bool SignTestSampleSize(double alpha, double beta, double shift, long &n) {
  // Written as a negation so that a NaN shift is refused as well; a shift of 0 would divide by
  // zero below.
  if (!(shift > 0))
    return false;
  const double zSum = UpperNormalQuantile(alpha) + UpperNormalQuantile(beta);
  const double signP = NormalCDF(shift);
  double n0 = 0, size = 0;
  // Adding 0.5 before rounding to nearest carries a fraction up, and n0 is made whole before the
  // 20 % goes on. With both error rates 0.05 and a shift of 1, 23.21 becomes 24, then 28.8 becomes
  // 29.
  if (!RoundToSize(Squared(zSum) / (4 * Squared(signP - 0.5)) + 0.5, n0) ||
      !RoundToSize(n0 * 1.2 + 0.5, size))
    return false;
  n = static_cast<long>(size);
  return true;
}

long SignTestCriticalValue(double alpha, long n) {
  // For n = 100 and alpha = 0.05 this is floor(50 + 5 * 1.64449 + 0.5) = 58.
  if (n >= 50)
    return static_cast<long>(std::floor(n / 2.0 + std::sqrt(n / 4.0) * UpperNormalQuantile(alpha) + 0.5));
  // Takes the first count whose cumulative chance passes 1 - alpha. For n = 10 and alpha = 0.05, 7
  // reaches 968/1024 = 0.945 and 8 reaches 1013/1024 = 0.989, so k is 8.
  for (long i = 0; i <= n; ++i)
    if (BinomialCDF(n, i, 0.5) > 1 - alpha)
      return i;
  return n;
}

namespace {

// The sign test's 60 points for n values and critical value k.
PowerCurve SignTestCurveFor(double dcgl, double sigma, long n, long k) {
  PowerCurve curve;
  const double step = dcgl / 40;
  double c = 0, f = 0;
  for (int i = 1; i <= kCurvePoints; ++i) {
    c += step;
    if (sigma > 0)
      f = (dcgl - c) / sigma;
    double power = 0;
    // Beyond 6 deviations the tail is about 1e-9, so the power is set to 1 or left at 0. This also
    // keeps p away from 0 and 1, where the normal form would divide by zero.
    if (f > 6) {
      power = 1;
    } else if (f >= -6) {
      const double p = NormalCDF(f);
      // The power is the chance of more than k successes: n = 10, k = 8 and p = 0.5 give 0.011. At
      // n = 50 the power is still binomial, while k already comes from the normal form.
      power = n <= 50 ? 1 - BinomialCDF(n, k, p) : 1 - NormalCDF((k - n * p) / std::sqrt(n * p * (1 - p)));
    }
    curve.concentration.push_back(c);
    curve.power.push_back(power);
  }
  return curve;
}

} // namespace

bool SignTestPowerCurve(double dcgl, double alpha, double beta, double sigma, double shift, PowerCurve &curve,
                        long &n, long &k) {
  curve = PowerCurve{};
  long size = 0;
  if (!SignTestSampleSize(alpha, beta, shift, size)) {
    n = k = 0;
    return false;
  }
  n = size;
  k = SignTestCriticalValue(alpha, n);
  curve = SignTestCurveFor(dcgl, sigma, n, k);
  return true;
}

bool SignTestPowerCurveForSize(double dcgl, double alpha, double sigma, long n, PowerCurve &curve, long &k) {
  curve = PowerCurve{};
  k = 0;
  if (n < 1 || !(sigma > 0))
    return false;
  k = SignTestCriticalValue(alpha, n);
  curve = SignTestCurveFor(dcgl, sigma, n, k);
  return true;
}

bool WRSTestSampleSize(double alpha, double beta, double shift, long &n) {
  if (!(shift > 0))
    return false;
  const double zSum = UpperNormalQuantile(alpha) + UpperNormalQuantile(beta);
  // The difference of two values has sqrt 2 times the deviation of one, hence the factor of about
  // 1 / sqrt 2.
  const double pr = NormalCDF(0.707 * shift);
  double size = 0;
  // 0.6 is half of the total for each area, times 1.2 for the added 20 %. Error rates of 0.05 and
  // a shift of 1 give 31.95, so 32 in each area.
  if (!RoundToSize(0.6 * Squared(zSum) / (3 * Squared(pr - 0.5)) + 0.5, size))
    return false;
  n = static_cast<long>(size);
  return true;
}

double WRSCriticalRankSum(long m, long n, double alpha) {
  const double dm = static_cast<double>(m), dn = static_cast<double>(n);
  if (m > 20 || n > 20)
    return dm * (dm + dn + 1) / 2 + UpperNormalQuantile(alpha) * std::sqrt(dm * dn * (dm + dn + 1) / 12);
  if (std::min(m, n) < 1)
    return kNoCriticalValue;
  const std::array<float, 501> running = RunningFrequencies(m, n);
  const long mn1 = m * n + 1;
  const float total = running[static_cast<size_t>(mn1)];
  const float level = static_cast<float>(1 - alpha);
  long count = 0;
  // Entry j covers U up to j - 1, so count ends as the smallest u whose cumulative share exceeds
  // the level. For two sets of 3 and alpha = 0.08, 18/20 is within 0.92 and 19/20 is not: count is
  // 8 and the rank sum 6 + 8 = 14.
  for (long j = 1; j <= mn1 && running[static_cast<size_t>(j)] / total <= level; ++j)
    ++count;
  return dm * (dm + 1) / 2 + static_cast<double>(count);
}

long WRSTestCriticalValue(long m, long n, double alpha) {
  return static_cast<long>(std::floor(WRSCriticalRankSum(m, n, alpha)));
}

long WRSTwoSidedCriticalValue(long m, long n, double alpha) {
  if (m > 20 || n > 20)
    return static_cast<long>(std::floor(WRSCriticalRankSum(m, n, alpha / 2)));
  if (std::min(m, n) < 1)
    return static_cast<long>(kNoCriticalValue);
  const std::vector<std::uint64_t> counts = MannWhitneyCounts(m, n);
  unsigned __int128 total = 0;
  for (std::uint64_t count : counts)
    total += count;
  // P(U <= u) >= 1 - alpha / 2 as whole numbers: below 2e7 >= total (2e7 - alpha 1e7).
  constexpr std::int64_t kScale = 10000000;
  // The clamp keeps level within 0 to kScale, so the unsigned difference in the loop cannot wrap.
  const std::int64_t level = std::llround(std::clamp(alpha, 0.0, 1.0) * kScale);
  unsigned __int128 below = 0;
  long u = 0;
  // Whole numbers make an exact tie count: two sets of 3 at alpha = 0.1 compare 19 * 2e7 with 20 *
  // 1.9e7, which are equal, so u stops at 8. If no smaller u qualifies, u ends at m * n.
  for (; u < m * n; ++u) {
    below += counts[static_cast<size_t>(u)];
    if (below * (2 * kScale) >= total * static_cast<unsigned __int128>(2 * kScale - level))
      break;
  }
  return m * (m + 1) / 2 + u;
}

namespace {

// The rank sum test's 60 points for n survey and m reference values: the power of the
// Mann-Whitney count of (adjusted reference, survey) pairs under a normal approximation,
// with the variance of two samples of unequal size.
PowerCurve WRSTestCurveFor(double dcgl, double alpha, double sigma, long n, long m) {
  PowerCurve curve;
  // The curve uses the critical value before it is floored, unlike the whole number the callers
  // report.
  const double wc = WRSCriticalRankSum(m, n, alpha);
  const double nn = static_cast<double>(n), mm = static_cast<double>(m);
  const float step = static_cast<float>(dcgl / 40);
  double c = 0;
  for (int i = 1; i <= kCurvePoints; ++i) {
    c += step;
    const double f = (dcgl - c) / sigma;
    double power = 0;
    if (f > 6) {
      power = 1;
    } else if (f >= -6) {
      // Two differences that share one value have correlation 0.5, so p2 is the chance that both
      // such pairs fall the same way.
      const double p2 = BivariatePairProbability(f);
      const double pr = NormalCDF(f / 1.4142135623731);
      // The first part comes from pairs that share a value, the second from each pair alone. At f
      // = 0 with 10 values each, 150 + 25 = 175 matches the usual n m (n + m + 1) / 12.
      const double variance = nn * mm * (nn + mm - 2) * (p2 - pr * pr) + nn * mm * pr * (1 - pr);
      const double sd = variance > 0 ? std::sqrt(variance) : 0;
      if (sd > 0)
        power = 1 - NormalCDF((wc - 0.5 - 0.5 * mm * (mm + 1) - nn * mm * pr) / sd);
    }
    curve.concentration.push_back(c);
    curve.power.push_back(power);
  }
  return curve;
}

} // namespace

bool WRSTestPowerCurve(double dcgl, double alpha, double beta, double sigma, double shift, PowerCurve &curve,
                       long &surveyUnitSize, long &referenceAreaSize, long &criticalValue) {
  curve = PowerCurve{};
  long size = 0;
  // A failed sizing leaves size at 0, and the critical value of two empty sets is then the -1111
  // mark.
  const bool sized = WRSTestSampleSize(alpha, beta, shift, size);
  surveyUnitSize = referenceAreaSize = size;
  criticalValue = WRSTestCriticalValue(size, size, alpha);
  if (!sized || !(sigma > 0))
    return false;
  curve = WRSTestCurveFor(dcgl, alpha, sigma, size, size);
  return true;
}

bool WRSTestPowerCurveForSizes(double dcgl, double alpha, double sigma, long surveyUnitSize,
                               long referenceAreaSize, PowerCurve &curve, long &criticalValue) {
  curve = PowerCurve{};
  // The reference area goes first because its ranks are summed; the order matters for unequal
  // sizes. WRSTestCurveFor takes the two sizes the other way round.
  criticalValue = WRSTestCriticalValue(referenceAreaSize, surveyUnitSize, alpha);
  if (surveyUnitSize < 1 || referenceAreaSize < 1 || !(sigma > 0))
    return false;
  curve = WRSTestCurveFor(dcgl, alpha, sigma, surveyUnitSize, referenceAreaSize);
  return true;
}

} // namespace ModMARSSIMPower
