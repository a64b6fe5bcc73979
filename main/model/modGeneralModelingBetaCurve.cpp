/*
 * Tabulates a beta density at 98 evenly spaced points from 1/99 to 98/99, leaving out the ends 0
 * and 1; slot 0 of both arrays stays an unused 0.
 */
#include "main/model/modGeneralModeling.h"

#include "main/analysis/betafunction.h"

namespace modGeneralModeling {

namespace {
constexpr long kBetaPoints = 98;
}

void CalculateBetaDistributionCurve(std::vector<double> &xValues, std::vector<double> &densities,
                                    double alpha, double beta) {
  xValues.assign(kBetaPoints + 1, 0.0);
  densities.assign(kBetaPoints + 1, 0.0);
  for (long k = 1; k <= kBetaPoints; ++k) {
    const double x = static_cast<double>(k) / 99.0;
    xValues[static_cast<size_t>(k)] = x;
    densities[static_cast<size_t>(k)] = betafunction::BetaDensity(alpha, beta, x);
  }
}

} // namespace modGeneralModeling
