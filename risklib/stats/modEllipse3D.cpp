#include "risklib/stats/modEllipse3D.h"

#include <cmath>

#include "platform/vbrt/Random.h"
#include "risklib/common/modMain.h"

namespace modEllipse3D {

namespace {

constexpr double kPi = 3.14159265;

struct Run {
  double cx, cy, cz, a, b, c;
};

double Larger(double a, double b, double c) {
  return modMain::MaximumOfTwo(modMain::MaximumOfTwo(a, b), c);
}
double Smaller(double a, double b, double c) {
  return modMain::MinimumOfTwo(modMain::MinimumOfTwo(a, b), c);
}

Run Draw(double minX, double minY, double minZ, double maxX, double maxY, double maxZ) {
  Run run{};
  run.cx = minX + (maxX - minX) * static_cast<double>(vbrt::Rnd());
  run.cy = minY + (maxY - minY) * static_cast<double>(vbrt::Rnd());
  run.cz = minZ + (maxZ - minZ) * static_cast<double>(vbrt::Rnd());
  run.a = 180 * static_cast<double>(vbrt::Rnd()) * kPi / 180;
  run.b = 180 * static_cast<double>(vbrt::Rnd()) * kPi / 180;
  run.c = 180 * static_cast<double>(vbrt::Rnd()) * kPi / 180;
  return run;
}

// The point between the two spheres, at offset (x, y, z) and distance d from the centre:
// turned about the easting axis by a, the northing axis by b, the depth axis by c, it is
// inside when it is no farther than the surface point above its turned (X', Y').
bool InsideTurned(double x, double y, double z, double d, double a, double b, double c, double semiX,
                  double semiY, double semiZ) {
  const double ty = y * std::cos(a) - z * std::sin(a);
  const double tz = y * std::sin(a) + z * std::cos(a);
  y = ty;
  z = tz;
  const double tx = x * std::cos(b) + z * std::sin(b);
  z = -x * std::sin(b) + z * std::cos(b);
  x = tx;
  const double ux = x * std::cos(c) - y * std::sin(c);
  const double uy = x * std::sin(c) + y * std::cos(c);
  if (ux >= semiX || uy >= semiY || semiX == 0 || semiY == 0)
    return false;
  const double under = (1 - ux * ux / (semiX * semiX) - uy * uy / (semiY * semiY)) * semiZ * semiZ;
  if (!(under >= 0))
    return false;
  return d <= std::sqrt(ux * ux + uy * uy + under);
}

// The test of one point by the distance d from the centre, against the spheres first.
bool HitAt(double dx, double dy, double dz, double d, double a, double b, double c, double semiX,
           double semiY, double semiZ, double rMin, double rMax) {
  if (d <= rMin)
    return true;
  return d <= rMax && InsideTurned(dx, dy, dz, d, a, b, c, semiX, semiY, semiZ);
}

double Length(double dx, double dy, double dz) {
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

bool IsHit(double dx, double dy, double dz, double a, double b, double c, double semiX, double semiY,
           double semiZ) {
  return HitAt(dx, dy, dz, Length(dx, dy, dz), a, b, c, semiX, semiY, semiZ, Smaller(semiX, semiY, semiZ),
               Larger(semiX, semiY, semiZ));
}

void SimulateEllipsoidHits(const std::vector<double> &x, const std::vector<double> &y,
                           const std::vector<double> &z, long runs, double semiX, double semiY, double semiZ,
                           double minX, double minY, double minZ, double maxX, double maxY, double maxZ,
                           double &probability, double &averageHits) {
  // No run, no hit: a request for no runs gives 0 rather than a share of nothing.
  probability = averageHits = 0;
  if (runs < 1)
    return;
  const std::size_t n = x.size() > 1 ? x.size() - 1 : 0;
  const double rMax = Larger(semiX, semiY, semiZ), rMin = Smaller(semiX, semiY, semiZ);
  double total = 0;
  long runsWithAHit = 0;
  for (long i = 1; i <= runs; ++i) {
    const Run run = Draw(minX, minY, minZ, maxX, maxY, maxZ);
    long hits = 0;
    for (std::size_t k = 1; k <= n; ++k) {
      const double dx = x[k] - run.cx, dy = y.at(k) - run.cy, dz = z.at(k) - run.cz;
      if (HitAt(dx, dy, dz, Length(dx, dy, dz), run.a, run.b, run.c, semiX, semiY, semiZ, rMin, rMax))
        ++hits;
    }
    total += static_cast<double>(hits);
    if (hits > 0)
      ++runsWithAHit;
  }
  averageHits = total / static_cast<double>(runs);
  probability = static_cast<double>(runsWithAHit) / static_cast<double>(runs);
}

} // namespace modEllipse3D
