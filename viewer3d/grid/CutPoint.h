#pragma once
// A point of the cut geometry in grid coordinates: the centre of a cut piece, a plane's
// outside point, the eye. The cut pieces keep many of them and measure distances between
// them on every repaint, so they are plain numbers rather than the scene's point objects.
#include <cmath>

namespace oxel {

struct CutPoint {
  double x = 0, y = 0, z = 0;
};

// The Euclidean distance, 0 when the sum of the squared differences is not positive.
inline double DistancetoPoint(const CutPoint &p, const CutPoint &q) {
  const double s = (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) + (p.z - q.z) * (p.z - q.z);
  return s > 0.0 ? std::sqrt(s) : 0.0;
}

} // namespace oxel
