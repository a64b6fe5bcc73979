#include "viewer3d/control/Oxel3DPanelSet.h"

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

QSize Oxel3DPanelSet::toolbarSize() const {
  return designSize(toolbar);
}

QSize Oxel3DPanelSet::checkBoxOptionsTwips() const {
  return inTwips(designSize(basicOptions));
}

int Oxel3DPanelSet::blockViewValueRangeWidthTwips() const {
  return inTwips(designSize(basicOptions)).width();
}

int Oxel3DPanelSet::tallestLightingPageTwips() const {
  return inTwips(designSize(lighting)).height();
}

Oxel3DPanelSet CreateOxel3DPanelSet(QWidget *) {
  // The tool bar and the option panels join here; until then the control has none.
  return {};
}

} // namespace oxel
