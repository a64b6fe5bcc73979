#pragma once
// Reads back the first sheet of an .xlsx file written by the program: cell references
// ("A1", "C11") mapped to their value and whether it was stored as a number.
#include <map>
#include <string>

namespace kova::test {

struct SheetCell {
  std::string value;
  bool isNumber = false;
};

// Empty map when the file is not a workbook the reader understands.
std::map<std::string, SheetCell> ReadFirstSheet(const std::string &path);

// The bytes of one part of the workbook's archive ("xl/worksheets/sheet1.xml"), unpacked;
// empty when the file or the part cannot be read.
std::string ReadWorkbookPart(const std::string &path, const std::string &part);

} // namespace kova::test
