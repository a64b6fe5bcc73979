// The rotation conventions of search ellipsoids and variogram structures, against
// hand-built axes.
#include "platform/gislib/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace gislib {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Two dimensions: the major axis points to azimuth a (clockwise from north), the minor
// axis is perpendicular to it; distances along the minor axis count 1/anis times.
TEST(Rotation, TwoDimensionalAzimuthAndAnisotropy) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-10, 10);
  for (double azimuth : {0.0, 30.0, 90.0, 135.0, 280.0, -20.0}) {
    const Mat3 r = SetRot(azimuth, 0, 0, 0.4, 1);
    const double mx = std::sin(azimuth * kDeg), my = std::cos(azimuth * kDeg);
    for (int i = 0; i < 20; ++i) {
      const double dx = u(rng), dy = u(rng), dz = u(rng);
      const double along = dx * mx + dy * my, across = dx * my - dy * mx;
      const double expected = along * along + across * across / 0.16 + dz * dz;
      EXPECT_NEAR(RotatedDistance2(r, dx, dy, dz), expected, 1e-9 * expected) << azimuth;
    }
  }
}

// Dip: a major axis at azimuth 0 and dip 30 runs north and towards greater depth;
// rotation about the major axis by 90 turns the minor axis vertical.
TEST(Rotation, DipAndRotationAboutMajorAxis) {
  const Mat3 dip = SetRot(0, 30, 0, 0.5, 0.25);
  const double c = std::cos(30 * kDeg), s = std::sin(30 * kDeg);
  EXPECT_NEAR(RotatedDistance2(dip, 0, c, s), 1, 1e-12);
  EXPECT_NEAR(RotatedDistance2(dip, 1, 0, 0), 4, 1e-12);   // minor axis: east
  EXPECT_NEAR(RotatedDistance2(dip, 0, -s, c), 16, 1e-12); // vertical axis, tilted
  const Mat3 plunge = SetRot(90, 0, 90, 0.5, 0.25);
  EXPECT_NEAR(RotatedDistance2(plunge, 1, 0, 0), 1, 1e-12);  // major: east
  EXPECT_NEAR(RotatedDistance2(plunge, 0, 0, 1), 4, 1e-12);  // minor now vertical
  EXPECT_NEAR(RotatedDistance2(plunge, 0, 1, 0), 16, 1e-12); // third axis horizontal
}

} // namespace
} // namespace gislib
