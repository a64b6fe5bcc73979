#pragma once
// Workbooks for the tests of the range reader and of its callers, written with libxlsxwriter
// (an independent writer): one sheet of cells and a defined name over a range of it.
#include <string>
#include <variant>
#include <vector>

namespace kova::test {

// A cell: nothing, a number or a text.
using WorkbookCell = std::variant<std::monostate, double, std::string>;

struct RangeWorkbook {
  std::string sheetName = "Sheet1";
  // The cells from A1 on, row by row.
  std::vector<std::vector<WorkbookCell>> cells;
  // The defined name and what it refers to ("=Sheet1!$A$1:$C$4"); no name when empty.
  std::string rangeName = "Marssim";
  std::string reference;
};

// Writes the workbook; false when libxlsxwriter refused it.
bool WriteRangeWorkbook(const std::string &path, const RangeWorkbook &book);

// Writes a zip archive of the given members (name, content) with minizip, deflated.
bool WriteZipArchive(const std::string &path,
                     const std::vector<std::pair<std::string, std::string>> &members);

} // namespace kova::test
