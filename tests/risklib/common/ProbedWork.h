#pragma once
// The step every fault-injection test of the library repeats: the work runs between the
// probe's arming and disarming, and the test learns whether it raised a run-time error.
#include <functional>

#include "platform/vbrt/RtError.h"
#include "tests/support/DatabaseProbe.h"

namespace kova::test {

inline bool RaisesWhileProbed(FaultProbe &probe, const std::function<void()> &work) {
  probe.Arm();
  bool raised = false;
  try {
    work();
  } catch (const vbrt::RtError &) {
    raised = true;
  }
  probe.Disarm();
  return raised;
}

} // namespace kova::test
