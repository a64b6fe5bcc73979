/*
 * Runs one library pass over the samples for several horizontal angles and hands out the lags of
 * each angle afterwards. Compute checks the lag count and the samples, then fills three flat
 * arrays in which each angle owns a run of mLength elements. KeepLags, which needs a successful
 * Compute before it, copies the wanted lags of one angle into 1-based lists. Refusals go both to
 * the error record and to the analyst.
 */
#include "main/model/AzimuthVariograms.h"

#include "main/core/clsErrorReport.h"
#include "main/model/AnalystMessages.h"
#include "main/model/EstimationLimits.h"
#include "platform/variography/Variography.h"

#include <cmath>
#include <string>

namespace modGeneralModeling {

namespace {

void Refuse(clsErrorReport &errors, const std::string &text) {
  errors.setErrorDescription(text);
  errors.setErrorID(-1);
  model::TellAnalyst(text);
}

const char *const kTooFewData = "Not enough data to perform variography. Need a minimum of 3 data points.";

// The lists are 1-based, so sampleCount itself must be a valid index: 3 samples need at least 4
// elements.
bool Covers(const std::vector<double> &samples, long sampleCount) {
  return samples.size() > std::size_t(sampleCount);
}

} // namespace

// An empty refusal text means that the lags fit. Compute asks this before it sizes its arrays.
bool AzimuthVariograms::LagsFit(long lagCount, std::size_t angles, clsErrorReport &errors) {
  const std::string refusal = estimation::VariogramRefusal(lagCount, angles);
  if (refusal.empty())
    return true;
  ErrorLocationScope scope(errors, "CalculateSingleVariogram");
  Refuse(errors, refusal);
  return false;
}

void AzimuthVariograms::SizeResults(long lagCount, std::vector<double> &lagDistances,
                                    std::vector<double> &variogramValues, std::vector<long> &numberOfPairs) {
  // KeepLags looks at no more than lagCount + 2 lags and stores from index 1, so 10 lags reach
  // index 12 at most and get 15 elements. Longer lists are not cut.
  const std::size_t size = std::size_t(lagCount) + 5;
  lagDistances.resize(std::max(lagDistances.size(), size), 0.0);
  variogramValues.resize(std::max(variogramValues.size(), size), 0.0);
  numberOfPairs.resize(std::max(numberOfPairs.size(), size), 0);
}

bool AzimuthVariograms::Compute(long sampleCount, const std::vector<double> &eastings,
                                const std::vector<double> &northings, const std::vector<double> &verticals,
                                const std::vector<double> &values, const VariogramDirection &d,
                                const std::vector<double> &horizontalAngles, double cutoff,
                                bool indicatorVariogram, clsErrorReport &errors) {
  // Cleared first, so that after a refused run KeepLags finds no lags instead of handing out those
  // of an earlier run.
  mComputed = false;
  if (!LagsFit(d.lagCount, horizontalAngles.size(), errors))
    return false;
  ErrorLocationScope scope(errors, "CalculateSingleVariogram");
  // The count is tested first, so a negative one does not reach the unsigned conversion in Covers.
  if (sampleCount < 3 || !Covers(eastings, sampleCount) || !Covers(northings, sampleCount) ||
      !Covers(verticals, sampleCount) || !Covers(values, sampleCount)) {
    Refuse(errors, kTooFewData);
    return false;
  }
  // With 10 lags, layers is 20 and each angle gets 32 * 20 = 640 elements, so angle 2 starts at
  // element 1280.
  const double nd = double(sampleCount), nlag = double(d.lagCount), layers = nlag + 10, length = 32 * layers;
  mLagCount = d.lagCount;
  mLength = std::size_t(length);
  mAngles = horizontalAngles.size();
  mDistances.assign(mLength * mAngles, 0.0);
  mValues.assign(mDistances.size(), 0.0);
  mPairs.assign(mDistances.size(), 0.0);
  // The sample pointers start at element 1 to skip the unused entry 0. The cutoff is passed on for
  // an indicator run only; otherwise 0 goes in.
  variography::gamv3mAzimuths(
      &eastings[1], &northings[1], &verticals[1], &values[1], nd, 5.0, nd, length, 4.0, 8.0, layers, 1e-6,
      horizontalAngles.data(), double(mAngles), d.horizontalTolerance, d.horizontalBandwidth, d.verticalAngle,
      d.verticalTolerance, d.verticalBandwidth, -1e20, 1e20, nlag, d.lagLength, d.lagTolerance, 1.0, 1.0, 1.0,
      1.0, indicatorVariogram ? 10.0 : 1.0, mDistances.data(), mValues.data(), mPairs.data(),
      indicatorVariogram ? cutoff : 0.0);
  mComputed = true;
  return true;
}

void AzimuthVariograms::KeepLags(std::size_t k, std::vector<double> &lagDistances,
                                 std::vector<double> &variogramValues, long &count,
                                 std::vector<long> &numberOfPairs, bool keepEmptyLags, bool keepZeroValues,
                                 clsErrorReport &errors) const {
  ErrorLocationScope scope(errors, "CalculateSingleVariogram");
  SizeResults(mLagCount, lagDistances, variogramValues, numberOfPairs);
  count = 0;
  const std::size_t first = k * mLength;
  for (std::size_t j = first; mComputed && k < mAngles && j < first + std::size_t(mLagCount) + 2; ++j) {
    // The library gives pair counts as doubles, so they are rounded before the test against 0.
    const long pairs = std::lround(mPairs[j]);
    if ((!keepEmptyLags && pairs == 0) || (!keepZeroValues && mValues[j] == 0) || mDistances[j] == 0)
      continue;
    // Moves for a kept lag only, so the lists have no gaps; entries past count keep what they
    // held.
    ++count;
    lagDistances[std::size_t(count)] = mDistances[j];
    variogramValues[std::size_t(count)] = mValues[j];
    numberOfPairs[std::size_t(count)] = pairs;
  }
  if (count < 2)
    Refuse(errors, "No paired points were found for any lag under the given constraints.");
}

} // namespace modGeneralModeling
