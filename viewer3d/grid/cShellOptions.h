#pragma once
// The count and value range of a set of isosurface shells: the view keeps three (the single
// isosurface's boundary, the multiple shells, the chair cut's border levels) and the grid
// makes its own while it prepares shells. The levels run from minValue to maxValue in
// numberShells equal steps.
#include "viewer3d/util/CViewSaver.h"

#include <cstdint>
#include <string>
#include <vector>

namespace oxel {

class cShellOptions : public ISerializable {
public:
  std::int32_t numberShells() const { return mNumberShells; }
  void setNumberShells(std::int32_t value) { mNumberShells = value; }
  double minValue() const { return mMinValue; }
  void setMinValue(double value) { mMinValue = value; }
  double maxValue() const { return mMaxValue; }
  void setMaxValue(double value) { mMaxValue = value; }
  bool bLoadJustNumberShellsNextLoad() const { return mLoadJustNumber; }
  void setBLoadJustNumberShellsNextLoad(bool value) { mLoadJustNumber = value; }
  bool bLastLoadOfPropertiesChangedValues() const { return mLastLoadChanged; }

  // Exact comparison of the count and both bounds; false without another object.
  bool equals(const cShellOptions *other) const;

  // The shells' levels, first level at index 0: minValue alone for a count below 2,
  // otherwise numberShells levels from minValue to maxValue.
  std::vector<double> shellLevels() const;
  // The cuts' levels: none for a count below 1, else as shellLevels.
  std::vector<double> cutLevels() const;

  // Loading reads only the count (-1 when missing) unless told otherwise; then the bounds
  // too (-10000 when missing).
  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  std::string mPrefix;
  std::int32_t mNumberShells = 0;
  double mMinValue = 0;
  double mMaxValue = 0;
  bool mLoadJustNumber = true;
  bool mLastLoadChanged = false;
};

} // namespace oxel
