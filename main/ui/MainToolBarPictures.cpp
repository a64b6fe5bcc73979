/*
 * Draws the main tool bar's icons with QPainter calls instead of loading image files. Picture
 * looks the key up in one table of drawing functions, prepares a transparent pixmap with an
 * antialiased painter, runs the function found and wraps the result in an icon. The drawing
 * functions share that painter and a few colours, and each leaves its pen and brush behind for
 * whatever is drawn next. A new picture needs a drawing function and an entry in the table.
 */
#include "main/ui/MainToolBarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

namespace MainToolBarPictures {

namespace {

// The coordinates in the drawings below are written for a square of this many pixels and are not
// scaled, so another size would crop them or leave an empty margin.
constexpr int kSize = 24;
const QColor kInk(40, 40, 40);
const QColor kPaper(250, 250, 250);
const QColor kBlue(30, 90, 200);
const QColor kRed(200, 40, 40);
const QColor kGreen(40, 150, 60);

// Leaves the ink pen and paper brush set on the painter; a caller that draws on with other colours
// must set them after this call.
void Page(QPainter &p, const QRectF &r) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kPaper);
  p.drawRect(r);
}

// The horizontal bar is drawn for both signs; the upright one is added only for the plus.
void Magnifier(QPainter &p, bool plus) {
  p.setPen(QPen(kInk, 2));
  p.setBrush(QColor(220, 235, 255));
  p.drawEllipse(QRectF(3, 3, 13, 13));
  p.drawLine(QPointF(14.5, 14.5), QPointF(21, 21));
  p.setPen(QPen(kBlue, 2));
  p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
  if (plus)
    p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
}

// The marked cell is the middle one of the right column. Its fill runs from 15.5 to 21 across and
// 10 to 14 down, just inside the lines at 15, 21.5, 9.5 and 14.5, so the grid stays visible around
// it.
void Table(QPainter &p, const QColor &marked) {
  Page(p, QRectF(2.5, 4.5, 19, 15));
  p.setPen(QPen(kInk, 1));
  for (double y : {9.5, 14.5})
    p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
  for (double x : {8.5, 15.0})
    p.drawLine(QPointF(x, 4.5), QPointF(x, 19.5));
  p.fillRect(QRectF(15.5, 10, 5.5, 4), marked);
}

void DrawOpenImage(QPainter &p) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(240, 200, 90));
  p.drawPolygon(QPolygonF({{2, 6}, {9, 6}, {11, 8}, {21, 8}, {21, 19}, {2, 19}}));
  p.setBrush(QColor(250, 220, 120));
  p.drawPolygon(QPolygonF({{2, 19}, {5, 11}, {23, 11}, {21, 19}}));
}

void DrawSaveImage(QPainter &p) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(kBlue);
  p.drawRect(QRectF(3, 3, 18, 18));
  p.setBrush(kPaper);
  p.drawRect(QRectF(6, 3, 12, 7));
  p.setBrush(QColor(200, 200, 200));
  p.drawRect(QRectF(7, 14, 10, 7));
}

// Painted from back to front: the grey body covers the foot of the upper sheet, and the lower
// sheet then covers part of the body. The body is outlined with the pen that Page left set.
void DrawPrintImage(QPainter &p) {
  Page(p, QRectF(7, 2.5, 10, 7));
  p.setBrush(QColor(170, 170, 170));
  p.drawRect(QRectF(3, 9.5, 18, 8));
  Page(p, QRectF(7, 14.5, 10, 7));
}

void DrawCopyToFile(QPainter &p) {
  Page(p, QRectF(9.5, 2.5, 12, 17));
  p.setPen(QPen(kGreen, 2.2));
  p.drawLine(QPointF(2, 12), QPointF(14, 12));
  p.drawLine(QPointF(10, 8), QPointF(14, 12));
  p.drawLine(QPointF(10, 16), QPointF(14, 12));
}

void DrawCopyImage(QPainter &p) {
  Page(p, QRectF(3.5, 3.5, 11, 13));
  Page(p, QRectF(9.5, 8.5, 11, 13));
  p.fillRect(QRectF(11, 14, 8, 6), kGreen);
}

// Without a pen the shapes get no outline, so the white dot and stem stand directly on the blue
// disc.
void DrawInformationImage(QPainter &p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QRectF(2, 2, 20, 20));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(10.5, 5, 3, 3));
  p.drawRect(QRectF(10.5, 10, 3, 8));
}

void DrawStatisticsImage(QPainter &p) {
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QPointF(2.5, 21.5), QPointF(21.5, 21.5));
  p.setBrush(kBlue);
  p.drawRect(QRectF(4, 12, 4, 9));
  p.drawRect(QRectF(10, 5, 4, 16));
  p.drawRect(QRectF(16, 9, 4, 12));
}

void DrawRuler(QPainter &p) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(240, 220, 120));
  p.drawRect(QRectF(1.5, 8.5, 21, 8));
  // Ticks stand at 4, 8, 12, 16 and 20; those divisible by 8 (8 and 16) reach down to 14, the
  // others to 12.
  for (int x = 4; x <= 20; x += 4)
    p.drawLine(QPointF(x, 8.5), QPointF(x, x % 8 == 0 ? 14 : 12));
}

void DrawShift2(QPainter &p) {
  p.setPen(QPen(kInk, 2));
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.drawLine(QPointF(2, 12), QPointF(22, 12));
  p.setBrush(kInk);
  p.drawPolygon(QPolygonF({{12, 1}, {9, 5}, {15, 5}}));
  p.drawPolygon(QPolygonF({{12, 23}, {9, 19}, {15, 19}}));
  p.drawPolygon(QPolygonF({{1, 12}, {5, 9}, {5, 15}}));
  p.drawPolygon(QPolygonF({{23, 12}, {19, 9}, {19, 15}}));
}

void DrawRestore3(QPainter &p) {
  p.setPen(QPen(kInk, 1.2));
  p.setBrush(QColor(220, 235, 255));
  p.drawRect(QRectF(3.5, 3.5, 17, 17));
  p.setPen(QPen(kBlue, 2));
  p.drawLine(QPointF(7, 7), QPointF(17, 17));
  p.drawLine(QPointF(7, 7), QPointF(7, 12));
  p.drawLine(QPointF(7, 7), QPointF(12, 7));
}

// The x and y axes of a graph picture.
void DrawGraphAxes(QPainter &p) {
  p.setPen(QPen(kInk, 1.2));
  p.drawLine(QPointF(2.5, 21.5), QPointF(21.5, 21.5));
  p.drawLine(QPointF(2.5, 2.5), QPointF(2.5, 21.5));
}

void DrawCostLinePointer(QPainter &p) {
  DrawGraphAxes(p);
  p.setPen(QPen(kRed, 1.5, Qt::DashLine));
  p.drawLine(QPointF(13, 3), QPointF(13, 21));
  p.drawLine(QPointF(3, 11), QPointF(21, 11));
}

void DrawCostLineQuery(QPainter &p) {
  DrawGraphAxes(p);
  QPainterPath curve(QPointF(3, 20));
  curve.cubicTo(QPointF(8, 20), QPointF(10, 4), QPointF(21, 4));
  p.setPen(QPen(kBlue, 2));
  // With a brush set, drawPath would fill the area between the curve and the straight line joining
  // its ends.
  p.setBrush(Qt::NoBrush);
  p.drawPath(curve);
  p.setPen(QPen(kRed, 2));
  p.drawText(QRectF(13, 9, 9, 12), Qt::AlignCenter, "?");
}

// Built on the first call and kept for the program's run. Keys are compared with letter case, so
// "Zoomin2" and "ZoomOut2" must be spelled exactly as here.
const std::map<QString, std::function<void(QPainter &)>> &Drawings() {
  static const std::map<QString, std::function<void(QPainter &)>> drawings = {
      {"OpenImage", DrawOpenImage},
      {"SaveImage", DrawSaveImage},
      {"PrintImage", DrawPrintImage},
      {"CopyToFile", DrawCopyToFile},
      {"CopyImage", DrawCopyImage},
      {"InformationImage", DrawInformationImage},
      {"StatisticsImage", DrawStatisticsImage},
      {"screentable", [](QPainter &p) { Table(p, kGreen); }},
      {"DataRiskImage", [](QPainter &p) { Table(p, kRed); }},
      {"Ruler", DrawRuler},
      {"Zoomin2", [](QPainter &p) { Magnifier(p, true); }},
      {"ZoomOut2", [](QPainter &p) { Magnifier(p, false); }},
      {"Shift2", DrawShift2},
      {"Restore3", DrawRestore3},
      {"CostLinePointer", DrawCostLinePointer},
      {"CostLineQuery", DrawCostLineQuery},
  };
  return drawings;
}

} // namespace

QIcon Picture(const QString &pictureKey) {
  const auto found = Drawings().find(pictureKey);
  if (found == Drawings().end())
    return {};
  QPixmap pixmap(kSize, kSize);
  // A new pixmap's content is undefined until filled; the transparent fill lets the button's
  // background show around the drawing.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  found->second(painter);
  // Painting must be finished before the pixmap is handed to the icon.
  painter.end();
  return QIcon(pixmap);
}

} // namespace MainToolBarPictures
