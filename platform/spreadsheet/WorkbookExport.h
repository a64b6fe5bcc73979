#pragma once
// A grid exported to a workbook as the analyst gets it from every "Export to Excel" command:
// asked where it goes, written there whole or not at all, opened with the desktop's program
// and told where it went.
#include <functional>
#include <string>

#include "platform/spreadsheet/Workbook.h"

namespace spreadsheet {

// Writes the workbook that `fill` makes (false from `fill` when a cell cannot be set) to
// `path`: it is made in a private temporary file and its bytes go to a new file beside `path`
// that takes its place once complete. False with the reason in `error` when anything failed,
// and then the file at `path` is as it was.
bool WriteWorkbookFile(const std::string &path, const std::function<bool(Workbook &)> &fill,
                       std::string &error);

// How a window asks, opens and tells.
struct WorkbookExportSteps {
  // The path the analyst chose; empty when they cancelled.
  std::function<std::string()> choosePath;
  // Opens the workbook with the desktop's program; false when none opened it.
  std::function<bool(const std::string &)> open;
  std::function<void(const std::string &)> tell;
};

// Asks where the workbook goes, writes it there (WriteWorkbookFile), opens it and tells the
// analyst where it went, adding that it must be opened from there when no program opened it;
// a failure is told with its reason. Gives the path written, empty when none was.
std::string ExportWorkbook(const WorkbookExportSteps &steps, const std::function<bool(Workbook &)> &fill);

} // namespace spreadsheet
