#include "viewer3d/view/CParentResizeFollower.h"

#include <QEvent>
#include <QWidget>

namespace oxel {

CParentResizeFollower::CParentResizeFollower(QWidget *window, std::function<void()> repaintAfterResize)
    : mWindow(window), mRepaint(std::move(repaintAfterResize)) {
  mSettled.setSingleShot(true);
  mSettled.setInterval(kSettleMilliseconds);
  QObject::connect(&mSettled, &QTimer::timeout, this, [this] {
    if (mRepaint)
      mRepaint();
  });
  if (mWindow)
    mWindow->installEventFilter(this);
}

CParentResizeFollower::~CParentResizeFollower() {
  if (mWindow)
    mWindow->removeEventFilter(this);
}

bool CParentResizeFollower::eventFilter(QObject *watched, QEvent *event) {
  // A maximise brings a state change and a resize; both end in the one repaint.
  if (watched == mWindow && (event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize))
    mSettled.start();
  return false;
}

} // namespace oxel
