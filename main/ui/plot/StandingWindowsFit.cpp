/*
 * Resizes the sub-windows at the top of an MDI area through an event filter on its viewport, whose
 * resize events call Fit.
 */
#include "main/ui/plot/StandingWindowsFit.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>

#include "main/ui/plot/frmMap.h"

namespace {

// The plot window keeps at least this width, so a sliver of the picture always shows.
constexpr int kPlotMinimumWidth = 40;

bool Standing(const QMdiSubWindow &frame) {
  return frame.isVisible() && !frame.isMinimized() && !frame.isMaximized() && frame.y() == 0;
}

} // namespace

// The area is the QObject parent, so the mArea reference cannot outlive what it refers to.
StandingWindowsFit::StandingWindowsFit(QMdiArea &area) : QObject(&area), mArea(area) {}

void StandingWindowsFit::Follow(QMdiArea &area) {
  area.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area.viewport()->installEventFilter(new StandingWindowsFit(area));
}

void StandingWindowsFit::Fit(QMdiArea &area) {
  const QSize room = area.viewport()->size();
  for (QMdiSubWindow *frame : area.subWindowList()) {
    if (!Standing(*frame))
      continue;
    const bool plot = qobject_cast<frmMap *>(frame->widget()) != nullptr;
    // In a viewport 1000 pixels wide a plot window at x 300 becomes 700 wide; at x 980 it gets 40
    // and runs past the right edge.
    const int width = plot ? std::max(room.width() - frame->x(), kPlotMinimumWidth) : frame->width();
    frame->resize(width, room.height());
  }
}

bool StandingWindowsFit::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::Resize && watched == mArea.viewport())
    Fit(mArea);
  // The resize is passed on rather than consumed, so the area still handles it.
  return QObject::eventFilter(watched, event);
}
