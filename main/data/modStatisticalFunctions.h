#pragma once
// The reductions of a duplicate group (samples at one location) to one value and one
// detect flag, as the duplicate options of the sample data offer them. The other routines
// of the statistical module belong to the analysis types.
#include <vector>

namespace modStatisticalFunctions {

// Values and detect flags are parallel lists of the group's members 1..n (entry 0 unused).
// Maximum/minimum: start from member 1 and walk the members; a member whose value differs
// makes the current value the larger (smaller) of the two and brings its own flag when it
// now holds it; an equal member sets the flag when it is a detect. A group without members
// leaves the outputs as they were.
void MaximumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect);
void MinimumDuplicateValue(const std::vector<double> &values, const std::vector<bool> &detects, double &value,
                           bool &detect);
// Mean of members 1..n; a detect when any member is a detect. A group without members has
// the mean 0 and no detect.
void AverageDuplicateValues(const std::vector<double> &values, const std::vector<bool> &detects,
                            double &value, bool &detect);

} // namespace modStatisticalFunctions
