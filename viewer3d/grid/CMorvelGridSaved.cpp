// The grid's saved state in a saved view.
#include "viewer3d/grid/CMorvelGrid.h"

#include <algorithm>
#include <cmath>

namespace oxel {

namespace {

struct Axis {
  const char *upper, *lower;
  double BoxCutRecord::*min, BoxCutRecord::*max, BoxCutRecord::*length;
  bool BoxCutRecord::*atMin;
};

const Axis kAxes[3] = {
    {"X", "x", &BoxCutRecord::XMin, &BoxCutRecord::XMax, &BoxCutRecord::xLength, &BoxCutRecord::AtXMin},
    {"Y", "y", &BoxCutRecord::YMin, &BoxCutRecord::YMax, &BoxCutRecord::yLength, &BoxCutRecord::AtYMin},
    {"Z", "z", &BoxCutRecord::ZMin, &BoxCutRecord::ZMax, &BoxCutRecord::zLength, &BoxCutRecord::AtZMin},
};

void saveBoxCut(CViewSaver &saver, const std::string &stem, const BoxCutRecord &r) {
  for (const Axis &a : kAxes) {
    saver.saveDoubleValue(stem + "_boxcut_" + a.upper + "Min", r.*a.min);
    saver.saveDoubleValue(stem + "_boxcut_" + a.upper + "Max", r.*a.max);
  }
  for (const Axis &a : kAxes) {
    const double width = std::fabs(r.*a.max - r.*a.min);
    saver.saveBooleanValue(stem + "_boxcut_chaircut_At" + a.upper + "Min", r.*a.atMin);
    saver.saveDoubleValue(stem + "_boxcut_chaircut_" + a.lower + "Length", r.*a.length);
    saver.saveDoubleValue(stem + "_boxcut_chaircut_" + a.lower + "Length_Fraction_0_1",
                          width == 0 ? 1.0 : r.*a.length / width);
  }
}

void loadBoxCut(CViewSaver &saver, const std::string &stem, BoxCutRecord &r) {
  for (const Axis &a : kAxes) {
    r.*a.min = saver.getDoubleValue(stem + "_boxcut_" + a.upper + "Min", r.*a.min);
    r.*a.max = saver.getDoubleValue(stem + "_boxcut_" + a.upper + "Max", r.*a.max);
  }
  for (const Axis &a : kAxes) {
    r.*a.atMin = saver.getBooleanValue(stem + "_boxcut_chaircut_At" + a.upper + "Min", r.*a.atMin);
    r.*a.length = saver.getDoubleValue(stem + "_boxcut_chaircut_" + a.lower + "Length", r.*a.length);
  }
}

} // namespace

void CMorvelGrid::saveProperties(CViewSaver &saver) {
  const std::string stem = mPrefix + "_CMorvelGrid";
  saver.saveLongValue(stem + "_CurrentShellMode", mShellMode);
  saver.saveBooleanValue(stem + "_ShowBoxCutWithIsosurfaceShells", mUseBoxCutWithShells);
  saver.saveBooleanValue(stem + "_ShowBoxForChairCut", mUseBoxChairCut);
  saveBoxCut(saver, stem, mBoxCut);
}

void CMorvelGrid::loadProperties(CViewSaver &saver) {
  const std::string stem = mPrefix + "_CMorvelGrid";
  mShellMode = saver.getLongValue(stem + "_CurrentShellMode", mShellMode);
  mUseBoxCutWithShells =
      saver.getBooleanValue(stem + "_ShowBoxCutWithIsosurfaceShells", mUseBoxCutWithShells);
  bShellsNeedUpdate = true;
  mUseBoxChairCut = saver.getBooleanValue(stem + "_ShowBoxForChairCut", mUseBoxChairCut);
  bChairCutNeedsUpdate = true;
  loadBoxCut(saver, stem, mBoxCut);
  clampBoxCutToGrid();
}

void CMorvelGrid::clampBoxCutToGrid() {
  std::vector<double> centres[3];
  getBlockCenters(centres[0], centres[1], centres[2]);
  for (int d = 0; d < 3; ++d) {
    const Axis &a = kAxes[d];
    const auto &c = centres[d];
    if (c.empty())
      continue;
    const double low = std::min(c.front(), c.back()), high = std::max(c.front(), c.back());
    if (mBoxCut.*a.min < low)
      mBoxCut.*a.min = low;
    if (mBoxCut.*a.max > high)
      mBoxCut.*a.max = high;
    mBoxCut.*a.length = std::min(mBoxCut.*a.length, maximumChairCutLength(d + 1));
  }
}

} // namespace oxel
