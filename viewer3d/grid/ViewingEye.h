#pragma once
// Where the eye of the picture being drawn is, in the coordinates the grid draws in (those
// the current model-view and projection matrices take): a point for a perspective camera,
// a direction towards the viewer for a parallel one. Faces whose outward side turns away
// from the eye cannot be seen and need not be drawn.
#include <array>

namespace oxel {

struct ViewingEye {
  bool atInfinity = false;
  // The eye's position, or the direction towards the viewer when it is at infinity.
  std::array<double, 3> at{};
  // Whether a plane at `coordinate` across `axis` shows the side its normal `sign` (+1 or
  // -1 along the axis) points to.
  bool sees(int axis, double coordinate, int sign) const;
  // From the current OpenGL matrices; none when they cannot be inverted.
  static bool current(ViewingEye &eye);
};

} // namespace oxel
