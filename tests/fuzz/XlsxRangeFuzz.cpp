// The workbook range reader over any bytes, as the risk set-ups read a named range of an
// .xlsx file: a table or one of the reader's outcomes, every row as wide as the heading.
#include "platform/spreadsheet/XlsxRangeReader.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const std::string path = "/tmp/kova_fuzz_xlsx_" + std::to_string(::getpid()) + ".xlsx";
  kova::fuzz::WriteInput(path, data, size);
  for (const char *name : {"Values", "values", "Sheet1!Values"}) {
    spreadsheet::RangeTable table;
    std::string detail;
    const auto outcome = spreadsheet::ReadNamedRange(path, name, table, detail);
    if (outcome == spreadsheet::RangeReadOutcome::Read) {
      for (const auto &row : table.rows)
        if (row.size() != table.fieldNames.size())
          __builtin_trap();
    } else if (detail.empty()) {
      __builtin_trap();
    }
  }
  return 0;
}
