#include "main/plot/PictureDispatcherStandIn.h"

#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

namespace plot {

void PictureDispatcherStandIn::InitiateMajorMappingFunctions(long) {
  if (mTold)
    return;
  mTold = true;
  forms::MsgBox("Drawing pictures is not available yet: the plot window stays empty.", forms::vbInformation);
}

void PictureDispatcherStandIn::MasterGraphControlOnThePrinter(bool) {
  vbrt::Raise(445, "Printing pictures is not available yet");
}

} // namespace plot
