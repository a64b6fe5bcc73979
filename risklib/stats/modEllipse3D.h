#pragma once
// How often a buried ellipsoidal hot spot of a given size is found by a set of sample
// points: the hot spot is placed at random in a box, turned at random, and the points
// inside it are counted, run after run.
#include <vector>

namespace modEllipse3D {

// Each run draws six numbers from the process's random sequence: the centre uniformly in
// the box, then three angles from 0 up to 180 degrees. A point is inside when it lies no
// farther from the centre than the smallest semi-axis, outside when farther than the
// largest; in between, its offset is turned about the easting, northing and depth axes by
// the three angles in turn and tested against the ellipsoid's surface. The points are
// (x[i], y[i], z[i]) for i from 1 to the upper bound of x. Gives the share of runs with at
// least one point inside and the mean number of points inside per run; both 0 without
// runs.
void SimulateEllipsoidHits(const std::vector<double> &adXSamplePoints,
                           const std::vector<double> &adYSamplePoints,
                           const std::vector<double> &adZSamplePoints, long alNumberOfRuns,
                           double adEllipseXAxisLength, double adEllipseYAxisLength,
                           double adEllipseZAxisLength, double adMinX, double adMinY, double adMinZ,
                           double adMaxX, double adMaxY, double adMaxZ, double &adProbabilityofHit,
                           double &adAverageNumberofHitsInTheEllipsoid);

// One run's test of one point at offset (dx, dy, dz) from the centre, with the run's angles
// in radians: inside the inner sphere, outside the outer one, or decided by the turned
// offset against the surface (a semi-axis of 0 takes in only the centre itself).
bool IsHit(double dx, double dy, double dz, double a, double b, double c, double semiX, double semiY,
           double semiZ);

} // namespace modEllipse3D
