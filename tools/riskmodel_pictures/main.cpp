// Draws the equation pictures of the human-health pathway models that the report copies
// beside a report, from their text: riskmodel_pictures <equations.txt> <data folder>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>

#include <cstdio>
#include <vector>

namespace {

// One picture to draw: its path, taken relative to the data folder, and its text, whose first line
// is the title.
struct Picture {
  QString path;
  QStringList lines;
};

// A line in square brackets starts a picture and the lines after it are its text: "[a/b.jpg]" has
// 9 characters, so mid(1, 7) gives "a/b.jpg". Text before the first heading and blank lines are
// dropped; the other lines keep their leading spaces, so indentation reaches the picture.
std::vector<Picture> ReadPictures(QFile &source) {
  std::vector<Picture> pictures;
  QTextStream in(&source);
  while (!in.atEnd()) {
    const QString line = in.readLine();
    if (line.startsWith('#'))
      continue;
    if (line.startsWith('[') && line.endsWith(']'))
      pictures.push_back({line.mid(1, line.size() - 2), {}});
    else if (!pictures.empty() && !line.trimmed().isEmpty())
      pictures.back().lines << line;
  }
  return pictures;
}

// Needs at least one line, because front() on an empty list is undefined; main skips such
// pictures.
QImage Draw(const QStringList &lines) {
  QFont title(QStringLiteral("Sans"), 14, QFont::Bold);
  QFont body(QStringLiteral("Monospace"), 12);
  body.setStyleHint(QFont::TypeWriter);
  const QFontMetrics titleMetrics(title), bodyMetrics(body);
  int width = titleMetrics.horizontalAdvance(lines.front());
  for (const QString &line : lines.mid(1))
    width = std::max(width, bodyMetrics.horizontalAdvance(line));
  const int margin = 16;
  const int height = titleMetrics.lineSpacing() + 8 + bodyMetrics.lineSpacing() * (lines.size() - 1);
  QImage image(width + 2 * margin, height + 2 * margin, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  painter.setFont(title);
  // drawText takes the baseline, so each line adds its ascent before it is drawn and its descent
  // after. With a title ascent of 15 and descent of 4, the title's baseline is 16 + 15 = 31 and
  // the body starts at 31 + 4 + 8 = 43.
  int y = margin + titleMetrics.ascent();
  painter.drawText(margin, y, lines.front());
  y += titleMetrics.descent() + 8;
  painter.setFont(body);
  for (const QString &line : lines.mid(1)) {
    y += bodyMetrics.ascent();
    painter.drawText(margin, y, line);
    y += bodyMetrics.descent() + bodyMetrics.leading();
  }
  return image;
}

} // namespace

int main(int argc, char **argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: riskmodel_pictures <equations.txt> <data folder>\n");
    return 2;
  }
  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "riskmodel_pictures: cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir data(QString::fromLocal8Bit(argv[2]));
  for (const Picture &picture : ReadPictures(source)) {
    if (picture.lines.isEmpty())
      continue;
    const QString path = data.filePath(picture.path);
    // save does not create folders, so the picture's folder is made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!Draw(picture.lines).save(path, "JPG", 95)) {
      std::fprintf(stderr, "riskmodel_pictures: %s was not written\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
