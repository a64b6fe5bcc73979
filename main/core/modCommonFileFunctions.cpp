#include "main/core/modCommonFileFunctions.h"

#include <QDir>
#include <QFileInfo>

#include "main/core/AnalystPrompts.h"
#include "main/core/modGlobalVariables.h"
#include "platform/vbrt/ChosenPath.h"

namespace modCommonFileFunctions {

namespace {
size_t LastSeparator(const std::string &path) {
  return path.find_last_of("/\\");
}

// Outcome of a read test of a chosen output file: 0 it exists, 53 it does not, 76 its
// folder does not, 52 the name is not a file name.
long ExistenceOutcome(const std::string &path) {
  const QFileInfo info(QString::fromStdString(path));
  if (path.empty() || info.fileName().isEmpty())
    return 52;
  if (info.exists())
    return info.isDir() ? 75 : 0;
  return info.absoluteDir().exists() ? 53 : 76;
}
} // namespace

const char *const kInvalidFileName = "The file name you selected was invalid. Try again.";

std::string ReplaceQuestion(const std::string &path) {
  return path + " already exists.  Do you want to replace it?";
}

std::string CheckFailedMessage(long error) {
  return "An error (" + std::to_string(error) +
         ") has occurred in checking the selected file.  Please check the format of the file and file path "
         "and retry or make sure no other application is using it.";
}

std::string FileNameFromPath(const std::string &path) {
  const size_t at = LastSeparator(path);
  return at == std::string::npos ? path : path.substr(at + 1);
}

std::string FolderFromPath(const std::string &path) {
  const size_t at = LastSeparator(path);
  return at == std::string::npos ? path : path.substr(0, at + 1);
}

std::string PictureOutputFilter(bool pictureHasEstimatedValues, bool arcViewFound) {
  if (!pictureHasEstimatedValues)
    return "Comma Delimited File (*.csv)|*.csv|All Files(*.*)|*.*";
  if (arcViewFound)
    return "Comma Delimited File (*.csv)|*.csv|ArcView File Set (hdr.adf)|hdr.adf|Earth Vision 2D Grid "
           "(*.2grd)|*.2grd|Earth Vision 3D Grid (*.3grd)|*.3grd|All Files(*.*)|*.*";
  return "Comma Delimited File (*.csv)|*.csv|Earth Vision 2D Grid (*.2grd)|*.2grd|Earth Vision 3D Grid "
         "(*.3grd)|*.3grd|All Files(*.*)|*.*";
}

void ChoosePictureOutputFile(bool pictureHasEstimatedValues, std::string &folder, std::string &fileName,
                             bool &ok) {
  std::string initialName = "*.csv";
  for (;;) {
    ok = false;
    const bool estimated = pictureHasEstimatedValues;
    // The ArcView file set is written as an ESRI ASCII grid by the program's own writer, so it
    // is offered without an ArcView installation.
    const bool arcView = estimated;
    std::string path;
    if (!kova::Prompts().ChooseFile(kova::FileDialogKind::Save, initialName,
                                    PictureOutputFilter(estimated, arcView), path))
      return;
    if (const std::string missing = vbrt::MissingFolderOf(path); !missing.empty()) {
      // A folder that is not there is said so, and the analyst chooses again where the window was.
      kova::Prompts().Tell(vbrt::MissingFolderMessage(missing));
      initialName = vbrt::InNearestExistingFolder(path);
      continue;
    }
    const long outcome = ExistenceOutcome(path);
    if (outcome == 0) {
      if (!kova::AskBeforeReplacing(ReplaceQuestion(path)))
        continue;
    } else if (outcome == 52) {
      // A path that names no file is refused instead of being handed on half split.
      kova::Prompts().Tell(kInvalidFileName);
      return;
    } else if (outcome != 53) {
      kova::Prompts().Tell(CheckFailedMessage(outcome));
      return;
    }
    ok = true;
    const size_t at = path.find_last_of("/\\");
    folder = at == std::string::npos ? std::string() : path.substr(0, at);
    fileName = at == std::string::npos ? path : path.substr(at + 1);
    return;
  }
}

} // namespace modCommonFileFunctions
