#pragma once
// The window-less Qt application that the targets whose readers may show a message need.
#include <QApplication>

#include <cstdlib>

namespace kova::fuzz {

// Made once, on the window-less platform, for the whole run.
inline void StartQtApplication(char *program) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int qtArgc = 1;
  static char *qtArgv[] = {program, nullptr};
  static QApplication app(qtArgc, qtArgv);
}

} // namespace kova::fuzz
