/*
 * Holds a range of grid cells by its end indices, derives a centre from the block centres in it
 * and hands the drawing to the grid's current shells. The indices must be set before the centre is
 * calculated, because the centre is read from them.
 */
#include "viewer3d/grid/CBlocksAroundBoxCut.h"

#include "viewer3d/grid/CMorvelGrid.h"

namespace oxel {

// The axis counts from 0 but the side from 1; a number outside either range throws.
void CBlocksAroundBoxCut::setBoxCutIndex(int axis, int side, std::int32_t index) {
  mIndex.at(static_cast<std::size_t>(axis)).at(static_cast<std::size_t>(side - 1)) = index;
}

std::int32_t CBlocksAroundBoxCut::getBoxCutIndex(int axis, int side) const {
  return mIndex.at(static_cast<std::size_t>(axis)).at(static_cast<std::size_t>(side - 1));
}

void CBlocksAroundBoxCut::calculate_centerPoint(std::span<const double> xvalues,
                                                std::span<const double> yvalues,
                                                std::span<const double> zvalues) {
  const std::span<const double> values[3] = {xvalues, yvalues, zvalues};
  double *coordinate[3] = {&mCentre.x, &mCentre.y, &mCentre.z};
  for (std::size_t a = 0; a < 3; ++a) {
    const std::int32_t low = mIndex[a][0], high = mIndex[a][1];
    // Empty ranges and ranges reaching past the centres are skipped for this axis alone. For 2 to
    // 4 the coordinate is the sum of centres 2, 3 and 4 divided by 3.
    if (high < low || low < 1 || static_cast<std::size_t>(high) > values[a].size())
      continue;
    double sum = 0;
    for (std::int32_t i = low; i <= high; ++i)
      sum += values[a][static_cast<std::size_t>(i - 1)];
    *coordinate[a] = sum / (high - low + 1);
  }
}

double CBlocksAroundBoxCut::getDistanceToCenterPoint(const CutPoint &viewPoint) const {
  return DistancetoPoint(mCentre, viewPoint);
}

void CBlocksAroundBoxCut::spitOutOpenGL(const CutDrawingArguments &arguments) const {
  if (!arguments.cMorvelGrid)
    return;
  if (cshells *shells = arguments.cMorvelGrid->currentShells())
    shells->drawShellsAroundBoxCut(*this, arguments);
}

} // namespace oxel
