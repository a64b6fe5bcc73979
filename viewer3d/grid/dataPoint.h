#pragma once
// One stored sample point of a point group.
#include <cstdint>
#include <string>

namespace oxel {

struct dataPoint {
  double X = 0, Y = 0, Z = 0;
  std::string Name;
  double valueAtPoint = 0;
  // The point's OpenGL selection name.
  std::int32_t gluIntForSelection = 0;
  std::int32_t indexInArray = 0;
};

} // namespace oxel
