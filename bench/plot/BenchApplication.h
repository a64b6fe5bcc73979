#pragma once
// The one offscreen application of the plot benchmarks (their canvases and status bars
// are widgets).
#include <QApplication>

inline QApplication &BenchApplication() {
  static int argc = 1;
  static char name[] = "bench_plot";
  static char *argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
  return app;
}
