/*
 * Carries property values from a window into a FileDialogRequest, hands it to the current
 * Responder and copies the answer back. ShowHelp is the exception: it sends no request and drives
 * the shared HelpViewer instead. No property is written until the answer is known to be accepted.
 * A refused answer ends in cancelled(), which returns false or raises, so the old values survive a
 * Cancel.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/forms/HelpViewer.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/forms/Responder.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/RtError.h"

#include <QFileInfo>
#include <QStringList>

namespace forms {

QString FilterExtension(const QString &filter, long index) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  // Descriptions and patterns alternate, so index 1 reads part 1 and index 2 reads part 3. For
  // "Text|*.csv|All|*.*" that gives "*.csv" and then "*.*".
  const qsizetype at = 2 * (index - 1) + 1;
  if (index < 1 || at >= parts.size())
    return {};
  const QString pattern = parts[at].trimmed();
  // Only a single "*.ext" pattern names one extension; "*.*", lists and fixed names do not.
  if (!pattern.startsWith(QLatin1String("*.")))
    return {};
  const QString ext = pattern.mid(2);
  // The dot in this list also turns "*.tar.gz" away, and the empty test catches a bare "*.".
  for (const QChar c : {QLatin1Char('*'), QLatin1Char('?'), QLatin1Char(';'), QLatin1Char('.')})
    if (ext.isEmpty() || ext.contains(c))
      return {};
  return ext;
}

// Returns false so that a Show method can hand the result straight to its caller.
bool CommonDialog::cancelled() {
  if (CancelError)
    vbrt::Raise(32755, "Cancel was selected.", "CommonDialog");
  return false;
}

bool CommonDialog::showFile(bool save) {
  FileDialogRequest request;
  request.kind = save ? FileDialogRequest::Kind::Save : FileDialogRequest::Kind::Open;
  request.dialogTitle = DialogTitle;
  request.filter = Filter;
  request.filterIndex = FilterIndex;
  request.initDir = InitDir;
  request.defaultExt = DefaultExt;
  request.fileName = FileName;
  request.flags = Flags;
  const FileDialogAnswer answer = CurrentResponder().dialog(request);
  if (!answer.accepted)
    return cancelled();
  QString chosen = answer.fileName;
  // A name typed without an extension gets the default one, or in a save without a default
  // the one of the filter chosen, so that the name says what is written.
  QString ext = NormalisedExtension(DefaultExt);
  if (ext.isEmpty() && save)
    ext = FilterExtension(Filter, answer.filterIndex);
  // With the extension "csv" a typed "report" becomes "report.csv", while "report.v2" already has
  // a suffix and stays as it is.
  if (!ext.isEmpty() && !chosen.isEmpty() && QFileInfo(chosen).suffix().isEmpty())
    chosen += QLatin1Char('.') + ext;
  FileName = chosen;
  FileTitle = QFileInfo(chosen).fileName();
  FilterIndex = answer.filterIndex;
  return true;
}

bool CommonDialog::ShowOpen() {
  return showFile(false);
}

bool CommonDialog::ShowSave() {
  return showFile(true);
}

bool CommonDialog::ShowColor() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Color;
  request.dialogTitle = DialogTitle;
  request.flags = Flags;
  request.color = ToQColor(Color);
  const FileDialogAnswer answer = CurrentResponder().dialog(request);
  if (!answer.accepted)
    return cancelled();
  Color = FromQColor(answer.color);
  return true;
}

bool CommonDialog::ShowFont() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Font;
  request.dialogTitle = DialogTitle;
  request.flags = Flags;
  QFont font(FontName);
  // QFont accepts only point sizes above zero, so a zero or negative FontSize falls back to 8.25.
  font.setPointSizeF(FontSize > 0 ? FontSize : 8.25);
  font.setBold(FontBold);
  font.setItalic(FontItalic);
  font.setUnderline(FontUnderline);
  font.setStrikeOut(FontStrikethru);
  request.font = font;
  const FileDialogAnswer answer = CurrentResponder().dialog(request);
  if (!answer.accepted)
    return cancelled();
  FontName = answer.font.family();
  FontSize = answer.font.pointSizeF();
  FontBold = answer.font.bold();
  FontItalic = answer.font.italic();
  FontUnderline = answer.font.underline();
  FontStrikethru = answer.font.strikeOut();
  return true;
}

bool CommonDialog::ShowPrinter() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Kind::Printer;
  request.dialogTitle = DialogTitle;
  request.flags = Flags;
  // The program's printer stands in for a null Printer in the request only; the property itself
  // stays null.
  request.printer = Printer != nullptr ? Printer : &PrinterCanvas::Instance().Device();
  const FileDialogAnswer answer = CurrentResponder().dialog(request);
  if (!answer.accepted)
    return cancelled();
  Copies = answer.copies;
  FromPage = answer.fromPage;
  ToPage = answer.toPage;
  return true;
}

void CommonDialog::ShowHelp() {
  HelpViewer &viewer = HelpViewer::instance();
  if (!HelpFile.isEmpty())
    viewer.setHelpFile(HelpFile);
  // cdlHelpIndex has the same value as cdlHelpContents and so shows the contents too; HelpContext
  // is read only in the other branch.
  if (HelpCommand == cdlHelpFinder || HelpCommand == cdlHelpContents || HelpCommand == cdlHelpSetContents)
    viewer.showContents();
  else
    viewer.showTopic(HelpContext);
}

} // namespace forms
