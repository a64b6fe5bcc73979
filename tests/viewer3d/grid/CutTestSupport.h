#pragma once
// Independent geometry for the cut tests: polygons clipped by the half-plane of a linear
// field (Sutherland-Hodgman), shoelace areas, triangle areas and the signed volume that a
// closed, outward-wound triangle surface encloses (divergence theorem), and block grids
// filled from a field.
#include "viewer3d/grid/CChairCutsForPlane.h"
#include "viewer3d/grid/modChairCuts.h"

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace oxel::testing {

struct P2 {
  double a, b;
};

// The part of a convex polygon where the linear field f (given at the polygon's vertices
// as values) is at or above the level.
inline std::vector<P2> clipAtOrAbove(const std::vector<P2> &polygon, const std::vector<double> &values,
                                     double level) {
  std::vector<P2> out;
  const std::size_t n = polygon.size();
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    const double vi = values[i] - level, vj = values[j] - level;
    if (vi >= 0)
      out.push_back(polygon[i]);
    if ((vi >= 0) != (vj >= 0)) {
      const double t = vi / (vi - vj);
      out.push_back({polygon[i].a + t * (polygon[j].a - polygon[i].a),
                     polygon[i].b + t * (polygon[j].b - polygon[i].b)});
    }
  }
  return out;
}

inline double shoelace(const std::vector<P2> &polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const P2 &p = polygon[i], &q = polygon[(i + 1) % polygon.size()];
    twice += p.a * q.b - q.a * p.b;
  }
  return std::fabs(twice) / 2;
}

inline double planeArea(const modChairCuts::PlaneTriangle &t) {
  return std::fabs((t[1].a - t[0].a) * (t[2].b - t[0].b) - (t[2].a - t[0].a) * (t[1].b - t[0].b)) / 2;
}

inline double listArea(const modChairCuts::PlaneTriangleList &list) {
  double area = 0;
  for (int t = 1; t <= list.count; ++t)
    area += planeArea(list.triangle[static_cast<std::size_t>(t)]);
  return area;
}

inline double triangleArea(const CChairCut::Triangle &t) {
  const double u[3] = {t[3] - t[0], t[4] - t[1], t[5] - t[2]};
  const double v[3] = {t[6] - t[0], t[7] - t[1], t[8] - t[2]};
  const double c[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]) / 2;
}

// Sum over the triangles of det(v0, v1, v2) / 6: the volume enclosed by a closed surface
// whose triangles are counter-clockwise seen from outside.
inline double signedVolume(const CChairCut::Triangle &t) {
  return (t[0] * (t[4] * t[8] - t[5] * t[7]) - t[1] * (t[3] * t[8] - t[5] * t[6]) +
          t[2] * (t[3] * t[7] - t[4] * t[6])) /
         6;
}

struct SurfaceSums {
  double area = 0, volume = 0;
  long triangles = 0;
};

inline void addPlane(const CChairCutsForPlane &plane, SurfaceSums &sums) {
  for (std::int32_t p = 1; p <= plane.numberLevels(); ++p)
    for (const auto &t : plane.chairCutAt(p).triangles()) {
      sums.area += triangleArea(t);
      sums.volume += signedVolume(t);
      ++sums.triangles;
    }
}

// Block centres and values of a field sampled at them (x fastest, then y, then z), the
// centres along each axis in the order given.
struct CentreGrid {
  std::vector<double> x, y, z;
  std::vector<double> values;
};

inline CentreGrid sampleCentres(std::vector<double> x, std::vector<double> y, std::vector<double> z,
                                const std::function<double(double, double, double)> &field) {
  CentreGrid g{std::move(x), std::move(y), std::move(z), {}};
  for (double zz : g.z)
    for (double yy : g.y)
      for (double xx : g.x)
        g.values.push_back(field(xx, yy, zz));
  return g;
}

inline std::vector<double> evenly(double first, double step, int count) {
  std::vector<double> v;
  for (int i = 0; i < count; ++i)
    v.push_back(first + i * step);
  return v;
}

} // namespace oxel::testing
