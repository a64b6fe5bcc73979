#pragma once
// The program's printer: the drawing surface of the canvas on a print job. The job
// starts with the first drawing; NewPage ends a page, EndDoc sends the job, KillDoc
// throws it away. Besides the installed printers there is a PDF printer, which writes
// the job to OutputFileName.
#include "platform/forms/Canvas.h"

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace forms {

enum PrinterOrientation : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };
enum PrinterPaperSize : int {
  vbPRPSLetter = 1,
  vbPRPSTabloid = 3,
  vbPRPSLegal = 5,
  vbPRPSExecutive = 7,
  vbPRPSA3 = 8,
  vbPRPSA4 = 9,
  vbPRPSA5 = 11,
};
enum PrinterDuplex : int { vbPRDPSimplex = 1, vbPRDPHorizontal = 2, vbPRDPVertical = 3 };
enum PrinterColorMode : int { vbPRCMMonochrome = 1, vbPRCMColor = 2 };

class PrinterCanvas : public Canvas {
public:
  // The name of the PDF printer in the printer list.
  static const QString PdfPrinterName;

  // The program's printer (the Printer object).
  static PrinterCanvas &Instance();
  // The installed printers, then the PDF printer.
  static QStringList Printers();

  PrinterCanvas();
  ~PrinterCanvas() override;

  QString DeviceName() const { return mDeviceName; }
  // Chooses a printer of the list; an unknown name raises 484.
  void SetDeviceName(const QString &name);
  QString OutputFileName() const;
  void SetOutputFileName(const QString &path);

  int Orientation() const;
  void SetOrientation(int orientation);
  int PaperSize() const;
  void SetPaperSize(int paperSize);
  int Copies() const;
  void SetCopies(int copies);
  int Duplex() const;
  void SetDuplex(int duplex);
  int ColorMode() const;
  void SetColorMode(int mode);
  int PrintQuality() const { return mPrintQuality; }
  void SetPrintQuality(int quality) { mPrintQuality = quality; }

  // The page being drawn (1 for the first).
  int Page() const { return mPage; }
  bool Printing() const { return PainterActive(); }
  // Ends the page. The next page begins with the next drawing, so a page break right
  // before EndDoc gives no blank page.
  void NewPage();
  // Sends the job; nothing is sent when nothing was drawn.
  void EndDoc();
  // Throws the job away.
  void KillDoc();

  // Printable area in device pixels and the printer's resolution.
  QSize DeviceSize() const override;
  double DeviceDpi() const override;
  QPrinter &Device() { return *mPrinter; }

protected:
  QPaintDevice *PaintDevice() override;
  bool BeginPainter(QPainter &painter) override;
  void BeforeDrawing(QPainter &painter) override;

private:
  void resetJob();
  std::unique_ptr<QPrinter> mPrinter;
  QString mDeviceName;
  int mPage = 1;
  int mPendingPages = 0; // page breaks asked for and not yet made
  int mPrintQuality = -4;
};

} // namespace forms
