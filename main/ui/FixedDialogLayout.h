#pragma once
// Building the small fixed dialogs from their design in twips: a window without minimise
// and maximise buttons, and controls placed by name, left, top, width and height. A placed
// control keeps its twips, so a dialog that moves its controls at run time reasons in the
// unit it was designed in.
#include <QRectF>
#include <QString>
#include <QWidget>

#include "platform/forms/Twips.h"

inline void SetUpFixedDialog(QWidget &dialog, const char *name, const QString &caption, double widthTw,
                             double heightTw) {
  using forms::Twips;
  dialog.setObjectName(name);
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowMinMaxButtonsHint);
  dialog.setFixedSize(Twips::ToPixels(widthTw), Twips::ToPixels(heightTw));
}

// Places the control in twips within its parent and keeps the twips.
inline void SetGeometryTw(QWidget &w, const QRectF &tw) {
  using forms::Twips;
  w.setProperty("geometryTw", tw);
  w.setGeometry(Twips::ToPixels(tw.left()), Twips::ToPixels(tw.top()), Twips::ToPixels(tw.width()),
                Twips::ToPixels(tw.height()));
}

// The twips the control was last placed at.
inline QRectF GeometryTw(const QWidget &w) {
  return w.property("geometryTw").toRectF();
}

inline void SetTopTw(QWidget &w, double top) {
  QRectF tw = GeometryTw(w);
  tw.moveTop(top);
  SetGeometryTw(w, tw);
}

inline void SetHeightTw(QWidget &w, double height) {
  QRectF tw = GeometryTw(w);
  tw.setHeight(height);
  SetGeometryTw(w, tw);
}

template <class W> W *PlaceTw(W *w, const char *name, double left, double top, double width, double height) {
  w->setObjectName(name);
  SetGeometryTw(*w, QRectF(left, top, width, height));
  return w;
}

// Moves the control right until it stands `gap` pixels clear of the neighbour on its left,
// where a wider font made the neighbour's caption reach it. With `keepRightEdge` the control
// narrows instead of reaching further right, for a dialog of fixed width.
inline void StandClearOf(QWidget &control, const QWidget &neighbour, bool keepRightEdge, int gap = 6) {
  const int left = neighbour.geometry().right() + 1 + gap;
  if (control.x() >= left)
    return;
  const int right = control.geometry().right();
  control.move(left, control.y());
  if (keepRightEdge)
    control.setFixedWidth(right + 1 - left);
}
