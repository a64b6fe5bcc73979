#include "main/plot/PictureDispatcherStandIn.h"

#include "platform/forms/MsgBox.h"

namespace plot {

void PictureDispatcherStandIn::InitiateMajorMappingFunctions(long) {
  forms::MsgBox("Drawing this picture is not available yet.", forms::vbInformation);
}

} // namespace plot
