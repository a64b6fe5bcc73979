#pragma once
// Whether this run must have the display the viewer's drawing tests need: `make test` asks
// for it (KOVA_REQUIRE_3D_DISPLAY=1) unless the analyst's machine is to leave those tests
// out (SKIP_3D_DISPLAY=1); a case that cannot draw then fails instead of being skipped.
#include <cstdlib>
#include <cstring>

namespace oxel::test {

inline bool displayRequired() {
  const char *value = std::getenv("KOVA_REQUIRE_3D_DISPLAY");
  return value && std::strcmp(value, "1") == 0;
}

} // namespace oxel::test

// Skips the calling test for `why`, or fails it when the display is required.
#define OXEL_SKIP_WITHOUT_DISPLAY(why)                                                                       \
  if (oxel::test::displayRequired())                                                                         \
    GTEST_FAIL() << why << " (the 3D drawing tests are required; SKIP_3D_DISPLAY=1 leaves them out)";        \
  else                                                                                                       \
    GTEST_SKIP() << why
