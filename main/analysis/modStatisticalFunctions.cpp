/*
 * Supplies small numeric helpers on 1-based lists: counts at cutoffs, an order check, conversions
 * between a lognormal variable and its logarithm, and the mean and extremes of a list. They are
 * independent of each other and keep no state; the extremes share one loop that takes the
 * comparison as a function pointer.
 */
#include "main/analysis/modStatisticalFunctions.h"

#include "main/analysis/modAnalysisFunctions.h"

#include <algorithm>
#include <cmath>

namespace modStatisticalFunctions {

void CalculateEmpiricalCDFAtCutoffs(long numberOfCutoffs, const std::vector<double> &cutoffs,
                                    const std::vector<double> &values, std::vector<double> &fractions,
                                    bool divide) {
  fractions.assign(static_cast<size_t>(std::max(numberOfCutoffs, 0L)) + 1, 0.0);
  const long n = static_cast<long>(values.size()) - 1;
  for (long c = 1; c <= numberOfCutoffs && c < static_cast<long>(cutoffs.size()); ++c) {
    long notAbove = 0;
    // Values {1, 2, 2, 5} at cutoff 2 count 3, or 0.75 with divide set. The negated test also
    // counts a NaN as not above.
    for (long i = 1; i <= n; ++i)
      if (!(values[static_cast<size_t>(i)] > cutoffs[static_cast<size_t>(c)]))
        ++notAbove;
    fractions[static_cast<size_t>(c)] = divide && n > 0 ? static_cast<double>(notAbove) / n : notAbove;
  }
}

bool CheckValuesStrictlyIncreasing(long numberOfValues, const std::vector<double> &values, long &first,
                                   long &second) {
  first = 0;
  second = 0;
  // Pairs are compared, not just neighbours, which fixes the pair reported: 2, 3, 1 gives
  // positions 1 and 3. Equal values fail too.
  for (long i = 1; i <= numberOfValues; ++i)
    for (long j = i + 1; j <= numberOfValues; ++j)
      if (!(values[static_cast<size_t>(i)] < values[static_cast<size_t>(j)])) {
        first = i;
        second = j;
        return false;
      }
  return true;
}

void LognormalParametersFromMeanAndVariance(double m, double v, double &mu, double &s2) {
  // Mean 10 and variance 100 give a ratio of 2, so s2 is about 0.693 and mu about 1.956;
  // BackTransformLognormalMoments turns these back into 10 and 100.
  const double ratio = v / (m * m) + 1;
  s2 = std::log(ratio);
  mu = std::log(m / std::sqrt(ratio));
}

void BackTransformLognormalMoments(double &mean, double &variance, double mu, double s2) {
  // With s2 = 0 the mean is exp(mu) and the variance 0, which Moments relies on for pooled entries
  // and single values.
  mean = std::exp(mu + s2 / 2);
  variance = std::exp(2 * mu + s2) * (std::exp(s2) - 1);
}

vbrt::Variant ArrayMean(const std::vector<double> &values) {
  if (values.size() < 2)
    return vbrt::Variant(std::int32_t{0});
  double sum = 0;
  for (size_t i = 1; i < values.size(); ++i)
    sum += values[i];
  return vbrt::Variant(sum / static_cast<double>(values.size() - 1));
}

namespace {

using Extreme = vbrt::Variant (*)(const vbrt::Variant &, const vbrt::Variant &);

vbrt::Variant ArrayExtreme(const std::vector<double> &values, Extreme extreme) {
  if (values.size() < 2)
    return {};
  // The loop starts at element 1 again, so even a one-element list returns what the comparison
  // function yields.
  vbrt::Variant result(values[1]);
  for (size_t i = 1; i < values.size(); ++i)
    result = extreme(result, vbrt::Variant(values[i]));
  return result;
}

} // namespace

vbrt::Variant ArrayMinimum(const std::vector<double> &values) {
  return ArrayExtreme(values, &modAnalysisFunctions::MinimumOfTwo);
}

vbrt::Variant ArrayMaximum(const std::vector<double> &values) {
  return ArrayExtreme(values, &modAnalysisFunctions::MaximumOfTwo);
}

} // namespace modStatisticalFunctions
