#include "platform/forms/CommitLineEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace forms {

CommitLineEdit::CommitLineEdit(QWidget *parent) : QLineEdit(parent) {}

void CommitLineEdit::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  switch (event->reason()) {
  case Qt::ActiveWindowFocusReason: // another window became active
  case Qt::PopupFocusReason:        // a menu or pop-up opened over the window
    return;
  default:
    emit Commit();
  }
}

void CommitLineEdit::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit Commit();
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

} // namespace forms
