#pragma once
// The clipboard as the program uses it: plain text (grid copies) and pictures.
#include <QImage>
#include <QString>

namespace forms {

class Clipboard {
public:
  static void Clear();
  static void SetText(const QString &text);
  static QString GetText();
  static void SetImage(const QImage &image);
  static QImage GetImage();
  static bool HasText();
  static bool HasImage();
};

} // namespace forms
