// The comma-delimited sample file reader over any bytes: every field and line is read to
// the end of the data; running past it is the reader's one reported error.
#include "main/data/DelimitedTextReader.h"
#include "platform/vbrt/RtError.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace {

std::string ScratchFile() {
  return "/tmp/kova_fuzz_csv_" + std::to_string(::getpid()) + ".csv";
}

void ReadAll(const std::string &path) {
  modDatabaseOperations::DelimitedTextReader header(path, 4096);
  if (!header.AtEndOfData())
    modDatabaseOperations::CountDelimitedColumns(header.ReadLine());
  modDatabaseOperations::DelimitedTextReader reader(path);
  long lastLine = reader.Line();
  while (!reader.AtEndOfData()) {
    reader.ReadField();
    if (reader.Line() < lastLine)
      __builtin_trap(); // the line number must never go back
    lastLine = reader.Line();
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const std::string path = ScratchFile();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
  }
  try {
    ReadAll(path);
  } catch (const vbrt::RtError &) {
    // The reader's own report of a malformed or exhausted file.
  }
  return 0;
}
