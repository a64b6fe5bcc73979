#pragma once
// Building the small fixed dialogs from their design in twips: a window without minimise
// and maximise buttons, and controls placed by name, left, top, width and height.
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

template <class W> W *PlaceTw(W *w, const char *name, double left, double top, double width, double height) {
  using forms::Twips;
  w->setObjectName(name);
  w->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                 Twips::ToPixels(height));
  return w;
}
