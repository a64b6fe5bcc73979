#pragma once
// The outputs of the library's windows that show a flex grid: the grid printed, a block of
// it copied, the whole grid saved as a comma-delimited file or exported to a workbook, or
// appended to an HTML report; each tells the analyst of its own failure.
#include <QString>

#include <functional>
#include <string>

#include "risklib/common/modOutputFunctions.h"

namespace forms {
class FlexGrid;
}

namespace FlexGridOutputs {

void Print(const forms::FlexGrid &grid);
// The block between the two corners (either first), tab-separated, on the clipboard.
void CopyBlock(const forms::FlexGrid &grid, int row1, int row2, int column1, int column2);
// Asks for the file (the default name proposed) and writes the whole grid; nothing after a
// cancel.
void SaveAsCsv(const forms::FlexGrid &grid, const std::string &defaultFileName);
// Export to Excel: asks where the workbook goes (a cancel writes nothing), writes the whole
// grid there, opens it and says where it went (modOutputFunctions::ExportGridToExcel).
void ExportToWorkbook(const forms::FlexGrid &grid);
// Appends the grid under the bold title to the report and says "Autodocumentation file
// updated."; a report that cannot be written says so.
void AddToReport(const forms::FlexGrid &grid, const std::string &reportPath, const std::string &title);

// A grid window's tool bar: the key of each output button and what its outputs are
// called; Copy takes the whole grid or the selected block, Report calls `report`.
struct ToolbarKeys {
  const char *print, *copy, *save, *report, *workbook;
};
struct ToolbarOutputs {
  std::string csvName;
  bool copyWholeGrid = true;
  std::function<void()> report;
};
// Runs the output of the button `key` (other keys do nothing).
void RunToolbarKey(const forms::FlexGrid &grid, const QString &key, const ToolbarKeys &keys,
                   const ToolbarOutputs &outputs);

} // namespace FlexGridOutputs
