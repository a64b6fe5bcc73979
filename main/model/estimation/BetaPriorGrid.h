#pragma once
// The beta prior grid by kriging: the samples are kriged over all layers and each block's
// kriged value, weighted by how small its kriging variance is against the model's sill,
// updates the block's beta prior; the result is the posterior mean and variance.
#include "main/model/estimation/EstimationContext.h"

#include <vector>

class clsVariographyCutoff;

namespace modGeneralModeling {

// Beta parameters from a mean m and variance v: alpha = m(m - m² - v)/v (at least 1e-7),
// beta = (m - m² - v)(1 - m)/v (1e-8 when not above 0).
double BetaAlphaFromMeanAndVariance(double mean, double variance);
double CalculateBetaParameter(double mean, double variance);

// The posterior of one included block from its prior (p, q), kriged value m, kriging
// variance s2 and the weight base (nugget + sill). A prior variance of 0 is a certain
// prior: it stays.
void BetaPosterior(double p, double q, double m, double s2, double totalSill, double &mean, double &variance);

// Prior arrays are indexed [column][row][layer] from 0; -1e20 marks a block without a prior,
// whose include flag is cleared. Posterior arrays: 1-based, block grid order, -1e20 for
// blocks not included. Only samples whose include flag is set are kriged.
void CalculateBetaPriorGridByKriging(const estimation::EstimationContext &context,
                                     const std::vector<bool> &sampleIncluded,
                                     const clsVariographyCutoff &cutoff,
                                     const std::vector<std::vector<std::vector<double>>> &priorMean,
                                     const std::vector<std::vector<std::vector<double>>> &priorVariance,
                                     std::vector<bool> &blockIncluded, std::vector<double> &posteriorMean,
                                     std::vector<double> &posteriorVariance);

} // namespace modGeneralModeling
