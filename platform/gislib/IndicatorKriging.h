#pragma once
#include <vector>

namespace gislib {

// Makes a block's estimated distribution at increasing cutoffs a valid one: values
// clipped to [0, 1], then the average of an upward correction (running maximum) and a
// downward one (running minimum from the top).
void CorrectOrderRelations(std::vector<double> &ccdf);

} // namespace gislib
