#pragma once
// Modelling utilities that checks and producers share: whole-number tests of typed values,
// the copy of the included sample points into their own arrays, and the warning about
// data above or below the layering.
#include <vector>

class clsDataSpatialExtent;
class colLayer;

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
// Tells the analyst, in one message, when the data reach deeper than the bottom of the
// layers (their last layer's lower z) and/or higher than their top (the first layer's
// upper z); z grows downward. Data exactly at the top or bottom, or layers with no layer,
// give no message. Changes nothing.
void WarnAboutDataOutsideLayering(const clsDataSpatialExtent &dataExtent, const colLayer &layers);
} // namespace modGeneralModeling

namespace modGeneralModeling {
// The value at x of the straight line through (x1, y1) and (x2, y2): y2 at x2, y1 at x1, the
// mean of y1 and y2 when x1 equals x2, else y2 + (y2 - y1) / (x2 - x1) (x - x2).
double InterpolateLinearly(double x1, double x2, double y1, double y2, double x);
} // namespace modGeneralModeling
