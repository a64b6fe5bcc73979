#pragma once
// The printer the pictures draw their printouts on: the program's printer over Qt Print
// Support, installed at start-up so that the headless drawing code never holds a printer
// of its own. Any printer surface counts as one, so a print job on a printer of its own
// (a PDF written for a report) ends its document like the program's printer does.
#include "main/plot/PrinterSeam.h"

namespace uiplot {

class PicturePrinter : public plot::PrinterSeam {
public:
  forms::Canvas &Printer() override;
  bool IsPrinter(const forms::Canvas &surface) const override;
  void EndDoc(forms::Canvas &surface) override;
  void KillDoc(forms::Canvas &surface) override;
};

// Installs the program's printer for the pictures (once; later calls change nothing).
void InstallPicturePrinter();

} // namespace uiplot
