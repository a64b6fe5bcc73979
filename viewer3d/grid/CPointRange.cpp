/*
 * Decides whether a sample value is shown, from one chosen option and four stored bounds, and puts
 * that choice into words. The option picks which bounds count, while the others keep their numbers
 * for when it is switched back. The property setters go through setAndTell, which calls
 * valueChanged after a real change. The methods ending in ReturnsTrueIfChanged call nothing and
 * report through their result, so a copy can be brought in step silently. Loading goes through the
 * property setters.
 */
#include "viewer3d/grid/CPointRange.h"

#include "platform/vbrt/Format.h"

namespace oxel {

namespace {
// Gives two decimals and an exponent, so 1500 reads 1.50E+3.
std::string formatted(double value) {
  return vbrt::Format(value, "0.00E+0");
}
} // namespace

// Stores the value before calling out, so the listener already sees it. The equality test also
// ends the recursion when a listener sets the same value again.
template <class T> void CPointRange::setAndTell(T &field, T value) {
  if (field == value)
    return;
  field = value;
  if (valueChanged)
    valueChanged(*this);
}

// The number is not checked. One outside the four options makes includeValue refuse every value
// and getDescription return an empty text.
void CPointRange::setCurrentPointRangeOption(std::int32_t value) {
  setAndTell(mOption, value);
}
// The two bounds are not compared with each other; with the lower above the upper, Between
// includes nothing.
void CPointRange::setCurrentPointRangeBetween_Lower(double value) {
  setAndTell(mLower, value);
}
void CPointRange::setCurrentPointRangeBetween_Upper(double value) {
  setAndTell(mUpper, value);
}
void CPointRange::setCurrentPointRangeAtLeast(double value) {
  setAndTell(mAtLeast, value);
}
void CPointRange::setCurrentPointRangeAtMost(double value) {
  setAndTell(mAtMost, value);
}

std::string CPointRange::getDescription() const {
  switch (mOption) {
  case All:
    return "All";
  case AtLeast:
    return ">=" + formatted(mAtLeast);
  case AtMost:
    return "<=" + formatted(mAtMost);
  case Between:
    return formatted(mLower) + " to " + formatted(mUpper);
  default:
    return {};
  }
}

// Bounds themselves are included. A NaN fails every comparison and so passes only under All.
bool CPointRange::includeValue(double value) const {
  switch (mOption) {
  case All:
    return true;
  case AtLeast:
    return value >= mAtLeast;
  case AtMost:
    return value <= mAtMost;
  case Between:
    return value >= mLower && value <= mUpper;
  default:
    return false;
  }
}

bool CPointRange::setPointRangeAny_ReturnsTrueIfChanged() {
  const bool changed = mOption != All;
  mOption = All;
  return changed;
}

// The comparison must come before the assignments, or it would always find equality. Switching the
// option counts as a change even if the bound stays the same.
bool CPointRange::setPointRangeAtLeast_ReturnsTrueIfChanged(double value) {
  const bool changed = mOption != AtLeast || mAtLeast != value;
  mOption = AtLeast;
  mAtLeast = value;
  return changed;
}

bool CPointRange::setPointRangeAtMost_ReturnsTrueIfChanged(double value) {
  const bool changed = mOption != AtMost || mAtMost != value;
  mOption = AtMost;
  mAtMost = value;
  return changed;
}

bool CPointRange::setPointRangeBetween_ReturnsTrueIfChanged(double lower, double upper) {
  const bool changed = mOption != Between || mLower != lower || mUpper != upper;
  mOption = Between;
  mLower = lower;
  mUpper = upper;
  return changed;
}

// Takes over only the option and the bounds it uses. If the other range is AtLeast 5, this one
// takes the 5 and keeps its own upper limits, and differences there are not reported. An unknown
// option changes nothing.
bool CPointRange::updateBasedOnOtherPointRange_returnsTrueIfChanged(const CPointRange &other) {
  switch (other.mOption) {
  case All:
    return setPointRangeAny_ReturnsTrueIfChanged();
  case AtLeast:
    return setPointRangeAtLeast_ReturnsTrueIfChanged(other.mAtLeast);
  case AtMost:
    return setPointRangeAtMost_ReturnsTrueIfChanged(other.mAtMost);
  case Between:
    return setPointRangeBetween_ReturnsTrueIfChanged(other.mLower, other.mUpper);
  default:
    return false;
  }
}

// Bounds the present option does not use are saved as well, so they survive a reload.
void CPointRange::saveProperties(CViewSaver &saver) {
  const std::string stem = mPrefix + "_Point_Range";
  saver.saveLongValue(stem + "_CurrentPointRangeOption", mOption);
  saver.saveDoubleValue(stem + "_CurrentPointRangeBetween_Lower", mLower);
  saver.saveDoubleValue(stem + "_CurrentPointRangeBetween_Upper", mUpper);
  saver.saveDoubleValue(stem + "_CurrentPointRangeAtLeast", mAtLeast);
  saver.saveDoubleValue(stem + "_CurrentPointRangeAtMost", mAtMost);
}

// Each value that differs raises its own notification, up to five per load. The option comes
// first, so a listener may see the new option while the bounds are still the old ones.
void CPointRange::loadProperties(CViewSaver &saver) {
  const std::string stem = mPrefix + "_Point_Range";
  setCurrentPointRangeOption(saver.getLongValue(stem + "_CurrentPointRangeOption", mOption));
  setCurrentPointRangeBetween_Lower(saver.getDoubleValue(stem + "_CurrentPointRangeBetween_Lower", mLower));
  setCurrentPointRangeBetween_Upper(saver.getDoubleValue(stem + "_CurrentPointRangeBetween_Upper", mUpper));
  setCurrentPointRangeAtLeast(saver.getDoubleValue(stem + "_CurrentPointRangeAtLeast", mAtLeast));
  setCurrentPointRangeAtMost(saver.getDoubleValue(stem + "_CurrentPointRangeAtMost", mAtMost));
}

} // namespace oxel
