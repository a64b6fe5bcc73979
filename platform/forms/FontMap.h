#pragma once
// The fonts the windows are designed with, mapped to fonts installed here ("MS Sans
// Serif" and "Arial" to Liberation Sans, "Times New Roman" to Liberation Serif,
// "Courier New" to Liberation Mono), and text sizes in twips measured with one cached
// metric per font at the design resolution of 96 dpi.
#include <QFont>
#include <QString>
#include <QStringList>

namespace forms {

class FontMap {
public:
  // The installed family that stands for a design family (other names pass through).
  static QString Resolve(const QString &family);
  // A font of a design family, size in points, and style.
  static QFont MakeFont(const QString &family, double pointSize, bool bold = false, bool italic = false,
                        bool underline = false, bool strikeout = false);
  // Width and line height of a text in twips at 96 dpi (the widest line of a text with
  // line breaks; one line height per line).
  static double TextWidthTwips(const QFont &font, const QString &text);
  static double TextHeightTwips(const QFont &font, const QString &text);
  // The lines of a text broken at CR LF, CR or LF.
  static QStringList Lines(const QString &text);
};

} // namespace forms
