#pragma once
// Typing into the panels' boxes and clicking their controls as the analyst does.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWidget>

namespace oxel::paneltest {

template <class T = QWidget> T *child(const QWidget &parent, const char *name) {
  return parent.findChild<T *>(QString::fromLatin1(name));
}

// Replaces the box's text and presses Enter in it.
inline void typeAndEnter(QLineEdit &box, const QString &text) {
  box.setText(text);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&box, &release);
}

// The left mouse button let go over the widget.
inline void releaseMouseOver(QWidget &widget) {
  const QPointF centre(widget.width() / 2.0, widget.height() / 2.0);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, widget.mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
}

} // namespace oxel::paneltest
