#pragma once
// How the library's windows place their controls: at the positions and sizes in twips
// that the windows are designed with; and how a window is prepared when it is shown:
// within the screen and centred on it, with its help context id on itself and on every
// control.
#include "platform/forms/Twips.h"

class QWidget;

namespace plova {

template <class Widget> Widget *PlaceInTwips(Widget *widget, int left, int top, int width, int height) {
  using forms::Twips;
  widget->setGeometry(Twips::ToPixels(left), Twips::ToPixels(top), Twips::ToPixels(width),
                      Twips::ToPixels(height));
  return widget;
}

// Puts the window in the middle of the screen, never above or left of its edge.
void CenterFormOnScreen(QWidget &window);
// Makes a window that can be resized no larger than the screen's free area, so that all of
// it, the scroll bars of its grid among it, can be seen; a window of fixed size keeps its size.
void FitOnScreen(QWidget &window);
// Gives the window and each of its controls the help context id.
void SetHelpContextIds(QWidget &window, long helpContextId);

} // namespace plova
