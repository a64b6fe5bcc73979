/*
 * Answers picture requests with one message per object and forwards redraws, printing and scale
 * queries unchanged to the draw functions.
 */
#include "main/plot/PictureDispatcherStandIn.h"

#include "main/plot/DrawDispatch.h"
#include "platform/forms/MsgBox.h"

namespace plot {

void PictureDispatcherStandIn::InitiateMajorMappingFunctions(long) {
  if (mTold)
    return;
  // Set before the message box opens, so a request arriving while it is up returns silently.
  mTold = true;
  forms::MsgBox("Drawing pictures is not available yet: the plot window stays empty.", forms::vbInformation);
}

void PictureDispatcherStandIn::MasterGraphControl() { DrawCurrentPicture(); }

void PictureDispatcherStandIn::MasterGraphControlOnThePrinter(bool drawIn2D) {
  DrawCurrentPictureOnThePrinter(drawIn2D);
}

void PictureDispatcherStandIn::MapScaleSize(double &scaleWidth, double &scaleHeight) const {
  CurrentMapScaleSize(scaleWidth, scaleHeight);
}

} // namespace plot
