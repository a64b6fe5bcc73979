#pragma once
// Ordinary kriging (scheme 3): a value and a kriging variance for every block of every
// interpolated layer from the outside library, one super block per call through
// "kt3d.par" and "kt3d.out"; with the log-normal flag the logarithms are kriged and
// transformed back, and the percentile option gives a quantile of the kriging distribution.
#include "main/model/estimation/EstimationContext.h"
#include "main/model/estimation/SuperBlock.h"

#include <vector>

class clsVariographyCutoff;

namespace modGeneralModeling {

// What one run keeps per block (1-based, block grid order): the kriged values and
// variances as the finishing step uses them, and under the log-normal flag the kriged
// logarithm and its variance (-1e20 where missing), from which a percentile is taken.
struct OrdinaryKrigingResults {
  std::vector<double> kriged, variance, logKriged, logVariance;
};

// With `kept`, the run's results are left there; a later run handed them back with the
// context's blocks to redo (same grid, same log-normal choice) estimates only the super blocks
// holding such a block and keeps the other blocks' kriged values, so that each block gets
// the numbers a run over every block would give it when nothing that reaches it changed.
void OrdinaryKrigingMethod(const estimation::EstimationContext &context, const clsVariographyCutoff &cutoff,
                           bool logNormal, std::vector<double> &estimate, std::vector<double> &variance,
                           long gslibOption, double gslibParameter, OrdinaryKrigingResults *kept = nullptr);

void WriteOrdinaryKrigingParametersToFile(bool threeDimensional, const clsGeospatialParameters &settings,
                                          const clsVariographyCutoff &cutoff,
                                          const estimation::SuperBlock &block, double sampleMean,
                                          const std::filesystem::path &folder);

void CalculateOrdinaryKrigingValues(bool threeDimensional, const estimation::SuperBlock &block,
                                    const clsGeospatialParameters &settings,
                                    const clsVariographyCutoff &cutoff, bool logNormal, double sampleMean,
                                    OrdinaryKrigingResults &results, clsErrorReport &errors,
                                    const std::filesystem::path &folder);

// Keeps the library's value and variance of block t (-999: none, kept as -1e20); under the
// log-normal flag they are the logarithm's, kept as they are and transformed back to the
// lognormal mean and variance.
void StoreKrigedBlock(double estimate, double variance, bool logNormal, long t,
                      OrdinaryKrigingResults &results);

// The estimates and variances of a finished run: the kriged values, or under the
// percentile option (3) the percentile p; variances below 0 become 0, and a block without an
// estimate keeps -1e20 for its variance too.
void FinishOrdinaryKrigingValues(OrdinaryKrigingResults &results, bool logNormal, long gslibOption, double p,
                                 std::vector<double> &estimate, std::vector<double> &variance);

// Each estimated block gets kriged + z(p)·sqrt(variance), each block without an estimate
// -1e20; p must lie strictly between 0 and 1. Under the log-normal flag the quantile is
// exp(m + z(p)·s) of the kriged logarithm m and its standard deviation s.
void CalculateKrigingPercentileValues(const OrdinaryKrigingResults &results, bool logNormal, double p,
                                      std::vector<double> &estimate);

} // namespace modGeneralModeling
