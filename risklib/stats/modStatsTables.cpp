#include "risklib/stats/modStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/distributions/Distributions.h"

namespace modStats {

namespace {

double UpperQuantile(double p) {
  double lower = 1 - p, z = 0;
  distributions::normalinv(lower, z);
  return z;
}

double Phi(double x) {
  double result = 0;
  distributions::normal(x, result);
  return result;
}

// ln a! from a table grown on demand: the tables ask for millions of binomial terms.
double LogFactorial(long a) {
  static std::vector<double> table{0.0};
  while (static_cast<long>(table.size()) <= a)
    table.push_back(table.back() + std::log(static_cast<double>(table.size())));
  return table[static_cast<size_t>(a)];
}

double LogChoose(long a, long b) {
  return LogFactorial(a) - LogFactorial(b) - LogFactorial(a - b);
}

// The tail chances P(X >= k), k = 0 .. r, of the survey count among the r largest.
std::vector<double> Tails(long m, long n, long r) {
  std::vector<double> tail(static_cast<size_t>(r) + 2, 0.0);
  for (long x = std::min(r, m); x >= 0 && r - x <= n; --x)
    tail[static_cast<size_t>(x)] = std::exp(LogChoose(m, x) + LogChoose(n, r - x) - LogChoose(m + n, r));
  for (long x = r - 1; x >= 0; --x)
    tail[static_cast<size_t>(x)] += tail[static_cast<size_t>(x) + 1];
  return tail;
}

// Chances are compared with a relative tolerance far above the rounding of the tail sums
// (about 1e-13) and far below any real difference of two cells: chances that are the same
// fraction in exact arithmetic compare equal.
constexpr double kChanceTolerance = 1e-9;

bool AtMost(double chance, double bound) {
  return chance <= bound * (1 + kChanceTolerance);
}

bool AtLeast(double chance, double bound) {
  return chance >= bound * (1 - kChanceTolerance);
}

double Squared(double x) {
  return x * x;
}

} // namespace

std::pair<long, long> QuantileTableCell(long m, long n, double alpha) {
  struct Candidate {
    long r, k;
    double chance;
  };
  // Per r, the smallest k whose chance stays within alpha: the largest chance r allows.
  std::vector<Candidate> candidates;
  for (long r = 1; r <= m + n; ++r) {
    const std::vector<double> tail = Tails(m, n, r);
    for (long k = 1; k <= std::min(r, m); ++k)
      if (AtMost(tail[static_cast<size_t>(k)], alpha)) {
        candidates.push_back({r, k, tail[static_cast<size_t>(k)]});
        break;
      }
  }
  if (candidates.empty())
    return {0, 0};
  double largest = 0;
  for (const Candidate &c : candidates)
    largest = std::max(largest, c.chance);
  const double target = std::min((1 - kQuantileLevelFraction) * alpha, largest);
  for (const Candidate &c : candidates)
    if (AtLeast(c.chance, target))
      return {c.r, c.k};
  return {0, 0};
}

long SignTestTableCell(double alpha, double beta, double ratio) {
  const double n = Squared(UpperQuantile(alpha) + UpperQuantile(beta)) / (4 * Squared(Phi(ratio) - 0.5));
  return static_cast<long>(std::ceil(1.2 * n));
}

long WRSTestTableCell(double alpha, double beta, double ratio) {
  const double n =
      Squared(UpperQuantile(alpha) + UpperQuantile(beta)) / (3 * Squared(Phi(ratio / std::sqrt(2.0)) - 0.5));
  const long total = static_cast<long>(std::ceil(1.2 * n));
  return (total + 1) / 2;
}

const std::vector<double> &TableRatios() {
  static const std::vector<double> ratios = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1,
                                             1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0, 2.5, 3.0};
  return ratios;
}

const std::vector<std::string> &StatisticalTableNames() {
  static const std::vector<std::string> names = {
      "Statistics 1-Sided Sign Test",  "Statistics 2-Sided Sign Test",  "Statistics Quantile 01 k",
      "Statistics Quantile 01 r",      "Statistics Quantile 025 k",     "Statistics Quantile 025 r",
      "Statistics Quantile 05 k",      "Statistics Quantile 05 r",      "Statistics Quantile 1 k",
      "Statistics Quantile 1 r",       "Statistics Sign Test Alpha 01", "Statistics Sign Test Alpha 025",
      "Statistics Sign Test Alpha 05", "Statistics Sign Test Alpha 1",  "Statistics Sign Test Alpha 25",
      "Statistics WRS Test 001",       "Statistics WRS Test 005",       "Statistics WRS Test 01",
      "Statistics WRS Test 025",       "Statistics WRS Test 05",        "Statistics WRS Test 1",
      "Statistics WRS Test Alpha 01",  "Statistics WRS Test Alpha 025", "Statistics WRS Test Alpha 05",
      "Statistics WRS Test Alpha 1",   "Statistics WRS Test Alpha 25"};
  return names;
}

} // namespace modStats
