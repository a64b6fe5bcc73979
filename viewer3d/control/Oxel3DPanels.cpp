#include "viewer3d/control/Oxel3DPanels.h"

#include <QWidget>

#include "viewer3d/control/Oxel3DLayout.h"

namespace oxel {

namespace {
QSize designSize(const QWidget *panel) {
  return panel ? panel->sizeHint().expandedTo(panel->minimumSize()) : QSize(0, 0);
}
QSize inTwips(QSize pixels) {
  return pixels * Oxel3DLayout::kTwipsPerPixel;
}
} // namespace

QSize Oxel3DPanels::toolbarSize() const {
  return designSize(toolbar);
}

QSize Oxel3DPanels::checkBoxOptionsTwips() const {
  return inTwips(designSize(basicOptions));
}

int Oxel3DPanels::blockViewValueRangeWidthTwips() const {
  return inTwips(designSize(basicOptions)).width();
}

int Oxel3DPanels::tallestLightingPageTwips() const {
  return inTwips(designSize(lighting)).height();
}

Oxel3DPanels CreateOxel3DPanels(QWidget *) {
  // The tool bar and the option panels join here; until then the control has none.
  return {};
}

} // namespace oxel
