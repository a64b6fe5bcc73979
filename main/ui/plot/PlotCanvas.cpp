/*
 * Adds the overlay to the picture at paint time: the base class paints first, then the item layers
 * are drawn from their current records, so moving an item leaves the picture itself untouched. A
 * change reaches the screen through the Changed callback that the canvas sets on each item and
 * layer, which asks for a repaint. User units become pixels during painting, so a new scale needs
 * no change to the records. The child window methods use the same conversion in both directions.
 */
#include "main/ui/plot/PlotCanvas.h"

#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "main/ui/plot/PlotCanvasItem.h"
#include "main/ui/plot/PlotOverlayArray.h"
#include "platform/forms/VbColor.h"

PlotCanvas::PlotCanvas(QWidget *parent) : forms::PictureBox(parent) {
  setFocusPolicy(Qt::ClickFocus);
}

PlotCanvas::~PlotCanvas() = default;

PlotCanvasItem *PlotCanvas::AddItem(int kind, const QString &name) {
  mItems.push_back(std::make_unique<PlotCanvasItem>(kind, name));
  PlotCanvasItem *item = mItems.back().get();
  // update() only schedules a repaint, so several changes in a row, such as moving both ends of a
  // line, are normally painted together.
  item->Changed = [this] { update(); };
  return item;
}

void PlotCanvas::AddItemLayer(PlotOverlayArray *layer) {
  // The canvas keeps a bare pointer and does not own the layer, so the layer must live as long as
  // the canvas may paint.
  mLayers.push_back(layer);
  layer->Changed = [this] { update(); };
}

void PlotCanvas::paintEvent(QPaintEvent *event) {
  forms::PictureBox::paintEvent(event);
  QPainter painter(this);
  PaintItemLayers(painter);
}

void PlotCanvas::PaintItemLayers(QPainter &painter) const {
  for (const auto &item : mItems)
    if (item->Visible())
      paintSingle(painter, item->Item());
  // The margin of 40 pixels is for shapes, which are tested by their upper-left corner alone: a
  // handle 10 pixels wide at x = -6 still shows its right-hand 4 pixels.
  const QRectF visible = QRectF(rect()).adjusted(-40, -40, 40, 40);
  for (const PlotOverlayArray *layer : mLayers) {
    paintLines(painter, *layer, visible);
    paintShapes(painter, *layer, visible);
  }
}

QPen PlotCanvas::ItemPen(const PlotOverlayItem &item) {
  // A border width of 0 or less is drawn as 1 pixel. The flat cap ends a line exactly at its end
  // point.
  QPen pen(forms::ToQColor(item.borderColor), std::max(1, item.borderWidth), Qt::SolidLine, Qt::FlatCap);
  if (item.borderStyle == 2)
    pen.setStyle(Qt::DashLine);
  else if (item.borderStyle == 3)
    pen.setStyle(Qt::DotLine);
  return pen;
}

void PlotCanvas::paintSingle(QPainter &painter, const PlotOverlayItem &item) const {
  QPen pen = ItemPen(item);
  // A cosmetic pen keeps its width in pixels even when the painter is scaled.
  pen.setCosmetic(true);
  painter.setPen(pen);
  if (item.kind == PlotOverlayItem::Line) {
    painter.drawLine(ToDevice(item.x1, item.y1), ToDevice(item.x2, item.y2));
    return;
  }
  // Units per pixel can be negative on an axis that runs the other way, hence the absolute values.
  // A width of 500 units at 2.5 units per pixel becomes 200 pixels; a scale of zero gives size 0
  // instead of a division by zero.
  const double upx = std::fabs(UnitsPerPixelX()), upy = std::fabs(UnitsPerPixelY());
  const double w = item.sizedInUserUnits ? (upx > 0 ? item.width / upx : 0) : item.pixelWidth;
  const double h = item.sizedInUserUnits ? (upy > 0 ? item.height / upy : 0) : item.pixelHeight;
  DrawShape(painter, item, QRectF(ToDevice(item.left, item.top), QSizeF(w, h)));
}

void PlotCanvas::DrawShape(QPainter &painter, const PlotOverlayItem &item, const QRectF &box) {
  if (item.solidFill)
    painter.setBrush(QBrush(forms::ToQColor(item.fillColor)));
  else
    painter.setBrush(item.diagonalCrossFill ? QBrush(forms::ToQColor(item.fillColor), Qt::DiagCrossPattern)
                                            : QBrush(Qt::NoBrush));
  if (item.kind == PlotOverlayItem::Rectangle)
    painter.drawRect(box);
  else
    painter.drawEllipse(box);
}

void PlotCanvas::paintLines(QPainter &painter, const PlotOverlayArray &layer, const QRectF &visible) const {
  const auto &items = layer.Items();
  const auto &loaded = layer.Loaded();
  QVector<QLineF> batch;
  const PlotOverlayItem *batchLook = nullptr;
  // Draws the lines gathered so far with the pen of batchLook, the first item of that batch.
  const auto flush = [&] {
    if (batch.isEmpty())
      return;
    QPen pen = ItemPen(*batchLook);
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.drawLines(batch);
    batch.clear();
  };
  for (size_t i = 0; i < items.size(); ++i) {
    const PlotOverlayItem &item = items[i];
    if (!loaded[i] || !item.visible || item.kind != PlotOverlayItem::Line)
      continue;
    const QLineF line(ToDevice(item.x1, item.y1), ToDevice(item.x2, item.y2));
    // QRectF counts a box without width or height as intersecting nothing, so a level or upright
    // line would vanish without the extra pixel on each side. normalized() handles lines that run
    // leftwards or upwards.
    if (!visible.intersects(QRectF(line.p1(), line.p2()).normalized().adjusted(-1, -1, 1, 1)))
      continue;
    if (!batchLook || item.borderColor != batchLook->borderColor ||
        item.borderWidth != batchLook->borderWidth || item.borderStyle != batchLook->borderStyle) {
      // Flush before batchLook moves on, or the gathered lines would be drawn in the next item's
      // look. Only neighbours are batched, which keeps the painting order: looks A, A, B, A give
      // three batches.
      flush();
      batchLook = &item;
    }
    batch.append(line);
  }
  flush();
}

void PlotCanvas::paintShapes(QPainter &painter, const PlotOverlayArray &layer, const QRectF &visible) const {
  const auto &items = layer.Items();
  const auto &loaded = layer.Loaded();
  // Neighbouring items mostly look alike: their image is looked up once.
  const PlotOverlayItem *lastLook = nullptr;
  const QImage *image = nullptr;
  for (size_t i = 0; i < items.size(); ++i) {
    const PlotOverlayItem &item = items[i];
    if (!loaded[i] || !item.visible || item.kind == PlotOverlayItem::Line)
      continue;
    const QPointF at = ToDevice(item.left, item.top);
    if (!visible.contains(at))
      continue;
    if (!lastLook || !SameLook(*lastLook, item)) {
      // The pointer leads into the cache, where an insertion may move the images. It stays good
      // because the only lookup in this loop renews it.
      image = &ShapeImage(item);
      lastLook = &item;
    }
    // Whole pixels keep the stamped image sharp; a fractional position could smear its outline.
    painter.drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))), *image);
  }
}

// Compares what decides a shape's image, leaving out its position. A new field that changes the
// drawing must be added both here and to the key in ShapeImage, or items would be stamped with
// another look's image.
bool PlotCanvas::SameLook(const PlotOverlayItem &a, const PlotOverlayItem &b) {
  return a.kind == b.kind && a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight &&
         a.borderColor == b.borderColor && a.borderWidth == b.borderWidth && a.borderStyle == b.borderStyle &&
         a.fillColor == b.fillColor && a.diagonalCrossFill == b.diagonalCrossFill &&
         a.solidFill == b.solidFill;
}

const QImage &PlotCanvas::ShapeImage(const PlotOverlayItem &item) const {
  // At least one pixel each way, since an image of size 0 is null and cannot be painted on.
  // Rounding comes before the key is built, so widths of 6.2 and 6.4 share one image.
  const int w = std::max(1, int(std::lround(item.pixelWidth)));
  const int h = std::max(1, int(std::lround(item.pixelHeight)));
  const QString key = QString("%1/%2/%3/%4/%5/%6/%7/%8/%9")
                          .arg(item.kind)
                          .arg(w)
                          .arg(h)
                          .arg(item.borderColor)
                          .arg(item.borderWidth)
                          .arg(item.borderStyle)
                          .arg(item.fillColor)
                          .arg(item.diagonalCrossFill)
                          .arg(item.solidFill);
  auto found = mShapeImages.find(key);
  if (found != mShapeImages.end())
    return *found;
  QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // The pen straddles the edge of the box, so half its width would fall outside the image. With a
  // border of 2 in an 8 pixel image, the box runs from 1 to 7 and the outline fills 0 to 8.
  const qreal inset = item.borderWidth / 2.0;
  p.setPen(ItemPen(item));
  DrawShape(p, item, QRectF(0, 0, w, h).adjusted(inset, inset, -inset, -inset));
  // The painter must let go of the image before it is stored, because copying an image still being
  // painted on forces a deep copy.
  p.end();
  return *mShapeImages.insert(key, image);
}

void PlotCanvas::keyPressEvent(QKeyEvent *event) {
  const int code = event->key() == Qt::Key_Delete ? 46 : event->key();
  emit KeyDown(code, ShiftCode(event->modifiers()));
}

double PlotCanvas::ChildLeft(const QWidget &child) const {
  return FromDevice(QPointF(child.pos())).x();
}

double PlotCanvas::ChildTop(const QWidget &child) const {
  return FromDevice(QPointF(child.pos())).y();
}

double PlotCanvas::ChildWidth(const QWidget &child) const {
  return child.width() * std::fabs(UnitsPerPixelX());
}

double PlotCanvas::ChildHeight(const QWidget &child) const {
  return child.height() * std::fabs(UnitsPerPixelY());
}

void PlotCanvas::SetChildLeft(QWidget &child, double left) const {
  // Only x is taken from the conversion, so the 0 is a mere filler and the child keeps its pixel
  // row.
  child.move(int(std::lround(ToDevice(left, 0).x())), child.y());
}

void PlotCanvas::SetChildTop(QWidget &child, double top) const {
  child.move(child.x(), int(std::lround(ToDevice(0, top).y())));
}

void PlotCanvas::SetChildWidth(QWidget &child, double width) const {
  const double upx = std::fabs(UnitsPerPixelX());
  // The reverse of ChildWidth, rounded to whole pixels, so a width read back can differ slightly
  // from the one set.
  child.resize(upx > 0 ? int(std::lround(std::fabs(width) / upx)) : 0, child.height());
}

void PlotCanvas::SetChildHeight(QWidget &child, double height) const {
  const double upy = std::fabs(UnitsPerPixelY());
  child.resize(child.width(), upy > 0 ? int(std::lround(std::fabs(height) / upy)) : 0);
}
