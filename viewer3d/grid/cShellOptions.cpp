/*
 * Turns a shell count and a value range into evenly spaced levels, and saves or restores those
 * settings under prefixed keys. The prefix is part of each key, so a load finds only what was
 * saved under the same prefix.
 */
#include "viewer3d/grid/cShellOptions.h"

namespace oxel {

bool cShellOptions::equals(const cShellOptions *other) const {
  return other && other->mMinValue == mMinValue && other->mMaxValue == mMaxValue &&
         other->mNumberShells == mNumberShells;
}

std::vector<double> cShellOptions::shellLevels() const {
  if (mNumberShells < 2)
    return {mMinValue};
  std::vector<double> levels;
  levels.reserve(static_cast<std::size_t>(mNumberShells));
  // The cast makes the division fractional, and dividing by one less than the count includes both
  // bounds: 3 shells from 0 to 10 give 0, 5 and 10.
  for (std::int32_t i = 1; i <= mNumberShells; ++i)
    levels.push_back(mMinValue + static_cast<double>(i - 1) / (mNumberShells - 1) * (mMaxValue - mMinValue));
  return levels;
}

std::vector<double> cShellOptions::cutLevels() const {
  if (mNumberShells < 1)
    return {};
  return shellLevels();
}

void cShellOptions::saveProperties(CViewSaver &saver) {
  const std::string key = mPrefix + "_SHELLOPTIONS_";
  saver.saveLongValue(key + "NumberShells", mNumberShells);
  saver.saveDoubleValue(key + "MinValue", mMinValue);
  saver.saveDoubleValue(key + "MaxValue", mMaxValue);
}

void cShellOptions::loadProperties(CViewSaver &saver) {
  const std::string key = mPrefix + "_SHELLOPTIONS_";
  const std::int32_t count = saver.getLongValue(key + "NumberShells", -1);
  // Returning here leaves the bounds untouched, and the change flag then reflects the count alone.
  if (mLoadJustNumber) {
    mLastLoadChanged = count != mNumberShells;
    mNumberShells = count;
    return;
  }
  const double minValue = saver.getDoubleValue(key + "MinValue", -10000);
  const double maxValue = saver.getDoubleValue(key + "MaxValue", -10000);
  // Must compare before the members are overwritten below.
  mLastLoadChanged = count != mNumberShells || minValue != mMinValue || maxValue != mMaxValue;
  mNumberShells = count;
  mMinValue = minValue;
  mMaxValue = maxValue;
}

} // namespace oxel
