#include "main/analysis/betafunction.h"

#include <boost/math/special_functions/gamma.hpp>
#include <cmath>

namespace betafunction {

double BetaDensity(double alpha, double beta, double x) {
  // A shape of 0 has no density (ln Gamma has its pole there).
  if (alpha <= 0 || beta <= 0 || x <= 0 || x >= 1)
    return 0;
  return std::exp(LogGamma(alpha + beta) - LogGamma(alpha) - LogGamma(beta) + (alpha - 1) * std::log(x) +
                  (beta - 1) * std::log(1 - x));
}

double LogGamma(double a) {
  return boost::math::lgamma(a);
}

double LogGammaOfOnePlus(double a) {
  return std::log1p(boost::math::tgamma1pm1(a));
}

} // namespace betafunction
