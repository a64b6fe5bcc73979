/*
 * Holds the program-wide window pointer, which is not owned here: an installed window must outlive
 * its use, and installing null brings back the built-in default.
 */
#include "main/ui/site/PolygonDataWindow.h"

#include "main/ui/site/PolygonDataWindowStandIn.h"

namespace site {

namespace {
PolygonDataWindow *gInstalled = nullptr;
}

PolygonDataWindow &CurrentPolygonDataWindow() {
  static PolygonDataWindowStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PolygonDataWindow *SetPolygonDataWindow(PolygonDataWindow *window) {
  PolygonDataWindow *previous = &CurrentPolygonDataWindow();
  gInstalled = window;
  return previous;
}

} // namespace site
