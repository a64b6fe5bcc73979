#pragma once
// Runs a statement and gives the run-time error number it raised (0 for none).
#include "platform/vbrt/RtError.h"

#include <functional>

namespace vbrt::test {

inline long ErrorNumberOf(const std::function<void()> &statement) {
  try {
    statement();
  } catch (const RtError &e) {
    return e.Number();
  }
  return 0;
}

} // namespace vbrt::test
