#include "platform/eslib/ESLib.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/eslib/HotSpotGeometry.h"

namespace eslib {

namespace {

constexpr double kRandomOrientation = 99;
// Relative width of the bracket at which the searches stop.
constexpr double kSearchPrecision = 1e-10;
constexpr int kMostSearchSteps = 200;
// A probability this close above the goal ends the search.
constexpr double kProbabilityPrecision = 1e-11;

bool Positive(double value) {
  return std::isfinite(value) && value > 0;
}

bool Fraction(double value) {
  return std::isfinite(value) && value > 0 && value <= 1;
}

// The grid of the type code: square and triangular grids of the one spacing; the
// rectangular grid with `along` on the reference axis and `across` beside it.
std::optional<Grid> GridOf(double gridType, double spacing, double along, double across) {
  if (gridType == 1 && Positive(spacing))
    return Grid{GridKind::Square, spacing, spacing};
  if (gridType == 2 && Positive(spacing))
    return Grid{GridKind::Triangular, spacing, spacing};
  if (gridType == 3 && Positive(along) && Positive(across))
    return Grid{GridKind::Rectangular, along, across};
  return std::nullopt;
}

double Hit(const Grid &grid, double axis, double shape, double angle) {
  if (angle == kRandomOrientation)
    return HitProbabilityAnyOrientation(grid, axis, shape);
  return HitProbability(grid, {axis, shape, angle});
}

// The smallest axis that the grid hits with the goal probability: the probability grows
// with the axis and is certain once the minor axis reaches the covering radius. Regula
// falsi with the Illinois halving keeps the bracket and needs few of the costly
// probabilities; it falls back to halving where the probability is already certain.
double SmallestAxis(const Grid &grid, double shape, double angle, double goal, double &actual) {
  double low = 0, high = grid.CoveringRadius() / shape;
  double below = -goal, above = 1 - goal;
  int lastSide = 0;
  actual = 1;
  for (int step = 0; step < kMostSearchSteps && high - low > kSearchPrecision * high; ++step) {
    const double middle = above > 0 ? (low * above - high * below) / (above - below) : (low + high) / 2;
    const double p = Hit(grid, middle, shape, angle);
    if (p >= goal) {
      high = middle;
      above = p - goal;
      actual = p;
      if (above < kProbabilityPrecision)
        break;
      if (lastSide == 1)
        below /= 2;
      lastSide = 1;
    } else {
      low = middle;
      below = p - goal;
      if (lastSide == -1)
        above /= 2;
      lastSide = -1;
    }
  }
  return high;
}

bool ArgumentsValid(double length, double angle) {
  return Positive(length) && std::isfinite(angle);
}

} // namespace

double dGridSizeReqVB(double axis, double shape, double angle, double gridType, double ratio, double goal,
                      double &spacing, double &actualProbability) {
  if (!Fraction(shape) || !Fraction(goal))
    return kShapeOrGoalOutOfRange;
  const auto grid = GridOf(gridType, 1, 1, 1 / ratio);
  if (!ArgumentsValid(axis, angle) || !grid)
    return kInvalidArgument;
  // The probability depends on the axis only as a multiple of the spacing: search on a grid
  // of unit spacing for the axis, then scale.
  const double unitAxis = SmallestAxis(*grid, shape, angle, goal, actualProbability);
  spacing = axis / unitAxis;
  return kFound;
}

double dGetSmallestAreaVB(double spacing, double shape, double angle, double gridType, double ratio,
                          double goal, double &axis, double &actualProbability) {
  if (!Fraction(shape) || !Fraction(goal))
    return kShapeOrGoalOutOfRange;
  const auto grid = GridOf(gridType, 1, ratio, 1);
  if (!ArgumentsValid(spacing, angle) || !grid)
    return kInvalidArgument;
  axis = spacing * SmallestAxis(*grid, shape, angle, goal, actualProbability);
  return kFound;
}

double dElipGridVB(double axis, double shape, double angle, double spacing, double gridType, double ratio) {
  const auto grid = GridOf(gridType, spacing, spacing * ratio, spacing);
  if (!Fraction(shape) || !ArgumentsValid(axis, angle) || !grid)
    return std::numeric_limits<double>::quiet_NaN();
  return 1 - Hit(*grid, axis, shape, angle);
}

} // namespace eslib
