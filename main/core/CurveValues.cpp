#include "main/core/CurveValues.h"

namespace modGlobalVariables {

std::vector<double> gadCostCurveX;
std::vector<double> gadCostCurveY;
std::vector<double> gadCDFValues;
std::vector<double> gadCDFFrequencies;

} // namespace modGlobalVariables
