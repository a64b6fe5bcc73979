/*
 * Sets all four box values with signals blocked, then emits changed() once, even when nothing
 * differed.
 */
#include "platform/forms/PictureBoxOverlay.h"

namespace forms {

void PictureBoxOverlay::Move(double left, double top, double width, double height) {
  QSignalBlocker blocker(this);
  SetLeft(left);
  SetTop(top);
  SetWidth(width);
  SetHeight(height);
  blocker.unblock();
  emit changed();
}

} // namespace forms
