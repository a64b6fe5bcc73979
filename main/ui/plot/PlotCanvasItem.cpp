/*
 * Holds one overlay record whose setters call back only when a value really differs; Move goes
 * through four of them and may call back four times.
 */
#include "main/ui/plot/PlotCanvasItem.h"

#include <cmath>

PlotCanvasItem::PlotCanvasItem(int kind, const QString &name) : mName(name) {
  mItem.kind = kind;
  mItem.sizedInUserUnits = true;
  mItem.visible = false;
}

void PlotCanvasItem::SetWidth(double v) {
  Set(mItem.width, std::fabs(v));
}

void PlotCanvasItem::SetHeight(double v) {
  Set(mItem.height, std::fabs(v));
}

void PlotCanvasItem::Move(double left, double top, double width, double height) {
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
}
