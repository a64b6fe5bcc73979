#pragma once
// Reads a named range of an .xlsx workbook as a table, the way a workbook opened as a
// database shows it: the range's first row names the fields, every further row is a record
// of typed cells (a number, a text or nothing). The name is found without regard to letter
// case, defined for the whole workbook or for one sheet. The workbook is only read.
//
// Workbooks come from outside: every member of the archive is bounded in size before it is
// unpacked, and an XML part that declares a document type is refused, so no entity
// expansion or oversized member can take the program's memory.
#include <string>
#include <vector>

namespace spreadsheet {

struct RangeCell {
  enum class Kind { Empty, Number, Text };
  Kind kind = Kind::Empty;
  double number = 0;
  std::string text;
};

struct RangeTable {
  // One name per column; an empty or repeated heading is named "F" and the column's
  // 1-based position within the range ("F2").
  std::vector<std::string> fieldNames;
  // The rows below the heading, each with one cell per column.
  std::vector<std::vector<RangeCell>> rows;
};

enum class RangeReadOutcome {
  Read,
  // The file is no workbook that can be read: no zip archive, no workbook part, a part
  // that is no well-formed XML or exceeds the size bound.
  NotAWorkbook,
  // The workbook defines no range of that name, or it points to no sheet or no cells.
  RangeMissing,
};

// The largest member of a workbook that is unpacked (bytes).
inline constexpr unsigned long long kMostWorkbookPartBytes = 64ull << 20;

// Reads the range into `table`; `detail` says what was wrong for the outcomes other than Read.
RangeReadOutcome ReadNamedRange(const std::string &path, const std::string &rangeName, RangeTable &table,
                                std::string &detail);

} // namespace spreadsheet
