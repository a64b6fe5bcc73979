/*
 * Asks the frame's own style for its border width, so the result follows the style in use.
 */
#include "main/ui/MdiFrameWidth.h"

#include <QMdiSubWindow>
#include <QStyle>

#include "platform/forms/Twips.h"

int MdiFrameWidthFor(const QMdiSubWindow &frame, double contentWidthTw) {
  const int border = frame.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &frame);
  return forms::Twips::ToPixels(contentWidthTw) + 2 * border;
}
