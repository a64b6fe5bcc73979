#pragma once
// Modelling utilities that checks and producers share: whole-number tests of typed values
// and the copy of the included sample points into their own arrays.
#include <vector>

namespace modGeneralModeling {
// True when the value equals its integer part.
bool ValueIsWholeNumber(double value);
// Copies the points (1-based arrays) into new 1-based arrays: all of them, or with
// useOnlySelected only those whose include flag is set; gives their number.
void ProduceArrayOfIncludedPointsFromCompleteSetOfPoints(
    const std::vector<double> &values, const std::vector<double> &eastings,
    const std::vector<double> &northings, const std::vector<double> &depths,
    const std::vector<bool> &included, std::vector<double> &valuesOut, std::vector<double> &eastingsOut,
    std::vector<double> &northingsOut, std::vector<double> &depthsOut, bool useOnlySelected, long &count);
} // namespace modGeneralModeling
