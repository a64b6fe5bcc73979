#pragma once
// Printing of the library's result grids.
#include <functional>
#include <string>

#include "risklib/common/modOutputFunctions.h"

namespace forms {
class PrinterCanvas;
}

namespace modOutputFunctions {

// The part of a text that fits a width as `measure` gives widths: cut at its end when
// left-aligned, alternately at its end and its start when centred (its middle stays).
using TextMeasure = std::function<double(const std::string &)>;
std::string FitTextLeft(const std::string &text, double width, const TextMeasure &measure);
std::string FitTextCentered(const std::string &text, double width, const TextMeasure &measure);

// Prints the grid, 30 data rows a page under its header rows, spread over the page width
// with a tenth of margin on each side. Gives the number of pages printed; 0 when there
// are no data rows, or when the printer's font is taller than a row or the job failed
// (after saying so; the job is then thrown away).
long PrintGrid(const GridCells &grid, const GridLayout &layout, forms::PrinterCanvas &printer);

} // namespace modOutputFunctions
