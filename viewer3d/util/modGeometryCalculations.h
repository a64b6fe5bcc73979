#pragma once
// Angle routines the viewer uses with plain numbers. The arc functions are exact at their
// ends, so a view straight down an axis gives exactly 0 or pi.
#include <array>

namespace oxel::modGeometryCalculations {

// 4 x 4 matrices in column-major order, as OpenGL keeps them.
using Matrix4 = std::array<double, 16>;
// a b: b applied first, then a.
Matrix4 MultiplyMatrices(const Matrix4 &a, const Matrix4 &b);

// |x| > 1 raises 5 (no such angle).
double ArcSin(double x);
double ArcCos(double x);
// Radians from 0 to pi; a zero vector raises 11 (division by zero).
double AngleBetweenVectors(double a1, double a2, double a3, double b1, double b2, double b3);
// The angle of (x, y) from the positive x axis, 0 up to 2 pi.
double PolarAngle(double x, double y);
double CrossProductLength(double a1, double a2, double a3, double b1, double b2, double b3);

} // namespace oxel::modGeometryCalculations
