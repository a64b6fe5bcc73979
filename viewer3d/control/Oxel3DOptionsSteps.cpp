// The control's steps that its options dialog asks for: showing the dialog and the axes
// font scale. Zoom, isosurface steps, the background colour and saved views are the
// control's own, shared with its panels.

#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

namespace oxel {

void Oxel3D::showOptionsDialog(bool bShow) {
  if (bShow)
    mOptions->showDialog();
  else
    mOptions->hideDialog();
}

void Oxel3D::showOptionsDialogOnShellsTab() {
  mOptions->showOnShellsTab();
}

void Oxel3D::showOrHideOptionsForm(bool bShow) {
  mPanels.panels->showOrHideOptionsForm(bShow);
}

void Oxel3D::setText3DScaleFactor(double factor) {
  bool changed = false;
  for (const auto &text : {mTextMoving, mTextStill})
    if (text->dFontScaleFactor() != factor) {
      text->setdFontScaleFactor(factor);
      changed = true;
    }
  if (changed)
    redrawAll_IgnoreIfSceneIsMovingOrNot();
}

} // namespace oxel
