/*
 * Recognises printer surfaces by dynamic cast and ends or discards their documents, leaving other
 * surfaces alone.
 */
#include "main/ui/plot/PicturePrinter.h"

#include "platform/forms/PrinterCanvas.h"

namespace uiplot {

forms::Canvas &PicturePrinter::Printer() {
  return forms::PrinterCanvas::Instance();
}

bool PicturePrinter::IsPrinter(const forms::Canvas &surface) const {
  return dynamic_cast<const forms::PrinterCanvas *>(&surface) != nullptr;
}

void PicturePrinter::EndDoc(forms::Canvas &surface) {
  if (auto *printer = dynamic_cast<forms::PrinterCanvas *>(&surface))
    printer->EndDoc();
}

void PicturePrinter::KillDoc(forms::Canvas &surface) {
  if (auto *printer = dynamic_cast<forms::PrinterCanvas *>(&surface))
    printer->KillDoc();
}

void InstallPicturePrinter() {
  // Static because the seam is given its address, which must stay valid after this function
  // returns.
  static PicturePrinter printer;
  plot::SetPrinterSeam(&printer);
}

} // namespace uiplot
