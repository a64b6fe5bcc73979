#pragma once
// Reading back what the PDF printer wrote: the first page rendered into an image, and its
// text, so a printed picture can be checked like one drawn on the screen.
#include <QImage>
#include <QString>

namespace pdfpage {

// Whether PDF files can be read back in this build.
bool Available();
// Page 1 at the given resolution (null image when the file cannot be read).
QImage Render(const QString &path, double dpi);
// The text of page 1, in reading order.
QString Text(const QString &path);

} // namespace pdfpage
