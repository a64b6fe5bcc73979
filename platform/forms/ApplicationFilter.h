#pragma once
// Program-wide habits of the windows are kept by one event filter each on the application.
#include <QApplication>

namespace forms {

// Installs a filter of the given kind on the application, once; later calls, and calls
// before the application exists, do nothing.
template <class Filter> void InstallOnTheApplicationOnce() {
  static Filter *filter = nullptr;
  if (filter || !qApp)
    return;
  filter = new Filter(qApp);
  qApp->installEventFilter(filter);
}

} // namespace forms
