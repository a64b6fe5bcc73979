#include "viewer3d/control/Oxel3DScene.h"

#include <QOpenGLContext>
#include <QTimer>

#include <GL/gl.h>

#include "viewer3d/control/Oxel3DLayers.h"
#include "viewer3d/control/Oxel3DShellOptions.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/CPointRange.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/grid/PointGroups.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsText3DOpenGL.h"
#include "viewer3d/view/CView3D.h"

#include "platform/forms/MsgBox.h"
// OpenGL 1.4, which the system's OpenGL library exports; the headers declare it only for
// code that asks for every extension's prototypes before their first inclusion.
extern "C" void glBlendFuncSeparate(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha,
                                    GLenum dfactorAlpha);

namespace oxel {

namespace {
// Scene pieces that draw in site coordinates (the cube's frame, the axes) are moved by the local
// origin under the model transform; their lines and letters do not need the finer steps.
template <class Draw> void inSiteCoordinates(const std::array<double, 3> &origin, Draw draw) {
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  glTranslated(-origin[0], -origin[1], -origin[2]);
  try {
    draw();
  } catch (...) {
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    throw;
  }
  glMatrixMode(GL_MODELVIEW);
  glPopMatrix();
}
} // namespace

const clsCube *Oxel3DScene::boundingCube() const {
  return mParts.grid->boundingCube();
}

const IMapLayerExtent *Oxel3DScene::mapLayers() const {
  return mParts.layers ? &mParts.layers->reach() : nullptr;
}

void Oxel3DScene::drawMapLayers(CView3D &view) {
  if (!mParts.layers)
    return;
  // Lines in their own colours: unlit and untextured.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_LIGHTING);
  glDisable(GL_TEXTURE_2D);
  if (mParts.layers->bAnyLayerTransparent()) {
    // See-through lines blend their colour but leave the picture opaque: a copy of the frame
    // (clipboard, image file, report) keeps its alpha of 1.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  }
  inSiteCoordinates(mParts.grid->localOrigin(),
                    [&] { mParts.layers->WriteOpenGLforONLayersOnBackground(view.BackgroundColor()); });
  glPopAttrib();
}

std::array<double, 3> Oxel3DScene::localOrigin() const {
  return mParts.grid->localOrigin();
}

void Oxel3DScene::prepareMainPicture(CView3D &view) {
  mParts.grid->Alpha_for_Transparency(view.getAlpha_for_Transparency());
}

void Oxel3DScene::fillGridViewState(CView3D &view, const clsCube *cube, GridViewState &state) {
  state.dLevelToHitIfDrawingIsoSurface = view.dLevelToHitIfDrawingIsoSurface();
  state.badPointCutoffIfDrawingIsoSurface = view.badPointCutoffIfDrawingIsoSurface();
  state.MinimumValueToView = view.MinimumValuetoView();
  state.MaximumValueToView = view.MaximumValuetoView();
  state.MinimumValueAllowedToView = view.MinimumValueAllowedToView();
  state.MaximumValueAllowedToView = view.MaximumValueAllowedToView();
  state.bTransparencyDependsonValue = view.bTransparencyDependsonValue();
  state.bDrawBackToFront = view.bDrawBackToFront();
  state.bDrawIsoSurface = view.bDrawIsoSurface();
  state.BackgroundColor = static_cast<std::int32_t>(view.BackgroundColor());
  state.bShowMirrors = view.bShowMirrors();
  state.NumberTimesMirrorsReflect = static_cast<std::int32_t>(view.NumberTimesMirrorsReflect());
  if (cube)
    state.axesBox = {cube->xleft(), cube->xRight(),  cube->yBottom(),
                     cube->ytop(),  cube->zBottom(), cube->ZTop()};
  state.lighting = &view.LightingProperties();
  state.bCullFace = view.bCullFace();
  state.NumberTimesTextureWidthFitsinBoundingCube = view.NumberTimesTextureWidthFitsinBoundingCube();
  state.NumberTimesTextureHeightFitsinBoundingCube = view.NumberTimesTextureHeightFitsinBoundingCube();
  Oxel3DShellOptions::fill(view, state);
}

void Oxel3DScene::startClipping(CView3D &view) {
  const IClippingPlanes *planes = view.ClipPlaneInfo();
  if (!planes)
    return;
  // The scene is drawn less the local origin; the planes are given in site coordinates.
  planes->spitOutOpengl_Start(localOrigin());
}

void Oxel3DScene::stopClipping(CView3D &view) {
  if (const IClippingPlanes *planes = view.ClipPlaneInfo())
    planes->spitOutOpengl_Stop();
}

void Oxel3DScene::drawPoints(CView3D &view) {
  if (mParts.switches->bPickingAxis)
    return;
  const CMorvelGrid &grid = *mParts.grid;
  mParts.points->spitOutOpenGL(*mParts.pointRange, mParts.holder->colorLegend().get(),
                               view.MinimumValueAllowedToView(), view.MaximumValueAllowedToView(),
                               grid.boundingCube() ? grid.zMax() : 0, grid.localOrigin());
}

void Oxel3DScene::drawBoundingCube(CView3D &) {
  clsCube *cube = mParts.grid->boundingCube();
  if (!cube)
    return;
  // The frame less the local origin, worked out in double precision, so that it lines up
  // with the blocks and the cut faces of a site in map coordinates.
  const std::array<double, 3> origin = localOrigin();
  clsCube frame;
  frame.setXMin(cube->xleft() - origin[0]);
  frame.setXMax(cube->xRight() - origin[0]);
  frame.setYMin(cube->yBottom() - origin[1]);
  frame.setYMax(cube->ytop() - origin[1]);
  frame.setZMin(cube->zBottom() - origin[2]);
  frame.setZMax(cube->ZTop() - origin[2]);
  // Black, untextured, without the bounding sphere and the corner points.
  frame.spitOutOpenGL(nullptr, false, false, 1.0, false, false, false);
}

void Oxel3DScene::drawBlocks(CView3D &view) {
  const Oxel3DSceneSwitches &switches = *mParts.switches;
  if (!switches.blocksAndIsosurfaceEnabled)
    return;
  fillGridViewState(view, boundingCube(), *mParts.gridView);
  mParts.grid->setView(mParts.gridView);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  BlockDrawingRequest request;
  request.Viewpoint_XScreen_Pixels = viewport[2] / 2;
  request.Viewpoint_YScreen_Pixels = viewport[3] / 2;
  // The overview (a view without an overview of its own) draws the main picture's faces.
  request.bKeepOrder = view.ViewofView() == nullptr;
  // The shells and cuts come from the values alone, drawn once.
  if (view.bDrawIsoSurface()) {
    mParts.holder->SpitOutOpenGLCode(*mParts.grid, request);
    showCutNotices();
    return;
  }
  // Value blocks first, then the remediation blocks over them.
  if (switches.bDrawKrigBlocks)
    mParts.holder->SpitOutOpenGLCode(*mParts.grid, request);
  if (switches.bDrawRemediationBlocks) {
    request.bRemediationBlocks = true;
    mParts.holder->SpitOutOpenGLCode(*mParts.grid, request);
  }
}

void Oxel3DScene::showCutNotices() {
  std::vector<std::string> notices = mParts.grid->takeCutMessages();
  if (notices.empty())
    return;
  // A message box opened inside the picture would start another event loop in the middle
  // of the frame.
  QTimer::singleShot(0, [notices = std::move(notices)] {
    for (const std::string &text : notices)
      forms::MsgBox(QString::fromStdString(text), forms::vbOKOnly);
  });
}

void Oxel3DScene::drawSurfaces(CView3D &view) {
  const std::array<double, 3> origin = localOrigin();
  if (mParts.elevationGrids)
    mParts.elevationGrids->spitOutOpenGL(origin);
  if (mParts.valueGrids)
    mParts.valueGrids->spitOutOpenGL(mParts.holder->colorLegend().get(), view.MinimumValueAllowedToView(),
                                     view.MaximumValueAllowedToView(), origin);
}

void Oxel3DScene::ensureFontLists() {
  // A new context (first showing, another window) holds none of the glyph lists.
  const QOpenGLContext *context = QOpenGLContext::currentContext();
  if (context == mFontContext)
    return;
  mParts.text->createDisplayListforUsetoDraw3DFonts(FontKey{}, mParts.fontListBase, WGL_FONT_POLYGONS, 0, 0);
  mFontContext = context;
}

void Oxel3DScene::drawAxes(CView3D &view, bool bSelectionMode) {
  if (!boundingCube())
    return;
  ensureFontLists();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  double letterHeight = 0, letterWidth = 0;
  inSiteCoordinates(localOrigin(), [&] {
    view.clsAxesforCube().SpitOutOpenGLCode(bSelectionMode, *mParts.text, viewport[2] / 2, viewport[3] / 2,
                                            mParts.grid->bZInterpretedAsNegative(),
                                            mParts.switches->bForceFontUpdate, view.NumberFormatForLabels(),
                                            view.Scaling().X().Value(), view.Scaling().Y().Value(),
                                            view.Scaling().Z().Value(), false, letterHeight, letterWidth);
  });
}

} // namespace oxel
