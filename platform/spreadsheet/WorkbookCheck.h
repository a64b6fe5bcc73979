#pragma once
// Whether a workbook file that was just written is complete: an archive whose directory is
// there, every member of which reads back to its end with its checksum right, and every XML
// part of which is a whole document (a sheet cut inside a row is not), the workbook's own
// parts among them. The spreadsheet library writes its parts through temporary files whose
// failed writes it does not report, so a workbook is checked before it replaces a file.
#include <string>

namespace spreadsheet {

// True when the workbook at `path` is complete; false with what is wrong in `problem`.
bool WorkbookIsComplete(const std::string &path, std::string &problem);

} // namespace spreadsheet
