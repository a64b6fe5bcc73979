/*
 * Runs an export from the choice of a path to the closing message. WriteWorkbookFile turns every
 * failure into one reason, and ExportWorkbook puts that reason into what the analyst is told; a
 * cancelled choice ends silently.
 */
#include "platform/spreadsheet/WorkbookExport.h"

namespace spreadsheet {

bool WriteWorkbookFile(const std::string &path, const std::function<bool(Workbook &)> &fill,
                       std::string &error) {
  // The workbook replaces the analyst's file only once it is complete (links and mode kept).
  Workbook book(path);
  if (!book.Error().empty() || !fill(book)) {
    // This is noted before Discard, which sets a general error when there is none and would hide
    // that `fill` failed without a reason.
    const bool told = !book.Error().empty();
    book.Discard();
    error = told ? book.Error() : "a cell could not be written";
    return false;
  }
  if (!book.Close()) {
    error = book.Error();
    return false;
  }
  return true;
}

std::string ExportWorkbook(const WorkbookExportSteps &steps, const std::function<bool(Workbook &)> &fill) {
  const std::string path = steps.choosePath();
  if (path.empty())
    return {};
  std::string error;
  if (!WriteWorkbookFile(path, fill, error)) {
    steps.tell("An error occurred exporting to excel. The workbook " + path + " was not written: " + error +
               ".");
    return {};
  }
  // The file is already in place, so a failed opening changes only the message, not the returned
  // path.
  const bool opened = steps.open(path);
  steps.tell("The workbook was written to " + path + "." +
             (opened ? std::string() : " No program to open workbooks was found; open it from there."));
  return path;
}

} // namespace spreadsheet
