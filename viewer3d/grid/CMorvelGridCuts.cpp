// The grid's two cuts: the box chair cut and the box cut through the isosurface shells,
// built from the block values when they are on and marked, and drawn in place of the
// shells.
#include "viewer3d/grid/CBoxCutWithIsosurfaceShell.h"
#include "viewer3d/grid/CBoxForChairCut.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridDrawingOrder.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/cShellOptions.h"
#include "viewer3d/grid/modChairCuts.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"

#include <GL/gl.h>

namespace oxel {

void CMorvelGrid::setUpBoxChairCut(std::span<const double> values, const cShellOptions &shellOptions,
                                   double badPointCutoff) {
  if (AnnounceRenderingMessage)
    AnnounceRenderingMessage(*this, "Calculating auxiliary quantities for box chair cut...");
  std::vector<double> x, y, z;
  getBlockCenters(x, y, z);
  const std::vector<double> levels = modChairCuts::levelsForCuts(shellOptions);
  if (mBoxChairCut)
    mBoxChairCut->tearDown();
  mBoxChairCut = std::make_unique<CBoxForChairCut>();
  mBoxChairCut->setup(levels, mBoxCut, x, y, z, values, badPointCutoff,
                      {mIsosurfaceOptions, mStatusLogger, &mCutMessages});
}

void CMorvelGrid::setUpBoxCutWithIsosurfaceShells(std::span<const double> values, double badPointCutoff) {
  if (AnnounceRenderingMessage)
    AnnounceRenderingMessage(*this, "Calculating auxiliary quantities for BoxCutWithIsosurfaceShells...");
  std::vector<double> x, y, z;
  getBlockCenters(x, y, z);
  const std::vector<double> planar = modChairCuts::levelsForCuts(*shellOptionsForMode(mShellMode));
  std::vector<double> levels = planar;
  if (mShellMode != enmShellMode_MultipleShells)
    levels = {mView ? mView->dLevelToHitIfDrawingIsoSurface : 0.0};
  mBoxCutWithShells->tearDown();
  mBoxCutWithShells->setup(planar, levels, mBoxCut, x, y, z, {mXScale, mYScale, mZScale}, values,
                           badPointCutoff, {mIsosurfaceOptions, mStatusLogger, &mCutMessages});
}

bool CMorvelGrid::rebuildCuts(std::span<const double> values) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  // The flag of a cut is cleared only once its build has gone through, so a failed build
  // is tried again at the next picture.
  if (mUseBoxChairCut && bChairCutNeedsUpdate) {
    setUpBoxChairCut(values, *view.ShellOptions_BorderShellLevels, view.badPointCutoffIfDrawingIsoSurface);
    bChairCutNeedsUpdate = false;
  }
  if (mUseBoxCutWithShells && bShellsNeedUpdate) {
    setUpBoxCutWithIsosurfaceShells(values, view.badPointCutoffIfDrawingIsoSurface);
    bShellsNeedUpdate = false;
  }
  return mUseBoxCutWithShells || (mUseBoxChairCut && mBoxChairCut);
}

void CMorvelGrid::drawCuts(ColorLegend *legend, const GridDrawingOrder &order,
                           const std::array<double, 3> &eye) {
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  CutDrawingArguments a;
  a.cMorvelGrid = this;
  a.loops = &order;
  a.lighting = view.lighting;
  a.numberTimesTextureWidthFitsinBoundingCube = view.NumberTimesTextureWidthFitsinBoundingCube;
  a.numberTimesTextureHeightFitsinBoundingCube = view.NumberTimesTextureHeightFitsinBoundingCube;
  a.boundingCube = mBoundingCube.get();
  a.clsViewPoint3D = {eye[0], eye[1], eye[2]};
  a.colorLegend = legend;
  a.dMinimumValueforColor = view.MinimumValueAllowedToView;
  a.dMaximumValueforColor = view.MaximumValueAllowedToView;
  a.dMinimumViewValue = view.MinimumValueToView;
  a.dMaximumViewValue = view.MaximumValueToView;
  a.bTransparencyBasedOnValue = view.bTransparencyDependsonValue;
  a.alpha_for_Transparency_IfNotTransparencyBasedOnValue = mAlpha;
  a.statusLogger = mStatusLogger;
  a.bUseImageTexture = mChairCutUseTexture;
  a.clsImageTextureIfUsingImageTexture = mImageTexture;
  a.origin = mOrigin;

  // Every cut piece is turned to face its outside: culling (set with the grid's drawing)
  // shows only that side.
  if (view.bTransparencyDependsonValue) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  if (mChairCutUseTexture && mImageTexture)
    mImageTexture->WriteOpenGLToSetUpTexture(GL_MODULATE);
  if (mUseBoxCutWithShells)
    mBoxCutWithShells->spitOutOpenGL(a);
  else if (mBoxChairCut)
    mBoxChairCut->spitOutOpenGL(a);
  glFlush();
}

} // namespace oxel
