#pragma once
// The overlay drawing of the site space: a shape file through its record, a drawing file
// through its segments, read on first use. Printing overlays is not built yet: it raises
// an error that says so.
#include "main/site/GisOverlayDrawing.h"

namespace site {

class GisOverlayDrawingLibrary : public GisOverlayDrawing {
public:
  void DrawMap(clsGISDraw &overlay, forms::Canvas &target) override;
  void PrintMap(clsGISDraw &overlay, forms::Canvas &printer, double xMin, double xMax, double yMin,
                double yMax) override;
};

} // namespace site
