/*
 * Draws a circle in the stored fill colour and schedules a repaint when a different colour is set.
 */
#include "risklib/ui/marssim/StepIndicator.h"

#include <QPainter>

void StepIndicator::SetFillColor(const QColor &color) {
  if (color == mFill)
    return;
  mFill = color;
  update();
}

void StepIndicator::paintEvent(QPaintEvent *) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(mFill);
  // The shorter side decides, so the shape stays round: a 20 by 16 widget gives a circle 14
  // across, with a margin for the outline.
  const int side = std::min(width(), height()) - 2;
  painter.drawEllipse(1, 1, side, side);
}
