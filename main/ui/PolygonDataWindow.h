#pragma once
// The "Polygon Data" window of the site space, which shows the data of one shape of the
// current layer's polygon level.
#include <string>

class colLayer;

namespace site {

class PolygonDataWindow {
public:
  virtual ~PolygonDataWindow() = default;
  // Opens the window for the named shape of the current layer's level.
  virtual void ShowPolygonStructureData(colLayer &layers, const std::string &shapeName) = 0;
};

// The window in use; never null.
PolygonDataWindow &CurrentPolygonDataWindow();
// Installs the window (nullptr restores the default); gives the previous one.
PolygonDataWindow *SetPolygonDataWindow(PolygonDataWindow *window);

} // namespace site
