// The comma-delimited sample file reader over any bytes: every record is read to the end of
// the data, every field as UTF-8 (a file that is not is read as Windows text); a malformed
// record is the reader's one reported error.
#include "main/data/DelimitedTextReader.h"
#include "platform/vbrt/Cp1252.h"
#include "platform/vbrt/RtError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string ScratchFile() {
  return "/tmp/kova_fuzz_csv_" + std::to_string(::getpid()) + ".csv";
}

void RequireUtf8(const std::vector<std::string> &fields) {
  for (const std::string &field : fields)
    if (!vbrt::IsValidUtf8(field))
      __builtin_trap();
}

void ReadAll(const std::string &path) {
  std::vector<std::string> fields;
  modDatabaseOperations::DelimitedTextReader header(path, 4096);
  if (!header.AtEndOfData())
    header.ReadRecord(fields);
  RequireUtf8(fields);
  modDatabaseOperations::DelimitedTextReader reader(path);
  long lastLine = reader.Line();
  std::int64_t lastPosition = reader.Position();
  for (reader.SkipBlankLines(); !reader.AtEndOfData(); reader.SkipBlankLines()) {
    reader.ReadRecord(fields);
    RequireUtf8(fields);
    // Every record holds a field and moves the reader on; the line number never goes back.
    if (fields.empty() || reader.Position() <= lastPosition || reader.Line() < lastLine)
      __builtin_trap();
    lastLine = reader.Line();
    lastPosition = reader.Position();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const std::string path = ScratchFile();
  kova::fuzz::WriteInput(path, data, size);
  try {
    ReadAll(path);
  } catch (const vbrt::RtError &) {
    // The reader's own report of a malformed or exhausted file.
  }
  return 0;
}
