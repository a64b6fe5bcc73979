#include "platform/eslib/HotSpotGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "platform/eslib/Integrate.h"

namespace eslib {

namespace {

// Absolute errors of the two integrations, as shares of a cell and of a probability.
constexpr double kWidthTolerance = 1e-11;
constexpr double kOrientationTolerance = 1e-9;

// The periodic rectangle of a grid: width, height and the points inside it.
struct Cell {
  double width, height;
  std::vector<std::pair<double, double>> points;
};

Cell CellOf(const Grid &grid) {
  if (grid.kind == GridKind::Triangular) {
    const double rows = std::sqrt(0.75) * grid.along;
    return {grid.along, 2 * rows, {{0.0, 0.0}, {grid.along / 2, rows}}};
  }
  const double across = grid.kind == GridKind::Square ? grid.along : grid.across;
  return {grid.along, across, {{0.0, 0.0}}};
}

// An ellipse placed on a grid point, as the quadratic form a dx^2 + 2 b dx dy + c dy^2 <= 1.
struct PlacedEllipse {
  double x, y, halfWidth, halfHeight, a, b, c, inverseAxesSquared;
  // The covered interval of the line at height `at`; false when the line misses it.
  bool Chord(double at, double &left, double &right) const {
    const double dy = at - y;
    const double discriminant = a - dy * dy * inverseAxesSquared;
    if (discriminant <= 0)
      return false;
    const double middle = x - b * dy / a, half = std::sqrt(discriminant) / a;
    left = middle - half;
    right = middle + half;
    return true;
  }
  // The heights where the outline crosses the vertical line at `easting`.
  void CrossingsOfVertical(double easting, std::vector<double> &heights) const {
    const double dx = easting - x;
    const double discriminant = c - dx * dx * inverseAxesSquared;
    if (discriminant <= 0)
      return;
    const double middle = y - b * dx / c, half = std::sqrt(discriminant) / c;
    heights.push_back(middle - half);
    heights.push_back(middle + half);
  }
  // The heights where this outline crosses that of the same ellipse placed elsewhere: the
  // two points lie symmetrically about the midpoint of the centres, in the direction
  // conjugate to the line between the centres.
  void CrossingsWith(const PlacedEllipse &other, std::vector<double> &heights) const {
    const double dx = other.x - x, dy = other.y - y;
    const double form = a * dx * dx + 2 * b * dx * dy + c * dy * dy;
    if (form >= 4 || form <= 0)
      return;
    const double mx = a * dx + b * dy, my = b * dx + c * dy;
    double wx = -my, wy = mx;
    const double scale = std::sqrt((1 - form / 4) / (a * wx * wx + 2 * b * wx * wy + c * wy * wy));
    wx *= scale;
    wy *= scale;
    heights.push_back(y + dy / 2 + wy);
    heights.push_back(y + dy / 2 - wy);
  }
};

// Every copy of the ellipse, placed on the grid points, that reaches into the cell.
std::vector<PlacedEllipse> EllipsesOverCell(const Cell &cell, const Target &target) {
  const double major = target.axis, minor = target.axis * target.shape;
  const double angle = target.degrees * std::numbers::pi / 180;
  const double c = std::cos(angle), s = std::sin(angle);
  const double im = 1 / (major * major), in = 1 / (minor * minor);
  const double a = c * c * im + s * s * in, b = c * s * (im - in), cc = s * s * im + c * c * in;
  const double halfWidth = std::sqrt(major * major * c * c + minor * minor * s * s);
  const double halfHeight = std::sqrt(major * major * s * s + minor * minor * c * c);
  std::vector<PlacedEllipse> placed;
  for (const auto &[px, py] : cell.points) {
    const long j0 = long(std::floor((-halfHeight - py) / cell.height)) - 1;
    const long j1 = long(std::ceil((cell.height + halfHeight - py) / cell.height)) + 1;
    const long i0 = long(std::floor((-halfWidth - px) / cell.width)) - 1;
    const long i1 = long(std::ceil((cell.width + halfWidth - px) / cell.width)) + 1;
    for (long j = j0; j <= j1; ++j)
      for (long i = i0; i <= i1; ++i) {
        const double x = px + double(i) * cell.width, y = py + double(j) * cell.height;
        if (x + halfWidth > 0 && x - halfWidth < cell.width && y + halfHeight > 0 &&
            y - halfHeight < cell.height)
          placed.push_back({x, y, halfWidth, halfHeight, a, b, cc, im * in});
      }
  }
  return placed;
}

// The length of the line at height `at` inside the cell covered by any ellipse.
double CoveredWidth(const Cell &cell, const std::vector<PlacedEllipse> &ellipses, double at,
                    std::vector<std::pair<double, double>> &chords) {
  chords.clear();
  for (const PlacedEllipse &e : ellipses) {
    double left = 0, right = 0;
    if (!e.Chord(at, left, right))
      continue;
    left = std::max(left, 0.0);
    right = std::min(right, cell.width);
    if (right > left)
      chords.emplace_back(left, right);
  }
  std::sort(chords.begin(), chords.end());
  double covered = 0, end = 0;
  for (const auto &[left, right] : chords) {
    if (right <= end)
      continue;
    covered += right - std::max(left, end);
    end = right;
  }
  return covered;
}

// The heights where the covered width stops being smooth: where a chord appears or
// vanishes, where an outline crosses a side of the cell, and where two outlines cross. The
// quadrature integrates only between them.
std::vector<double> BreakHeights(const Cell &cell, const std::vector<PlacedEllipse> &ellipses) {
  std::vector<double> heights{0.0, cell.height};
  for (std::size_t i = 0; i < ellipses.size(); ++i) {
    const PlacedEllipse &e = ellipses[i];
    heights.push_back(e.y - e.halfHeight);
    heights.push_back(e.y + e.halfHeight);
    e.CrossingsOfVertical(0, heights);
    e.CrossingsOfVertical(cell.width, heights);
    for (std::size_t j = i + 1; j < ellipses.size(); ++j)
      if (std::abs(ellipses[j].x - e.x) < 2 * e.halfWidth && std::abs(ellipses[j].y - e.y) < 2 * e.halfHeight)
        e.CrossingsWith(ellipses[j], heights);
  }
  std::erase_if(heights, [&](double h) { return !(h >= 0 && h <= cell.height); });
  std::sort(heights.begin(), heights.end());
  heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
  return heights;
}

} // namespace

double Grid::AreaPerPoint() const {
  if (kind == GridKind::Triangular)
    return std::sqrt(0.75) * along * along;
  return along * (kind == GridKind::Square ? along : across);
}

double Grid::CoveringRadius() const {
  if (kind == GridKind::Triangular)
    return along / std::sqrt(3.0);
  const double other = kind == GridKind::Square ? along : across;
  return std::hypot(along, other) / 2;
}

double HitProbability(const Grid &grid, const Target &target) {
  // A minor axis that reaches every place's nearest point covers the whole cell.
  if (target.axis * target.shape >= grid.CoveringRadius())
    return 1;
  const Cell cell = CellOf(grid);
  const std::vector<PlacedEllipse> ellipses = EllipsesOverCell(cell, target);
  const std::vector<double> heights = BreakHeights(cell, ellipses);
  std::vector<std::pair<double, double>> chords;
  const auto width = [&](double at) { return CoveredWidth(cell, ellipses, at, chords); };
  const double cellArea = cell.width * cell.height;
  double covered = 0;
  for (std::size_t k = 1; k < heights.size(); ++k)
    covered += Integrate(width, heights[k - 1], heights[k], kWidthTolerance * cellArea);
  return std::clamp(covered / cellArea, 0.0, 1.0);
}

double HitProbabilityAnyOrientation(const Grid &grid, double axis, double shape) {
  // The grid looks the same after a reflection and a turn by its period (90 degrees for the
  // square grid, 60 for the triangular, 180 for the rectangular), so half a period holds
  // every case.
  const double span = grid.kind == GridKind::Square ? 45 : grid.kind == GridKind::Triangular ? 30 : 90;
  const auto atAngle = [&](double degrees) { return HitProbability(grid, {axis, shape, degrees}); };
  return std::clamp(Integrate(atAngle, 0, span, kOrientationTolerance * span) / span, 0.0, 1.0);
}

} // namespace eslib
