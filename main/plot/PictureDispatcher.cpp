/*
 * Keeps one program-wide dispatcher pointer; while it is null, callers get a static library
 * dispatcher built on the first lookup.
 */
#include "main/plot/PictureDispatcher.h"

#include "main/plot/PictureDispatcherLibrary.h"

namespace plot {

namespace {
PictureDispatcher *gInstalled = nullptr;
}

PictureDispatcher &CurrentPictureDispatcher() {
  static PictureDispatcherLibrary library;
  return gInstalled ? *gInstalled : library;
}

PictureDispatcher *SetPictureDispatcher(PictureDispatcher *dispatcher) {
  // Read before the overwrite; it may be the built-in default.
  PictureDispatcher *previous = &CurrentPictureDispatcher();
  gInstalled = dispatcher;
  return previous;
}

} // namespace plot
