#pragma once
// The replacement writer run as a writer under test: the file at `path` replaced by `content`;
// 0 when it was written, 1 when it failed with its reason, 2 when it failed without one.
#include <string>

#include "platform/vbrt/FileReplacement.h"

namespace kova::test {

inline int ReplaceWithContent(const std::string &path, const std::string &content) {
  vbrt::FileReplacement file(path);
  if (file.Write(content) && file.Commit())
    return 0;
  return file.Error().empty() ? 2 : 1;
}

} // namespace kova::test
