#pragma once
// The experimental variograms of one direction turned to several horizontal angles, found
// in one pass over the sample pairs through the variography library. The lags of each angle
// are those the variogram routine gives for the direction at that angle alone; the rose
// diagram takes all of its azimuths from one such pass.
#include <cstddef>
#include <vector>

#include "main/model/ExperimentalVariogram.h"

class clsErrorReport;

namespace modGeneralModeling {

class AzimuthVariograms {
public:
  // Runs the pass for the direction's lag, tolerance and vertical settings at each of the
  // angles (the direction's own horizontal angle is not used). Lags beyond what LagsFit
  // takes, fewer than 3 samples, or arrays shorter than the sample count: the routine's
  // refusal (ErrorID -1, the message shown) and false.
  [[nodiscard]] bool Compute(long sampleCount, const std::vector<double> &eastings,
                             const std::vector<double> &northings, const std::vector<double> &verticals,
                             const std::vector<double> &values, const VariogramDirection &direction,
                             const std::vector<double> &horizontalAngles, double cutoff,
                             bool indicatorVariogram, clsErrorReport &errors);
  bool Computed() const { return mComputed; }
  std::size_t AngleCount() const { return mAngles; }

  // The lags of angle k that carry a result into the 1-based result lists (resized to
  // nlag + 4 keeping their contents): a lag at distance 0 is always dropped, one without
  // pairs unless keepEmptyLags, one with a value of 0 unless keepZeroValues. Fewer than 2
  // kept lags: ErrorID -1 with the message, which is also shown.
  void KeepLags(std::size_t k, std::vector<double> &lagDistances, std::vector<double> &variogramValues,
                long &count, std::vector<long> &numberOfPairs, bool keepEmptyLags, bool keepZeroValues,
                clsErrorReport &errors) const;

  // Whether `lagCount` lags at `angles` angles are within the lag limit and the memory free
  // now; otherwise the refusal (ErrorID -1, the message shown, nothing allocated) and false.
  [[nodiscard]] static bool LagsFit(long lagCount, std::size_t angles, clsErrorReport &errors);

  // Sizes the result lists for the lags of a direction, keeping their contents.
  static void SizeResults(long lagCount, std::vector<double> &lagDistances,
                          std::vector<double> &variogramValues, std::vector<long> &numberOfPairs);

private:
  bool mComputed = false;
  long mLagCount = 0;
  std::size_t mLength = 0; // output elements per angle
  std::size_t mAngles = 0;
  std::vector<double> mDistances, mValues, mPairs;
};

} // namespace modGeneralModeling
