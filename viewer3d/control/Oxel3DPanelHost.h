#pragma once
// The control as its own panels see it: the view and grid they edit, the painting switch,
// the layout, the tool bar's output and view commands and the control's share of the first
// showing. Every call goes straight to the control that owns this object.
#include "viewer3d/control/panels/IPanelHost.h"

namespace oxel {

class Oxel3D;

class Oxel3DPanelHost : public IPanelHost {
public:
  explicit Oxel3DPanelHost(Oxel3D &control) : mControl(control) {}

  CView3D *getCView3D() override;
  CMorvelGrid *getCMorvelGrid() override;
  bool bDrawRemediationBlocks() const override;
  bool bSetupGridCalled() const override;
  bool bRunningInIDE() const override;

  bool bSuspendPainting() const override;
  void setSuspendPainting(bool value) override;
  void setRedrawNeeded(bool value) override;
  void paintDrawBox() override;
  void focusDrawBox() override;
  void arrangeControls() override;
  void Refresh() override;

  void bumpIsoLevel(bool bUp) override;
  void zoomInOrOut(bool bIn) override;
  void chooseBackgroundColor() override;

  void printImage() override;
  void copyImageToClipboard() override;
  void saveImageToFile() override;
  void UpdateViewToDefault(bool bGetMinMaxViewValues) override;
  void redrawAll_IgnoreIfSceneIsMovingOrNot() override;
  void showOptionsDialog(bool bShow) override;
  void showOptionsDialogOnShellsTab() override;

  void showStoredTitles() override;
  void prepareDrawingBoxes() override;
  void applyBackgroundColor(long colour, bool bRepaint) override;
  void setbUseLighting(bool value) override;
  void placeResolutionLabel() override;
  void setText3DScaleFactor(double factor) override;
  void RefreshMainPictureandView(bool bRedrawAll) override;

  void logEnter(const std::string &text) override;
  void logLeave(const std::string &text) override;

private:
  Oxel3D &mControl;
};

} // namespace oxel
