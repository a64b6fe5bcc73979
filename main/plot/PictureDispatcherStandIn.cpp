#include "main/plot/PictureDispatcherStandIn.h"

#include "platform/forms/MsgBox.h"

namespace plot {

void PictureDispatcherStandIn::InitiateMajorMappingFunctions(long) {
  if (mTold)
    return;
  mTold = true;
  forms::MsgBox("Drawing pictures is not available yet: the plot window stays empty.", forms::vbInformation);
}

} // namespace plot
