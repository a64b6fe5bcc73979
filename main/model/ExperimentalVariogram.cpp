/*
 * Computes one direction as a batch with a single azimuth: the lag count is checked, the result
 * lists are sized, the variogram is computed and the kept lags are copied out. A failed check or
 * computation ends the call before the copy, and count then keeps the value the caller gave it.
 */
#include "main/model/ExperimentalVariogram.h"

#include "main/model/AzimuthVariograms.h"

namespace modGeneralModeling {

void CalculateSingleVariogram(const VariogramSampleLists &samples, const VariogramDirection &d, double cutoff,
                              bool indicatorVariogram, std::vector<double> &lagDistances,
                              std::vector<double> &variogramValues, long &count,
                              std::vector<long> &numberOfPairs, bool keepEmptyLags, bool keepZeroValues,
                              clsErrorReport &errors) {
  const long sampleCount = samples.sampleCount;
  if (!AzimuthVariograms::LagsFit(d.lagCount, 1, errors))
    return;
  // Without any sample the result lists are left as they are.
  if (sampleCount >= 1)
    AzimuthVariograms::SizeResults(d.lagCount, lagDistances, variogramValues, numberOfPairs);
  AzimuthVariograms one;
  // The azimuth list holds just the direction's horizontal angle, so its result is read back at
  // index 0.
  if (one.Compute(sampleCount, samples.eastings, samples.northings, samples.verticals, samples.values, d,
                  {d.horizontalAngle}, cutoff, indicatorVariogram, errors))
    one.KeepLags(0, lagDistances, variogramValues, count, numberOfPairs, keepEmptyLags, keepZeroValues,
                 errors);
}

} // namespace modGeneralModeling
