/*
 * Feeds the grid's cube, transparency and blocks into a paint, leaving the block drawing itself to
 * the array holder.
 */
#include "viewer3d/view/CRenderPathGridScene.h"

#include <GL/gl.h>

#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/view/CView3D.h"

namespace oxel {

const clsCube *CRenderPathGridScene::boundingCube() const {
  return mGrid.boundingCube();
}

void CRenderPathGridScene::prepareMainPicture(CView3D &view) {
  mGrid.Alpha_for_Transparency(view.getAlpha_for_Transparency());
}

void CRenderPathGridScene::drawBlocks(CView3D &) {
  if (!mSwitches.blocksAndIsosurfaceEnabled)
    return;
  GLint viewport[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, viewport);
  BlockDrawingRequest request;
  // Whole-number division: a viewport starting at 10 and 801 wide gives 10 + 400 = 410.
  request.Viewpoint_XScreen_Pixels = viewport[0] + viewport[2] / 2;
  request.Viewpoint_YScreen_Pixels = viewport[1] + viewport[3] / 2;
  if (mSwitches.bDrawKrigBlocks)
    mHolder.SpitOutOpenGLCode(mGrid, request);
  if (mSwitches.bDrawRemediationBlocks) {
    // The request is reused, so this flag may be set only after the value blocks were asked for.
    request.bRemediationBlocks = true;
    request.RGBColor = mGrid.RemediationColor();
    mHolder.SpitOutOpenGLCode(mGrid, request);
  }
}

} // namespace oxel
