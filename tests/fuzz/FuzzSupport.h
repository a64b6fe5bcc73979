#pragma once
// What the fuzzing targets share: the input written as the file a reader is given.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

namespace kova::fuzz {

inline void WriteInput(const std::string &path, const std::uint8_t *data, std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
}

} // namespace kova::fuzz
