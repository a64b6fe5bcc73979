#include "platform/spreadsheet/WorkbookExport.h"

#include <QTemporaryDir>

#include <fstream>
#include <iterator>

#include "platform/gridconvert/ReplacingTextFile.h"

namespace spreadsheet {

bool WriteWorkbookFile(const std::string &path, const std::function<bool(Workbook &)> &fill,
                       std::string &error) {
  // The workbook library writes its file in place; made privately first, a failure on the way
  // cannot cut the analyst's file.
  QTemporaryDir folder;
  if (!folder.isValid()) {
    error = "no temporary folder could be made (" + folder.errorString().toStdString() + ")";
    return false;
  }
  const std::string made = folder.filePath("export.xlsx").toStdString();
  {
    Workbook book(made);
    bool written = book.Error().empty() && fill(book);
    written = book.Close() && written;
    if (!written) {
      error = book.Error().empty() ? "a cell could not be written" : book.Error();
      return false;
    }
  }
  std::ifstream in(made, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad() || bytes.empty()) {
    error = "the workbook made could not be read back";
    return false;
  }
  gridconvert::ReplacingTextFile file(path);
  file.Buffer() = std::move(bytes);
  return file.Commit(error);
}

std::string ExportWorkbook(const WorkbookExportSteps &steps, const std::function<bool(Workbook &)> &fill) {
  const std::string path = steps.choosePath();
  if (path.empty())
    return {};
  std::string error;
  if (!WriteWorkbookFile(path, fill, error)) {
    steps.tell("An error occured exporting to excel. The workbook " + path + " was not written: " + error +
               ".");
    return {};
  }
  const bool opened = steps.open(path);
  steps.tell("The workbook was written to " + path + "." +
             (opened ? std::string() : " No program to open workbooks was found; open it from there."));
  return path;
}

} // namespace spreadsheet
