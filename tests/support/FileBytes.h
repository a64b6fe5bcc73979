#pragma once
// The whole content of a file, read in one go (empty when it cannot be read): the fault loops
// compare a project file before and after every failed write, so a byte-by-byte read would
// take much of their time.
#include <fstream>
#include <string>

namespace kova::test {

inline std::string FileBytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in)
    return {};
  const std::streamoff size = in.tellg();
  if (size <= 0)
    return {};
  std::string bytes(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(bytes.data(), size);
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

} // namespace kova::test
