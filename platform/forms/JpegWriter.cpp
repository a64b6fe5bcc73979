/*
 * Saves through WriteImageFile and raises its failures as errors; the Dib24 overload converts to a
 * QImage and takes the same path.
 */
#include "platform/forms/JpegWriter.h"

#include "platform/forms/Dib24.h"
#include "platform/forms/ImageFile.h"
#include "platform/vbrt/RtError.h"

#include <algorithm>
#include <string>

namespace forms {

void JpegWriter::Save(const QImage &image, const QString &fileName, int quality) {
  if (image.isNull())
    vbrt::Raise(26001, "Failed to save to JPG: the picture is empty", "JpegWriter");
  std::string error;
  // Clamping turns 150 into 100 and -1 into 0, so WriteImageFile's -1 default is not reachable
  // from here.
  if (!WriteImageFile(image.convertToFormat(QImage::Format_RGB32), fileName.toStdString(), "jpeg",
                      std::clamp(quality, 0, 100), error))
    vbrt::Raise(26001, "Failed to save to JPG " + error, "JpegWriter");
}

void JpegWriter::Save(const Dib24 &dib, const QString &fileName, int quality) {
  Save(dib.ToImage(), fileName, quality);
}

} // namespace forms
