/*
 * Runs the main picture, the overview and pick passes through one guard, which refuses nested
 * paints, restores the stack depths and turns standard exceptions into false. Each paint sets the
 * fixed state, has the near and far planes updated, and only then applies the perspective and the
 * model transform. A full main paint leaves its matrices and viewport behind, and the
 * line-of-sight queries unproject through that record rather than the live OpenGL state. Picking
 * reuses the main paint with a narrowed projection, and neither clears the buffers nor replaces
 * the record.
 */
#include "viewer3d/view/CRenderPath.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <exception>

#include "platform/vbrt/RtError.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/util/modGeometryCalculations.h"
#include "viewer3d/util/modLogger.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/ScopedFlag.h"
#include "viewer3d/view/modClippingDistances.h"
#include "viewer3d/view/modGLSetup.h"
#include "viewer3d/view/modPicking.h"

namespace oxel {

namespace {
// The depths of the stacks and the render mode at the start of a paint, given back on
// the way out whatever happened in between: a failing drawing must not leave every
// later picture one matrix deeper until the stack overflows.
class GLStateRecord {
public:
  GLStateRecord() {
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &mModelView);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &mProjection);
    glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &mAttributes);
    glGetIntegerv(GL_RENDER_MODE, &mRenderMode);
  }
  void restore() const {
    popTo(GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH, mModelView);
    popTo(GL_PROJECTION, GL_PROJECTION_STACK_DEPTH, mProjection);
    GLint depth = 0;
    for (glGetIntegerv(GL_ATTRIB_STACK_DEPTH, &depth); depth > mAttributes; --depth)
      glPopAttrib();
    GLint mode = 0;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    // Only a paint that began in render mode is brought back to it. Leaving selection mode is what
    // ends a selection and yields its hit count, so a paint begun in that mode leaves this step to
    // its caller.
    if (mode != mRenderMode && mRenderMode == GL_RENDER)
      glRenderMode(GL_RENDER);
    // Comes last, because popTo switches the matrix mode and a popped attribute group may bring
    // back another one.
    glMatrixMode(GL_MODELVIEW);
  }

private:
  static void popTo(GLenum mode, GLenum query, GLint wanted) {
    glMatrixMode(mode);
    GLint depth = 0;
    // The depth is queried once and counted down locally, so the loop ends even if a pop fails.
    // Entered at 1 and found at 3, the stack gets two pops.
    for (glGetIntegerv(query, &depth); depth > wanted; --depth)
      glPopMatrix();
  }
  // These defaults stand if a query fails, since OpenGL then leaves the output untouched; a matrix
  // stack starts at depth 1, the attribute stack at 0.
  GLint mModelView = 1, mProjection = 1, mAttributes = 0, mRenderMode = GL_RENDER;
};

using Matrix4 = CRenderPath::Matrix4;

using modGeometryCalculations::MultiplyMatrices;

// Red sits in the lowest byte. For 0x0080FF, shift 0 gives 255/255 = 1.0, shift 8 gives 128/255,
// about 0.5, and shift 16 gives 0.
double fraction(long colour, int shift) {
  return ((colour >> shift) & 0xFF) / 255.0;
}

// Fixed state, then the background: every picture starts from the same ground.
void startPicture(CView3D &view, int width, int height, bool bClear) {
  modGLSetup::GLStateFlags flags;
  // Back faces can show through blocks whose transparency varies with value, so culling is not
  // asked for then.
  flags.cull = !view.bTransparencyDependsonValue();
  modGLSetup::SetGLState(width, height, flags);
  glEnable(GL_POLYGON_OFFSET_FILL);
  const long background = view.BackgroundColor();
  glClearColor(static_cast<GLfloat>(fraction(background, 0)), static_cast<GLfloat>(fraction(background, 8)),
               static_cast<GLfloat>(fraction(background, 16)), 1.0f);
  if (bClear)
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Translucent parts (cut faces, shells, blocks drawn by value) leave a destination alpha
// below 1; a picture read back with its alpha (copied, saved as an image) would show them
// darkened or as holes. Only the alpha channel is cleared.
void makePictureOpaque() {
  // This group holds both the colour mask and the clear colour, so the one pop below gives both
  // back; otherwise the next clear would reach alpha alone.
  glPushAttrib(GL_COLOR_BUFFER_BIT);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glPopAttrib();
}

// The camera's shift, which stays in the projection as pictures saved before expect, and
// the scaled local origin, which the model transform leaves out.
void shiftCamera(CView3D &view, const std::array<double, 3> &origin) {
  // Multiplies the current matrix, so the projection must be selected and the perspective already
  // applied. With translation 5, scale 2 and origin 100 the shift is 205; an unturned point p,
  // drawn as 2(p - 100), then lands at 2p + 5.
  glTranslated(view.Translation().X().Value() + view.Scaling().X().Value() * origin[0],
               view.Translation().Y().Value() + view.Scaling().Y().Value() * origin[1],
               view.Translation().Z().Value() + view.Scaling().Z().Value() * origin[2]);
}

// The view's perspective with its shift on the projection, then a pushed model-view
// matrix carrying the model transform; the caller pops it.
void placeCamera(CView3D &view, const clsCube *cube, bool bShift, const std::array<double, 3> &origin) {
  const CPerspective &perspective = view.Perspective();
  glMatrixMode(GL_PROJECTION);
  // Multiplies onto what is there, so the caller must have loaded the identity into the projection
  // first.
  gluPerspective(perspective.FieldofView(), perspective.Aspect(), perspective.ZNear(), perspective.ZFar());
  if (bShift)
    shiftCamera(view, origin);
  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  const Matrix4 model = CRenderPath::ModelMatrix(view, cube, origin);
  glMultMatrixd(model.data());
}

// Column-major order puts the shift in elements 12 to 14.
Matrix4 translation(double x, double y, double z) {
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

} // namespace

CRenderPath::Matrix4 CRenderPath::ModelMatrix(CView3D &view, const clsCube *cube,
                                              const std::array<double, 3> &origin) {
  const double sx = view.Scaling().X().Value(), sy = view.Scaling().Y().Value(),
               sz = view.Scaling().Z().Value();
  const Matrix4 rotation = view.Rotation().getRotationMatrix();
  const Matrix4 scaling{sx, 0, 0, 0, 0, sy, 0, 0, 0, 0, sz, 0, 0, 0, 0, 1};
  // Without a cube the turn is about the scene's zero point: the same formula as below with a
  // midpoint of 0 on each axis.
  if (!cube)
    return MultiplyMatrices(
        MultiplyMatrices(translation(-sx * origin[0], -sy * origin[1], -sz * origin[2]), rotation),
        MultiplyMatrices(translation(sx * origin[0], sy * origin[1], sz * origin[2]), scaling));
  // The cube's centre in scaled coordinates less the scaled origin. With scale 2, midpoint 110 and
  // origin 100 this is 20. The centre itself arrives as 10, is scaled to 20, moved to 0, turned in
  // place and moved back to 20, so it stays put under any rotation.
  const double cx = sx * (cube->xMidPoint() - origin[0]), cy = sy * (cube->yMidPoint() - origin[1]),
               cz = sz * (cube->zMidPoint() - origin[2]);
  return MultiplyMatrices(MultiplyMatrices(translation(cx, cy, cz), rotation),
                          MultiplyMatrices(translation(-cx, -cy, -cz), scaling));
}

template <class Paint> bool CRenderPath::guarded(Paint paint, bool bLogFailure) {
  // Tested before the state record is made, so a refused paint issues no OpenGL call.
  if (mPainting)
    return false;
  ScopedFlag painting(mPainting);
  // Declared outside the try block so that the handler can still restore from it.
  const GLStateRecord entry;
  try {
    paint();
    entry.restore();
    return true;
  } catch (const std::exception &error) {
    entry.restore();
    glFlush();
    if (!bLogFailure)
      return false;
    // Only a runtime error carries a number; other exceptions are logged with 0.
    const auto *rt = dynamic_cast<const vbrt::RtError *>(&error);
    modLogger::LogError("There was an error rendering the main picture", error.what(), rt ? rt->Number() : 0,
                        0, false);
    return false;
  }
}

bool CRenderPath::PaintMainPictureEvent(CView3D &view, IViewScene &scene, const PaintRequest &request) {
  return guarded([&] { paint(view, scene, request); }, true);
}

bool CRenderPath::PaintViewofViewEvent(CView3D &mainView, CView3D &viewOfView, IViewScene &scene, int width,
                                       int height, bool redrawAll) {
  // The overview is an aid: its failures pass quietly.
  return guarded([&] { paintOverview(mainView, viewOfView, scene, width, height, redrawAll); }, false);
}

void CRenderPath::paintOverview(CView3D &mainView, CView3D &viewOfView, IViewScene &scene, int width,
                                int height, bool redrawAll) {
  startPicture(viewOfView, width, height, true);
  glPolygonOffset(1.0f, 0.2f);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const clsCube *cube = scene.boundingCube();
  // Must come before placeCamera, which reads the planes from the overview's perspective.
  modClippingDistances::UpdateOverviewNearFar(viewOfView, cube);
  placeCamera(viewOfView, cube, cube != nullptr, scene.localOrigin());
  mainView.Perspective().Frustrum().WriteOut_OpenGL_WITHGLBEGIN(false, false, true);
  scene.drawAxes(viewOfView, false);
  if (cube)
    scene.drawBoundingCube(viewOfView);
  // The map option is read from the main view, the block option below from the overview's own
  // view.
  if (mainView.bDrawGISMapWhenMoving() || redrawAll)
    scene.drawMapLayers(viewOfView);
  if (cube && (viewOfView.bDrawCubesWhenMoving() || redrawAll))
    scene.drawBlocks(viewOfView);
  // Matches the push made inside placeCamera.
  glPopMatrix();
  makePictureOpaque();
}

std::optional<modPicking::Hit> CRenderPath::PickObjectAt(CView3D &view, IViewScene &scene, int width,
                                                         int height, double x, double y, double size,
                                                         bool drawAxes) {
  PaintRequest request;
  request.width = width;
  request.height = height;
  request.pickMode = true;
  request.drawAxes = drawAxes;
  // Blocks are left out of a pick. The request also keeps redrawAll false, so the when-moving
  // options decide whether points, map layers and surfaces can be hit.
  request.drawBlocks = false;
  request.pickX = x;
  request.pickY = height - y;
  request.pickSize = size;
  return modPicking::PickNearest([&] { PaintMainPictureEvent(view, scene, request); });
}

void CRenderPath::paint(CView3D &view, IViewScene &scene, const PaintRequest &request) {
  startPicture(view, request.width, request.height, !request.pickMode);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // Has to be multiplied in ahead of the perspective, so that it enlarges the small square around
  // the pointer to fill the whole clip volume.
  if (request.pickMode)
    gluPickMatrix(request.pickX, request.pickY, request.pickSize, request.pickSize, viewport);
  const clsCube *cube = scene.boundingCube();
  scene.prepareMainPicture(view);
  // Has to run before gluPerspective below, which takes the planes from the view.
  modClippingDistances::UpdateMainNearFar(view, cube, scene.mapLayers());
  const CPerspective &perspective = view.Perspective();
  gluPerspective(perspective.FieldofView(), perspective.Aspect(), perspective.ZNear(), perspective.ZFar());
  const std::array<double, 3> origin = scene.localOrigin();
  shiftCamera(view, origin);

  glMatrixMode(GL_MODELVIEW);
  glPushMatrix();
  const Matrix4 model = ModelMatrix(view, cube, origin);
  glMultMatrixd(model.data());

  if (!request.leftButtonDown) {
    const bool everything = view.bDrawCubesWhenMoving() || request.redrawAll;
    // Clipping encloses the scene drawings only; the axes further down are drawn after it has
    // stopped.
    scene.startClipping(view);
    if (everything)
      scene.drawPoints(view);
    if (cube)
      scene.drawBoundingCube(view);
    if (view.bDrawGISMapWhenMoving() || request.redrawAll)
      scene.drawMapLayers(view);
    if (cube && everything && request.drawBlocks)
      scene.drawBlocks(view);
    if (everything)
      scene.drawSurfaces(view);
    scene.stopClipping(view);
  }
  if (request.drawAxes)
    scene.drawAxes(view, request.pickMode);
  // A pick has a narrowed projection and a drag picture holds only axes, so neither replaces the
  // record; during a drag, lines of sight still refer to the last full picture.
  if (!request.pickMode && !request.leftButtonDown) {
    Projection last;
    glGetDoublev(GL_PROJECTION_MATRIX, last.projection.data());
    // The matrix computed here is kept rather than read back, so its double precision is not left
    // to the driver.
    last.model = model;
    last.viewport = {viewport[0], viewport[1], viewport[2], viewport[3]};
    mLastProjection = last;
  }
  glPopMatrix();
  if (!request.pickMode)
    makePictureOpaque();
}

std::optional<std::array<std::array<double, 3>, 2>> CRenderPath::lineOfSightAt(double x, double y) const {
  const auto nearEnd = scenePointAt(x, y, 0), farEnd = scenePointAt(x, y, 1);
  if (!nearEnd || !farEnd)
    return std::nullopt;
  return std::array<std::array<double, 3>, 2>{*nearEnd, *farEnd};
}

// The answer is in the coordinates the model matrix takes, that is, less the local origin, because
// the recorded transforms expect points in that form.
std::optional<std::array<double, 3>> CRenderPath::scenePointAt(double x, double y, double depth) const {
  if (!mLastProjection)
    return std::nullopt;
  const Projection &last = *mLastProjection;
  const GLint viewport[4] = {last.viewport[0], last.viewport[1], last.viewport[2], last.viewport[3]};
  std::array<double, 3> p{};
  // Window y is counted from the top while OpenGL counts from the bottom: in a viewport 600 high,
  // y = 100 becomes 500. The call fails when the combined matrix cannot be inverted, as with a
  // scale of 0 on an axis.
  if (gluUnProject(x, last.viewport[3] - y, depth, last.model.data(), last.projection.data(), viewport, &p[0],
                   &p[1], &p[2]) != GL_TRUE)
    return std::nullopt;
  return p;
}

} // namespace oxel
