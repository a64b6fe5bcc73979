#include "main/site/GisOverlayDrawingLibrary.h"

#include "main/core/clsGISDraw.h"
#include "platform/forms/Canvas.h"

namespace site {

namespace {

void ReadOnFirstUse(clsGISDraw &overlay) {
  if (!overlay.IsAShapeFile() && !overlay.Translated())
    overlay.Translate();
}

} // namespace

void GisOverlayDrawingLibrary::DrawMap(clsGISDraw &overlay, forms::Canvas &target) {
  ReadOnFirstUse(overlay);
  overlay.DrawMap(target);
}

void GisOverlayDrawingLibrary::PrintMap(clsGISDraw &overlay, forms::Canvas &printer, double xMin, double xMax,
                                        double yMin, double yMax) {
  ReadOnFirstUse(overlay);
  if (!overlay.IsAShapeFile()) {
    overlay.PrintMap(printer, xMin, xMax, yMin, yMax, xMin, xMax, yMin, yMax);
    return;
  }
  // A shape file prints as it shows, in the printer's own scale, so a printed map holds
  // every overlay the screen shows.
  printer.SaveState();
  printer.SetClip(xMin, yMax, xMax, yMin);
  overlay.DrawMap(printer);
  printer.RestoreState();
}

} // namespace site
