#pragma once
// The downhill simplex (Nelder-Mead) minimiser of the variogram fit: from x0 and a simplex of
// x0 and one point `step` along each coordinate, reflections, expansions, contractions and
// shrinks until the simplex is smaller than 1e-11 in every coordinate, for at most 4000
// iterations. A simplex that an iteration gives back unchanged (its points a unit in the last
// place apart, which a coordinate far from 0 never gets below 1e-11) ends the search there: every
// iteration after it would give it back again. The point of the least value is returned.
#include <functional>
#include <vector>

namespace variography {

std::vector<double> NelderMead(const std::function<double(const std::vector<double> &)> &f,
                               const std::vector<double> &x0, double step);

} // namespace variography
