#include "risklib/ui/common/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/forms/HelpViewer.h"
#include "risklib/common/modFormManipulation.h"

namespace plova {

void CenterFormOnScreen(QWidget &window) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->geometry();
  const modFormManipulation::Position centred =
      modFormManipulation::CenteredOnScreen(area.width(), area.height(), window.width(), window.height());
  window.move(static_cast<int>(centred.left), static_cast<int>(centred.top));
}

void SetHelpContextIds(QWidget &window, long helpContextId) {
  forms::HelpViewer::SetHelpContextID(&window, helpContextId);
  for (QWidget *control : window.findChildren<QWidget *>())
    forms::HelpViewer::SetHelpContextID(control, helpContextId);
}

} // namespace plova
