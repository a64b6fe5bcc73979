/*
 * Answers printer questions through the printer installed at the moment of the call, keeping no
 * printer of its own.
 */
#include "main/plot/DrawingSupport.h"

#include "main/plot/PlotWindowSeam.h"
#include "main/plot/PrinterSeam.h"

namespace plot::drawing {

bool IsPrinter(const forms::Canvas *canvas) {
  const PrinterSeam *printer = InstalledPrinter();
  return canvas && printer && printer->IsPrinter(*canvas);
}

void EndDocumentIfPrinter(forms::Canvas &canvas) {
  // IsPrinter is true only with a printer installed, so the second lookup needs no null test.
  if (IsPrinter(&canvas))
    InstalledPrinter()->EndDoc(canvas);
}

void KillDocumentIfPrinter(forms::Canvas &canvas) {
  if (IsPrinter(&canvas))
    InstalledPrinter()->KillDoc(canvas);
}

forms::Canvas &ThePrinter() {
  PrinterSeam *printer = InstalledPrinter();
  if (!printer)
    vbrt::Raise(482, "No printer is available to print the picture on.");
  return printer->Printer();
}

void ShowTheCanvas(PlotWindowSeam *window) {
  // Drawing without a plot window is allowed, so null is simply passed over.
  if (!window)
    return;
  window->SetOxel3D1Visible(false);
  window->SetGraphicsPictureBoxVisible(true);
}

} // namespace plot::drawing
