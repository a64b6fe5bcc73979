#include "main/plot/PictureSetups.h"

#include "main/core/Session.h"
#include "main/plot/PictureSetupsLibrary.h"

namespace plot {

namespace {
PictureSetups *gInstalled = nullptr;
}

PictureSetups &CurrentPictureSetups() {
  // Without set-ups installed (tools, tests), those of the session in use.
  static PictureSetupsLibrary library(kova::CurrentSession());
  return gInstalled ? *gInstalled : library;
}

PictureSetups *SetPictureSetups(PictureSetups *setups) {
  PictureSetups *previous = &CurrentPictureSetups();
  gInstalled = setups;
  return previous;
}

} // namespace plot
