#include "platform/distributions/Distributions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/quadrature/gauss_kronrod.hpp>
#include <boost/math/tools/roots.hpp>

#include "platform/vbrt/RtError.h"

namespace distributions {

namespace {

constexpr long kInvalidCall = 5; // "Invalid procedure call or argument"

[[noreturn]] void Refuse(const char *what) {
  vbrt::Raise(kInvalidCall, {}, what);
}

// The conditional distribution behind Land's limits. Given the sufficient statistic
// that fixes Q = n (ybar - theta0)^2 + df s^2, the sample mean is theta0 + R t with
// R = sqrt(Q / n) and t in (-1, 1) distributed with density proportional to
//   (1 - t^2)^(df/2 - 1) * exp(-kappa t),  kappa = lambda n R.
// The one-sided upper limit of theta is the theta0 that leaves alpha of this
// distribution below the observed t.
class LandConditional {
public:
  LandConditional(double exponent, double kappa) : mPower(2.0 * exponent + 1.0), mKappa(kappa) {
    // With t = sin(phi) the density becomes cos(phi)^(2a + 1) exp(-kappa sin(phi)) on
    // (-pi/2, pi/2): smooth at the ends for every df >= 1. Its mode splits the
    // integration, and its value there scales it so that neither tail overflows.
    const double a = exponent;
    double tMode = -1.0;
    if (a > 0.0 && mKappa > 0.0)
      tMode = (2.0 * a - std::sqrt(4.0 * a * a + 4.0 * mKappa * mKappa)) / (2.0 * mKappa);
    else if (a > 0.0)
      tMode = 0.0;
    mModePhi = std::asin(std::clamp(tMode, -1.0, 1.0));
    mLogPeak = LogDensity(mModePhi);
  }

  // P(T <= t).
  double Cdf(double t) const {
    if (t <= -1.0)
      return 0.0;
    if (t >= 1.0)
      return 1.0;
    const double phi = std::asin(t);
    const double below = Integral(-kHalfPi, phi);
    const double above = Integral(phi, kHalfPi);
    return below / (below + above);
  }

private:
  static constexpr double kHalfPi = 1.57079632679489661923;

  double LogDensity(double phi) const {
    const double c = std::cos(phi);
    const double logCos = c > 0.0 ? std::log(c) : -std::numeric_limits<double>::infinity();
    return (mPower > 0.0 ? mPower * logCos : 0.0) - mKappa * std::sin(phi);
  }

  double Density(double phi) const { return std::exp(LogDensity(phi) - mLogPeak); }

  double Integral(double lo, double hi) const {
    if (hi <= lo)
      return 0.0;
    auto f = [this](double phi) { return Density(phi); };
    if (mModePhi > lo && mModePhi < hi)
      return Piece(f, lo, mModePhi) + Piece(f, mModePhi, hi);
    return Piece(f, lo, hi);
  }

  template <class F> static double Piece(F &f, double lo, double hi) {
    double error = 0.0;
    return boost::math::quadrature::gauss_kronrod<double, 61>::integrate(f, lo, hi, 8, 1e-11, &error);
  }

  double mPower;
  double mKappa;
  double mModePhi = 0.0;
  double mLogPeak = 0.0;
};

} // namespace

void normal(double &z, double &result) {
  if (std::isnan(z))
    Refuse("normal");
  result = boost::math::cdf(boost::math::normal_distribution<double>(), z);
}

void normalinv(double &p, double &result) {
  if (!(p > 0.0 && p < 1.0))
    Refuse("normalinv");
  result = boost::math::quantile(boost::math::normal_distribution<double>(), p);
}

double tvalue(double &alpha, std::int32_t &df) {
  if (!(alpha > 0.0 && alpha < 1.0) || df < 1)
    Refuse("tvalue");
  return boost::math::quantile(
      boost::math::complement(boost::math::students_t_distribution<double>(df), alpha));
}

double LandH(double s, double n, double df, double lambda, double alpha) {
  if (!(s > 0.0) || !(n >= 2.0) || !(df >= 1.0) || !(alpha > 0.0 && alpha < 0.5) || !(lambda >= 0.0) ||
      !std::isfinite(s) || !std::isfinite(n) || !std::isfinite(df) || !std::isfinite(lambda))
    Refuse("LandH");
  const double exponent = df / 2.0 - 1.0;
  const double w = df * s * s; // sum of squared deviations
  // With the sample mean at 0 and the trial limit theta0 = delta, the observed t is
  // -delta / R; the lower tail there falls from above 1/2 at delta = 0 to 0 as delta grows.
  auto tailBelow = [&](double delta) {
    const double r = std::sqrt((n * delta * delta + w) / n);
    const LandConditional dist(exponent, lambda * n * r);
    return dist.Cdf(-delta / r) - alpha;
  };
  double hi = std::max(s, lambda * s * s);
  int guard = 0;
  while (tailBelow(hi) > 0.0) {
    hi *= 2.0;
    if (++guard > 200 || !std::isfinite(hi))
      Refuse("LandH");
  }
  std::uintmax_t iterations = 200;
  const auto bracket = boost::math::tools::toms748_solve(
      tailBelow, 0.0, hi, boost::math::tools::eps_tolerance<double>(50), iterations);
  const double delta = 0.5 * (bracket.first + bracket.second);
  return (delta - lambda * s * s) * std::sqrt(df) / s;
}

void OneTail(std::int32_t &kind, double &meanLog, double &sdLog, double &df, double &alpha, double &lambda,
             double &n, double &searchUpper, double &tolerance, double &searchLower,
             std::int32_t &maxIterations, double &arg12, double &result, double &arg14, double &arg15) {
  if (kind != 2 || !std::isfinite(meanLog))
    Refuse("OneTail");
  const double h = LandH(sdLog, n, df, lambda, alpha);
  arg12 = h;
  result = meanLog + lambda * sdLog * sdLog + sdLog * h / std::sqrt(df);
}

} // namespace distributions
