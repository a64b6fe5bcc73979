// Reading a saved-view file of any bytes, as the 3D viewer's "Load View From File" does: the
// file gives its settings or the reader's error, and what was read can be written again as a
// view text and read from it.
#include "platform/vbrt/RtError.h"
#include "tests/fuzz/FuzzSupport.h"
#include "viewer3d/util/CViewSaver.h"
#include "viewer3d/view/modViewText.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const std::string path = "/tmp/kova_fuzz_view_" + std::to_string(::getpid()) + ".oxv";
  kova::fuzz::WriteInput(path, data, size);
  try {
    oxel::CViewSaver saver = oxel::modViewText::loadFromFile(path);
    const std::string text = oxel::modViewText::getViewText(saver, "2024-01-01");
    oxel::CViewSaver again;
    oxel::modViewText::parseViewText(again, text);
  } catch (const vbrt::RtError &) {
    // The reader's own report of a file it cannot read.
  }
  return 0;
}
