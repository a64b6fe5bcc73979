/*
 * Holds the installed windows pointer and falls back to a plain base object whose members do
 * nothing or refuse.
 */
#include "main/plot/PictureDispatcherWindows.h"

#include "main/core/modGlobalVariables.h"

namespace plot {

namespace {
PictureDispatcherWindows *gInstalled = nullptr;
}

void PictureDispatcherWindows::CheckForm(long) {
  // Overwrites a true left by an earlier check, which PictureRun::ParametersAreValid would
  // otherwise return.
  modGlobalVariables::gbStepParametersOK = false;
}

PictureDispatcherWindows &CurrentPictureDispatcherWindows() {
  static PictureDispatcherWindows none;
  return gInstalled ? *gInstalled : none;
}

PictureDispatcherWindows *SetPictureDispatcherWindows(PictureDispatcherWindows *windows) {
  PictureDispatcherWindows *previous = &CurrentPictureDispatcherWindows();
  gInstalled = windows;
  return previous;
}

} // namespace plot
