#include "main/ui/plot/PicturePrinting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <functional>

#include "main/core/Session.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/PictureDispatcher.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/FileReplacement.h"

namespace plotprinting {

namespace {

// What is printed: "Picture" or "Grid", as the dialogs and messages name it.
struct Printout {
  QString what;
  std::function<void()> draw; // draws it on the program's printer
  QString lower() const { return what.toLower(); }
};

// A PDF named after the open project, beside it; else in the analyst's documents.
QString ProposedPdf(const Printout &printout) {
  const QFileInfo project(QString::fromStdString(kova::CurrentSession().ProjectFileName()));
  if (!kova::CurrentSession().ProjectFileName().empty() && project.dir().exists())
    return project.dir().filePath(project.completeBaseName() + ".pdf");
  return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(printout.what + ".pdf");
}

// Asks where the PDF goes; empty on Cancel.
QString AskForThePdf(const Printout &printout) {
  forms::CommonDialog dialog;
  const QFileInfo proposed(ProposedPdf(printout));
  dialog.DialogTitle = "Print the " + printout.what + " to a PDF File";
  dialog.Filter = "PDF Files (*.pdf)|*.pdf";
  dialog.DefaultExt = "pdf";
  dialog.InitDir = proposed.absolutePath();
  dialog.FileName = proposed.absoluteFilePath();
  return dialog.ShowSave() ? QFileInfo(dialog.FileName).absoluteFilePath() : QString();
}

// Whether the PDF may be written there: into an existing folder, as a regular file, and
// over an existing one only when the analyst says so.
bool MayWriteThePdf(const QString &pdf, const Printout &printout) {
  const QFileInfo target(pdf);
  if (!target.absoluteDir().exists()) {
    forms::MsgBox("The folder " + target.absolutePath() + " does not exist. Nothing was printed.");
    return false;
  }
  if (!target.exists() && !target.isSymLink())
    return true;
  if (!target.isFile()) {
    forms::MsgBox(pdf + " is not a file that a " + printout.lower() + " can be printed to. Nothing was printed.");
    return false;
  }
  return forms::MsgBox(pdf + " already exists.\nDo you want to replace it?",
                       forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2) == forms::vbYes;
}

// Whether the printout in `path` is complete: Qt's PDF writer does not tell a write that the
// disk or a file-size limit refused, but a cut printout lacks the end marker of its last line.
bool IsCompletePdf(const std::string &path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly) || file.size() < 16 || !file.seek(file.size() - 16))
    return false;
  return file.read(16).trimmed().endsWith("%%EOF");
}

// The printer as it was before a PDF job borrowed it.
class KeptPrinter {
public:
  explicit KeptPrinter(forms::PrinterCanvas &printer)
      : mPrinter(printer), mDevice(printer.DeviceName()), mFile(printer.OutputFileName()) {}
  ~KeptPrinter() {
    mPrinter.KillDoc();
    mPrinter.SetDeviceName(mDevice);
    // An installed printer prints on paper again, whatever file the print dialog named.
    mPrinter.SetOutputFileName(mDevice == forms::PrinterCanvas::PdfPrinterName ? mFile : QString());
  }
  KeptPrinter(const KeptPrinter &) = delete;
  KeptPrinter &operator=(const KeptPrinter &) = delete;

private:
  forms::PrinterCanvas &mPrinter;
  QString mDevice, mFile;
};

bool PrintToThePdf(const QString &pdf, const Printout &printout) {
  if (!MayWriteThePdf(pdf, printout))
    return false;
  forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
  // The printout is written beside the PDF by the one replacement writer and takes the PDF's
  // place only once it is complete.
  vbrt::FileReplacement file(pdf.toStdString());
  if (!file.IsOpen()) {
    forms::MsgBox("Nothing can be written in " + QFileInfo(pdf).absolutePath() + " (" +
                  QString::fromStdString(file.Error()) + "). Nothing was printed.");
    return false;
  }
  {
    KeptPrinter kept(printer);
    printer.SetDeviceName(forms::PrinterCanvas::PdfPrinterName);
    printer.SetOutputFileName(QString::fromStdString(file.TemporaryPath()));
    printout.draw();
  }
  if (!IsCompletePdf(file.TemporaryPath()) || !file.Commit()) {
    const QString why =
        file.Error().empty() ? QString("the printout was cut short") : QString::fromStdString(file.Error());
    forms::MsgBox("The " + printout.lower() + " could not be printed to " + pdf + " (" + why + ").");
    return false;
  }
  forms::MsgBox("The " + printout.lower() + " was printed to " + pdf + ".");
  return true;
}

// The print dialog on the program's printer; false on Cancel. A job the dialog sends to a
// file gives that file's name in pdf.
bool ChooseAPrinter(QString &pdf, const Printout &printout) {
  forms::PrinterCanvas &printer = forms::PrinterCanvas::Instance();
  forms::CommonDialog dialog;
  dialog.DialogTitle = "Print the " + printout.what;
  dialog.Printer = &printer.Device();
  if (!dialog.ShowPrinter())
    return false;
  QPrinter &device = printer.Device();
  if (!device.outputFileName().isEmpty())
    pdf = QFileInfo(device.outputFileName()).absoluteFilePath();
  else
    printer.SetDeviceName(device.printerName());
  return true;
}

bool Print(const Printout &printout, const QStringList &installedPrinters) {
  QString pdf;
  if (installedPrinters.isEmpty()) {
    pdf = AskForThePdf(printout);
    if (pdf.isEmpty())
      return false;
  } else if (!ChooseAPrinter(pdf, printout)) {
    return false;
  }
  if (!pdf.isEmpty())
    return PrintToThePdf(pdf, printout);
  printout.draw();
  return true;
}

} // namespace

QStringList InstalledPrinters() {
  return QPrinterInfo::availablePrinterNames();
}

bool PrintTheCurrentPicture(bool drawIn2D, const QStringList &installedPrinters) {
  // Without a picture there is nothing to print and nothing to ask.
  if (modGlobalVariables::glPictureContent == 0)
    return false;
  return Print(
      {"Picture", [drawIn2D] { plot::CurrentPictureDispatcher().MasterGraphControlOnThePrinter(drawIn2D); }},
      installedPrinters);
}

bool PrintOnThePrinterOrIntoAPdf(const QString &what, const std::function<void(QPrinter &)> &draw,
                                 const QStringList &installedPrinters) {
  return Print({what, [&draw] { draw(forms::PrinterCanvas::Instance().Device()); }}, installedPrinters);
}

} // namespace plotprinting
