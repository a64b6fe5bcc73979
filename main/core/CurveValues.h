#pragma once
// The curves the last graph pictures leave behind for the canvas's line tools: the cost
// curve of the cost pictures (x and y values) and the current CDF curve (values and
// cumulative frequencies). 1-based, entry 0 unused; empty before such a picture.
#include <vector>

namespace modGlobalVariables {

extern std::vector<double> gadCostCurveX;
extern std::vector<double> gadCostCurveY;
extern std::vector<double> gadCDFValues;
extern std::vector<double> gadCDFFrequencies;

} // namespace modGlobalVariables
