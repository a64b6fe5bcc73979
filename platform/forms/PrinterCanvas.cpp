/*
 * Drives one QPrinter as a drawing surface for print jobs, either on an installed printer or into
 * a PDF file. Settings are kept in the QPrinter itself and translated to and from the vbPR codes
 * on each access, and a rejected value goes to vbrt::Raise before the QPrinter is changed. During
 * a job, NewPage only counts a page break; BeforeDrawing turns the counted breaks into real pages.
 * EndDoc and KillDoc both close the painter and go through resetJob, which brings page number,
 * position, scale and clip back to their starting state.
 */
#include "platform/forms/PrinterCanvas.h"

#include "platform/forms/AppPaths.h"
#include "platform/vbrt/RtError.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace forms {

const QString PrinterCanvas::PdfPrinterName = QStringLiteral("PDF file");

namespace {
struct PaperEntry {
  int code;
  QPageSize::PageSizeId id;
};
// Used in both directions by PaperSize and SetPaperSize, so one added row makes a size both
// readable and settable.
constexpr PaperEntry kPapers[] = {
    {vbPRPSLetter, QPageSize::Letter}, {vbPRPSTabloid, QPageSize::Tabloid},
    {vbPRPSLegal, QPageSize::Legal},   {vbPRPSExecutive, QPageSize::Executive},
    {vbPRPSA3, QPageSize::A3},         {vbPRPSA4, QPageSize::A4},
    {vbPRPSA5, QPageSize::A5},
};
} // namespace

PrinterCanvas &PrinterCanvas::Instance() {
  static PrinterCanvas printer;
  return printer;
}

QStringList PrinterCanvas::Printers() {
  QStringList names = QPrinterInfo::availablePrinterNames();
  names << PdfPrinterName;
  return names;
}

// Starts on the system's default printer, or on the PDF printer when the system reports none.
PrinterCanvas::PrinterCanvas() : mPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
  const QString installed = QPrinterInfo::defaultPrinterName();
  SetDeviceName(installed.isEmpty() ? PdfPrinterName : installed);
}

// A job still open at destruction is discarded, not sent. The body runs while mPrinter still
// exists, which KillDoc needs.
PrinterCanvas::~PrinterCanvas() {
  KillDoc();
}

// The PDF name is matched without case but stored in its exact spelling, because SetOutputFileName
// and KillDoc compare mDeviceName with ==. Installed names must match exactly.
void PrinterCanvas::SetDeviceName(const QString &name) {
  if (PainterActive())
    vbrt::Raise(396, "Property cannot be set within a page");
  if (name.compare(PdfPrinterName, Qt::CaseInsensitive) == 0) {
    mPrinter->setOutputFormat(QPrinter::PdfFormat);
    mPrinter->setResolution(600);
    // Only an empty file name gets the default, so a path already set on the printer is kept.
    if (mPrinter->outputFileName().isEmpty())
      mPrinter->setOutputFileName(AppPaths::inProgramFolder(QStringLiteral("Printout.pdf")));
    mDeviceName = PdfPrinterName;
    return;
  }
  if (!QPrinterInfo::availablePrinterNames().contains(name))
    vbrt::Raise(
        484,
        "Problem getting printer information from the system. Make sure the printer is set up correctly.");
  mPrinter->setOutputFormat(QPrinter::NativeFormat);
  mPrinter->setPrinterName(name);
  mDeviceName = name;
}

QString PrinterCanvas::OutputFileName() const {
  return mPrinter->outputFileName();
}

void PrinterCanvas::SetOutputFileName(const QString &path) {
  // Decided from mDeviceName before the call, since setOutputFileName can change the printer's
  // output format.
  const bool pdf = mDeviceName == PdfPrinterName;
  mPrinter->setOutputFileName(path);
  // Setting a file name switches Qt to PDF output; an installed printer stays itself.
  if (!pdf)
    mPrinter->setOutputFormat(QPrinter::NativeFormat);
}

int PrinterCanvas::Orientation() const {
  return mPrinter->pageLayout().orientation() == QPageLayout::Landscape ? vbPRORLandscape : vbPRORPortrait;
}

void PrinterCanvas::SetOrientation(int orientation) {
  if (orientation != vbPRORPortrait && orientation != vbPRORLandscape)
    vbrt::Raise(380, "Invalid property value");
  mPrinter->setPageOrientation(orientation == vbPRORLandscape ? QPageLayout::Landscape
                                                              : QPageLayout::Portrait);
}

int PrinterCanvas::PaperSize() const {
  const QPageSize::PageSizeId id = mPrinter->pageLayout().pageSize().id();
  for (const PaperEntry &e : kPapers)
    if (e.id == id)
      return e.code;
  // SetPaperSize does not accept this code, as it has no row in kPapers.
  return 256; // a size of the user's own
}

void PrinterCanvas::SetPaperSize(int paperSize) {
  for (const PaperEntry &e : kPapers) {
    if (e.code == paperSize) {
      mPrinter->setPageSize(QPageSize(e.id));
      return;
    }
  }
  vbrt::Raise(380, "Invalid property value");
}

int PrinterCanvas::Copies() const {
  return mPrinter->copyCount();
}

void PrinterCanvas::SetCopies(int copies) {
  if (copies < 1)
    vbrt::Raise(380, "Invalid property value");
  mPrinter->setCopyCount(copies);
}

// Long-side binding is the vertical code and short-side the horizontal one, mirroring SetDuplex.
// Any other Qt mode reads as simplex.
int PrinterCanvas::Duplex() const {
  switch (mPrinter->duplex()) {
  case QPrinter::DuplexLongSide:
    return vbPRDPVertical;
  case QPrinter::DuplexShortSide:
    return vbPRDPHorizontal;
  default:
    return vbPRDPSimplex;
  }
}

void PrinterCanvas::SetDuplex(int duplex) {
  switch (duplex) {
  case vbPRDPSimplex:
    mPrinter->setDuplex(QPrinter::DuplexNone);
    break;
  case vbPRDPHorizontal:
    mPrinter->setDuplex(QPrinter::DuplexShortSide);
    break;
  case vbPRDPVertical:
    mPrinter->setDuplex(QPrinter::DuplexLongSide);
    break;
  default:
    vbrt::Raise(380, "Invalid property value");
  }
}

int PrinterCanvas::ColorMode() const {
  return mPrinter->colorMode() == QPrinter::GrayScale ? vbPRCMMonochrome : vbPRCMColor;
}

void PrinterCanvas::SetColorMode(int mode) {
  if (mode != vbPRCMMonochrome && mode != vbPRCMColor)
    vbrt::Raise(380, "Invalid property value");
  mPrinter->setColorMode(mode == vbPRCMMonochrome ? QPrinter::GrayScale : QPrinter::Color);
}

// Margins are excluded and the size follows the current resolution: a printable area of 8 by 10
// inches at 600 dpi gives 4800 by 6000.
QSize PrinterCanvas::DeviceSize() const {
  return mPrinter->pageLayout().paintRectPixels(mPrinter->resolution()).size();
}

double PrinterCanvas::DeviceDpi() const {
  return mPrinter->resolution();
}

QPaintDevice *PrinterCanvas::PaintDevice() {
  return mPrinter.get();
}

// A false result from begin() becomes error 482, so the return value here only ever reports
// success.
bool PrinterCanvas::BeginPainter(QPainter &painter) {
  if (!painter.begin(mPrinter.get()))
    vbrt::Raise(482, "Printer error");
  return true;
}

// Page() moves on at once although the printer has not. After two calls on page 1, Page() gives 3
// and mPendingPages is 2; the next drawing then makes both pages, leaving one of them blank.
void PrinterCanvas::NewPage() {
  ++mPendingPages;
  ++mPage;
  CurrentX = 0;
  CurrentY = 0;
}

// Each break is counted off before newPage() is tried, so a break that fails is not tried again by
// the next drawing.
void PrinterCanvas::BeforeDrawing(QPainter &) {
  while (mPendingPages > 0) {
    --mPendingPages;
    if (!mPrinter->newPage())
      vbrt::Raise(482, "Printer error");
  }
}

void PrinterCanvas::resetJob() {
  mPendingPages = 0;
  mPage = 1;
  CurrentX = 0;
  CurrentY = 0;
  // The next job starts from the page's own scale, not from the user scale and clip the
  // last one drew in (a map's site coordinates would put a picture far off its page).
  ScaleDefault();
  ClearClip();
}

// Breaks still pending are dropped by resetJob and never reach newPage().
void PrinterCanvas::EndDoc() {
  EndPainter();
  resetJob();
}

void PrinterCanvas::KillDoc() {
  // Read before EndPainter, which ends the active state. It keeps a KillDoc without a job, such as
  // the destructor's, from deleting a PDF that EndDoc has finished.
  const bool wasPrinting = PainterActive();
  if (wasPrinting) {
    // The abort must come before EndPainter, as ending the painter normally completes the job. The
    // file is removed last, once the painter no longer writes to it.
    mPrinter->abort();
    EndPainter();
    if (mDeviceName == PdfPrinterName)
      QFile::remove(mPrinter->outputFileName());
  }
  resetJob();
}

} // namespace forms
