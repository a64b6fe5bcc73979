/*
 * Keeps one direction's settings beside three parallel lag arrays, and judges the settings
 * complete by comparing them with the missing value of the last reset. Each setter grows its own
 * array only, while the lag count comes from the length of the lag array alone.
 */
#include "main/core/clsVariographyDirection.h"

#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

namespace {

template <typename T> const T &Element(const std::vector<T> &array, long index) {
  if (index < 0 || index >= static_cast<long>(array.size()))
    vbrt::Raise(9);
  return array[static_cast<size_t>(index)];
}

// Writing element k keeps four spare elements above it.
template <typename T> void SetElement(std::vector<T> &array, long index, T value) {
  if (index < 0)
    vbrt::Raise(9);
  // Writing index 3 to a fresh array of five makes it eight long, which NumOfLags reports for the
  // lags as 8 - 5 = 3; a later write at index 1 does not shrink it.
  if (static_cast<long>(array.size()) < index + 5)
    array.resize(static_cast<size_t>(index + 5), T{});
  array[static_cast<size_t>(index)] = value;
}

} // namespace

void clsVariographyDirection::ReSetClass(double missingValue) {
  ReSetLagArray();
  ReSetLagValueArray();
  ReSetNumPairsArray();
  Caption.clear();
  LagNumber = vbrt::CLng(missingValue);
  LagLength = LagTolerance = missingValue;
  HorizontalAngle = HorizontalAngleTolerance = HorizontalBandwidth = missingValue;
  ZAngle = ZAngleTolerance = ZBandwidth = missingValue;
  Parameterized = false;
  UseOnlySelectedData = false;
  mMissing = missingValue;
}

void clsVariographyDirection::SetClass(const clsVariographyDirection &source) {
  // Saved because the whole-object assignment below overwrites it with the source's value.
  const double missing = mMissing;
  *this = source;
  mMissing = missing;
  // The arrays hold the source's lags 1..n and four spare elements.
  const size_t size = static_cast<size_t>(source.NumOfLags() + 5);
  mLags.resize(size, 0.0);
  mLagValues.resize(size, 0.0);
  // Like the lag values, a pair array shorter than the lag array is padded with zeros and a longer
  // one is cut.
  mNumberOfPairs.resize(size, 0L);
}

bool clsVariographyDirection::IsParameterized() const {
  // Zero counts as given unless the missing value is itself 0, as it is before the first reset.
  // The lag number was rounded on reset, so it matches a whole missing value such as -999.
  for (double v : {static_cast<double>(LagNumber), LagLength, LagTolerance, HorizontalAngle,
                   HorizontalAngleTolerance, HorizontalBandwidth})
    if (v == mMissing)
      return false;
  if (ThreeDimensional)
    for (double v : {ZAngle, ZAngleTolerance, ZBandwidth})
      if (v == mMissing)
        return false;
  return true;
}

double clsVariographyDirection::Lags(long index) const {
  return Element(mLags, index);
}

void clsVariographyDirection::setLags(long index, double value) {
  SetElement(mLags, index, value);
}

double clsVariographyDirection::LagValues(long index) const {
  return Element(mLagValues, index);
}

void clsVariographyDirection::setLagValues(long index, double value) {
  SetElement(mLagValues, index, value);
}

long clsVariographyDirection::NumberOfPairs(long index) const {
  return Element(mNumberOfPairs, index);
}

void clsVariographyDirection::setNumberOfPairs(long index, long value) {
  SetElement(mNumberOfPairs, index, value);
}

void clsVariographyDirection::ReSetLagArray() {
  // Five zeros mean no lags: index 0 and four spares, so NumOfLags gives 0.
  mLags.assign(5, 0.0);
}

void clsVariographyDirection::ReSetLagValueArray() {
  mLagValues.assign(5, 0.0);
}

void clsVariographyDirection::ReSetNumPairsArray() {
  mNumberOfPairs.assign(5, 0L);
}
