#pragma once
#include <array>

// Rotation and anisotropy of a search ellipsoid or a variogram structure: the
// conventions of the geostatistics the program's parameters follow (azimuth of the
// major axis clockwise from north, dip below the horizontal, rotation about the major
// axis; anisotropies as minor/major and vertical/major ratios).
namespace gislib {

using Mat3 = std::array<std::array<double, 3>, 3>;

// Rows: the major, minor and vertical axes, the last two divided by their anisotropy
// ratios, so that |R·d| is the distance measured in major-axis units.
Mat3 SetRot(double ang1, double ang2, double ang3, double anis1, double anis2);

inline std::array<double, 3> Apply(const Mat3 &r, double dx, double dy, double dz) {
  return {r[0][0] * dx + r[0][1] * dy + r[0][2] * dz, r[1][0] * dx + r[1][1] * dy + r[1][2] * dz,
          r[2][0] * dx + r[2][1] * dy + r[2][2] * dz};
}

inline double RotatedDistance2(const Mat3 &r, double dx, double dy, double dz) {
  auto h = Apply(r, dx, dy, dz);
  return h[0] * h[0] + h[1] * h[1] + h[2] * h[2];
}

} // namespace gislib
