#include "platform/forms/JpegWriter.h"

#include "platform/forms/Dib24.h"
#include "platform/vbrt/RtError.h"

#include <QImageWriter>

namespace forms {

void JpegWriter::Save(const QImage &image, const QString &fileName, int quality) {
  if (image.isNull())
    vbrt::Raise(26001, "Failed to save to JPG: the picture is empty", "JpegWriter");
  QImageWriter writer(fileName, "jpeg");
  writer.setQuality(std::clamp(quality, 0, 100));
  if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
    vbrt::Raise(26001, "Failed to save to JPG " + writer.errorString().toStdString(), "JpegWriter");
}

void JpegWriter::Save(const Dib24 &dib, const QString &fileName, int quality) {
  Save(dib.ToImage(), fileName, quality);
}

} // namespace forms
