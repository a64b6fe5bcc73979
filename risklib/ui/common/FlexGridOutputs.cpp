/*
 * Sends a flex grid to the printer, the clipboard, a csv file, a workbook or a report by handing
 * its cells to the shared output functions. CellsOf wraps the grid in a reader that refers back to
 * it, so the grid must stay alive until the output returns. RunToolbarKey compares the pressed key
 * with the window's own keys and runs the one output that matches.
 */
#include "risklib/ui/common/FlexGridOutputs.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/PrinterCanvas.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/ResultOutputs.h"
#include "risklib/ui/common/modOutputChoice.h"
#include "risklib/ui/common/modOutputPrinting.h"

namespace FlexGridOutputs {

using plova::CellsOf;

void Print(const forms::FlexGrid &grid) {
  modOutputFunctions::PrintGrid(CellsOf(grid), plova::PrintLayoutOf(grid), forms::PrinterCanvas::Instance());
}

void CopyBlock(const forms::FlexGrid &grid, int row1, int row2, int column1, int column2) {
  modOutputFunctions::CopyGridToClipboard(CellsOf(grid), row1, row2, column1, column2);
}

void SaveAsCsv(const forms::FlexGrid &grid, const std::string &defaultFileName) {
  plova::SaveResultGridAs(CellsOf(grid), defaultFileName);
}

void ExportToWorkbook(const forms::FlexGrid &grid) {
  modOutputFunctions::ExportGridToExcel(CellsOf(grid));
}

void AddToReport(const forms::FlexGrid &grid, const std::string &reportPath, const std::string &title) {
  if (plova::AddResultGridToReport(reportPath, title, CellsOf(grid)))
    plova::SayReportUpdated();
}

void RunToolbarKey(const forms::FlexGrid &grid, const QString &key, const ToolbarKeys &keys,
                   const ToolbarOutputs &outputs) {
  if (key == keys.print) {
    Print(grid);
  } else if (key == keys.copy) {
    // Indexes start at 0, so a whole grid of 5 rows is copied as rows 0 to 4.
    if (outputs.copyWholeGrid)
      CopyBlock(grid, 0, grid.Rows() - 1, 0, grid.Cols() - 1);
    else
      CopyBlock(grid, grid.Row(), grid.RowSel(), grid.Col(), grid.ColSel());
  } else if (key == keys.save) {
    SaveAsCsv(grid, outputs.csvName);
  } else if (key == keys.workbook) {
    ExportToWorkbook(grid);
  } else if (key == keys.report && outputs.report) {
    // Calling an empty std::function throws, so this branch is entered only when a report callback
    // was given.
    outputs.report();
  }
}

} // namespace FlexGridOutputs
