// The grid's saved state in a saved view.
#include "viewer3d/grid/CMorvelGrid.h"

#include "viewer3d/grid/modChairCuts.h"

#include <algorithm>
#include <cmath>

namespace oxel {

namespace {

// Member pointers let clampBoxCutToGrid treat the three axes in one loop.
struct Axis {
  double BoxCutRecord::*min, BoxCutRecord::*max, BoxCutRecord::*length;
};

// The order x, y, z must match the order in which getBlockCenters fills its three lists.
const Axis kAxes[3] = {
    {&BoxCutRecord::XMin, &BoxCutRecord::XMax, &BoxCutRecord::xLength},
    {&BoxCutRecord::YMin, &BoxCutRecord::YMax, &BoxCutRecord::yLength},
    {&BoxCutRecord::ZMin, &BoxCutRecord::ZMax, &BoxCutRecord::zLength},
};

} // namespace

// The key texts must stay the same as those in loadProperties, or views saved earlier lose these
// settings.
void CMorvelGrid::saveProperties(CViewSaver &saver) {
  const std::string stem = mPrefix + "_CMorvelGrid";
  saver.saveLongValue(stem + "_CurrentShellMode", mShellMode);
  saver.saveBooleanValue(stem + "_ShowBoxCutWithIsosurfaceShells", mUseBoxCutWithShells);
  saver.saveBooleanValue(stem + "_ShowBoxForChairCut", mUseBoxChairCut);
  modChairCuts::saveBoxCutProperties(stem, mBoxCut, saver);
}

// Both update flags are set even if the loaded values equal the present ones. The clamp has to
// come last, since it corrects the box cut that was just loaded.
void CMorvelGrid::loadProperties(CViewSaver &saver) {
  const std::string stem = mPrefix + "_CMorvelGrid";
  mShellMode = saver.getLongValue(stem + "_CurrentShellMode", mShellMode);
  mUseBoxCutWithShells =
      saver.getBooleanValue(stem + "_ShowBoxCutWithIsosurfaceShells", mUseBoxCutWithShells);
  bShellsNeedUpdate = true;
  mUseBoxChairCut = saver.getBooleanValue(stem + "_ShowBoxForChairCut", mUseBoxChairCut);
  bChairCutNeedsUpdate = true;
  mBoxCut = modChairCuts::loadBoxCutProperties(stem, mBoxCut, saver);
  clampBoxCutToGrid();
}

// Pulls the cut back to the outermost block centres. With centres from 5 to 95, a minimum of 0
// becomes 5 and a maximum of 200 becomes 95.
void CMorvelGrid::clampBoxCutToGrid() {
  std::vector<double> centres[3];
  getBlockCenters(centres[0], centres[1], centres[2]);
  for (int d = 0; d < 3; ++d) {
    const Axis &a = kAxes[d];
    const auto &c = centres[d];
    // An axis without blocks keeps its loaded values; front and back may not be called on an empty
    // list.
    if (c.empty())
      continue;
    // Centres may run downwards, so the lower end has to be picked by value.
    const double low = std::min(c.front(), c.back()), high = std::max(c.front(), c.back());
    if (mBoxCut.*a.min < low)
      mBoxCut.*a.min = low;
    if (mBoxCut.*a.max > high)
      mBoxCut.*a.max = high;
    mBoxCut.*a.length = std::min(mBoxCut.*a.length, maximumChairCutLength(d + 1));
  }
}

} // namespace oxel
