/*
 * Minimises a function of several variables from its values alone, without derivatives. Each
 * iteration ranks the corners by value, tries to replace the worst one by a point on the line
 * through it and the centroid of the others, and pulls every corner towards the best one when that
 * fails. The corners and their values are held in parallel, so a step that moves a corner must
 * renew its value as well.
 */
#include "platform/variography/NelderMead.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace variography {

std::vector<double> NelderMead(const std::function<double(const std::vector<double> &)> &f,
                               const std::vector<double> &x0, double step) {
  // x0 needs at least one coordinate, because the second worst corner is read from order[n - 1].
  const std::size_t n = x0.size();
  std::vector<std::vector<double>> simplex(n + 1, x0);
  std::vector<double> values(n + 1);
  for (std::size_t i = 0; i < n; ++i)
    simplex[i + 1][i] += step;
  for (std::size_t i = 0; i <= n; ++i)
    values[i] = f(simplex[i]);
  std::vector<std::size_t> order(n + 1);
  for (int iteration = 0; iteration < 4000; ++iteration) {
    for (std::size_t i = 0; i <= n; ++i)
      order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return values[a] < values[b]; });
    const std::size_t best = order[0], worst = order[n], second = order[n - 1];
    double size = 0.0;
    for (std::size_t i = 0; i <= n; ++i)
      for (std::size_t d = 0; d < n; ++d)
        size = std::max(size, std::fabs(simplex[i][d] - simplex[best][d]));
    if (size < 1e-11)
      break;
    const std::vector<std::vector<double>> before = simplex;
    const std::vector<double> valuesBefore = values;
    std::vector<double> centroid(n, 0.0);
    for (std::size_t i = 0; i <= n; ++i)
      if (i != worst)
        for (std::size_t d = 0; d < n; ++d)
          centroid[d] += simplex[i][d] / n;
    // The centroid lies at t = 0 and the worst corner at t = 1. With centroid 2 and worst corner
    // 5, t = -1 reflects to -1, -2 expands to -4, and -0.5 and 0.5 contract to 0.5 and 3.5.
    auto along = [&](double t) {
      std::vector<double> p(n);
      for (std::size_t d = 0; d < n; ++d)
        p[d] = centroid[d] + t * (simplex[worst][d] - centroid[d]);
      return p;
    };
    const auto reflected = along(-1.0);
    const double fr = f(reflected);
    if (fr < values[best]) {
      const auto expanded = along(-2.0);
      const double fe = f(expanded);
      if (fe < fr) {
        simplex[worst] = expanded;
        values[worst] = fe;
      } else {
        simplex[worst] = reflected;
        values[worst] = fr;
      }
    } else if (fr < values[second]) {
      simplex[worst] = reflected;
      values[worst] = fr;
    } else {
      const auto contracted = fr < values[worst] ? along(-0.5) : along(0.5);
      const double fc = f(contracted);
      if (fc < std::min(fr, values[worst])) {
        simplex[worst] = contracted;
        values[worst] = fc;
      } else {
        for (std::size_t i = 0; i <= n; ++i)
          if (i != best) {
            for (std::size_t d = 0; d < n; ++d)
              simplex[i][d] = simplex[best][d] + 0.5 * (simplex[i][d] - simplex[best][d]);
            values[i] = f(simplex[i]);
          }
      }
    }
    if (simplex == before && values == valuesBefore)
      break; // a fixed point: the iterations left would give it back again
  }
  // The ranking in `order` dates from before the last change of corners, so the least value is
  // searched anew.
  const auto best = std::min_element(values.begin(), values.end()) - values.begin();
  return simplex[static_cast<std::size_t>(best)];
}

} // namespace variography
