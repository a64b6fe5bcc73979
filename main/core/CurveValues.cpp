/*
 * Defines the program-wide curve arrays, which start empty; the model curve count is a separate
 * variable that must be set along with its curves.
 */
#include "main/core/CurveValues.h"

namespace modGlobalVariables {

std::vector<double> gadCostCurveX;
std::vector<double> gadCostCurveY;
std::vector<double> gadCDFValues;
std::vector<double> gadCDFFrequencies;
std::vector<double> gadHistogramBinValues;
std::vector<long> galHistogramBinFrequencies;
std::vector<double> gadModelCurveDistances;
std::vector<std::vector<double>> gadModelCurveValues;
long glNumberOfModelCurves = 0;

} // namespace modGlobalVariables
