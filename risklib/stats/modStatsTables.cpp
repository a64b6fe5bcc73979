/*
 * Computes the cells of the sign and rank sum sample size tables from the normal distribution, and
 * lists the ratios and names of the statistical tables. Both cell functions enlarge the formula
 * size by 20 percent before rounding up. The ratio must not be 0, where the divisor vanishes.
 */
#include "risklib/stats/modStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/distributions/Distributions.h"

namespace modStats {

namespace {

// The point exceeded with probability p: 0.05 gives about 1.645.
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

double Squared(double x) {
  return x * x;
}

} // namespace

long SignTestTableCell(double alpha, double beta, double ratio) {
  const double n = Squared(UpperQuantile(alpha) + UpperQuantile(beta)) / (4 * Squared(Phi(ratio) - 0.5));
  // Alpha and beta 0.05 at ratio 1 give n of about 23.2, times 1.2 is 27.9, so the cell is 28.
  return static_cast<long>(std::ceil(1.2 * n));
}

long WRSTestTableCell(double alpha, double beta, double ratio) {
  const double n =
      Squared(UpperQuantile(alpha) + UpperQuantile(beta)) / (3 * Squared(Phi(ratio / std::sqrt(2.0)) - 0.5));
  const long total = static_cast<long>(std::ceil(1.2 * n));
  // Half the total, rounded up, is the size of one group: a total of 64 gives 32.
  return (total + 1) / 2;
}

const std::vector<double> &TableRatios() {
  // These are the rows NearestTableRatio can return; a change to one list needs the same change in
  // the other.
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
