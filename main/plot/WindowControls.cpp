/*
 * Holds the one installed set of window controls without owning it; reading it before installation
 * raises error 91, and SetWindowControls returns the previous one for restoring.
 */
#include "main/plot/WindowControls.h"

#include "platform/vbrt/RtError.h"

namespace plot {

namespace {
WindowControls *gInstalled = nullptr;
}

WindowControls &InstalledWindowControls() {
  if (!gInstalled)
    vbrt::Raise(91);
  return *gInstalled;
}

WindowControls *SetWindowControls(WindowControls *controls) {
  WindowControls *previous = gInstalled;
  gInstalled = controls;
  return previous;
}

} // namespace plot
