#pragma once
// Printing the picture of the plot window: on an installed printer that the analyst picks in
// the print dialog, or into a PDF file that the analyst names (always so when no printer is
// installed). A PDF already there is replaced only after asking, and only once the new one
// was written complete; the analyst is told where the PDF went.
#include <QStringList>

namespace plotprinting {

// The installed printers of this computer.
QStringList InstalledPrinters();

// Prints the current picture; false when the analyst cancelled or nothing was printed.
// drawIn2D asks for the 2D picture even while the 3D view is on. A failure of the drawing is
// raised as a run-time error with its description.
bool PrintTheCurrentPicture(bool drawIn2D, const QStringList &installedPrinters = InstalledPrinters());

} // namespace plotprinting
