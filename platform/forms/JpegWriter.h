#pragma once
// Writes pictures as JPEG files through Qt's image writers and the one replacement writer
// (ImageFile.h): an existing picture is replaced only by a whole new one. A failure raises
// run-time error 26001 ("Failed to save to JPG " and the reason).
#include <QImage>
#include <QString>

namespace forms {

class Dib24;

class JpegWriter {
public:
  // Quality 0..100 (the program writes 100).
  static void Save(const QImage &image, const QString &fileName, int quality = 100);
  static void Save(const Dib24 &dib, const QString &fileName, int quality = 100);
};

} // namespace forms
