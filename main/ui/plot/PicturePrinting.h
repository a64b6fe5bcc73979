#pragma once
// Printing the picture of the plot window (and the program's other printouts): on an installed printer that the analyst picks in
// the print dialog, or into a PDF file that the analyst names (always so when no printer is
// installed). A PDF already there is replaced only after asking, and only once the new one
// was written complete; the analyst is told where the PDF went.
#include <QStringList>

#include <functional>

class QPrinter;

namespace plotprinting {

// The installed printers of this computer.
QStringList InstalledPrinters();

// Prints the current picture; false when the analyst cancelled or nothing was printed.
// drawIn2D asks for the 2D picture even while the 3D view is on. A failure of the drawing is
// raised as a run-time error with its description.
bool PrintTheCurrentPicture(bool drawIn2D, const QStringList &installedPrinters = InstalledPrinters());

// The same for anything else the program prints, named by `what` ("Grid") in the dialogs and
// messages: `draw` prints it on the printer it is given.
bool PrintOnThePrinterOrIntoAPdf(const QString &what, const std::function<void(QPrinter &)> &draw,
                                 const QStringList &installedPrinters = InstalledPrinters());

} // namespace plotprinting
