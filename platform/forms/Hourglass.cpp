/*
 * Changes the pointer through Qt's stack of override cursors, either by a code that replaces the
 * one before it or by an object that pushes one cursor and pops it once.
 */
#include "platform/forms/Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

namespace forms {

namespace {
int gScreenPointer = vbDefault;
bool gScreenOverride = false;

bool haveGui() {
  return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
}
} // namespace

int ScreenMousePointer() {
  return gScreenPointer;
}

void SetScreenMousePointer(int pointer) {
  gScreenPointer = pointer;
  if (!haveGui())
    return;
  // Popping first keeps one entry here at most: 11 and then 1 leaves one override, a later 0 none.
  if (gScreenOverride) {
    QGuiApplication::restoreOverrideCursor();
    gScreenOverride = false;
  }
  if (pointer == vbDefault)
    return;
  QGuiApplication::setOverrideCursor(QCursor(pointer == vbHourglass ? Qt::WaitCursor : Qt::ArrowCursor));
  gScreenOverride = true;
}

Hourglass::Hourglass() {
  if (haveGui()) {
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
