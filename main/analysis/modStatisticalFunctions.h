#pragma once
// Statistical helpers of the analyses: the empirical distribution at a set of cutoffs, the
// check that cutoffs rise and the moments of lognormal variables.
#include <vector>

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
} // namespace modStatisticalFunctions
