/*
 * Carries the panels' requests into the control: plain forwards for painting, layout, output and
 * view commands, and direct reads of the control's members for the view, the grid and the painting
 * switch. It keeps no state beyond its reference to the control, so what one panel changes is what
 * the next one reads. A few methods do more than forward: they filter a request, skip a widget
 * that is absent or hidden, or join several steps of the control.
 */
#include "viewer3d/control/Oxel3DPanelHost.h"

#include <QLabel>

#include "platform/forms/PictureBox.h"

#include "viewer3d/control/IOxel3DOptionsDialog.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/util/modUtilities.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

CView3D *Oxel3DPanelHost::getCView3D() {
  return mControl.mView.get();
}

CMorvelGrid *Oxel3DPanelHost::getCMorvelGrid() {
  return mControl.mGrid.get();
}

bool Oxel3DPanelHost::bDrawRemediationBlocks() const {
  return mControl.bDrawRemediationBlocks();
}

bool Oxel3DPanelHost::bSetupGridCalled() const {
  return mControl.mSetupGridCalled;
}

bool Oxel3DPanelHost::bRunningInIDE() const {
  return modUtilities::bRunningInIDE();
}

bool Oxel3DPanelHost::bSuspendPainting() const {
  return mControl.mSuspendPainting;
}

void Oxel3DPanelHost::setSuspendPainting(bool value) {
  mControl.mSuspendPainting = value;
}

// Passing false does nothing: a panel can ask for a redraw but cannot withdraw one that is already
// pending.
void Oxel3DPanelHost::setRedrawNeeded(bool value) {
  if (value)
    mControl.setRedrawNeeded();
}

void Oxel3DPanelHost::paintDrawBox() {
  mControl.paintNow();
}

void Oxel3DPanelHost::focusDrawBox() {
  if (QWidget *box = mControl.pbxToDrawOn(); box && box->isVisible())
    box->setFocus();
}

void Oxel3DPanelHost::arrangeControls() {
  mControl.arrangeControls();
}

void Oxel3DPanelHost::Refresh() {
  mControl.update();
}

void Oxel3DPanelHost::bumpIsoLevel(bool bUp) {
  mControl.bumpIsoLevel(bUp);
}

void Oxel3DPanelHost::zoomInOrOut(bool bIn) {
  mControl.zoomInOrOut(bIn);
}

void Oxel3DPanelHost::chooseBackgroundColor() {
  mControl.chooseBackgroundColor();
}

void Oxel3DPanelHost::printImage() {
  mControl.printImage();
}

void Oxel3DPanelHost::copyImageToClipboard() {
  mControl.copyImageToClipboard();
}

void Oxel3DPanelHost::saveImageToFile() {
  mControl.saveImageToFile();
}

void Oxel3DPanelHost::UpdateViewToDefault(bool bGetMinMaxViewValues) {
  mControl.UpdateViewToDefault(bGetMinMaxViewValues);
}

void Oxel3DPanelHost::redrawAll_IgnoreIfSceneIsMovingOrNot() {
  mControl.redrawAll_IgnoreIfSceneIsMovingOrNot();
}

void Oxel3DPanelHost::showOptionsDialog(bool bShow) {
  mControl.showOptionsDialog(bShow);
}

void Oxel3DPanelHost::showOptionsDialogOnShellsTab() {
  mControl.showOptionsDialogOnShellsTab();
}

// Sends the stored texts through the setters again, which sets the labels, hides an empty one,
// places both and reloads the options dialog.
void Oxel3DPanelHost::showStoredTitles() {
  mControl.setMaintitle(mControl.mMainTitleText);
  mControl.setSubtitle(mControl.mSubtitleText);
}

void Oxel3DPanelHost::prepareDrawingBoxes() {
  mControl.mLegendBox->hide();
  mControl.showViewofViewPicture();
}

void Oxel3DPanelHost::applyBackgroundColor(long colour, bool bRepaint) {
  mControl.applyBackgroundColor(colour, bRepaint);
}

void Oxel3DPanelHost::setbUseLighting(bool value) {
  mControl.setbUseLighting(value);
}

// Moves the label to the left edge and keeps its height in the window; without a label there is
// nothing to do.
void Oxel3DPanelHost::placeResolutionLabel() {
  if (mControl.mIncorrectResolution)
    mControl.mIncorrectResolution->move(0, mControl.mIncorrectResolution->y());
}

// Sets both text objects without repainting, unlike the control's own method of this name, which
// redraws everything when a factor changes.
void Oxel3DPanelHost::setText3DScaleFactor(double factor) {
  mControl.mTextMoving->setdFontScaleFactor(factor);
  mControl.mTextStill->setdFontScaleFactor(factor);
}

void Oxel3DPanelHost::RefreshMainPictureandView(bool bRedrawAll) {
  mControl.RefreshMainPictureandView(bRedrawAll);
}

void Oxel3DPanelHost::logEnter(const std::string &text) {
  mControl.mTrace.logEnter(text);
}

void Oxel3DPanelHost::logLeave(const std::string &text) {
  mControl.mTrace.logLeave(text);
}

} // namespace oxel
