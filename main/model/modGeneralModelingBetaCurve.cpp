#include "main/model/modGeneralModeling.h"

#include <cmath>

namespace modGeneralModeling {

namespace {
constexpr long kBetaPoints = 98;
}

void CalculateBetaDistributionCurve(std::vector<double> &xValues, std::vector<double> &densities, double alpha,
                                    double beta) {
  xValues.assign(kBetaPoints + 1, 0.0);
  densities.assign(kBetaPoints + 1, 0.0);
  const bool defined = alpha >= 0 && beta >= 0;
  // The normalising constant through log-gamma values, so large shapes do not overflow.
  const double logNorm = defined ? std::lgamma(alpha + beta) - std::lgamma(alpha) - std::lgamma(beta) : 0;
  for (long k = 1; k <= kBetaPoints; ++k) {
    const double x = static_cast<double>(k) / 99.0;
    xValues[static_cast<size_t>(k)] = x;
    if (defined)
      densities[static_cast<size_t>(k)] =
          std::exp(logNorm + (alpha - 1) * std::log(x) + (beta - 1) * std::log(1 - x));
  }
}

} // namespace modGeneralModeling
