#pragma once
// Printed pages of a spreadsheet grid.
class GridOutputSource;
class QPrinter;

namespace ui {

// Prints the grid, 25 data rows a page, on the given printer (the program's printer when
// null). Returns the number of pages printed; a printer that fails raises vbrt::RtError with
// what the analyst is told.
long PrintGrid(const GridOutputSource &grid, QPrinter *printer = nullptr);

} // namespace ui
