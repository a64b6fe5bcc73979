#pragma once
// Which sample point values are shown: all, those at least a bound, at most a bound, or
// between two bounds. The view owns the range the user edits; every point group keeps a copy
// that it brings up to date before it draws.
#include "viewer3d/util/CViewSaver.h"

#include <cstdint>
#include <functional>
#include <string>

namespace oxel {

class CPointRange : public ISerializable {
public:
  enum Option : std::int32_t { All = 0, AtLeast = 1, AtMost = 2, Between = 3 };

  // Raised by the property setters (not the quiet ones) when a value changes.
  std::function<void(CPointRange &)> valueChanged;

  std::string getDescription() const;
  bool includeValue(double value) const;

  std::int32_t currentPointRangeOption() const { return mOption; }
  void setCurrentPointRangeOption(std::int32_t value);
  double currentPointRangeBetween_Lower() const { return mLower; }
  void setCurrentPointRangeBetween_Lower(double value);
  double currentPointRangeBetween_Upper() const { return mUpper; }
  void setCurrentPointRangeBetween_Upper(double value);
  double currentPointRangeAtLeast() const { return mAtLeast; }
  void setCurrentPointRangeAtLeast(double value);
  double currentPointRangeAtMost() const { return mAtMost; }
  void setCurrentPointRangeAtMost(double value);

  void setCurrentPointRangeBetween_Lower_Quietly(double value) { mLower = value; }
  void setCurrentPointRangeBetween_Upper_Quietly(double value) { mUpper = value; }
  void setCurrentPointRangeAtLeast_Quietly(double value) { mAtLeast = value; }
  void setCurrentPointRangeAtMost_Quietly(double value) { mAtMost = value; }

  bool setPointRangeAny_ReturnsTrueIfChanged();
  bool setPointRangeAtLeast_ReturnsTrueIfChanged(double value);
  bool setPointRangeAtMost_ReturnsTrueIfChanged(double value);
  bool setPointRangeBetween_ReturnsTrueIfChanged(double lower, double upper);
  bool updateBasedOnOtherPointRange_returnsTrueIfChanged(const CPointRange &other);

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  template <class T> void setAndTell(T &field, T value);

  std::int32_t mOption = All;
  double mLower = 0, mUpper = 0, mAtLeast = 0, mAtMost = 0;
  std::string mPrefix;
};

} // namespace oxel
