#pragma once
// Adaptive Gauss-Kronrod quadrature (7/15 points) for the smooth pieces the hot-spot
// geometry integrates: the covered width of a grid cell over its height, and the hit
// probability over the target's orientation.
#include <functional>

namespace eslib {

// The integral of f over [a, b] to an absolute error of about `tolerance`; intervals are
// halved until the Kronrod and Gauss estimates agree or `maxDepth` halvings are reached.
double Integrate(const std::function<double(double)> &f, double a, double b, double tolerance,
                 int maxDepth = 40);

} // namespace eslib
