#pragma once
// Helpers shared by the windows layer's tests.
#include "platform/vbrt/RtError.h"

#include <functional>

namespace forms::test {

// The run-time error number that `f` raises, or 0 when it raises none.
inline long ErrorNumberOf(const std::function<void()> &f) {
  try {
    f();
  } catch (const vbrt::RtError &e) {
    return e.Number();
  }
  return 0;
}

} // namespace forms::test
