#include "viewer3d/util/modGeometryCalculations.h"

#include <algorithm>
#include <cmath>

#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel::modGeometryCalculations {

namespace {
constexpr double kHalfPi = 1.5707963267949;

double RootOfOneMinusSquare(double x) {
  const double s = 1.0 - x * x;
  if (s < 0.0)
    vbrt::Raise(5);
  return std::sqrt(s);
}

double LengthOf(double a1, double a2, double a3) {
  const double square = a1 * a1 + a2 * a2 + a3 * a3;
  return square > 0.0 ? std::sqrt(square) : 0.0;
}
} // namespace

double ArcSin(double x) {
  if (x == 1.0)
    return kHalfPi;
  if (x == -1.0)
    return -kHalfPi;
  return std::atan(x / RootOfOneMinusSquare(x));
}

double ArcCos(double x) {
  if (x == 1.0)
    return 0.0;
  if (x == -1.0)
    return 4.0 * std::atan(1.0);
  return std::atan(-x / RootOfOneMinusSquare(x)) + kHalfPi;
}

double AngleBetweenVectors(double a1, double a2, double a3, double b1, double b2, double b3) {
  const double lengths = LengthOf(b1, b2, b3) * LengthOf(a1, a2, a3);
  if (lengths == 0.0)
    vbrt::Raise(11);
  // Parallel vectors can give a cosine a rounding step beyond 1, which has no angle.
  const double cosine = (a1 * b1 + a2 * b2 + a3 * b3) / lengths;
  return ArcCos(std::clamp(cosine, -1.0, 1.0));
}

double PolarAngle(double x, double y) {
  if (x == 0.0) {
    if (y == 0.0)
      return 0.0;
    return y > 0.0 ? kHalfPi : 4.7123889803847;
  }
  const double a = std::atan(y / x);
  if (x < 0.0)
    return a + 3.14159265358979;
  if (y < 0.0)
    return a + 6.28318530717958;
  return a;
}

double CrossProductLength(double a1, double a2, double a3, double b1, double b2, double b3) {
  const modOpenGLUtilities::Vector3 cross{a2 * b3 - a3 * b2, a3 * b1 - a1 * b3, a1 * b2 - a2 * b1};
  return modOpenGLUtilities::VectorLength(cross);
}

Matrix4 MultiplyMatrices(const Matrix4 &a, const Matrix4 &b) {
  Matrix4 c{};
  for (int column = 0; column < 4; ++column)
    for (int row = 0; row < 4; ++row)
      for (int k = 0; k < 4; ++k)
        c[row + 4 * column] += a[row + 4 * k] * b[k + 4 * column];
  return c;
}

} // namespace oxel::modGeometryCalculations
