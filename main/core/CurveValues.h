#pragma once
// The curves the last graph pictures leave behind for the canvas's line tools and the
// exports: the cost curve of the cost pictures (x and y values), the current CDF curve
// (values and cumulative frequencies), the histogram bins (upper edges and counts) and the
// model variogram curves ([curve][point]). 1-based, entry 0 unused; empty before such a
// picture.
#include <vector>

namespace modGlobalVariables {

extern std::vector<double> gadCostCurveX;
extern std::vector<double> gadCostCurveY;
extern std::vector<double> gadCDFValues;
extern std::vector<double> gadCDFFrequencies;
extern std::vector<double> gadHistogramBinValues;
extern std::vector<long> galHistogramBinFrequencies;
extern std::vector<double> gadModelCurveDistances;
extern std::vector<std::vector<double>> gadModelCurveValues;
extern long glNumberOfModelCurves;

} // namespace modGlobalVariables
