#pragma once
// A stand-in for the 3D control around its panels: a real view and grid, and a record of
// every call the panels make of the control, in order.
#include <memory>
#include <string>
#include <vector>

#include "viewer3d/control/panels/IPanelHost.h"

namespace oxel {

class CView3D;
class CMorvelGrid;

namespace paneltest {

// A grid of nx by ny by nz levels ((nx-1)(ny-1)(nz-1) blocks); the grid's header cannot
// share a unit with the view's.
std::shared_ptr<CMorvelGrid> makeGrid(int nx, int ny, int nz);
void setMultipleShells(CMorvelGrid &grid, bool multiple);

} // namespace paneltest

class FakePanelHost : public IPanelHost {
public:
  FakePanelHost();
  ~FakePanelHost() override;

  std::unique_ptr<CView3D> view;
  std::shared_ptr<CMorvelGrid> grid;
  bool drawRemediationBlocks = false;
  bool setupGridCalled = false;
  bool runningInIDE = false;
  bool suspendPainting = false;
  // What the control was asked, in order ("paint", "arrange", "print", ...).
  std::vector<std::string> calls;
  // The painting switch at each paint.
  std::vector<bool> suspendedAtPaint;
  // The view's change codes, in order.
  std::vector<int> changes;
  bool throwOnPaint = false;

  int count(const std::string &call) const;

  CView3D *getCView3D() override { return view.get(); }
  CMorvelGrid *getCMorvelGrid() override { return grid.get(); }
  bool bDrawRemediationBlocks() const override { return drawRemediationBlocks; }
  bool bSetupGridCalled() const override { return setupGridCalled; }
  bool bRunningInIDE() const override { return runningInIDE; }
  bool bSuspendPainting() const override { return suspendPainting; }
  void setSuspendPainting(bool value) override { suspendPainting = value; }
  void setRedrawNeeded(bool value) override { calls.push_back(value ? "redrawNeeded" : "redrawNotNeeded"); }
  void paintDrawBox() override;
  void focusDrawBox() override { calls.push_back("focus"); }
  void arrangeControls() override { calls.push_back("arrange"); }
  void Refresh() override { calls.push_back("Refresh"); }
  void bumpIsoLevel(bool bUp) override { calls.push_back(bUp ? "isoUp" : "isoDown"); }
  void zoomInOrOut(bool bIn) override { calls.push_back(bIn ? "zoomIn" : "zoomOut"); }
  void chooseBackgroundColor() override { calls.push_back("background"); }
  void printImage() override { calls.push_back("print"); }
  void copyImageToClipboard() override { calls.push_back("copy"); }
  void saveImageToFile() override { calls.push_back("save"); }
  void UpdateViewToDefault(bool b) override { calls.push_back(b ? "defaultViewWithRange" : "defaultView"); }
  void redrawAll_IgnoreIfSceneIsMovingOrNot() override { calls.push_back("redrawAll"); }
  void showOptionsDialog(bool bShow) override { calls.push_back(bShow ? "showOptions" : "hideOptions"); }
  void showOptionsDialogOnShellsTab() override { calls.push_back("showOptionsOnShells"); }
  void showStoredTitles() override { calls.push_back("titles"); }
  void prepareDrawingBoxes() override { calls.push_back("prepareBoxes"); }
  void applyBackgroundColor(long colour, bool bRepaint) override;
  void setbUseLighting(bool value) override { calls.push_back(value ? "useLighting" : "noLighting"); }
  void placeResolutionLabel() override { calls.push_back("resolutionLabel"); }
  void setText3DScaleFactor(double factor) override;
  void RefreshMainPictureandView(bool) override { calls.push_back("RefreshMainPictureandView"); }
  void logEnter(const std::string &text) override { calls.push_back("enter:" + text); }
  void logLeave(const std::string &text) override { calls.push_back("leave:" + text); }
};

} // namespace oxel
