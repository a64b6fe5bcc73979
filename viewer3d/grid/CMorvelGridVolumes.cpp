// The grid's block volumes: counts of blocks whose values pass a test, times the volume of
// their layer. The values come from the host through the arrays holder.
#include "viewer3d/grid/CMorvelGrid.h"

#include "viewer3d/grid/CHasArraysImpl.h"

#include "platform/vbrt/RtError.h"

#include <cmath>

namespace oxel {

// Layers count from 1, and layer k lies between mZ[k - 1] and mZ[k]: with z values 0, 10 and 25,
// layer 2 is 15 thick. The absolute values allow for descending z values and negative spacings.
double CMorvelGrid::blockLayerVolume(std::int32_t layer) const {
  return std::fabs(mZ[static_cast<std::size_t>(layer - 1)] - mZ[static_cast<std::size_t>(layer)]) *
         std::fabs(mXDelta) * std::fabs(mYDelta);
}

// Expects the values layer by layer. With mNx = 4, mNy = 3 and three z values there are 6 blocks
// per layer, so 12 values are needed and layer 2 starts at index 6.
template <class Test> double CMorvelGrid::countVolume(std::span<const double> values, Test test) const {
  const std::int32_t nz = numberZValues();
  // An axis needs two edges to hold a block. Leaving here also keeps the subtractions below from
  // going negative before the cast to an unsigned size.
  if (nz <= 1 || mNx <= 1 || mNy <= 1)
    return 0;
  const std::size_t perLayer = static_cast<std::size_t>(mNx - 1) * static_cast<std::size_t>(mNy - 1);
  // A short array is refused before anything is read; surplus values at the end are ignored.
  if (values.size() < perLayer * static_cast<std::size_t>(nz - 1))
    vbrt::Raise(9);
  double sum = 0;
  for (std::int32_t k = 1; k <= nz - 1; ++k) {
    // Blocks of one layer share one volume, so counting first and multiplying once per layer is
    // enough.
    long count = 0;
    for (std::size_t b = 0; b < perLayer; ++b) {
      const double v = values[static_cast<std::size_t>(k - 1) * perLayer + b];
      // Values at or below the bad point cutoff are left out even when they pass the test;
      // otherwise a "below" volume would take in the bad points.
      count += v > mBadPointCutoff && test(v);
    }
    sum += static_cast<double>(count) * blockLayerVolume(k);
  }
  return sum;
}

double CMorvelGrid::blockVolumeAboveFromArray(double value, bool inclusive,
                                              std::span<const double> values) const {
  return countVolume(values, [&](double v) { return inclusive ? v >= value : v > value; });
}

double CMorvelGrid::getBlockVolumeBelow_internal(double value, bool inclusive,
                                                 std::span<const double> values) const {
  return countVolume(values, [&](double v) { return inclusive ? v <= value : v < value; });
}

double CMorvelGrid::blockVolumeBetweenFromArray(double lowerValue, double upperValue, bool inclusive,
                                                std::span<const double> values) const {
  // With equal bounds only the inclusive form can count anything, and with the lower bound above
  // the upper neither form does.
  return countVolume(values, [&](double v) {
    return inclusive ? lowerValue <= v && v <= upperValue : lowerValue < v && v < upperValue;
  });
}

// Without a holder the answer is -1, which callers must tell apart from a true volume of 0. The
// other two queries do the same.
double CMorvelGrid::getBlockVolumeAbove(double value, bool inclusive) {
  return mHolder ? mHolder->getBlockVolumeAbove(*this, value, inclusive) : -1;
}

double CMorvelGrid::getBlockVolumeBelow(double value, bool inclusive) {
  return mHolder ? mHolder->getBlockVolumeBelow(*this, value, inclusive) : -1;
}

double CMorvelGrid::getBlockVolumeBetween(double lowerValue, double upperValue, bool inclusive) {
  return mHolder ? mHolder->getBlockVolumeBetween(*this, lowerValue, upperValue, inclusive) : -1;
}

double CMorvelGrid::getTotalGridVolume() const {
  return std::fabs(mXDelta) * std::fabs(mYDelta) * (zMax() - zMin()) * mXScale * mYScale * mZScale;
}

double CMorvelGrid::MaximumVolumeIsosurfaceIfNoBadPoints() const {
  const std::int32_t nz = numberZValues();
  if (nz < 3)
    return 0;
  // Height is measured between the centres of the first and last layers: z values 0, 10, 30 and 60
  // give 5 and 45, so 40. With fewer than two layers there is no such distance, hence the early 0.
  const double zLow = (mZ[0] + mZ[1]) / 2;
  const double zHigh = (mZ[static_cast<std::size_t>(nz - 2)] + mZ[static_cast<std::size_t>(nz - 1)]) / 2;
  return std::fabs(static_cast<double>(mNx - 1) * (mNy - 1) * mXDelta * mYDelta) * std::fabs(zHigh - zLow) *
         mYScale * mXScale * mZScale;
}

} // namespace oxel
