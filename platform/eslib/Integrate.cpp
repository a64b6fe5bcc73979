/*
 * Integrates a function over an interval by adaptive bisection: a 15-point Kronrod rule estimates
 * each piece, and its gap from the embedded 7-point Gauss rule decides whether to halve the piece
 * again. Each estimate is handed down the recursion, so no piece is evaluated twice.
 */
#include "platform/eslib/Integrate.h"

#include <array>
#include <cmath>

namespace eslib {

namespace {

// Kronrod abscissae (positive half, descending) and weights; the Gauss weights belong to
// the odd-numbered abscissae and the centre.
constexpr std::array<double, 8> kNodes = {
    0.991455371120812639206854697526329, 0.949107912342758524526189684047851,
    0.864864423359769072789712788640926, 0.741531185599394439863864773280788,
    0.586087235467691130294144845693013, 0.405845151377397166906606412076961,
    0.207784955007898467600689403773245, 0.0};
constexpr std::array<double, 8> kKronrod = {
    0.022935322010529224963732008058970, 0.063092092629978553290700663189204,
    0.104790010322250183839876322541518, 0.140653259715525918745189590510238,
    0.169004726639267902826583426598550, 0.190350578064785409913256402421014,
    0.204432940075298892414161999234649, 0.209482141084727828012999174891714};
constexpr std::array<double, 4> kGauss = {
    0.129484966168869693270611432679082, 0.279705391489276667901467771423780,
    0.381830050505118944950369775488975, 0.417959183673469387755102040816327};

struct Estimate {
  double kronrod, error;
};

Estimate Rule(const std::function<double(double)> &f, double a, double b) {
  const double centre = (a + b) / 2, half = (b - a) / 2;
  const double fc = f(centre);
  double k = kKronrod[7] * fc, g = kGauss[3] * fc;
  for (int i = 0; i < 7; ++i) {
    const double pair = f(centre - half * kNodes[i]) + f(centre + half * kNodes[i]);
    k += kKronrod[i] * pair;
    // Odd i are the nodes shared with Gauss: i = 1, 3, 5 take kGauss[0], [1], [2], so the error
    // estimate needs no further calls of f.
    if (i % 2 == 1)
      g += kGauss[i / 2] * pair;
  }
  return {k * half, std::abs((k - g) * half)};
}

double Adapt(const std::function<double(double)> &f, double a, double b, double tolerance, int depth,
             const Estimate &whole) {
  // At depth 0 the estimate is accepted even if its error exceeds the tolerance, which bounds the
  // recursion.
  if (whole.error <= tolerance || depth <= 0)
    return whole.kronrod;
  const double mid = (a + b) / 2;
  const Estimate left = Rule(f, a, mid), right = Rule(f, mid, b);
  // Halving the tolerance keeps the summed error estimates within the caller's tolerance unless
  // depth runs out.
  return Adapt(f, a, mid, tolerance / 2, depth - 1, left) + Adapt(f, mid, b, tolerance / 2, depth - 1, right);
}

} // namespace

double Integrate(const std::function<double(double)> &f, double a, double b, double tolerance, int maxDepth) {
  // The negated test also returns 0 for a NaN bound.
  if (!(b > a))
    return 0;
  return Adapt(f, a, b, tolerance, maxDepth, Rule(f, a, b));
}

} // namespace eslib
