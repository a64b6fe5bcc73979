#pragma once
// The plot window's canvas: the picture box every map and graph is drawn on, with the
// plot window's items painted above the picture in one pass: first its single items (rubber
// bands, cost lines, cross-hair, an ellipse's outline), then its item arrays (shape lines,
// vertex handles, sample markers). Lines are drawn in batches of one pen; shapes of one
// look are one cached image stamped at each position, so tens of thousands of items
// repaint quickly.
#include <QHash>
#include <QImage>
#include <QPen>
#include <memory>
#include <vector>

#include "platform/forms/PictureBox.h"

class PlotCanvasItem;
class PlotOverlayArray;
struct PlotOverlayItem;

class PlotCanvas : public forms::PictureBox {
  Q_OBJECT
public:
  explicit PlotCanvas(QWidget *parent = nullptr);
  PlotCanvas(const PlotCanvas &) = delete;
  PlotCanvas &operator=(const PlotCanvas &) = delete;
  ~PlotCanvas() override;
  // A single item, made here and owned by the canvas (hidden until shown), painted in the
  // order made, under the arrays.
  PlotCanvasItem *AddItem(int kind, const QString &name);
  // Arrays painted in the order added, above the picture and the single items.
  void AddItemLayer(PlotOverlayArray *layer);
  // Paints the single items and the item arrays with a painter on the canvas's device.
  void PaintItemLayers(QPainter &painter) const;

  // A child window's place and size in the canvas's user units: Left and Top are its
  // upper-left corner on the screen, Width and Height positive lengths.
  double ChildLeft(const QWidget &child) const;
  double ChildTop(const QWidget &child) const;
  double ChildWidth(const QWidget &child) const;
  double ChildHeight(const QWidget &child) const;
  void SetChildLeft(QWidget &child, double left) const;
  void SetChildTop(QWidget &child, double top) const;
  void SetChildWidth(QWidget &child, double width) const;
  void SetChildHeight(QWidget &child, double height) const;

signals:
  void KeyDown(int keyCode, int shift);

protected:
  void paintEvent(QPaintEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;

private:
  static QPen ItemPen(const PlotOverlayItem &item);
  // A shape's outline and fill in a box of device pixels, with the painter's pen.
  static void DrawShape(QPainter &painter, const PlotOverlayItem &item, const QRectF &box);
  void paintSingle(QPainter &painter, const PlotOverlayItem &item) const;
  void paintLines(QPainter &painter, const PlotOverlayArray &layer, const QRectF &visible) const;
  void paintShapes(QPainter &painter, const PlotOverlayArray &layer, const QRectF &visible) const;
  const QImage &ShapeImage(const PlotOverlayItem &item) const;
  static bool SameLook(const PlotOverlayItem &a, const PlotOverlayItem &b);

  std::vector<std::unique_ptr<PlotCanvasItem>> mItems;
  std::vector<PlotOverlayArray *> mLayers;
  mutable QHash<QString, QImage> mShapeImages;
};
