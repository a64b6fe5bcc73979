/*
 * Shows a message at each print request and answers false, since nothing was printed.
 */
#include "main/plot/PicturePrinterStandIn.h"

#include "platform/forms/MsgBox.h"

namespace plot {

bool PicturePrinterStandIn::PrintCurrentPicture(bool) {
  forms::MsgBox("Printing pictures is not available yet.", forms::vbInformation);
  return false;
}

} // namespace plot
