// The program's grid file (.idw) over any bytes, as the grid conversions read it: the file
// is a grid whose blocks hold one value each, or the reader's reason why it is not. A grid
// that can be converted is written as an ESRI ASCII grid and an Earth Vision grid, and
// written again as a grid file that reads back with its blocks.
#include "platform/gridconvert/EarthVisionGrid.h"
#include "platform/gridconvert/EsriAsciiGrid.h"
#include "platform/gridconvert/IdwGrid.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / ("kova_fuzz_idw_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

void Check(bool condition) {
  if (!condition)
    __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const fs::path folder = Folder();
  const fs::path input = folder / "input.idw";
  kova::fuzz::WriteInput(input.string(), data, size);
  gridconvert::IdwGrid grid;
  std::string error;
  if (!gridconvert::ReadIdwFile(input, grid, error)) {
    Check(!error.empty());
    return 0;
  }
  Check(grid.nx >= 0 && grid.ny >= 0);
  Check(grid.values.size() == static_cast<std::size_t>(grid.nx) * static_cast<std::size_t>(grid.ny));
  if (!gridconvert::GridCanBeConverted(grid, error)) {
    Check(!error.empty());
    return 0;
  }
  Check(gridconvert::WriteEsriAsciiGrid(grid, folder / "grid.asc", error) || !error.empty());
  Check(gridconvert::WriteEarthVision3DGrid(grid, folder / "grid.3grd", error) || !error.empty());
  error.clear();
  if (!gridconvert::WriteIdwFile(folder / "again.idw", grid, error)) {
    Check(!error.empty());
    return 0;
  }
  gridconvert::IdwGrid again;
  Check(gridconvert::ReadIdwFile(folder / "again.idw", again, error));
  Check(again.nx == grid.nx && again.ny == grid.ny && again.values.size() == grid.values.size());
  return 0;
}
