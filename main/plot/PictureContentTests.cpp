#include "main/plot/PictureContentTests.h"

#include "main/plot/PictureContentTestsStandIn.h"

namespace plot {

namespace {
PictureContentTests *gInstalled = nullptr;
}

PictureContentTests &CurrentPictureContentTests() {
  static PictureContentTestsStandIn standIn;
  return gInstalled ? *gInstalled : standIn;
}

PictureContentTests *SetPictureContentTests(PictureContentTests *tests) {
  PictureContentTests *previous = &CurrentPictureContentTests();
  gInstalled = tests;
  return previous;
}

} // namespace plot
