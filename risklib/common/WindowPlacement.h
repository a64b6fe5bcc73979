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
