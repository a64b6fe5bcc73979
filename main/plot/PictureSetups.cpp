#include "main/plot/PictureSetups.h"

#include "main/plot/PictureSetupsLibrary.h"

namespace plot {

namespace {
PictureSetups *gInstalled = nullptr;
}

PictureSetups &CurrentPictureSetups() {
  static PictureSetupsLibrary library;
  return gInstalled ? *gInstalled : library;
}

PictureSetups *SetPictureSetups(PictureSetups *setups) {
  PictureSetups *previous = &CurrentPictureSetups();
  gInstalled = setups;
  return previous;
}

} // namespace plot
