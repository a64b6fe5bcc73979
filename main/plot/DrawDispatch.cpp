#include "main/plot/DrawDispatch.h"

#include "platform/vbrt/RtError.h"

namespace plot {

// Until the draw dispatcher is built a redraw has nothing to draw and printing says so.
void DrawCurrentPicture() {}

void DrawCurrentPictureOnThePrinter(bool) { vbrt::Raise(445, "Printing pictures is not available yet"); }

void CurrentMapScaleSize(double &scaleWidth, double &scaleHeight) {
  scaleWidth = 0;
  scaleHeight = 0;
}

} // namespace plot
