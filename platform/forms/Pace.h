#pragma once
// What paces a window told far more often than anyone can read: the clock it goes by (the
// steady clock unless its caller gives another) and intervals on that clock, each due at most
// once per its length.
#include <chrono>
#include <functional>
#include <optional>

namespace forms {

using PaceClock = std::function<std::chrono::steady_clock::time_point()>;

// The clock given, or the steady clock when none is.
PaceClock SteadyClockUnless(PaceClock clock);

class PaceInterval {
public:
  explicit PaceInterval(std::chrono::milliseconds length) : mLength(length) {}
  // True when it never started or its length has passed since it last started; it then starts
  // again at `now`.
  bool Due(std::chrono::steady_clock::time_point now);
  void Start(std::chrono::steady_clock::time_point now) { mStarted = now; }

private:
  std::chrono::milliseconds mLength;
  std::optional<std::chrono::steady_clock::time_point> mStarted;
};

} // namespace forms
