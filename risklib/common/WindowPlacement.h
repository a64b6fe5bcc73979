#pragma once
// How the library's windows place their controls: at the positions and sizes in twips
// that the windows are designed with.
#include "platform/forms/Twips.h"

namespace plova {

template <class Widget> Widget *PlaceInTwips(Widget *widget, int left, int top, int width, int height) {
  using forms::Twips;
  widget->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                      Twips::ToPixels(height));
  return widget;
}

} // namespace plova

class QWidget;

namespace plova {

// Puts the window's top left where it stands centred on the primary screen (never above or
// left of the screen's edge).
void CenterOnScreen(QWidget &window);
// Gives the window and every control on it the help context id.
void SetHelpContextIds(QWidget &window, long helpContextId);

} // namespace plova
