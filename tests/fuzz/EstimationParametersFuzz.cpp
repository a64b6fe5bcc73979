// The estimation library over any parameter file: the first byte picks the function
// (kriging, indicator kriging, inverse distance, post-processing, nearest neighbour), the
// rest is its parameter file. Every call must end in an output or a reason, never a crash.
#include "platform/gislib/GisLib.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Method {
  const char *parameterFile;
  bool (*run)(const fs::path &);
};

const Method kMethods[] = {{"kt3d.par", gislib::DoKrig},
                           {"ik3d.par", gislib::DoIK},
                           {"id.par", gislib::DoInvDist},
                           {"postik.par", gislib::DoPostIK},
                           {"nn.dat", gislib::DoNearNeighbor}};

void Write(const fs::path &file, const char *data, std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(data, static_cast<std::streamsize>(size));
}

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / ("kova_fuzz_estimation_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  // A few samples in two and three dimensions for the functions to work on.
  const std::string samples =
      " 0  0  0  1 \r\n 10  0  1  3 \r\n 0  10  2  5 \r\n 7  7  0  2 \r\n 3  8  1  4 \r\n";
  Write(folder / "temp.dat", samples.data(), samples.size());
  Write(folder / "ik3d.out", "0.1 0.5 0.9\r\n0.2 0.6 1\r\n", 25);
  return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const fs::path folder = Folder();
  if (size == 0)
    return 0;
  // Parameter files name the files they write: keep every name inside the work folder.
  for (std::size_t i = 1; i < size; ++i)
    if (data[i] == '/' || data[i] == '\\')
      return 0;
  const Method &m = kMethods[data[0] % (sizeof(kMethods) / sizeof(kMethods[0]))];
  Write(folder / m.parameterFile, reinterpret_cast<const char *>(data + 1), size - 1);
  const bool done = m.run(folder);
  if (!done && gislib::LastEstimationNote().empty())
    __builtin_trap(); // a failure must always say why
  return 0;
}
