// A picture file of any bytes pasted as the 3D viewer's texture, as "Texture" in the
// viewer's options loads it: the first byte picks the file's ending (or none, so that the
// picture reader goes by the content alone), the rest is the file. The picture becomes a
// power-of-two bitmap no larger than the texture's bound that it fills from the lower-left
// corner, or the texture raises the runtime error of a file that is no picture.
#include "platform/vbrt/RtError.h"
#include "tests/fuzz/FuzzQtApplication.h"
#include "tests/fuzz/FuzzSupport.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"

#include <unistd.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

const char *const kEndings[] = {"", ".bmp", ".ico", ".gif", ".png", ".jpg"};

fs::path Folder() {
  const fs::path folder = fs::temp_directory_path() / ("kova_fuzz_texture_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  return folder;
}

void Check(bool condition) {
  if (!condition)
    __builtin_trap();
}

void CheckSide(float power, double actual, double top) {
  const auto side = static_cast<unsigned>(power);
  Check(side >= 1 && side <= oxel::clsImageTextureOxel3D::kMaximumSide && std::has_single_bit(side));
  Check(actual >= 1 && actual <= side && actual * 2 > side);
  Check(top > 0 && top <= 1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***argv) {
  kova::fuzz::StartQtApplication((*argv)[0]);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const fs::path folder = Folder();
  if (size == 0)
    return 0;
  const fs::path file = folder / (std::string("picture") + kEndings[data[0] % std::size(kEndings)]);
  kova::fuzz::WriteInput(file.string(), data + 1, size - 1);
  oxel::clsImageTextureOxel3D texture;
  texture.setObjContainer(std::make_shared<oxel::PictureContainer>());
  texture.setsFilename(file.string());
  try {
    texture.SetBitmapArrayFromCurrentContainer();
  } catch (const vbrt::RtError &error) {
    Check(error.Number() == 481 && !texture.ready());
    fs::remove(file);
    return 0;
  }
  Check(texture.ready());
  CheckSide(texture.Powerof2BitMapWidth(), texture.ActualBitmapWidth(), texture.TopWd());
  CheckSide(texture.Powerof2BitmapHeight(), texture.ActualBitmapHeight(), texture.TopHt());
  // The corners of the bitmap are there to read.
  const int right = static_cast<int>(texture.Powerof2BitMapWidth()) - 1;
  const int top = static_cast<int>(texture.Powerof2BitmapHeight()) - 1;
  (void)(texture.bitmap(0, 0, 0) + texture.bitmap(2, right, top));
  fs::remove(file);
  return 0;
}
