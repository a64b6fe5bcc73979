/*
 * Puts a picture of a widget into a report as a JPEG file beside it. AddPictureToReport checks the
 * name, writes the file through SavePictureBoxAsJpeg and only then adds the image line, stopping
 * with a message at the first step that fails. NewPictureFileName supplies a free name for it.
 */
#include "risklib/ui/common/ReportPicture.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <filesystem>

#include "platform/forms/ImageFile.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"
#include "risklib/common/HTMLOutput.h"
#include "risklib/common/modMain.h"

namespace modPbxToBMPorJPG {

bool SavePictureBoxAsJpeg(QWidget &picture, const std::string &jpegPath, std::string &error) {
  return forms::WriteImageFile(picture.grab().toImage(), jpegPath, "jpeg", 95, error);
}

} // namespace modPbxToBMPorJPG

namespace modHTMLOutput {

namespace {

// A plain file name stays in the report's folder; anything with a folder part is refused.
bool IsPlainFileName(const std::string &name) {
  // "." and ".." hold no slash, so they need tests of their own: "a.jpg" passes, "sub/a.jpg" and
  // ".." do not.
  return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

void SaySavingFailed(const std::string &description) {
  forms::MsgBox(
      QString::fromStdString("An error (" + description +
                             ") occurred while saving the result to the report.  The result may have "
                             "not been successfully placed in the report."));
}

} // namespace

std::string NewPictureFileName(const std::string &reportDirectory) {
  const std::string stem = "pic" + modMain::DateTimeStamp();
  std::string name = stem + ".jpg";
  // The name is only looked up, not reserved: two calls within one second give the same name
  // unless the first picture is saved in between.
  for (int copy = 2; std::filesystem::exists(reportDirectory + "/" + name); ++copy)
    name = stem + "_" + std::to_string(copy) + ".jpg";
  return name;
}

bool AddPictureToReport(const std::string &reportName, const std::string &reportDirectory, QWidget &picture,
                        const std::string &jpegFileName) {
  const std::string path = reportDirectory + "/" + jpegFileName;
  // A file already there is refused and not replaced, since an earlier line of the report may show
  // it.
  if (!IsPlainFileName(jpegFileName) || std::filesystem::exists(path)) {
    forms::MsgBox(
        QString::fromStdString("The file name (" + jpegFileName + ") is invalid for exporting image. "));
    return false;
  }
  std::string error;
  if (!modPbxToBMPorJPG::SavePictureBoxAsJpeg(picture, path, error)) {
    SaySavingFailed(error);
    return false;
  }
  // The line comes after the file, so the report never refers to a picture that failed to save.
  try {
    HTMLOutput().AddPicture(reportName, jpegFileName);
  } catch (const vbrt::RtError &failure) {
    SaySavingFailed(failure.Description());
    return false;
  }
  return true;
}

} // namespace modHTMLOutput
