// The variogram fit over any work file "variofitIN.txt": the fit writes "variofitOUT.txt"
// with a nugget and one or two structures of finite numbers and a positive sill, or leaves
// no output and says why in "variofit.dbg".
#include "platform/gislib/WorkFiles.h"
#include "platform/variography/Variography.h"
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / ("kova_fuzz_variofit_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

void Check(bool condition) {
  if (!condition)
    __builtin_trap();
}

// The output's numbers: nugget, structure count, then model, contribution, angle, major and
// minor range of each structure.
void CheckOutput(const fs::path &file) {
  const std::string text = gislib::ReadWholeFile(file);
  std::vector<double> numbers;
  for (std::string_view item : gislib::SplitItems(text)) {
    double v = 0;
    Check(gislib::ParseNumber(item, v) && std::isfinite(v));
    numbers.push_back(v);
  }
  Check(numbers.size() >= 2);
  const double structures = numbers[1];
  Check((structures == 1 || structures == 2) &&
        numbers.size() == 2 + 5 * static_cast<std::size_t>(structures));
  double sill = numbers[0];
  Check(numbers[0] >= 0);
  for (std::size_t s = 0; s < static_cast<std::size_t>(structures); ++s) {
    const double *st = numbers.data() + 2 + 5 * s;
    Check(st[0] == 1 || st[0] == 2 || st[0] == 3);
    Check(st[1] >= 0 && st[3] > 0 && st[4] > 0);
    sill += st[1];
  }
  Check(sill > 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const fs::path folder = Folder();
  kova::fuzz::WriteInput((folder / "variofitIN.txt").string(), data, size);
  const bool fitted = variography::variofitnew(folder);
  const bool written = fs::exists(folder / "variofitOUT.txt");
  Check(fitted == written);
  if (fitted)
    CheckOutput(folder / "variofitOUT.txt");
  else
    Check(!gislib::ReadWholeFile(folder / "variofit.dbg").empty());
  return 0;
}
