#pragma once
#include <cstdint>

// The distribution functions the program takes from its numerical layer: the standard
// normal distribution and its quantile, the one-sided Student t quantile and the
// one-sided upper confidence limit of a lognormal mean by Land's H. Arguments are taken
// by reference, as the program's modules pass them. A call with arguments outside the
// function's domain raises vbrt::RtError 5 and leaves its result argument unchanged, so
// no infinity or NaN ever reaches a caller.
namespace distributions {

// result := Phi(z), the standard normal cumulative distribution.
void normal(double &z, double &result);

// result := the standard normal quantile of p, 0 < p < 1.
void normalinv(double &p, double &result);

// The t that leaves alpha in the upper tail of Student's t with df degrees of freedom
// (0 < alpha < 1, df >= 1): 2.015 for alpha 0.05 and 5 degrees of freedom.
double tvalue(double &alpha, std::int32_t &df);

// Land's H statistic: the one-sided upper (1 - alpha) confidence limit of
// theta = mu + lambda * sigma^2 of a normal sample of size n whose standard deviation
// (with df degrees of freedom) is s is  ybar + lambda * s^2 + s * H / sqrt(df).
// H depends on s, n, df, lambda and alpha only; df = n - 1 for an ordinary sample.
double LandH(double s, double n, double df, double lambda, double alpha);

// The natural logarithm of the one-sided upper confidence limit of the mean of a
// lognormal population by Land's H method, from the mean (meanLog) and standard
// deviation (sdLog) of the logarithms of n values:
//   result := meanLog + lambda * sdLog^2 + sdLog * H / sqrt(df).
// kind selects the upper limit (2; the only kind the program asks for). alpha is the
// upper tail (0.05 for a 95 % limit), lambda 0.5 for the mean of a lognormal. The
// search settings (an upper end of the search for H, its tolerance, a lower end and
// an iteration limit) are accepted as the program passes them; H is solved from its
// defining equation to full double precision whatever they say.
// arg12 receives H; arg14 and arg15 are left as they are.
void OneTail(std::int32_t &kind, double &meanLog, double &sdLog, double &df, double &alpha, double &lambda,
             double &n, double &searchUpper, double &tolerance, double &searchLower,
             std::int32_t &maxIterations, double &arg12, double &result, double &arg14, double &arg15);

} // namespace distributions
