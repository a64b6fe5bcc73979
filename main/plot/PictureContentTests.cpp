/*
 * Hands out the installed answers about picture contents, or a library-backed default built on
 * first use; the setter returns that default's address, not null, when nothing was installed.
 */
#include "main/plot/PictureContentTests.h"

#include "main/plot/PictureContentTestsLibrary.h"

namespace plot {

namespace {
PictureContentTests *gInstalled = nullptr;
}

PictureContentTests &CurrentPictureContentTests() {
  static PictureContentTestsLibrary library;
  return gInstalled ? *gInstalled : library;
}

PictureContentTests *SetPictureContentTests(PictureContentTests *tests) {
  PictureContentTests *previous = &CurrentPictureContentTests();
  gInstalled = tests;
  return previous;
}

} // namespace plot
