#pragma once
// The program's printer as the pictures see it: the drawing surface a printout is drawn on,
// whether a surface is a printer, and the end or abandonment of its print document. The
// printer needs the windows' print support, so the windows install it; without it no
// surface is a printer and printing a picture is refused.
namespace forms {
class Canvas;
}

namespace plot {

class PrinterSeam {
public:
  virtual ~PrinterSeam() = default;
  // The surface of the program's printer.
  virtual forms::Canvas &Printer() = 0;
  // Whether the surface prints (the program's printer or another print job's surface).
  virtual bool IsPrinter(const forms::Canvas &surface) const = 0;
  // Sends the document of a printing surface; throws its document away.
  virtual void EndDoc(forms::Canvas &surface) = 0;
  virtual void KillDoc(forms::Canvas &surface) = 0;
};

// The printer installed, or none.
PrinterSeam *InstalledPrinter();
// Installs the printer (nullptr removes it); gives the previous one.
PrinterSeam *SetPrinterSeam(PrinterSeam *printer);

} // namespace plot
