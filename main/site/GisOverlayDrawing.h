#pragma once
// Drawing of one GIS overlay (a shape file or a drawing file) onto a map's target, in the
// target's user scale; the printer gets the page window as its clip window too. A drawing
// that fails raises an error whose description the map tells the analyst.
class clsGISDraw;
namespace forms {
class Canvas;
}

namespace site {

class GisOverlayDrawing {
public:
  virtual ~GisOverlayDrawing() = default;
  // Draws the overlay on a picture box.
  virtual void DrawMap(clsGISDraw &overlay, forms::Canvas &target) = 0;
  // Prints the overlay within the window (xMin..xMax, yMin..yMax), clipped to the same.
  virtual void PrintMap(clsGISDraw &overlay, forms::Canvas &printer, double xMin, double xMax, double yMin,
                        double yMax) = 0;
};

// The drawing in use; never null.
GisOverlayDrawing &CurrentGisOverlayDrawing();
// Installs a drawing (nullptr restores the default); gives the previous one.
GisOverlayDrawing *SetGisOverlayDrawing(GisOverlayDrawing *drawing);

} // namespace site
