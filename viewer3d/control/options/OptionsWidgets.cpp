/*
 * Narrows Qt's key, focus and mouse events to the few signals the options window acts on; each
 * event goes to the base class before its signal is emitted.
 */
#include "viewer3d/control/options/OptionsWidgets.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace oxel {

namespace {
bool isEnter(const QKeyEvent *event) {
  return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

OptionsTextBox::OptionsTextBox(QWidget *parent) : QLineEdit(parent) {}

void OptionsTextBox::keyPressEvent(QKeyEvent *event) {
  // Enter belongs to the release; a line edit would otherwise pass it on to the window.
  if (isEnter(event)) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void OptionsTextBox::keyReleaseEvent(QKeyEvent *event) {
  QLineEdit::keyReleaseEvent(event);
  // A held key sends repeated release events; without the auto-repeat test one long press would
  // commit many times.
  if (isEnter(event) && !event->isAutoRepeat())
    emit enterReleased();
}

void OptionsTextBox::focusInEvent(QFocusEvent *event) {
  QLineEdit::focusInEvent(event);
  emit gotFocus();
}

void OptionsTextBox::focusOutEvent(QFocusEvent *event) {
  QLineEdit::focusOutEvent(event);
  // The edit is not over when only the window, a popup or the menu bar took the focus.
  switch (event->reason()) {
  case Qt::ActiveWindowFocusReason:
  case Qt::PopupFocusReason:
  case Qt::MenuBarFocusReason:
    return;
  default:
    emit lostFocus();
  }
}

OptionsSlider::OptionsSlider(QWidget *parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, 100);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QSlider::valueChanged, this, [this] { emit scrolled(); });
}

void OptionsSlider::setPositionQuietly(int position) {
  // Blocking silences valueChanged, and with it scrolled, until the function returns.
  const QSignalBlocker quiet(this);
  setValue(position);
}

void OptionsSlider::mouseReleaseEvent(QMouseEvent *event) {
  QSlider::mouseReleaseEvent(event);
  emit mouseUp();
}

} // namespace oxel
