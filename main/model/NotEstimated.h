#pragma once
// The mark of a value that was not estimated: a block the search left without enough data,
// or a point or block whose value could not be worked out. Every value array holds -1e20 for
// it; an outside library's own mark, -999, is kept as read by some readers and means the
// same. A marked value is no number: it is not to be drawn, summed, counted or compared as one.
namespace modGeneralModeling {

inline constexpr double kNotEstimated = -1e20;

constexpr bool IsNotEstimated(double value) {
  return value == kNotEstimated || value == -999;
}

} // namespace modGeneralModeling
