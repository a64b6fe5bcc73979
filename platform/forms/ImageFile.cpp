/*
 * Encodes a picture into memory and passes the finished bytes to the replacement writer, so an
 * empty picture or an encoding error ends the call before the target is touched.
 */
#include "platform/forms/ImageFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <string_view>

#include "platform/vbrt/FileReplacement.h"

namespace forms {

bool WriteImageFile(const QImage &image, const std::string &path, const char *format, int quality,
                    std::string &error) {
  if (image.isNull()) {
    error = "the picture is empty";
    return false;
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(quality);
  if (!writer.write(image)) {
    error = writer.errorString().toStdString();
    return false;
  }
  vbrt::FileReplacement file(path);
  // Commit runs only after a successful Write; a failure that carries no text still gets a general
  // reason below.
  if (file.Write(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) &&
      file.Commit())
    return true;
  error = file.Error().empty() ? std::string("the file could not be written") : file.Error();
  return false;
}

} // namespace forms
