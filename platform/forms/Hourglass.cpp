#include "platform/forms/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

Hourglass::Hourglass() {
  if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr) {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    mActive = true;
  }
}

Hourglass::~Hourglass() {
  restore();
}

void Hourglass::restore() {
  if (mActive) {
    QGuiApplication::restoreOverrideCursor();
    mActive = false;
  }
}

} // namespace forms
