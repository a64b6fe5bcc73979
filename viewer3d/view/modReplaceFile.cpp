/*
 * Writes the bytes through a vbrt::FileReplacement and commits only after a successful write,
 * turning its error into a message with the path.
 */
#include "viewer3d/view/modReplaceFile.h"

#include "platform/vbrt/FileReplacement.h"

namespace oxel::modReplaceFile {

bool ReplaceFileContent(const std::string &path, std::string_view bytes, std::string &message) {
  vbrt::FileReplacement file(path);
  if (file.Write(bytes) && file.Commit())
    return true;
  message = "The file '" + path + "' could not be written: " + file.Error();
  return false;
}

} // namespace oxel::modReplaceFile
