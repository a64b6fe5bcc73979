#include "main/site/GisOverlayDrawing.h"

#include "main/site/GisOverlayDrawingStandIn.h"
#include "platform/vbrt/RtError.h"

namespace site {

namespace {

constexpr long kNotAvailable = 5;
GisOverlayDrawing *gInstalled = nullptr;

[[noreturn]] void NotAvailable() {
  vbrt::Raise(kNotAvailable, "Drawing GIS layers is not available yet.");
}

} // namespace

void GisOverlayDrawingStandIn::DrawMap(clsGISDraw &, forms::Canvas &) {
  NotAvailable();
}

void GisOverlayDrawingStandIn::PrintMap(clsGISDraw &, forms::Canvas &, double, double, double, double) {
  NotAvailable();
}

GisOverlayDrawing &CurrentGisOverlayDrawing() {
  static GisOverlayDrawingStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

GisOverlayDrawing *SetGisOverlayDrawing(GisOverlayDrawing *drawing) {
  GisOverlayDrawing *previous = gInstalled;
  gInstalled = drawing;
  return previous;
}

} // namespace site
