/*
 * Updates a beta prior per block with a kriged estimate. The included samples are kriged once over
 * the grid through a second estimation context that uses the caller's settings and error report;
 * then each included block's kriged value is merged by adding weighted amounts to the prior's
 * alpha and beta. An error left in the report after kriging stops the work before the posterior
 * arrays are written.
 */
#include "main/model/estimation/BetaPriorGrid.h"

#include "main/core/clsErrorReport.h"
#include "main/core/clsGeospatialParameters.h"
#include "main/core/clsLayerDesign.h"
#include "main/core/clsVariographyCutoff.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/model/estimation/OrdinaryKriging.h"
#include "main/model/modGeneralModeling.h"

#include <algorithm>

namespace modGeneralModeling {

namespace {

constexpr double kMissing = -1e20;

// Only present structures count: nugget 0.1 with contributions 0.3 and 0.6 gives 1.0, but 0.4 when
// the second structure is absent.
double TotalSill(const clsVariographyCutoff &cutoff) {
  double sill = cutoff.Nugget;
  for (const clsCorrelationStructure *s : estimation::PresentStructures(cutoff))
    sill += s->Contribution;
  return sill;
}

estimation::SampleArrays IncludedSamples(const estimation::SampleArrays &all,
                                         const std::vector<bool> &included) {
  estimation::SampleArrays kept;
  long count = 0;
  ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(all.values, all.eastings, all.northings, all.depths,
                                                      included, kept.values, kept.eastings, kept.northings,
                                                      kept.depths, true, count);
  return kept;
}

} // namespace

// A variance of 0 or below has no beta distribution: it takes the smallest shapes, as a
// variance too large for the mean does, instead of dividing by it.
double BetaAlphaFromMeanAndVariance(double mean, double variance) {
  // Written as a negation so that a NaN variance takes this branch too.
  if (!(variance > 0))
    return 1e-7;
  // Mean 0.5 and variance 0.05 give 0.5 * 0.2 / 0.05 = 2; at that mean a variance of 0.25 or more
  // gives 0 or less and falls to the floor.
  const double alpha = mean * (mean - mean * mean - variance) / variance;
  return alpha > 0 ? alpha : 1e-7;
}

double CalculateBetaParameter(double mean, double variance) {
  if (!(variance > 0))
    return 1e-8;
  const double beta = (mean - mean * mean - variance) * (1 - mean) / variance;
  return beta > 0 ? beta : 1e-8;
}

void BetaPosterior(double p, double q, double m, double s2, double totalSill, double &mean,
                   double &variance) {
  // This case must come first: missing markers would spoil the arithmetic, and a prior variance of
  // 0 keeps the prior even where the kriging variance is 0.
  if (m == kMissing || s2 == kMissing || q == 0) {
    mean = p;
    variance = q;
  } else if (!(s2 > 0)) {
    // Without kriging variance the kriged value replaces the prior outright, and the division by
    // s2 below is avoided.
    mean = std::max(0.0, m);
    variance = 0;
  } else {
    // The weight falls as s2 grows: s2 at half the sill gives 3, at the sill 1, and from twice the
    // sill on 0, which leaves the prior's parameters alone.
    const double w = std::max(0.0, 2 * totalSill / s2 - 1);
    double alpha = BetaAlphaFromMeanAndVariance(p, q) + w * m;
    double beta = CalculateBetaParameter(p, q) + w * (1 - m);
    // A kriged value below 0 or above 1 can push a parameter to 0 or below, which no beta
    // distribution allows.
    alpha = alpha > 0 ? alpha : 1e-7;
    beta = beta > 0 ? beta : 1e-6;
    mean = std::max(0.0, alpha / (alpha + beta));
    variance = std::max(0.0, alpha * beta / ((alpha + beta) * (alpha + beta) * (alpha + beta + 1)));
  }
}

void CalculateBetaPriorGridByKriging(const estimation::EstimationContext &context,
                                     const std::vector<bool> &sampleIncluded,
                                     const clsVariographyCutoff &cutoff,
                                     const std::vector<std::vector<std::vector<double>>> &priorMean,
                                     const std::vector<std::vector<std::vector<double>>> &priorVariance,
                                     std::vector<bool> &blockIncluded, std::vector<double> &posteriorMean,
                                     std::vector<double> &posteriorVariance) {
  const estimation::SampleArrays samples = IncludedSamples(context.samples, sampleIncluded);
  estimation::EstimationContext kriging(samples, context.settings, blockIncluded, context.errors);
  kriging.writeDataFile = true; // always the included samples, never an older file
  kriging.inProcess = context.inProcess;
  kriging.threeDimensional = context.threeDimensional;
  kriging.showMessages = false;
  kriging.progress = context.progress;
  kriging.folder = context.folder;
  std::vector<double> kriged, krigingVariance;
  OrdinaryKrigingMethod(kriging, cutoff, false, kriged, krigingVariance, 1, 0);
  if (context.errors.ErrorID() != 0)
    return;
  const clsGridDefinition &grid = *context.settings.GridDefinition();
  const long nx = grid.NumberOfX(), ny = grid.NumberOfY(), layers = context.settings.Layers()->Count();
  posteriorMean.assign(std::size_t(modGeneralModeling::NumberOfBlocks(nx, ny, layers)) + 1, 0.0);
  posteriorVariance.assign(posteriorMean.size(), 0.0);
  const double totalSill = TotalSill(cutoff);
  std::size_t t = 0;
  for (long l = 0; l < layers; ++l)
    for (long r = 0; r < ny; ++r)
      for (long c = 0; c < nx; ++c) {
        // Counted before any skip, so t stays in step with columns running fastest, then rows,
        // then layers; with nx 3 and ny 2 the first block of the second layer is 7.
        ++t;
        const double p = priorMean[c][r][l], q = priorVariance[c][r][l];
        if (blockIncluded[t] && (p == kMissing || q == kMissing))
          blockIncluded[t] = false;
        if (!blockIncluded[t]) {
          posteriorMean[t] = posteriorVariance[t] = kMissing;
          continue;
        }
        BetaPosterior(p, q, kriged[t], krigingVariance[t], totalSill, posteriorMean[t], posteriorVariance[t]);
      }
}

} // namespace modGeneralModeling
