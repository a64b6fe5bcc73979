/*
 * Turns responder requests into modal Qt dialogs and their results back into the codes and
 * structures the callers expect. Each call blocks until the user answers. A message answer is
 * found by matching the clicked button against the offered codes; a cancelled input gives
 * std::nullopt, and a cancelled common dialog gives an answer whose fields were never filled in.
 */
#include "platform/forms/QtResponder.h"

#include "platform/forms/MsgBox.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace forms {

namespace {
QWidget *activeWindow() {
  return QApplication::activeWindow();
}

// An empty title falls back to the application name even when hasTitle is set.
QString windowTitle(const PromptRequest &request) {
  if (request.hasTitle && !request.title.isEmpty())
    return request.title;
  return QApplication::applicationName();
}

// The default branch serves vbNo and also any code not listed, so a new answer code needs its own
// case.
QMessageBox::StandardButton standardButton(int answer) {
  switch (answer) {
  case vbOK:
    return QMessageBox::Ok;
  case vbCancel:
    return QMessageBox::Cancel;
  case vbAbort:
    return QMessageBox::Abort;
  case vbRetry:
    return QMessageBox::Retry;
  case vbIgnore:
    return QMessageBox::Ignore;
  case vbYes:
    return QMessageBox::Yes;
  default:
    return QMessageBox::No;
  }
}
} // namespace

int QtResponder::message(const PromptRequest &request) {
  QMessageBox box(activeWindow());
  box.setWindowTitle(windowTitle(request));
  // Message texts carry names typed by the analyst or read from files: never markup.
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  switch (request.icon) {
  case vbCritical:
    box.setIcon(QMessageBox::Critical);
    break;
  case vbQuestion:
    box.setIcon(QMessageBox::Question);
    break;
  case vbExclamation:
    box.setIcon(QMessageBox::Warning);
    break;
  case vbInformation:
    box.setIcon(QMessageBox::Information);
    break;
  default:
    box.setIcon(QMessageBox::NoIcon);
  }
  // The same list adds the buttons, picks the close-box answer and translates the click, so these
  // three cannot disagree.
  const QList<int> offered = MsgBoxOfferedButtons(request.buttons);
  for (int answer : offered)
    box.addButton(standardButton(answer));
  box.setDefaultButton(standardButton(MsgBoxDefaultAnswer(request.buttons | request.defaultButton)));
  // The close box answers Cancel when Cancel is offered, else the only button.
  if (offered.contains(vbCancel))
    box.setEscapeButton(standardButton(vbCancel));
  else if (offered.size() == 1)
    box.setEscapeButton(standardButton(offered.front()));
  // For sets with neither Cancel nor a single button, such as Yes/No, the choice of escape button
  // is left to Qt.
  box.exec();
  // Codes are recovered by asking the box which button stands for each offered answer. If none
  // matches, Cancel is returned when offered, otherwise the first answer; that last step relies on
  // the list not being empty.
  QAbstractButton *clicked = box.clickedButton();
  for (int answer : offered)
    if (clicked != nullptr && clicked == box.button(standardButton(answer)))
      return answer;
  return offered.contains(vbCancel) ? int(vbCancel) : offered.front();
}

std::optional<QString> QtResponder::input(const PromptRequest &request) {
  bool ok = false;
  const QString text = QInputDialog::getText(activeWindow(), windowTitle(request), request.text,
                                             QLineEdit::Normal, request.defaultText, &ok);
  // The ok flag separates cancelling from accepting an empty text, which is returned as an empty
  // string.
  if (!ok)
    return std::nullopt;
  return text;
}

// "Text|*.txt;*.dat|All|*.*" becomes "Text (*.txt *.dat)" and "All (*.*)". Descriptions and
// patterns alternate, so the loop steps by two and drops a last description that has no pattern.
// An empty filter splits into one part and gives an empty list.
QStringList QtResponder::qtNameFilters(const QString &filter) {
  QStringList out;
  const QStringList parts = filter.split(QLatin1Char('|'));
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1].trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // The two-argument arg() fills both places in one pass, so a "%2" inside a description stays
    // as text.
    out << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.simplified());
  }
  return out;
}

FileDialogAnswer QtResponder::dialog(const FileDialogRequest &request) {
  FileDialogAnswer answer;
  switch (request.kind) {
  case FileDialogRequest::Kind::Open:
  case FileDialogRequest::Kind::Save: {
    const bool save = request.kind == FileDialogRequest::Kind::Save;
    QFileDialog dlg(activeWindow(), request.dialogTitle, request.initDir);
    dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
      dlg.setNameFilters(filters);
      // filterIndex counts from 1. Anything outside 1 to the number of filters selects the first,
      // so with three filters 0 and 4 both become 1.
      const int index =
          request.filterIndex >= 1 && request.filterIndex <= filters.size() ? request.filterIndex : 1;
      dlg.selectNameFilter(filters[index - 1]);
    }
    if (const QString ext = NormalisedExtension(request.defaultExt); !ext.isEmpty())
      dlg.setDefaultSuffix(ext);
    // Overwrite is confirmed only when the window asked for it (flag 2).
    if (save && (request.flags & 0x2) == 0)
      dlg.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.fileName.isEmpty())
      dlg.selectFile(request.fileName);
    // Leaving here returns the answer before any field has been set.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
      return answer;
    answer.accepted = true;
    answer.fileName = dlg.selectedFiles().front();
    // Back to counting from 1: the second filter is found at 1 and gives 2. With no filters, or no
    // match, indexOf gives -1, the sum is 0 and max raises it to 1.
    answer.filterIndex = std::max<int>(1, int(filters.indexOf(dlg.selectedNameFilter())) + 1);
    return answer;
  }
  case FileDialogRequest::Kind::Color: {
    const QColor chosen = QColorDialog::getColor(request.color, activeWindow(), request.dialogTitle);
    // getColor reports a cancelled dialog by returning an invalid colour.
    if (!chosen.isValid())
      return answer;
    answer.accepted = true;
    answer.color = chosen;
    return answer;
  }
  case FileDialogRequest::Kind::Font: {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, request.font, activeWindow(), request.dialogTitle);
    if (!ok)
      return answer;
    answer.accepted = true;
    answer.font = chosen;
    return answer;
  }
  case FileDialogRequest::Kind::Printer: {
    QPrinter fallback;
    // The dialog works directly on the caller's printer, so an accepted choice of device or paper
    // stays on that object. With the local fallback, only the copies and page range copied below
    // outlive the call.
    QPrinter *printer = request.printer != nullptr ? request.printer : &fallback;
    QPrintDialog dlg(printer, activeWindow());
    if (!request.dialogTitle.isEmpty())
      dlg.setWindowTitle(request.dialogTitle);
    if (dlg.exec() != QDialog::Accepted)
      return answer;
    answer.accepted = true;
    answer.copies = printer->copyCount();
    // Qt gives 0 for both page numbers when no range was set.
    answer.fromPage = printer->fromPage();
    answer.toPage = printer->toPage();
    return answer;
  }
  }
  return answer;
}

} // namespace forms
