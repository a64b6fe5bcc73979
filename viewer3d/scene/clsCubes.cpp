/*
 * Passes one alpha on to the boxes of the collection and, when UpdateBoundingCube is called, fits
 * the bounding cube around them.
 */
#include "viewer3d/scene/clsCubes.h"

namespace oxel {

void clsCubes::setAlpha_for_Transparency(double alpha) {
  mAlpha = alpha;
  for (const auto &box : *this)
    box->setAlpha_for_Transparency(alpha);
}

void clsCubes::UpdateBoundingCube() {
  if (Count() == 0)
    return;
  // The first box seeds the limits, so an initial zero cannot stretch them. The ordered extents
  // are read, so a box with left 5 and right 2 counts as 2 to 5.
  const clsCube &first = *Item(1L);
  double xLow = first.xMinimum(), xHigh = first.xMaximum(), yLow = first.yMinimum(), yHigh = first.yMaximum();
  double zLow = first.zMinimum(), zHigh = first.zMaximum();
  for (const auto &box : *this) {
    xLow = std::min(xLow, box->xMinimum());
    xHigh = std::max(xHigh, box->xMaximum());
    yLow = std::min(yLow, box->yMinimum());
    yHigh = std::max(yHigh, box->yMaximum());
    zLow = std::min(zLow, box->zMinimum());
    zHigh = std::max(zHigh, box->zMaximum());
  }
  mBoundingCube.setxleft(xLow);
  mBoundingCube.setxRight(xHigh);
  mBoundingCube.setyBottom(yLow);
  mBoundingCube.setytop(yHigh);
  mBoundingCube.setzBottom(zLow);
  mBoundingCube.setZTop(zHigh);
}

} // namespace oxel
