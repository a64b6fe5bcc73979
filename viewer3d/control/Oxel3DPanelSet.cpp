/*
 * Makes the control's panels and measures them for the layout, partly in pixels and partly in
 * twips. CreateOxel3DPanelSet fills the pointers; a set without panels measures zero throughout.
 */
#include "viewer3d/control/Oxel3DPanelSet.h"

#include <QWidget>

#include "viewer3d/control/Oxel3DLayout.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/control/panels/TheToolbar.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/control/panels/frameIsoSurface.h"
#include "viewer3d/control/panels/frameLighting.h"

namespace oxel {

namespace {
// Takes the larger width and the larger height separately: a hint of 200x30, a minimum of 0x40 and
// a current size of 180x50 give 200x50.
QSize designSize(const QWidget *panel) {
  return panel ? panel->sizeHint().expandedTo(panel->minimumSize()).expandedTo(panel->size()) : QSize(0, 0);
}
QSize inTwips(QSize pixels) {
  return pixels * Oxel3DLayout::kTwipsPerPixel;
}
} // namespace

QSize Oxel3DPanelSet::toolbarSize() const {
  return toolbar ? toolbar->sizeHint() : QSize(0, 0);
}

QSize Oxel3DPanelSet::hideBoxesSize() const {
  return designSize(hideBoxes);
}

QSize Oxel3DPanelSet::checkBoxOptionsTwips() const {
  return inTwips(designSize(basicOptions));
}

int Oxel3DPanelSet::blockViewValueRangeWidthTwips() const {
  return inTwips(designSize(basicOptions)).width();
}

int Oxel3DPanelSet::tallestLightingPageTwips() const {
  return lighting ? frameLighting::kPageHeight : 0;
}

// The set holds plain pointers into one Oxel3DPanels object, so copying the set shares the panels
// instead of making new ones.
Oxel3DPanelSet CreateOxel3DPanelSet(IPanelHost &host, QWidget *control) {
  auto *panels = new Oxel3DPanels(host, *control);
  Oxel3DPanelSet set;
  set.panels = panels;
  set.toolbar = &panels->toolbar();
  set.basicOptions = &panels->basicControls();
  set.lighting = &panels->lightingFrame();
  set.hideBoxes = &panels->hideBoxes();
  return set;
}

} // namespace oxel
