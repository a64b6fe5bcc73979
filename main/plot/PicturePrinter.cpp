#include "main/plot/PicturePrinter.h"

#include "main/plot/PicturePrinterStandIn.h"

namespace plot {

namespace {
PicturePrinter *gInstalled = nullptr;
}

PicturePrinter &CurrentPicturePrinter() {
  static PicturePrinterStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PicturePrinter *SetPicturePrinter(PicturePrinter *printer) {
  PicturePrinter *previous = &CurrentPicturePrinter();
  gInstalled = printer;
  return previous;
}

} // namespace plot
