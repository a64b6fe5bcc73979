#include "main/core/modCommonFileFunctions.h"

#include <QDir>
#include <QFileInfo>

#include "main/core/modFldsReg.h"
#include "main/core/modGlobalVariables.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"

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

void ShowFileDialog(forms::CommonDialog &dialog, bool openDialog, const std::string &initialName,
                    std::string &fileName, const std::string &filter, bool &ok) {
  ok = false;
  dialog.CancelError = true;
  dialog.FileName = QString::fromStdString(initialName);
  dialog.Filter = QString::fromStdString(filter);
  dialog.FilterIndex = 1;
  if (dialog.FileName.endsWith('\\') || dialog.FileName.endsWith('/'))
    dialog.FileName.clear();
  try {
    const bool chosen = openDialog ? dialog.ShowOpen() : dialog.ShowSave();
    if (!chosen)
      return;
  } catch (...) {
    return;
  }
  fileName = dialog.FileName.toStdString();
  ok = true;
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
  using namespace modGlobalVariables;
  for (;;) {
    ok = false;
    const bool estimated = pictureHasEstimatedValues;
    std::string arcViewFolder;
    const bool arcView = estimated && modFldsReg::GetArcViewRegistryValue({}, "PATH", arcViewFolder);
    forms::CommonDialog dialog;
    std::string path;
    bool chosen = false;
    ShowFileDialog(dialog, false, "*.csv", path, PictureOutputFilter(estimated, arcView), chosen);
    if (!chosen)
      return;
    const long outcome = ExistenceOutcome(path);
    if (outcome == 0) {
      if (forms::MsgBox(QString::fromStdString(path + " already exists.  Do you want to replace it?"),
                        forms::vbYesNo) != forms::vbYes)
        continue;
    } else if (outcome == 52) {
      // A path that names no file is refused instead of being handed on half split.
      forms::MsgBox("The file name you selected was invalid. Try again.");
      return;
    } else if (outcome != 53) {
      forms::MsgBox(
          QString::fromStdString("An error (" + std::to_string(outcome) +
                                 ") has occured in checking the selected file.  Please check the format "
                                 "of the file and file path and retry or make sure no other "
                                 "application is using it."));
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
