/*
 * Places windows on the primary screen and spreads a help context id over a window and its
 * controls. Centring and fitting both count the frame around the window, which FrameOf estimates
 * while the window is still hidden. Without a primary screen the window keeps its position and
 * size.
 */
#include "risklib/ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "platform/forms/HelpViewer.h"
#include "risklib/common/modFormManipulation.h"

namespace plova {

namespace {

// The frame a window manager adds around the window: the one it has once shown, before that
// the style's title bar and borders.
QSize FrameOf(const QWidget &window) {
  QSize frame = window.frameGeometry().size() - window.size();
  if (!window.isVisible()) {
    const QStyle *style = window.style();
    // Both sides together, at least 4 pixels each: a style frame of 1 still gives 8.
    const int border = 2 * std::max(style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &window), 4);
    // Takes the larger value in each direction, so a frame that is already known is never made
    // smaller.
    frame = frame.expandedTo(
        QSize(border, border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window)));
  }
  return frame;
}

} // namespace

void CenterFormOnScreen(QWidget &window) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->geometry();
  const QSize outer = window.size() + FrameOf(window);
  const modFormManipulation::Position centred =
      modFormManipulation::CenteredOnScreen(area.width(), area.height(), outer.width(), outer.height());
  window.move(static_cast<int>(centred.left), static_cast<int>(centred.top));
}

void FitOnScreen(QWidget &window) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  // Equal minimum and maximum sizes are what setFixedSize leaves behind.
  if (!screen || window.minimumSize() == window.maximumSize())
    return;
  const QSize room = screen->availableGeometry().size() - FrameOf(window);
  // The minimum size is applied last and wins: with room for 600 pixels and a minimum of 700, the
  // height is 700.
  const QSize fitted = window.size().boundedTo(room).expandedTo(window.minimumSize());
  if (fitted != window.size())
    window.resize(fitted);
}

void SetHelpContextIds(QWidget &window, long helpContextId) {
  forms::HelpViewer::SetHelpContextID(&window, helpContextId);
  // findChildren searches recursively, so controls nested in other controls get the id too.
  for (QWidget *control : window.findChildren<QWidget *>())
    forms::HelpViewer::SetHelpContextID(control, helpContextId);
}

} // namespace plova
