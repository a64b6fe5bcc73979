#pragma once
// For tests of the viewer's OpenGL widgets: Qt's window-less software platforms cannot
// compose OpenGL widgets (and hang when asked to), so such tests run under a virtual X
// display and are skipped elsewhere; they wait for the widgets with the event loop running.
#include "tests/viewer3d/support/DisplayRequired.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <functional>

namespace oxel::test {

inline void waitFor(const std::function<bool()> &done, int milliseconds = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < milliseconds)
    QApplication::processEvents(QEventLoop::AllEvents, 20);
}

inline bool widgetsCanShowOpenGL() {
  const QString platform = QGuiApplication::platformName();
  return platform != "offscreen" && platform != "minimal";
}

} // namespace oxel::test

#define REQUIRE_GL_WIDGETS()                                                                                 \
  if (!oxel::test::widgetsCanShowOpenGL())                                                                   \
  OXEL_SKIP_WITHOUT_DISPLAY("OpenGL widgets need a display; run under xvfb-run with QT_QPA_PLATFORM=xcb")
