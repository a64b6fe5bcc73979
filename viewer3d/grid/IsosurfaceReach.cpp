#include "viewer3d/grid/IsosurfaceReach.h"

#include <algorithm>
#include <limits>

#include "platform/vbrt/Format.h"

namespace oxel {

std::string IsosurfaceBeyondTheBlocksNote(std::span<const double> values, std::size_t numberBlocks,
                                          double level, double badPointCutoff) {
  double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
  for (double v : values.first(std::min(numberBlocks, values.size())))
    if (v > badPointCutoff) {
      lowest = std::min(lowest, v);
      highest = std::max(highest, v);
    }
  if (lowest > highest || (level >= lowest && level <= highest))
    return {};
  // Short enough for the status label, in the numbers of the panel's Min and Max labels.
  const auto number = [](double x) { return vbrt::Format(x, "0.0E+0"); };
  return "No surface at " + number(level) + ": blocks " + number(lowest) + " to " + number(highest);
}

} // namespace oxel
