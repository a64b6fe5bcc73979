#include "platform/forms/DialogBase.h"

#include "platform/forms/MsgBox.h"

#include <QCloseEvent>

namespace forms {

DialogBase::DialogBase(QWidget *parent) : QDialog(parent) {
  setAttribute(Qt::WA_DeleteOnClose, false);
}

bool DialogBase::ShowModal() {
  // A window already on the screen cannot be shown modally again; it keeps its state.
  if (isVisible())
    return mOk;
  mOk = false;
  mCanceled = false;
  mUnloaded = false;
  setModal(true);
  exec();
  return mOk;
}

void DialogBase::HideWithOk() {
  mOk = true;
  mCanceled = false;
  hide();
}

void DialogBase::HideWithCancel() {
  mOk = false;
  mCanceled = true;
  hide();
}

void DialogBase::Unload() {
  if (mUnloaded)
    return;
  FormUnload();
  mUnloaded = true;
  hide();
}

void DialogBase::setClosePolicy(ClosePolicy policy, const QString &text, const QString &title) {
  mClosePolicy = policy;
  mCloseText = text;
  mCloseTitle = title;
}

void DialogBase::closeEvent(QCloseEvent *event) {
  // The window is never destroyed by its close box; it hides so the caller can still
  // read its controls.
  event->ignore();
  switch (mClosePolicy) {
  case ClosePolicy::Hide:
    hide();
    emit Closed();
    return;
  case ClosePolicy::Cancel:
    HideWithCancel();
    emit Closed();
    return;
  case ClosePolicy::Refuse:
    if (!mCloseText.isEmpty()) {
      if (mCloseTitle.isEmpty())
        MsgBox(mCloseText, vbOKOnly + vbExclamation);
      else
        MsgBox(mCloseText, vbOKOnly + vbExclamation, mCloseTitle);
    }
    return;
  case ClosePolicy::RefuseWithQuestion: {
    const int answer = mCloseTitle.isEmpty() ? MsgBox(mCloseText, vbYesNo + vbQuestion)
                                             : MsgBox(mCloseText, vbYesNo + vbQuestion, mCloseTitle);
    if (answer == vbYes) {
      HideWithCancel();
      emit Closed();
    }
    return;
  }
  case ClosePolicy::RefuseSilently:
    return;
  }
}

void DialogBase::reject() {
  // Escape acts as the close box would.
  close();
}

void DialogBase::accept() {
  HideWithOk();
}

} // namespace forms
