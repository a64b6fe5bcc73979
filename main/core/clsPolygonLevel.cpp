/*
 * Measures how far a point lies from the shapes of a level, and counts and clones those shapes.
 * PolygonStructureClosestToAPoint compares one distance per shape; DistanceToPolygonStructure gets
 * it from the ellipse formula or from the nearest segment, and DistanceToSegment sorts segments
 * into point, vertical, horizontal and sloped cases. Distances run to the outline, so a point well
 * inside a polygon is not at distance 0.
 */
#include "main/core/clsPolygonLevel.h"

#include <algorithm>
#include <cmath>

namespace {

// Start value of both searches. They compare with a strict less-than, so a shape without segments,
// which returns this value, can't be chosen.
constexpr double kNoDistance = 1E+20;

double Between(double ax, double ay, double bx, double by) { return std::hypot(ax - bx, ay - by); }

// Distance from P to the outline along the line through the centre and P. A flat ellipse
// (width or height 0) measures to its centre off its vertical centre line.
double DistanceToEllipse(const clsPolygonStructure &shape, double px, double py) {
  const double cx = shape.FirstX(1), cy = shape.FirstY(1);
  const double a = shape.SecondX(1) / 2, b = shape.SecondY(1) / 2;
  // On the vertical centre line dy / dx would divide by zero. The half height gives the answer
  // directly: b = 3 and P 5 above the centre make 2.
  if (px == cx)
    return std::fabs(std::fabs(py - cy) - b);
  const double dx = px - cx, dy = py - cy;
  if (a == 0 || b == 0)
    return std::hypot(dx, dy);
  // A tiny dx can still overflow the slope; P is then treated as lying on the vertical centre
  // line.
  const double m = dy / dx;
  if (!std::isfinite(m))
    return std::fabs(std::fabs(dy) - b);
  // The line y = m * x cuts the ellipse at x = -u and x = u; the cut on P's side is used. For a =
  // 2, b = 1 and P at offset (4, 0), m is 0, u is 2 and the distance is 2.
  const double u = std::pow(b * b / (b * b / (a * a) + m * m), 0.5);
  const double xi = std::fabs(-u - dx) < std::fabs(u - dx) ? -u : u;
  const double yi = m * xi;
  return std::hypot(dx - xi, dy - yi);
}

double DistanceToVertical(double ax, double ay, double by, double px, double py) {
  const double low = std::min(ay, by), high = std::max(ay, by);
  if (py > low && py < high)
    return std::fabs(ax - px);
  return Between(ax, py >= high ? high : low, px, py);
}

double DistanceToHorizontal(double ax, double ay, double bx, double px, double py) {
  const double left = std::min(ax, bx), right = std::max(ax, bx);
  if (px > left && px < right)
    return std::fabs(ay - py);
  return Between(px >= right ? right : left, ay, px, py);
}

// The foot of the perpendicular from P, clamped to the segment's x range.
double DistanceToSloped(double ax, double ay, double bx, double by, double px, double py) {
  // Both divisions need a segment that is neither vertical nor horizontal, which DistanceToSegment
  // has ruled out.
  const double m = (by - ay) / (bx - ax);
  const double inverse = (bx - ax) / (by - ay);
  // Equates the segment's line with the perpendicular through P. From (0, 0) to (4, 4) with P at
  // (0, 4), xf = (0 + 4 + 4 - 4) / 2 = 2 and yf = 2.
  double xf = (inverse * px + m * bx + py - by) / (m + inverse);
  const double low = std::min(ax, bx), high = std::max(ax, bx);
  double yf;
  if (xf >= low && xf <= high) {
    yf = m * (xf - bx) + by;
  } else {
    xf = xf < low ? low : high;
    yf = ax == xf ? ay : by;
  }
  return Between(xf, yf, px, py);
}

double DistanceToSegment(double ax, double ay, double bx, double by, double px, double py) {
  if (ax == bx && ay == by)
    return Between(bx, by, px, py);
  if (ax == bx)
    return DistanceToVertical(ax, ay, by, px, py);
  if (ay == by)
    return DistanceToHorizontal(ax, ay, bx, px, py);
  return DistanceToSloped(ax, ay, bx, by, px, py);
}

// Distance from P to the shape; `segment` gets the nearest segment (first on ties), or -1.
double DistanceToPolygonStructure(const clsPolygonStructure &shape, double px, double py, long &segment) {
  segment = -1;
  if (shape.NumberOfLines() < 1)
    return kNoDistance;
  // An ellipse's single segment holds centre and size, not an edge, so it must not reach the loop
  // below.
  if (shape.Style() == 2)
    return DistanceToEllipse(shape, px, py);
  double best = kNoDistance;
  for (long i = 1; i <= shape.NumberOfLines(); ++i) {
    const double d = DistanceToSegment(shape.FirstX(i), shape.FirstY(i), shape.SecondX(i), shape.SecondY(i), px, py);
    if (d < best) {
      best = d;
      segment = i;
    }
  }
  return best;
}

} // namespace

// The methods dereference the collection without a check, so it starts empty rather than null, and
// a replacement must not be null either.
clsPolygonLevel::clsPolygonLevel() : mvarPolygons(std::make_shared<colPolygons>()) {}

long clsPolygonLevel::NumberOfLineSegmentsOnThisLevel() const {
  long total = 0;
  for (const auto &shape : *mvarPolygons)
    total += shape->NumberOfLines();
  return total;
}

// Each shape is cloned, so editing the copy's shapes leaves this level's alone. Caption and
// selection flag keep their defaults.
std::shared_ptr<clsPolygonLevel> clsPolygonLevel::Clone() const {
  auto copy = std::make_shared<clsPolygonLevel>();
  for (const auto &shape : *mvarPolygons)
    copy->mvarPolygons->AddAnExistingPolygonStructureToTheCollection(shape->Clone());
  copy->mvarNumberOfLocks = mvarNumberOfLocks;
  copy->mvarZValue = mvarZValue;
  return copy;
}

void clsPolygonLevel::PolygonStructureClosestToAPoint(double x, double y,
                                                      std::shared_ptr<clsPolygonStructure> &closest,
                                                      double &distance, long &segment) const {
  double best = kNoDistance;
  for (const auto &shape : *mvarPolygons) {
    long position = -1;
    const double d = DistanceToPolygonStructure(*shape, x, y, position);
    if (d < best) {
      best = d;
      closest = shape;
      segment = position;
    }
  }
  distance = best;
}
