#pragma once
// A small line plot of (x, y) pairs on a picture: the data range widened by a fifth on
// each side, both axes with six labelled ticks, a title above, the axis titles, the
// points joined in their order in red and, when asked for, one point marked in blue.
#include <string>
#include <vector>

namespace forms {
class Canvas;
}

namespace modXYPlot {

// The values are paired by position; an empty list draws the axes and titles only. A
// range without width (one value, or all equal) is widened to one unit each side of it.
void DrawXYPlot(forms::Canvas &picture, const std::vector<double> &x, const std::vector<double> &y,
                const std::string &title, const std::string &xTitle, const std::string &yTitle);
// The same plot with a filled blue dot of a few pixels at (markedX, markedY), the same
// size whatever the plot's units.
void DrawXYPlotWithMarkedPoint(forms::Canvas &picture, const std::vector<double> &x,
                               const std::vector<double> &y, double markedX, double markedY,
                               const std::string &title, const std::string &xTitle,
                               const std::string &yTitle);

} // namespace modXYPlot
