#pragma once
// The hidden three-column table (parameter, value, units) that the ecological parameter
// windows print, save, copy, export and add to the report: it holds the window's texts as
// they stood at its last rebuild. Each column is 1.25 times as wide as its widest text in
// the window's font (whole twips), the heading first; a column never narrows.
#include <QString>

#include <array>
#include <vector>

class QFont;

namespace forms {
class FlexGrid;
}

namespace ecosummary {

using Row = std::array<QString, 3>;

// Clears the grid, keeps it hidden and writes the rows (row 0 the heading).
void LoadSummaryGrid(forms::FlexGrid &grid, const std::vector<Row> &rows, const QFont &font);

} // namespace ecosummary
