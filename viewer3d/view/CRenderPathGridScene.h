#pragma once
// The part of a picture that comes from the control's block grid: its bounding cube for
// the camera, and its value and remediation blocks, asked of the host through the array
// holder inside the paint. The grid answers with its outside-face arrays, built once per
// set-up, arrays and drawing switches and drawn again as they are for every later view,
// so a turn of the scene costs one drawing of those faces. The control's own scene
// derives from this one and adds points, layers, surfaces and axes.
#include "viewer3d/view/IViewScene.h"

namespace oxel {

class CHasArraysImpl;
class CMorvelGrid;

// Which blocks the control draws (its draw-value-blocks and draw-remediation-blocks
// settings, and whether blocks and isosurfaces are enabled for the present grid).
struct GridBlockSwitches {
  bool bDrawKrigBlocks = true;
  bool bDrawRemediationBlocks = false;
  bool blocksAndIsosurfaceEnabled = true;
};

class CRenderPathGridScene : public IViewScene {
public:
  // Neither is owned; both outlive the scene.
  CRenderPathGridScene(CMorvelGrid &grid, CHasArraysImpl &holder) : mGrid(grid), mHolder(holder) {}

  GridBlockSwitches &switches() { return mSwitches; }

  const clsCube *boundingCube() const override;
  // The grid takes the main view's constant transparency.
  void prepareMainPicture(CView3D &view) override;
  // Value blocks and remediation blocks are asked for in that order, each with the
  // middle of the viewport as the viewpoint's screen position.
  void drawBlocks(CView3D &view) override;

private:
  CMorvelGrid &mGrid;
  CHasArraysImpl &mHolder;
  GridBlockSwitches mSwitches;
};

} // namespace oxel
