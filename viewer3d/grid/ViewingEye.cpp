#include "viewer3d/grid/ViewingEye.h"

#include <GL/gl.h>

#include <cmath>
#include <utility>

#include "viewer3d/util/modGeometryCalculations.h"

namespace oxel {

namespace {
using Matrix = std::array<double, 16>; // column-major, as OpenGL keeps it

// Solves m x = b by elimination with partial pivoting; false for a singular matrix.
bool solve(const Matrix &m, std::array<double, 4> b, std::array<double, 4> &x) {
  double a[4][4];
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      a[row][column] = m[row + 4 * column];
  for (int c = 0; c < 4; ++c) {
    int pivot = c;
    for (int r = c + 1; r < 4; ++r)
      if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
        pivot = r;
    if (a[pivot][c] == 0)
      return false;
    std::swap(a[pivot], a[c]);
    std::swap(b[static_cast<std::size_t>(pivot)], b[static_cast<std::size_t>(c)]);
    for (int r = c + 1; r < 4; ++r) {
      const double f = a[r][c] / a[c][c];
      for (int k = c; k < 4; ++k)
        a[r][k] -= f * a[c][k];
      b[static_cast<std::size_t>(r)] -= f * b[static_cast<std::size_t>(c)];
    }
  }
  for (int r = 3; r >= 0; --r) {
    double sum = b[static_cast<std::size_t>(r)];
    for (int k = r + 1; k < 4; ++k)
      sum -= a[r][k] * x[static_cast<std::size_t>(k)];
    x[static_cast<std::size_t>(r)] = sum / a[r][r];
  }
  return true;
}
} // namespace

bool ViewingEye::sees(int axis, double coordinate, int sign) const {
  const double toEye =
      atInfinity ? at[static_cast<std::size_t>(axis)] : at[static_cast<std::size_t>(axis)] - coordinate;
  return toEye * sign > 0;
}

bool ViewingEye::current(ViewingEye &eye) {
  Matrix model{}, projection{};
  glGetDoublev(GL_MODELVIEW_MATRIX, model.data());
  glGetDoublev(GL_PROJECTION_MATRIX, projection.data());
  // The point (or direction) that the camera takes to the clip-space direction towards the
  // viewer: the centre of projection.
  std::array<double, 4> x{};
  if (!solve(modGeometryCalculations::MultiplyMatrices(projection, model), {0, 0, -1, 0}, x))
    return false;
  const double size = std::abs(x[0]) + std::abs(x[1]) + std::abs(x[2]);
  eye.atInfinity = std::abs(x[3]) <= 1e-12 * size;
  for (std::size_t a = 0; a < 3; ++a)
    eye.at[a] = eye.atInfinity ? x[a] : x[a] / x[3];
  return true;
}

} // namespace oxel
