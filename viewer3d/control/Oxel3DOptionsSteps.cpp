// The control's steps that its options dialog asks for: showing the dialog, zoom and
// isosurface steps, the axes font scale, the background colour, and saved views.

#include "platform/forms/CommonDialog.h"
#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/view/CView3D.h"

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

void Oxel3D::bumpIsoLevel(bool bUp) {
  mNavigation->bumpIsoLevel(bUp);
}

void Oxel3D::zoomInOrOut(bool bIn) {
  mNavigation->zoomInOrOut(bIn);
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

void Oxel3D::chooseBackgroundColor() {
  forms::CommonDialog dialog;
  dialog.Color = mView->BackgroundColor();
  if (dialog.ShowColor())
    mView->setBackgroundColor(dialog.Color);
}

void Oxel3D::saveViewProperties(CViewSaver &saver) {
  mView->saveProperties(saver);
  mGrid->saveProperties(saver);
  mPoints->saveProperties(saver);
}

void Oxel3D::loadPropertiesFromSaver(CViewSaver &saver) {
  const bool wasOff = disableAllPainting();
  setdisableAllPainting(true);
  try {
    mView->loadProperties(saver);
    mGrid->loadProperties(saver);
    mPoints->loadProperties(saver);
  } catch (const std::exception &error) {
    modLogger::LogError("There was an error loading the properties for Oxel3D (ISerializable_loadProperties)",
                        error.what(), 0, 0, true);
  }
  setdisableAllPainting(wasOff);
  forceUpdateOfAllDisplayLists();
  redrawAll_IgnoreIfSceneIsMovingOrNot();
  mOptions->loadValuesIntoControls();
}

} // namespace oxel
