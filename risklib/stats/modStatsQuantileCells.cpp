// The r and k of the quantile test for m survey and n reference values: the candidates
// whose chance under the null hypothesis stays within alpha, their power against a part of
// the survey unit raised above the reference, and the cell the test uses.
#include "risklib/stats/modStats.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace modStats {

namespace {

double LogChoose(long a, long b) {
  return std::lgamma(a + 1.0) - std::lgamma(b + 1.0) - std::lgamma(static_cast<double>(a - b) + 1.0);
}

// Chances are compared with a relative tolerance far above the rounding of the tail sums
// (about 1e-13) and far below any real difference of two cells: chances that are the same
// fraction in exact arithmetic compare equal.
constexpr double kChanceTolerance = 1e-9;

// ln P(X = x), X the number of survey values among the r largest under the null
// hypothesis (hypergeometric: m survey and n reference values, r drawn).
double LogHypergeometric(long m, long n, long r, long x) {
  return LogChoose(m, x) + LogChoose(n, r - x) - LogChoose(m + n, r);
}

// Terms of the tail this far below alpha cannot move a chance compared at kChanceTolerance.
constexpr double kNegligibleLogTerm = -80;

// The largest x from which the upper tail of X is summed: terms above it are below
// e^kNegligibleLogTerm times alpha. The probabilities fall from the mode to the top.
long TailStart(long m, long n, long r, double alpha) {
  const long top = std::min(r, m);
  const double floor = std::log(alpha) + kNegligibleLogTerm;
  if (LogHypergeometric(m, n, r, top) >= floor)
    return top;
  long low = std::clamp(static_cast<long>((r + 1.0) * (m + 1.0) / (m + n + 2.0)), std::max(0L, r - n), top);
  long high = top; // LogHypergeometric(high) < floor <= LogHypergeometric(low) at the mode
  while (high - low > 1) {
    const long middle = low + (high - low) / 2;
    (LogHypergeometric(m, n, r, middle) >= floor ? low : high) = middle;
  }
  return low;
}

// Binomial probabilities of size trials at the chance e^logQ (e^logNotQ its complement),
// from the first count on: the counts whose probability is below kNegligible are left out.
struct Binomial {
  long first = 0;
  std::vector<double> p;
};

constexpr double kNegligible = 1e-20;
// An order statistic's density below e^-50 adds less than 1e-18 to any power.
constexpr double kNegligibleLogDensity = -50;

Binomial BinomialAround(long size, double logQ, double logNotQ) {
  const double q = std::exp(logQ);
  const long mode = std::clamp(static_cast<long>((size + 1) * q), 0L, size);
  const double atMode = std::exp(LogChoose(size, mode) + mode * logQ + (size - mode) * logNotQ);
  const double odds = std::exp(logQ - logNotQ);
  std::vector<double> below, above{atMode};
  for (long b = mode; b > 0 && below.size() < static_cast<size_t>(size) + 1; --b) {
    const double previous =
        (below.empty() ? atMode : below.back()) * b / (static_cast<double>(size - b + 1) * odds);
    if (previous < kNegligible)
      break;
    below.push_back(previous);
  }
  for (long b = mode; b < size; ++b) {
    const double next = above.back() * static_cast<double>(size - b) / (b + 1.0) * odds;
    if (next < kNegligible)
      break;
    above.push_back(next);
  }
  Binomial binomial{mode - static_cast<long>(below.size()), {}};
  binomial.p.assign(below.rbegin(), below.rend());
  binomial.p.insert(binomial.p.end(), above.begin(), above.end());
  return binomial;
}

// P(A + B >= c) for c = first .. first + size - 1 of two independent binomials.
Binomial UpperTailOfSum(const Binomial &a, const Binomial &b) {
  Binomial sum{a.first + b.first, std::vector<double>(a.p.size() + b.p.size() - 1, 0.0)};
  for (size_t i = 0; i < a.p.size(); ++i)
    for (size_t j = 0; j < b.p.size(); ++j)
      sum.p[i + j] += a.p[i] * b.p[j];
  for (size_t c = sum.p.size() - 1; c-- > 0;)
    sum.p[c] += sum.p[c + 1];
  return sum;
}

double TailAt(const Binomial &tail, long c) {
  if (c < tail.first)
    return 1;
  const size_t i = static_cast<size_t>(c - tail.first);
  return i < tail.p.size() ? tail.p[i] : 0;
}

double LogUpperNormal(double x) {
  return std::log(0.5 * std::erfc(x / std::numbers::sqrt2));
}

double LogLowerNormal(double x) {
  return std::log(0.5 * std::erfc(-x / std::numbers::sqrt2));
}

} // namespace

bool SmallestRejectingCount(long m, long n, long r, double alpha, long &k, double &chance) {
  const long top = std::min(r, m), bottom = std::max(1L, r - n);
  if (r < 1 || top < bottom)
    return false;
  const long start = TailStart(m, n, r, alpha);
  const double bound = alpha * (1 + kChanceTolerance);
  double term = std::exp(LogHypergeometric(m, n, r, start)), tail = term;
  if (tail > bound) {
    // Only the negligible counts above start stay within alpha.
    if (start == top)
      return false;
    k = start + 1;
    chance = 0;
    for (long x = k; x <= top; ++x)
      chance += std::exp(LogHypergeometric(m, n, r, x));
    return true;
  }
  long x = start;
  // P(X = x - 1) = P(X = x) x (n - r + x) / ((m - x + 1) (r - x + 1))
  while (x > bottom) {
    const double below = term * x * static_cast<double>(n - r + x) /
                         (static_cast<double>(m - x + 1) * static_cast<double>(r - x + 1));
    if (tail + below > bound)
      break;
    term = below;
    tail += term;
    --x;
  }
  k = x;
  chance = tail;
  return true;
}

std::vector<double> QuantilePowers(long m, long n, const std::vector<std::pair<long, long>> &cells) {
  std::vector<double> power(cells.size(), 0.0);
  // The event "at least k survey values among the r largest" is the event that the k-th
  // largest survey value lies above the t-th largest reference value, t = r - k + 1: the
  // power is the integral over that reference value's density of the chance that k survey
  // values lie above it.
  struct Term {
    size_t cell;
    long k;
    size_t order; // its reference order statistic, in orders
  };
  std::vector<Term> terms;
  std::vector<long> orders; // the t of the terms, each once
  for (size_t i = 0; i < cells.size(); ++i) {
    const auto [r, k] = cells[i];
    const long t = r - k + 1;
    if (k <= 0 || t > n)
      power[i] = 1;
    else if (k <= m && t >= 1)
      terms.push_back({i, k, static_cast<size_t>(t)});
  }
  if (terms.empty())
    return power;
  for (const Term &term : terms)
    orders.push_back(static_cast<long>(term.order));
  std::sort(orders.begin(), orders.end());
  orders.erase(std::unique(orders.begin(), orders.end()), orders.end());
  std::vector<double> logConstant;
  for (const long t : orders)
    logConstant.push_back(std::log(static_cast<double>(n)) + LogChoose(n - 1, t - 1));
  for (Term &term : terms)
    term.order = static_cast<size_t>(
        std::lower_bound(orders.begin(), orders.end(), static_cast<long>(term.order)) - orders.begin());
  std::vector<double> density(orders.size());
  const long shifted = QuantileShiftedValues(m);
  const double step = std::min(0.02, 0.25 / std::sqrt(static_cast<double>(std::max(m, n))));
  const double reach = std::sqrt(2 * (std::log(static_cast<double>(n)) + 34));
  const long points = static_cast<long>(std::ceil(2 * reach / step));
  const double logDensityConstant = -0.5 * std::log(2 * std::numbers::pi);
  for (long i = 0; i <= points; ++i) {
    const double x = -reach + i * step;
    const double logUp = LogUpperNormal(x), logLow = LogLowerNormal(x);
    const double logDensity = logDensityConstant - 0.5 * x * x;
    bool any = false;
    for (size_t o = 0; o < orders.size(); ++o) {
      const long t = orders[o];
      const double logH = logConstant[o] + (t - 1) * logUp + static_cast<double>(n - t) * logLow + logDensity;
      density[o] = logH > kNegligibleLogDensity ? step * std::exp(logH) : 0;
      any = any || density[o] > 0;
    }
    if (!any)
      continue;
    const Binomial above = UpperTailOfSum(
        BinomialAround(shifted, LogUpperNormal(x - kQuantileShift), LogLowerNormal(x - kQuantileShift)),
        BinomialAround(m - shifted, logUp, logLow));
    for (const Term &term : terms)
      if (density[term.order] > 0)
        power[term.cell] += density[term.order] * TailAt(above, term.k);
  }
  for (double &p : power)
    p = std::min(p, 1.0);
  return power;
}

double QuantileActualAlpha(long m, long n, long r, long k) {
  r = std::min(r, m + n);
  double tail = 0;
  for (long x = std::max(k, 0L); x <= std::min(r, m); ++x)
    if (r - x <= n)
      tail += std::exp(LogHypergeometric(m, n, r, x));
  return std::min(tail, 1.0);
}

long QuantileShiftedValues(long m) {
  return std::lround(m / 5.0);
}

std::vector<std::pair<long, long>> QuantileTableCells(long m, long n, const std::vector<double> &alphas) {
  // The candidates of every level, and their powers in one integration: most candidates
  // are candidates of more than one level.
  std::vector<std::vector<std::pair<long, long>>> candidates(alphas.size());
  std::vector<std::pair<long, long>> all;
  for (size_t a = 0; a < alphas.size(); ++a)
    for (long r = 1; r <= m + n; ++r) {
      long k = 0;
      double chance = 0;
      if (SmallestRejectingCount(m, n, r, alphas[a], k, chance)) {
        candidates[a].emplace_back(r, k);
        all.emplace_back(r, k);
      }
    }
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  const std::vector<double> power = QuantilePowers(m, n, all);
  auto powerOf = [&](const std::pair<long, long> &cell) {
    return power[static_cast<size_t>(std::lower_bound(all.begin(), all.end(), cell) - all.begin())];
  };
  std::vector<std::pair<long, long>> cells(alphas.size(), {0, 0});
  for (size_t a = 0; a < alphas.size(); ++a) {
    double best = -1;
    for (const auto &cell : candidates[a])
      best = std::max(best, powerOf(cell));
    // In the order of r: the first within the tolerance of the best is the smallest r.
    for (const auto &cell : candidates[a])
      if (powerOf(cell) >= best - kQuantilePowerTolerance) {
        cells[a] = cell;
        break;
      }
  }
  return cells;
}

std::pair<long, long> QuantileTableCell(long m, long n, double alpha) {
  return QuantileTableCells(m, n, {alpha}).front();
}

} // namespace modStats
