/*
 * Builds the matrix that turns an offset into rotated axes and divides its second and third
 * components by their anisotropy ratios.
 */
#include "platform/gislib/Rotation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace gislib {

Mat3 SetRot(double ang1, double ang2, double ang3, double anis1, double anis2) {
  constexpr double deg = std::numbers::pi / 180.0;
  // Turns a clockwise angle from y into a counterclockwise one from x: 0 becomes 90° and 90
  // becomes 0°. From 270 on a full turn is added, so 300 gives 150°.
  const double alpha = (ang1 >= 0.0 && ang1 < 270.0) ? (90.0 - ang1) * deg : (450.0 - ang1) * deg;
  const double beta = -ang2 * deg;
  const double theta = ang3 * deg;
  const double sina = std::sin(alpha), cosa = std::cos(alpha);
  const double sinb = std::sin(beta), cosb = std::cos(beta);
  const double sint = std::sin(theta), cost = std::cos(theta);
  // The floor keeps a zero ratio from dividing by zero.
  const double f1 = 1.0 / std::max(anis1, 1.0e-20);
  const double f2 = 1.0 / std::max(anis2, 1.0e-20);
  Mat3 r{};
  r[0] = {cosb * cosa, cosb * sina, -sinb};
  r[1] = {f1 * (-cost * sina + sint * sinb * cosa), f1 * (cost * cosa + sint * sinb * sina),
          f1 * (sint * cosb)};
  r[2] = {f2 * (sint * sina + cost * sinb * cosa), f2 * (-sint * cosa + cost * sinb * sina),
          f2 * (cost * cosb)};
  return r;
}

} // namespace gislib
