#pragma once
// The probability that a survey's sample grid hits a hot spot: an ellipse of the given
// semi-major axis and shape (minor / major axis), turned by the angle in degrees (99 any
// way at random), searched with a grid of the spacing; grid type 0 square, 1 triangular,
// any other rectangular with the ratio of its sides.
#include <string>

namespace modElipgrid {

// On success the probability of a hit (0 to 1) and the text "Probability Hot Spot Will Be
// Hit: <percent> %". An angle the grid type does not allow (square 0 to 45, triangular 0
// to 30, rectangular none but random) is refused with its message; a spacing of 0 or less
// says "Error. Elipgrid X length not greater than zero.", a rectangular grid without a
// positive ratio says so too (the other grids take no ratio); a hot spot
// or grid the geometry cannot search (no axis, a shape outside (0, 1]) fails silently.
// On any failure success is false and the probability is left as it was, never reported
// as a certain hit.
void CalculateProbabilityOfHittingHotSpot(double axisLength, double shape, double angle, double spacing,
                                          double gridType, double ratio, double &probability,
                                          std::string &message, bool &success);

} // namespace modElipgrid
