#include "main/plot/DrawingSupport.h"

#include "main/plot/PlotWindowSeam.h"
#include "platform/forms/PrinterCanvas.h"

namespace plot::drawing {

forms::PrinterCanvas *PrinterOf(forms::Canvas *canvas) {
  return dynamic_cast<forms::PrinterCanvas *>(canvas);
}

bool IsPrinter(const forms::Canvas *canvas) {
  return dynamic_cast<const forms::PrinterCanvas *>(canvas) != nullptr;
}

void ShowTheCanvas(PlotWindowSeam *window) {
  if (!window)
    return;
  window->SetOxel3D1Visible(false);
  window->SetGraphicsPictureBoxVisible(true);
}

} // namespace plot::drawing
