/*
 * Hands out the drawing the program uses for overlays: the installed one, or a library drawing
 * built on first use when none is set.
 */
#include "main/site/GisOverlayDrawing.h"

#include "main/site/GisOverlayDrawingLibrary.h"

namespace site {

namespace {

GisOverlayDrawing *gInstalled = nullptr;

} // namespace

GisOverlayDrawing &CurrentGisOverlayDrawing() {
  static GisOverlayDrawingLibrary library;
  return gInstalled ? *gInstalled : library;
}

GisOverlayDrawing *SetGisOverlayDrawing(GisOverlayDrawing *drawing) {
  GisOverlayDrawing *previous = gInstalled;
  gInstalled = drawing;
  return previous;
}

} // namespace site
