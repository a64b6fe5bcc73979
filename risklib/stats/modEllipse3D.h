#pragma once
// How often a buried ellipsoidal hot spot of a given size is found by a set of sample
// points: the hot spot is placed at random in a box, turned at random, and the points
// inside it are counted, run after run.
#include <vector>

namespace modEllipse3D {

struct Box {
  double minX = 0, minY = 0, minZ = 0, maxX = 0, maxY = 0, maxZ = 0;
};

// Each run centres the ellipsoid (semi-axes xAxis, yAxis, zAxis) uniformly in the box,
// turns it about z, y and x by three uniform angles from 0 to 180 degrees, and counts
// the points (x[i], y[i], z[i]) inside it. Gives the share of runs with at least one
// point inside and the mean number of points inside per run; both 0 without runs or
// without points. Draws from the process's random sequence.
void SimulateEllipsoidHits(const std::vector<double> &x, const std::vector<double> &y,
                           const std::vector<double> &z, long runs, double xAxis, double yAxis, double zAxis,
                           const Box &box, double &probabilityOfHit, double &averageHits);

} // namespace modEllipse3D
