#pragma once
// A window whose controls may need more room than the screen offers (two maps side by side on
// a screen of 1024 x 768, a large font): its controls lie on a body that scrolls inside the
// window, and each time the window is shown it is sized and placed within the screen's
// available area, so that every control can be reached. On a screen with room enough the
// window opens at the size its controls want, without a scroll bar.
class QRect;
class QWidget;

namespace forms {

// Gives `window` a scroll area that fills it and returns the body inside it: the window's
// controls and their layout go on the body instead of on the window. From now on every show of
// the window fits it into its screen's available area.
QWidget *ScrollingBody(QWidget &window);

// Sizes `window` to what its body (or, without one, the window) wants, no larger than fits
// inside `area` with the window's frame, and moves it as little as needed for its frame to lie
// within `area`.
void FitIntoArea(QWidget &window, const QRect &area);

} // namespace forms
