#include "main/ui/PolygonDataWindow.h"

#include "main/core/colLayerDesigns.h"
#include "main/ui/frmPolygonStructureData.h"

namespace site {

namespace {

// The "Polygon Data" dialog on the current layer's polygon level, made anew for each use.
class PolygonDataDialogWindow : public PolygonDataWindow {
public:
  void ShowPolygonStructureData(colLayer &layers, const std::string &shapeName) override {
    const auto layer = layers.CurrentLayer();
    if (!layer || !layer->PolygonLevel())
      return;
    frmPolygonStructureData dialog;
    dialog.ShowTheForm(*layer->PolygonLevel(), shapeName);
  }
};

PolygonDataWindow *gInstalled = nullptr;

} // namespace

PolygonDataWindow &CurrentPolygonDataWindow() {
  static PolygonDataDialogWindow dialogWindow;
  return gInstalled ? *gInstalled : dialogWindow;
}

PolygonDataWindow *SetPolygonDataWindow(PolygonDataWindow *window) {
  PolygonDataWindow *previous = &CurrentPolygonDataWindow();
  gInstalled = window;
  return previous;
}

} // namespace site
