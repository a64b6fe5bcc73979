#pragma once
// A millisecond stopwatch for timing the viewer's drawing passes. It reads a steady clock,
// never the date and time, so a change of the system clock does not disturb it.
#include <chrono>
#include <cstdint>

namespace oxel {

class clsCStopWatch {
public:
  clsCStopWatch();
  double Elapsed_Seconds() const;
  // Milliseconds since creation or the last Reset, wrapping as a 32-bit counter does.
  std::int32_t Elapsed() const;
  // The timer period limits in milliseconds.
  std::int32_t MinimumResolution() const { return 1; }
  std::int32_t MaximumResolution() const { return 1000000; }
  void Reset();

private:
  std::chrono::steady_clock::time_point mStart;
};

} // namespace oxel
