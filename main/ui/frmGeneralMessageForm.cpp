/*
 * Shows a fixed-size notice whose label and progress bar are set from outside through the public
 * pointers. Every close request arrives in closeEvent, where mUnloadAllowed decides between hiding
 * the window and really closing it.
 */
#include "main/ui/frmGeneralMessageForm.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/Twips.h"

namespace {
QRect TwipsRect(double left, double top, double width, double height) {
  using forms::Twips;
  return {Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width), Twips::ToPixels(height)};
}
} // namespace

frmGeneralMessageForm::frmGeneralMessageForm(QWidget *owner) : QDialog(owner) {
  setObjectName("frmGeneralMessageForm");
  setWindowTitle("Caption");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose, true);
  setFixedSize(forms::Twips::ToPixels(5490), forms::Twips::ToPixels(1245));
  lblMessage = new QLabel("General Analysis Goal", this);
  lblMessage->setObjectName("lblMessage");
  lblMessage->setGeometry(TwipsRect(360, 360, 4455, 255));
  ProgressBar = new QProgressBar(this);
  ProgressBar->setObjectName("ProgressBar");
  ProgressBar->setGeometry(TwipsRect(360, 840, 4455, 255));
}

void frmGeneralMessageForm::UnloadMessageBox() {
  // Must be set before close(), which runs closeEvent at once. The caller's pointer must not be
  // used after this call.
  mUnloadAllowed = true;
  close();
}

void frmGeneralMessageForm::showEvent(QShowEvent *event) {
  modMiscellaneousCode::CenterForm(*this);
  QDialog::showEvent(event);
}

void frmGeneralMessageForm::closeEvent(QCloseEvent *event) {
  hide();
  // WA_DeleteOnClose deletes the window only if the event is accepted. Ignoring it keeps the
  // hidden object alive, so its owner can go on updating the bar.
  if (mUnloadAllowed)
    event->accept();
  else
    event->ignore();
}
