#pragma once
// Replacing a file the analyst already has (a saved view, a picture) only once the new
// content is completely on disk: it is written beside the old file and renamed over it,
// so a full disk or a refused write leaves the old file as it was. A link keeps linking,
// and the old file's mode carries over to the new one (vbrt::FileReplacement).
#include <string>
#include <string_view>

namespace oxel::modReplaceFile {

// False with a message naming the file when any step fails; no partial file remains.
bool ReplaceFileContent(const std::string &path, std::string_view bytes, std::string &message);

} // namespace oxel::modReplaceFile
