#pragma once
// What the legend editor does to a legend when the analyst places, moves or deletes a line
// of a continuous band or adds, retypes or deletes a bound of a categorical one. Bounds and
// colours are numbered from 1 to N; only the inner bounds 2 to N - 1 are ever moved or
// removed by these rules.
#include <optional>

namespace oxel {

class ColorLegend;

namespace LegendEditorRules {

// Continuous: the fraction of the band at a press, from the band's top, its height (negative
// in the band's upward scale) and the press's y.
double FractionAt(const ColorLegend &legend, double top, double height, double y);
// The first inner line (2 to N - 1) less than 2 % of the band's span from the fraction; 0
// when none is.
long LineNear(const ColorLegend &legend, double fraction);
// Inserts a line at the fraction where it lies strictly between two bounds, with the
// wavelength the band already shows there; its index, or 0 when nothing was inserted.
long InsertLine(ColorLegend &legend, double fraction);
// Moves the line while the fraction stays strictly between its neighbours; whether it moved.
bool MoveLine(ColorLegend &legend, long line, double fraction);

// Categorical: the value at a press (the virtual top at the band's top, the virtual bottom
// at its bottom).
double ValueAt(const ColorLegend &legend, double top, double height, double y);
// The category a press of that value opens (2 to N: the one between bounds k - 1 and k),
// with the value the new bound gets; none when the press lies on a bound (or, evenly
// spaced, on an inner label's place). Evenly spaced, a press between two evenly spaced
// places stands for the value at the same proportion between their bounds.
struct CategoryPress {
  long category;
  double value;
};
std::optional<CategoryPress> CategoryAt(const ColorLegend &legend, double value);
// Splits category k at the value: both halves keep its colour.
void SplitCategory(ColorLegend &legend, long category, double value);
// Sorts the inner bounds ascending (stable); the colours keep their places.
void SortTheCategories(ColorLegend &legend);
// Removes bound i: the bounds and colours above it move one down, N shrinks by one.
void DeleteAThreshold(ColorLegend &legend, long i);

} // namespace LegendEditorRules
} // namespace oxel
