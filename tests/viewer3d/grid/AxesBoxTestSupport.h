#pragma once
// An axes box given by its six limits (x, y and z minimum and maximum), for the lights that
// the lighting places around the box of a grid.
#include "viewer3d/scene/IAxisRanges.h"

#include <array>

namespace oxel::testing {

struct AxesBox : IAxisRanges {
  std::array<double, 6> b;
  explicit AxesBox(std::array<double, 6> box) : b(box) {}
  double xMinimum() const override { return b[0]; }
  double xMaximum() const override { return b[1]; }
  double yMinimum() const override { return b[2]; }
  double yMaximum() const override { return b[3]; }
  double zMinimum() const override { return b[4]; }
  double zMaximum() const override { return b[5]; }
};

} // namespace oxel::testing
