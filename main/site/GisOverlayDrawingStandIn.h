#pragma once
// Default overlay drawing while the site space's GIS drawing is not built: every overlay
// raises an error that says so, and nothing is drawn.
#include "main/site/GisOverlayDrawing.h"

namespace site {

class GisOverlayDrawingStandIn : public GisOverlayDrawing {
public:
  void DrawMap(clsGISDraw &, forms::Canvas &) override;
  void PrintMap(clsGISDraw &, forms::Canvas &, double, double, double, double) override;
};

} // namespace site
