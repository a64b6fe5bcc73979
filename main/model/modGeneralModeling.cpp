#include "main/model/modGeneralModeling.h"

#include <cmath>

namespace modGeneralModeling {

bool ValueIsWholeNumber(double value) {
  return std::isfinite(value) && std::trunc(value) == value;
}

void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const std::vector<double> &values, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths,
    const std::vector<bool> &included, std::vector<double> &valuesOut, std::vector<double> &eastingsOut,
    std::vector<double> &northingsOut, std::vector<double> &depthsOut, bool useOnlySelected, long &count) {
  valuesOut.assign(1, 0.0);
  eastingsOut.assign(1, 0.0);
  northingsOut.assign(1, 0.0);
  depthsOut.assign(1, 0.0);
  auto at = [](const std::vector<double> &v, size_t i) { return i < v.size() ? v[i] : 0.0; };
  for (size_t i = 1; i < values.size(); ++i) {
    if (useOnlySelected && !(i < included.size() && included[i]))
      continue;
    valuesOut.push_back(values[i]);
    eastingsOut.push_back(at(eastings, i));
    northingsOut.push_back(at(northings, i));
    depthsOut.push_back(at(depths, i));
  }
  count = static_cast<long>(valuesOut.size()) - 1;
}

} // namespace modGeneralModeling
