/*
 * Sends a finished picture to a JPEG file or to a printer page. Saving encodes the whole picture
 * in memory first, then hands the bytes to modReplaceFile, so an encoding failure never touches
 * the file. Printing sizes the picture with DestinationSize, and its errors all end in one handler
 * that drops the job.
 */
#include "viewer3d/view/modImageOutput.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/forms/MsgBox.h"
#include "platform/forms/PrinterCanvas.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/view/modReplaceFile.h"

namespace oxel::modImageOutput {

namespace {
constexpr double kTwipsPerPixel = 15.0;

std::optional<QByteArray> jpegBytes(const QImage &picture, std::string &reason) {
  if (picture.isNull()) {
    reason = "the picture is empty";
    return std::nullopt;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(100);
  // JPEG holds no alpha channel, so the picture is converted to plain RGB before it is encoded.
  if (!writer.write(picture.convertToFormat(QImage::Format_RGB32))) {
    reason = writer.errorString().toStdString();
    return std::nullopt;
  }
  return bytes;
}

// The times the analyst's file had, to be given to its replacement.
std::optional<struct stat> timesOf(const std::string &fileName) {
  struct stat old {};
  if (::stat(fileName.c_str(), &old) != 0)
    return std::nullopt;
  return old;
}

void restoreTimes(const std::string &fileName, const struct stat &old) {
  // utimensat takes the access time first and the modification time second.
  const timespec times[2] = {old.st_atim, old.st_mtim};
  ::utimensat(AT_FDCWD, fileName.c_str(), times, 0);
}
} // namespace

std::string SavePictureToJPEGFile(const QImage &picture, const std::string &fileName) {
  const std::string failed = "Failed to save the picture to the file: '" + fileName + "'";
  std::string reason;
  const auto bytes = jpegBytes(picture, reason);
  // Read before the replacement, because afterwards the path leads to the new file with new times.
  // A path that did not exist gives nothing, and the new file then keeps its own times.
  const auto kept = timesOf(fileName);
  if (bytes && modReplaceFile::ReplaceFileContent(
                   fileName, std::string_view(bytes->constData(), bytes->size()), reason)) {
    if (kept)
      restoreTimes(fileName, *kept);
    return {};
  }
  // The reason comes from whichever step failed, encoding or replacing; it goes to the log only,
  // while the caller gets the shorter text.
  modLogger::LogError(failed, "Failed to save to JPG " + reason, 26001, 0, false);
  return failed;
}

PrintedSize DestinationSize(int pictureWidth, int pictureHeight, const forms::PrinterCanvas &printer) {
  const int mode = printer.ScaleMode();
  // A picture 800 pixels wide is 12000 twips, converted here to the printer's current scale mode
  // so that it compares with ScaleWidth.
  const double naturalWidth = printer.ScaleX(pictureWidth * kTwipsPerPixel, forms::vbTwips, mode);
  if (printer.ScaleWidth() >= naturalWidth)
    return {std::round(naturalWidth),
            std::round(printer.ScaleY(pictureHeight * kTwipsPerPixel, forms::vbTwips, mode)), true};
  const double width = printer.ScaleWidth();
  // The unrounded width sets the factor for both sides: 2000 by 1000 pixels on a page 10000 units
  // wide gives 10000 by 5000.
  return {std::round(width), std::round(width / pictureWidth * pictureHeight), false};
}

bool PrintImageToFitPage(const QImage &picture, forms::PrinterCanvas &printer, std::string &message) {
  try {
    // Raised inside the try, so a missing picture is logged and shown like a printer error.
    if (picture.isNull())
      vbrt::Raise(482, "there is no picture to print");
    const PrintedSize size = DestinationSize(picture.width(), picture.height(), printer);
    printer.PaintPicture(picture, 0, 0, size.width, size.height);
    printer.EndDoc();
    message.clear();
    return true;
  } catch (const vbrt::RtError &error) {
    // An error from KillDoc is swallowed so that the first error is still the one reported.
    vbrt::IgnoreErrors([&printer] { printer.KillDoc(); });
    message = std::string("The picture could not be printed: ") + error.what();
    modLogger::LogError("The picture could not be printed", error.what(), error.Number(), 0, false);
    forms::MsgBox(QString::fromStdString(message), forms::vbOKOnly | forms::vbExclamation);
    return false;
  }
}

} // namespace oxel::modImageOutput
