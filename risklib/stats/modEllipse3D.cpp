#include "risklib/stats/modEllipse3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/vbrt/Random.h"

namespace modEllipse3D {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

double Uniform(double low, double high) {
  return low + (high - low) * static_cast<double>(vbrt::Rnd());
}

// Rz(a) * Ry(b) * Rx(c): the ellipsoid's own axes in the box's frame, one per column.
Matrix Turn(double a, double b, double c) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b), cc = std::cos(c),
               sc = std::sin(c);
  return {{{ca * cb, ca * sb * sc - sa * cc, ca * sb * cc + sa * sc},
           {sa * cb, sa * sb * sc + ca * cc, sa * sb * cc - ca * sc},
           {-sb, cb * sc, cb * cc}}};
}

struct Placement {
  std::array<double, 3> centre;
  Matrix axes;
};

Placement RandomPlacement(const Box &box) {
  Placement placement;
  placement.centre = {Uniform(box.minX, box.maxX), Uniform(box.minY, box.maxY), Uniform(box.minZ, box.maxZ)};
  const double halfTurn = std::numbers::pi;
  const double a = Uniform(0, halfTurn), b = Uniform(0, halfTurn), c = Uniform(0, halfTurn);
  placement.axes = Turn(a, b, c);
  return placement;
}

// The point in the ellipsoid's own frame (the transpose of the turn) against the semi-axes.
bool Inside(const Placement &placement, const std::array<double, 3> &semiAxes, double x, double y, double z) {
  const std::array<double, 3> d = {x - placement.centre[0], y - placement.centre[1], z - placement.centre[2]};
  double sum = 0;
  for (int k = 0; k < 3; ++k) {
    const double along =
        placement.axes[0][k] * d[0] + placement.axes[1][k] * d[1] + placement.axes[2][k] * d[2];
    sum += (along / semiAxes[k]) * (along / semiAxes[k]);
  }
  return sum <= 1;
}

} // namespace

void SimulateEllipsoidHits(const std::vector<double> &x, const std::vector<double> &y,
                           const std::vector<double> &z, long runs, double xAxis, double yAxis, double zAxis,
                           const Box &box, double &probabilityOfHit, double &averageHits) {
  probabilityOfHit = averageHits = 0;
  const size_t points = std::min({x.size(), y.size(), z.size()});
  if (runs <= 0 || points == 0)
    return;
  const std::array<double, 3> semiAxes = {xAxis, yAxis, zAxis};
  long runsWithAHit = 0, hits = 0;
  for (long run = 0; run < runs; ++run) {
    const Placement placement = RandomPlacement(box);
    long inside = 0;
    for (size_t i = 0; i < points; ++i)
      inside += Inside(placement, semiAxes, x[i], y[i], z[i]) ? 1 : 0;
    hits += inside;
    runsWithAHit += inside > 0 ? 1 : 0;
  }
  probabilityOfHit = static_cast<double>(runsWithAHit) / static_cast<double>(runs);
  averageHits = static_cast<double>(hits) / static_cast<double>(runs);
}

} // namespace modEllipse3D
