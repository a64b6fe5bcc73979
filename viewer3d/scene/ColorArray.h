#pragma once
// The colour arrays scene objects keep: red, green and blue at indexes 1 to 3. An index
// outside 0 to 3 raises 9 instead of reaching past the array.
#include <array>

#include "platform/vbrt/RtError.h"

namespace oxel {

inline double &ColorEntry(std::array<double, 4> &colour, int index) {
  if (index < 0 || index > 3)
    vbrt::Raise(9);
  return colour[static_cast<size_t>(index)];
}

inline double ColorEntry(const std::array<double, 4> &colour, int index) {
  if (index < 0 || index > 3)
    vbrt::Raise(9);
  return colour[static_cast<size_t>(index)];
}

} // namespace oxel
