#pragma once
// The regular grids of candidate sample locations that the spatial statistics work on, and
// the picture-box plots of the library's windows (a rotated text, an x-y line plot with or
// without a marked point).
//
// Cells are numbered from 1, columns fastest, then rows, then layers. The easting of a
// column is the grid's begin plus one resolution per step, added step by step (begin,
// begin + resolution, (begin + resolution) + resolution, ...), so that every caller that
// builds the same grid gets the same coordinates to the last bit; no half-cell offset is
// added to the begin value.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace forms {
class Canvas;
}

namespace modXYPlot {

// The `count` coordinates of one axis (element 0 is the begin value itself).
std::vector<double> AxisValues(double begin, double resolution, long count);

// Cell coordinates of an nx x ny grid, elements 1 to nx·ny (element 0 unused).
void Build2DGridCoordinates(std::vector<double> &x, std::vector<double> &y, long nx, long ny,
                            double xResolution, double yResolution, double xBegin, double yBegin);
// The same over the layers of `depths` (elements 1 to L): elements 1 to nx·ny·L, a cell's
// depth being its layer's. Without layers (L below 1) the arrays get nx·ny zeros.
void Build3DGridCoordinates(std::vector<double> &x, std::vector<double> &y, std::vector<double> &z, long nx,
                            long ny, const std::vector<double> &depths, double xResolution,
                            double yResolution, double xBegin, double yBegin);
// The smallest and largest x and y over elements 1 to the upper bound of x, each rounded to
// a whole number with halves to the even neighbour. A value outside the 32-bit range
// raises the runtime's error 6.
void FindWholeNumberExtent(const std::vector<double> &x, const std::vector<double> &y, std::int32_t &xMinimum,
                           std::int32_t &yMinimum, std::int32_t &xMaximum, std::int32_t &yMaximum);

// Prints the text at the surface's current position (first moved to x, y where given),
// turned counter-clockwise by the angle in tenths of a degree, in the surface's font.
void PrintRotatedText(forms::Canvas &surface, const std::string &text, std::int16_t angle,
                      std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);
// A small line plot of (x, y) pairs: the data range widened by a fifth on each side, both
// axes with six labelled ticks, a title above, the axis titles and the points joined in
// their order in red; every text stays inside the picture.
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
