#pragma once
// One item laid over the plot window's canvas that follows the map: a line given by its
// end points, or a rectangle or oval given by its box, all in the canvas's user units
// (the rubber bands, the cost lines, the cross-hair, the outline of an ellipse). Painted
// by the canvas with its item arrays, never drawn into the picture.
#include <QString>
#include <functional>

#include "main/ui/plot/PlotOverlayArray.h"

class PlotCanvasItem {
public:
  // Kind is one of PlotOverlayItem's kinds; the item starts hidden, black and solid.
  PlotCanvasItem(int kind, const QString &name);

  // Called after every change, so the canvas repaints.
  std::function<void()> Changed;

  const QString &Name() const { return mName; }
  const PlotOverlayItem &Item() const { return mItem; }

  // Lines: the end points.
  double X1() const { return mItem.x1; }
  double Y1() const { return mItem.y1; }
  double X2() const { return mItem.x2; }
  double Y2() const { return mItem.y2; }
  void SetX1(double v) { Set(mItem.x1, v); }
  void SetY1(double v) { Set(mItem.y1, v); }
  void SetX2(double v) { Set(mItem.x2, v); }
  void SetY2(double v) { Set(mItem.y2, v); }

  // Shapes: Left and Top are the upper-left corner on the screen (the northern edge of a
  // map); Width and Height are lengths.
  double Left() const { return mItem.left; }
  double Top() const { return mItem.top; }
  double Width() const { return mItem.width; }
  double Height() const { return mItem.height; }
  void SetLeft(double v) { Set(mItem.left, v); }
  void SetTop(double v) { Set(mItem.top, v); }
  void SetWidth(double v);
  void SetHeight(double v);
  void Move(double left, double top, double width, double height);

  // Colour as &HBBGGRR; border style 1 solid, 2 dash, 3 dot; width in device pixels.
  long BorderColor() const { return mItem.borderColor; }
  void SetBorderColor(long v) { Set(mItem.borderColor, v); }
  int BorderStyle() const { return mItem.borderStyle; }
  void SetBorderStyle(int v) { Set(mItem.borderStyle, v); }
  int BorderWidth() const { return mItem.borderWidth; }
  void SetBorderWidth(int v) { Set(mItem.borderWidth, v); }
  // Shapes: filled all over in this colour (&HBBGGRR) from the first call on.
  long FillColor() const { return mItem.fillColor; }
  void SetFillColor(long v) {
    Set(mItem.solidFill, true);
    Set(mItem.fillColor, v);
  }
  bool Visible() const { return mItem.visible; }
  void SetVisible(bool v) { Set(mItem.visible, v); }

private:
  template <class T> void Set(T &member, const T &value) {
    if (member == value)
      return;
    member = value;
    if (Changed)
      Changed();
  }

  QString mName;
  PlotOverlayItem mItem;
};
