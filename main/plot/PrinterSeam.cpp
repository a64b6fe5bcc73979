/*
 * Holds the one installed printer as a plain pointer that is never deleted here, so the installer
 * must keep it alive; SetPrinterSeam returns the previous one so that it can be put back.
 */
#include "main/plot/PrinterSeam.h"

namespace plot {

namespace {
PrinterSeam *gInstalled = nullptr;
}

PrinterSeam *InstalledPrinter() {
  return gInstalled;
}

PrinterSeam *SetPrinterSeam(PrinterSeam *printer) {
  PrinterSeam *previous = gInstalled;
  gInstalled = printer;
  return previous;
}

} // namespace plot
