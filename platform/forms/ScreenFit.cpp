#include "platform/forms/ScreenFit.h"

#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>

namespace forms {

namespace {

const char *const kScrollAreaName = "ScrollingBodyArea";

// The borders and title bar a window manager adds around a window not shown yet, as most draw
// them; once the window is shown its own frame counts.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 40;

QSize FrameOf(const QWidget &window) {
  const QRect frame = window.frameGeometry(), inner = window.geometry();
  if (window.isVisible() && frame != inner)
    return frame.size() - inner.size();
  return {kFrameWidth, kFrameHeight};
}

QScrollArea *ScrollAreaOf(QWidget &window) {
  return window.findChild<QScrollArea *>(kScrollAreaName, Qt::FindDirectChildrenOnly);
}

// The window's size for `room`: what the body wants, at most the room; where the body cannot
// shrink to the room a scroll bar takes its width (or height) from the other side.
QSize SizeWithin(QWidget &window, const QSize &room) {
  QScrollArea *area = ScrollAreaOf(window);
  QWidget *body = area ? area->widget() : nullptr;
  if (!body)
    return window.sizeHint().expandedTo(window.minimumSizeHint()).boundedTo(room);
  const QSize wanted = body->sizeHint().expandedTo(body->minimumSizeHint());
  const QSize least = body->minimumSizeHint();
  const int bar = window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
  bool barBelow = false, barRight = false;
  QSize size;
  // A bar on one side can make the other one needed: twice settles both.
  for (int pass = 0; pass < 2; ++pass) {
    barBelow = least.width() > room.width() - (barRight ? bar : 0);
    barRight = least.height() > room.height() - (barBelow ? bar : 0);
    size =
        QSize(wanted.width() + (barRight ? bar : 0), wanted.height() + (barBelow ? bar : 0)).boundedTo(room);
  }
  return size;
}

int Within(int at, int length, int begin, int end) {
  return std::max(begin, std::min(at, end - length));
}

class FitOnShow : public QObject {
public:
  explicit FitOnShow(QWidget &window) : QObject(&window), mWindow(window) {}

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == &mWindow && event->type() == QEvent::Show && !event->spontaneous())
      if (const QScreen *screen = mWindow.screen())
        FitIntoArea(mWindow, screen->availableGeometry());
    return QObject::eventFilter(watched, event);
  }

private:
  QWidget &mWindow;
};

} // namespace

QWidget *ScrollingBody(QWidget &window) {
  auto *outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *area = new QScrollArea(&window);
  area->setObjectName(kScrollAreaName);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  auto *body = new QWidget;
  body->setObjectName(window.objectName() + "Body");
  area->setWidget(body);
  outer->addWidget(area);
  window.installEventFilter(new FitOnShow(window));
  return body;
}

void FitIntoArea(QWidget &window, const QRect &area) {
  const QSize frame = FrameOf(window);
  const QSize room = (area.size() - frame).expandedTo(QSize(1, 1));
  window.resize(SizeWithin(window, room));
  // Only a frame that would leave the area is moved, so a window centred over its owner stays.
  const QRect now = window.frameGeometry();
  const QSize outside = window.size() + frame;
  const int left = Within(now.left(), outside.width(), area.left(), area.right() + 1);
  const int top = Within(now.top(), outside.height(), area.top(), area.bottom() + 1);
  if (left != now.left() || top != now.top())
    window.move(left, top);
}

} // namespace forms
