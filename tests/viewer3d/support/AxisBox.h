#pragma once
// An axis box of given ranges for the viewer's lighting tests: x, y and z minimum and maximum.
#include "viewer3d/scene/IAxisRanges.h"

#include <array>

namespace oxel::test {

struct AxisBox : IAxisRanges {
  std::array<double, 6> b;
  explicit AxisBox(std::array<double, 6> box) : b(box) {}
  double xMinimum() const override { return b[0]; }
  double xMaximum() const override { return b[1]; }
  double yMinimum() const override { return b[2]; }
  double yMaximum() const override { return b[3]; }
  double zMinimum() const override { return b[4]; }
  double zMaximum() const override { return b[5]; }
};

} // namespace oxel::test
