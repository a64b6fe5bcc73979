#pragma once
// The hot-spot grid library as the sample design calculations call it: every argument a
// double, lengths in site units, angles in degrees (0 to 90, 99 for a random orientation),
// shape = minor / major axis, grid type 1 square, 2 triangular, 3 rectangular.
//
// Rectangular grids: the grid-size search lays the returned spacing along the angle's
// reference axis and spacing / ratio across it; the smallest-hot-spot search and the
// probability lay the given spacing across the reference axis and spacing * ratio along it.
// The caller passes X/Y to the first and Y/X to the other two, with the angle measured from
// the Y axis there, so that all three describe the same grid.
namespace eslib {

// Status of the searches.
inline constexpr double kFound = 0;
// The hot spot or goal cannot be searched for: shape or goal probability outside (0, 1].
inline constexpr double kShapeOrGoalOutOfRange = 9;
// Any other argument that describes no grid or no hot spot.
inline constexpr double kInvalidArgument = 1;

// The largest spacing whose grid hits the hot spot with at least the goal probability.
double dGridSizeReqVB(double axis, double shape, double angle, double gridType, double ratio, double goal,
                      double &spacing, double &actualProbability);
// The smallest semi-major axis of a hot spot that the grid hits with at least the goal probability.
double dGetSmallestAreaVB(double spacing, double shape, double angle, double gridType, double ratio,
                          double goal, double &axis, double &actualProbability);
// The probability that no grid point falls inside the hot spot; NaN for arguments that
// describe no grid or no hot spot.
double dElipGridVB(double axis, double shape, double angle, double spacing, double gridType, double ratio);

} // namespace eslib
