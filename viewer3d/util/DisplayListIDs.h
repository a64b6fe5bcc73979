#pragma once
// Display-list numbers an object draws under for as long as it lives: taken from the
// viewer's counter and held, so that no later reset of the counter (a new control) gives
// them to another object while this one may still draw them.
#include <cstdint>

#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel {

class DisplayListIDs {
public:
  explicit DisplayListIDs(std::int32_t count = 1)
      : mFirst(modOpenGLUtilities::holdNewDisplayListIDs(count)) {}
  ~DisplayListIDs() { modOpenGLUtilities::releaseDisplayListIDs(mFirst); }
  DisplayListIDs(const DisplayListIDs &) = delete;
  DisplayListIDs &operator=(const DisplayListIDs &) = delete;

  std::int32_t first() const { return mFirst; }

private:
  std::int32_t mFirst;
};

} // namespace oxel
