// The DXF drawing reader over any bytes, as a map layer reads a drawing: the file is read
// into segments or refused with the reader's error; every segment it gives lies within the
// extent it gives, and the extent is finite.
#include "platform/gis/DXFReader.h"
#include "platform/vbrt/RtError.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

void Check(const gis::DXFDrawing &drawing) {
  const auto &c = drawing.coordinates;
  const double extent[] = {drawing.minX(), drawing.minY(), drawing.maxX(), drawing.maxY()};
  for (double e : extent)
    if (!std::isfinite(e))
      __builtin_trap();
  for (long k = 0; k < drawing.count(); ++k)
    for (int i = 0; i < 4; ++i) {
      const double v = c[1 + 4 * k + i];
      const bool x = i % 2 == 0;
      if (!(v >= (x ? extent[0] : extent[1]) && v <= (x ? extent[2] : extent[3])))
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  // A new name for each input: the reader keeps a drawing it read for as long as the file
  // is unchanged, which a rewrite within the clock's step would not show.
  static long input = 0;
  const std::string path = std::filesystem::temp_directory_path().string() + "/kova_fuzz_dxf_" +
                           std::to_string(::getpid()) + "_" + std::to_string(++input) + ".dxf";
  kova::fuzz::WriteInput(path, data, size);
  try {
    Check(*gis::ReadDXFDrawing(path));
  } catch (const vbrt::RtError &) {
    // The reader's own refusal of a file that is no sound drawing.
  }
  std::filesystem::remove(path);
  return 0;
}
