#include "main/plot/PictureDispatcher.h"

#include "main/plot/PictureDispatcherStandIn.h"

namespace plot {

namespace {
PictureDispatcher *gInstalled = nullptr;
}

PictureDispatcher &CurrentPictureDispatcher() {
  static PictureDispatcherStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PictureDispatcher *SetPictureDispatcher(PictureDispatcher *dispatcher) {
  PictureDispatcher *previous = &CurrentPictureDispatcher();
  gInstalled = dispatcher;
  return previous;
}

} // namespace plot
