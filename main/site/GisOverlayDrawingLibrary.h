#pragma once
// The overlay drawing of the site space: a shape file through its record, a drawing file
// through its segments, read on first use. On the printer a drawing file prints in black
// over the page window and a shape file as on the screen, both clipped to the window.
#include "main/site/GisOverlayDrawing.h"

namespace site {

class GisOverlayDrawingLibrary : public GisOverlayDrawing {
public:
  void DrawMap(clsGISDraw &overlay, forms::Canvas &target) override;
  void PrintMap(clsGISDraw &overlay, forms::Canvas &printer, double xMin, double xMax, double yMin,
                double yMax) override;
};

} // namespace site
