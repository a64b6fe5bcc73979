#include "main/site/GisOverlayDrawingLibrary.h"

#include "main/core/clsGISDraw.h"
#include "platform/vbrt/RtError.h"

namespace site {

void GisOverlayDrawingLibrary::DrawMap(clsGISDraw &overlay, forms::Canvas &target) {
  if (!overlay.IsAShapeFile() && !overlay.Translated())
    overlay.Translate();
  overlay.DrawMap(target);
}

void GisOverlayDrawingLibrary::PrintMap(clsGISDraw &, forms::Canvas &, double, double, double, double) {
  constexpr long kNotAvailable = 5;
  vbrt::Raise(kNotAvailable, "Printing GIS layers is not available yet.");
}

} // namespace site
