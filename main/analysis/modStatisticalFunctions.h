#pragma once
// Statistical helpers of the analyses: the empirical distribution at a set of cutoffs, the
// check that cutoffs rise, the moments of lognormal variables and the mean, smallest and
// largest element of a list.
#include <vector>

#include "platform/vbrt/Variant.h"

namespace modStatisticalFunctions {
// For each cutoff (1-based) the number of data values (1-based) not above it; with divide
// set, as a fraction of the number of values. The result is 1-based.
void CalculateEmpiricalCDFAtCutoffs(long numberOfCutoffs, const std::vector<double> &cutoffs,
                                    const std::vector<double> &values, std::vector<double> &fractions,
                                    bool divide);
// True when every value (1-based) is below every later one; otherwise false with the first
// offending pair of positions (scanning the first position upwards, then the second).
bool CheckValuesStrictlyIncreasing(long numberOfValues, const std::vector<double> &values, long &first,
                                   long &second);
// The mean mu and variance s2 of the logarithm of a lognormal variable of mean m (not 0)
// and variance v: s2 = ln(v / m^2 + 1), mu = ln(m / sqrt(v / m^2 + 1)).
void LognormalParametersFromMeanAndVariance(double m, double v, double &mu, double &s2);
// The mean and variance of a lognormal variable whose logarithm has mean mu and variance
// s2: exp(mu + s2 / 2) and exp(2 mu + s2) (exp(s2) - 1).
void BackTransformLognormalMoments(double &mean, double &variance, double mu, double s2);
// The mean, the smallest and the largest of elements 1..n of a 1-based list. A list without
// elements has no such value: the mean is then the integer 0, the extremes are Empty.
// The extremes are found through MaximumOfTwo/MinimumOfTwo, so the markers -1e20 and -999
// count as the numbers they are.
vbrt::Variant ArrayMean(const std::vector<double> &values);
vbrt::Variant ArrayMinimum(const std::vector<double> &values);
vbrt::Variant ArrayMaximum(const std::vector<double> &values);
} // namespace modStatisticalFunctions
