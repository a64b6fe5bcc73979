/*
 * Supplies the clock and tells when an interval is due.
 */
#include "platform/forms/Pace.h"

namespace forms {

PaceClock SteadyClockUnless(PaceClock clock) {
  if (clock)
    return clock;
  return [] { return std::chrono::steady_clock::now(); };
}

bool PaceInterval::Due(std::chrono::steady_clock::time_point now) {
  // An early call leaves the start alone: with 100 ms, calls at 0, 60 and 100 give true, false,
  // true.
  if (mStarted && now - *mStarted < mLength)
    return false;
  mStarted = now;
  return true;
}

} // namespace forms
