#pragma once
// The five outputs of a result window's grid: the printer, a comma-separated file the
// analyst names, a spreadsheet workbook opened with the desktop's program, the clipboard
// and a titled table in the current HTML report. Each tells the analyst of its own
// failure and answers whether it was done.
#include <string>
#include <vector>

#include "risklib/common/TextGrid.h"
#include "risklib/common/modOutputFunctions.h"

namespace forms {
class FlexGrid;
}

namespace plova {

// The cells of a window's grid, read when asked for, and its column widths for printing.
modOutputFunctions::GridCells CellsOf(const forms::FlexGrid &grid);
modOutputFunctions::GridLayout PrintLayoutOf(const forms::FlexGrid &grid);

modOutputFunctions::GridCells CellsOf(const TextGrid &grid);

// The grid with every text longer than `widest` characters broken at blanks over as many
// rows as it needs (a word longer than that is broken where it must be); the other cells
// of a continuation row are empty. Long sentences print whole this way, where a cell
// would cut them at its width.
TextGrid WrappedForPrinting(const TextGrid &grid, size_t widest);

// Column widths for printing, from the widest text of each column (in twips).
modOutputFunctions::GridLayout PrintLayoutOf(const modOutputFunctions::GridCells &grid, long fixedRows = 1);

// Any failure of the print job shows "An error occurred while printing.".
bool PrintResultGrid(const modOutputFunctions::GridCells &grid, const modOutputFunctions::GridLayout &layout);
// Asks for the file with the default name and the extension "csv"; a cancelled dialog
// writes nothing.
bool SaveResultGridAs(const modOutputFunctions::GridCells &grid, const std::string &defaultFileName);
// Writes the path chosen already.
bool WriteResultGrid(const modOutputFunctions::GridCells &grid, const std::string &path);
bool ExportResultGridToExcel(const modOutputFunctions::GridCells &grid);
// The whole grid, or the grids one after the other, on the clipboard.
void CopyResultGrid(const modOutputFunctions::GridCells &grid);
void CopyResultGrids(const std::vector<modOutputFunctions::GridCells> &grids);
// Appends the table to the report's working copy under the bold title, and the note, when
// there is one, as a paragraph under it.
bool AddResultGridToReport(const std::string &reportName, const std::string &title,
                           const modOutputFunctions::GridCells &grid, const std::string &note = {});
// The tool bar's outputs but "AddToReport": "PrintTool" prints (fixedRows header rows),
// "CopyToFloppyTool" saves under the default name, "excel" and "copy". False for any
// other key.
bool RunGridOutput(const std::string &key, const modOutputFunctions::GridCells &grid, long fixedRows,
                   const std::string &defaultFileName);
// "Autodocumentation file updated." once the report holds what was asked for.
void SayReportUpdated();
// A result window's tool bar over its grid: the outputs of RunGridOutput (printed with the
// grid's own column widths) and "AddToReport", which appends the grid under the title, and the
// note under it when there is one, to the report's working copy and then says so.
void RunGridToolBarKey(const std::string &key, const forms::FlexGrid &grid,
                       const std::string &defaultFileName, const std::string &reportName,
                       const std::string &reportTitle, const std::string &note = {});

} // namespace plova
