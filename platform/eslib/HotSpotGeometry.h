#pragma once
// The geometry of a search for an elliptical hot spot with a regular grid of sample points:
// the probability that at least one point of the grid falls inside the hot spot when its
// centre lies anywhere in the site with equal chance. The hot spot contains a grid point
// exactly when the same ellipse centred on that point contains the hot spot's centre, so
// the probability is the share of a grid cell covered by the ellipses around the points.
namespace eslib {

enum class GridKind { Square = 1, Triangular = 2, Rectangular = 3 };

// A grid of points. Square and rectangular: `along` between points on the reference axis
// (the axis the orientation is measured from), `across` between rows. Triangular: points
// `along` apart in rows sqrt(0.75) * along apart, alternate rows shifted by half a spacing.
struct Grid {
  GridKind kind = GridKind::Square;
  double along = 1;
  double across = 1;
  // The area each point stands for.
  double AreaPerPoint() const;
  // The largest distance from a place in the site to its nearest grid point.
  double CoveringRadius() const;
};

// The hot spot: semi-major axis, shape (minor / major, in (0, 1]) and the angle of its
// major axis from the reference axis in degrees.
struct Target {
  double axis = 0;
  double shape = 1;
  double degrees = 0;
};

// Probability of a hit with the target turned by its angle.
double HitProbability(const Grid &grid, const Target &target);
// Probability of a hit with the target turned any way with equal chance.
double HitProbabilityAnyOrientation(const Grid &grid, double axis, double shape);

} // namespace eslib
