/*
 * Replaces common Windows font families with Liberation ones, builds fonts and measures text in
 * twips. Measurements go through metricsFor, which caches one metrics object per distinct font,
 * computed for a fixed device resolution. Width and height both split the text with Lines, so they
 * agree on what counts as a line.
 */
#include "platform/forms/FontMap.h"

#include "platform/forms/Twips.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QStringList>
#include <memory>

namespace forms {

namespace {
// A 96 dpi device, so metrics do not depend on the screen the program runs on.
QPaintDevice &referenceDevice() {
  static QImage image = [] {
    QImage img(1, 1, QImage::Format_RGB32);
    // 96 dots per inch divided by 0.0254 metres per inch is about 3780.
    img.setDotsPerMeterX(3780);
    img.setDotsPerMeterY(3780);
    return img;
  }();
  return image;
}

QMutex gMutex;
QHash<QString, std::shared_ptr<QFontMetricsF>> gMetrics;

// The lock covers both lookup and insertion, so two threads cannot change the hash at once. The
// shared pointer keeps the metrics alive after the lock is released.
std::shared_ptr<QFontMetricsF> metricsFor(const QFont &font) {
  QMutexLocker lock(&gMutex);
  const QString key = font.key();
  auto it = gMetrics.find(key);
  if (it != gMetrics.end())
    return it.value();
  auto metrics = std::make_shared<QFontMetricsF>(font, &referenceDevice());
  gMetrics.insert(key, metrics);
  return metrics;
}
} // namespace

QStringList FontMap::Lines(const QString &text) {
  QString t = text;
  // The pair has to go first; otherwise "a\r\nb" would become three lines with an empty one
  // between. Empty text gives one empty line.
  t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return t.split(QLatin1Char('\n'));
}

// Ignores case and surrounding blanks when matching. An unlisted family is returned exactly as
// given.
QString FontMap::Resolve(const QString &family) {
  const QString f = family.trimmed().toLower();
  if (f == QLatin1String("ms sans serif") || f == QLatin1String("arial") || f == QLatin1String("helvetica") ||
      f == QLatin1String("tahoma") || f == QLatin1String("verdana") || f == QLatin1String("ms shell dlg") ||
      f.isEmpty())
    return QStringLiteral("Liberation Sans");
  if (f == QLatin1String("times new roman") || f == QLatin1String("times") || f == QLatin1String("ms serif"))
    return QStringLiteral("Liberation Serif");
  if (f == QLatin1String("courier new") || f == QLatin1String("courier"))
    return QStringLiteral("Liberation Mono");
  return family;
}

QFont FontMap::MakeFont(const QString &family, double pointSize, bool bold, bool italic, bool underline,
                        bool strikeout) {
  QFont font(Resolve(family));
  // Qt accepts only sizes above zero, so others fall back to 8.25 points.
  font.setPointSizeF(pointSize > 0 ? pointSize : 8.25);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strikeout);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// The widest line decides: lines of 40 and 55 pixels give 55, converted to twips.
double FontMap::TextWidthTwips(const QFont &font, const QString &text) {
  const auto metrics = metricsFor(font);
  double widest = 0;
  for (const QString &line : Lines(text))
    widest = std::max(widest, metrics->horizontalAdvance(line));
  return Twips::FromPixels(widest);
}

// Empty lines count too, so "a\n" is two lines high and empty text one.
double FontMap::TextHeightTwips(const QFont &font, const QString &text) {
  const auto metrics = metricsFor(font);
  return Twips::FromPixels(metrics->lineSpacing() * Lines(text).size());
}

} // namespace forms
