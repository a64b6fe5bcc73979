#pragma once
// The file choice of the library's grid windows and the export to a workbook that the
// analyst places and opens.
#include <string>

#include "risklib/common/modOutputFunctions.h"

namespace modOutputFunctions {

// Export to Excel: asks where the workbook goes, writes the grid there, opens it with the
// desktop's program for workbooks and says where it went (and to open it from there when no
// such program opened it); gives the workbook's path, or "" when cancelled or after saying
// why it could not be written.
std::string ExportGridToExcel(const GridCells &grid);

// Lets the analyst choose a file to write with the save dialog (the default name, the
// files of the extension). A file that exists is replaced only when the analyst says Yes
// to "<path> already exists.  Do you want to replace it?"; No shows the dialog again. ""
// when the analyst cancelled or the file cannot be written there (after saying why).
std::string ChooseOutputFile(const std::string &defaultFileName, const std::string &extension);

} // namespace modOutputFunctions
