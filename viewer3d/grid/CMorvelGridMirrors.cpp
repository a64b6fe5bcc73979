// The grid's drawing entry with mirror images of the scene on the walls of the axes box.
#include "viewer3d/grid/CMorvelGrid.h"

#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/util/cls3dPoint.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/util/modOpenGLUtilities.h"

#include <GL/gl.h>

namespace oxel {

namespace {

// Describes one face of the axes box by which end of each axis it uses, not by coordinates, so one
// table serves any box. The reference is a corner lying on the wall itself; mirrorWallsShowing
// measures the way to the eye from there.
struct Wall {
  int axis;          // 0 x, 1 y, 2 z
  bool atMaximum;    // the wall lies at the box's maximum on its axis
  int corners[4][3]; // per corner and axis: 0 the minimum, 1 the maximum
  int reference[3];
};

// Entry 0 is a filler, so walls are numbered 1 to 6 and the loops start at 1.
const Wall kWalls[7] = {
    {},
    {0, false, {{0, 1, 1}, {0, 0, 1}, {0, 0, 0}, {0, 1, 0}}, {0, 0, 0}},
    {0, true, {{1, 0, 1}, {1, 0, 0}, {1, 1, 0}, {1, 1, 1}}, {1, 0, 0}},
    {1, false, {{1, 0, 1}, {0, 0, 1}, {0, 0, 0}, {1, 0, 0}}, {1, 0, 0}},
    {1, true, {{1, 1, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}}, {1, 1, 0}},
    {2, false, {{1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 0}}, {1, 1, 0}},
    {2, true, {{1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {1, 0, 1}}, {1, 1, 1}},
};

// The box holds minimum and maximum side by side for each axis, so axis 1 with end 1 reads index
// 3, the y maximum.
double boxAt(const std::array<double, 6> &box, int axis, int end) {
  return box[static_cast<std::size_t>(2 * axis + end)];
}

// Takes the origin off each corner to match the coordinates the scene is drawn in. It sends
// vertices only, so the caller's state decides whether the wall marks the stencil or lays down a
// tint.
void drawWall(const Wall &wall, const std::array<double, 6> &box, const std::array<double, 3> &origin) {
  GLPrimitive quads(GL_QUADS);
  for (const auto &c : wall.corners)
    glVertex3d(boxAt(box, 0, c[0]) - origin[0], boxAt(box, 1, c[1]) - origin[1],
               boxAt(box, 2, c[2]) - origin[2]);
}

} // namespace

// A wall mirrors only for an eye on its inner side. With x running from 0 to 10 and the eye at x =
// 4, wall 1 gives 10 * 4 = 40 and wall 2 gives -10 * -6 = 60, so both show; at x = -3 wall 1 gives
// -30 and drops out. Entry 0 stays false.
std::array<bool, 7> CMorvelGrid::mirrorWallsShowing(const std::array<double, 6> &box,
                                                    const std::array<double, 3> &eye) {
  std::array<bool, 7> showing{};
  for (int w = 1; w <= 6; ++w) {
    // The sign of inward points into the box: positive for a wall at the minimum, negative for one
    // at the maximum. It is zero when the box is flat on this axis, and then neither wall shows.
    const Wall &wall = kWalls[w];
    const double inward = wall.atMaximum ? boxAt(box, wall.axis, 0) - boxAt(box, wall.axis, 1)
                                         : boxAt(box, wall.axis, 1) - boxAt(box, wall.axis, 0);
    double toEye[3];
    double lengthSquared = 0;
    for (int a = 0; a < 3; ++a) {
      toEye[a] = eye[static_cast<std::size_t>(a)] - boxAt(box, a, wall.reference[a]);
      lengthSquared += toEye[a] * toEye[a];
    }
    // The angle between the inward normal and the way to the eye is at most a right angle
    // exactly when their product is not negative; a zero vector has no angle and no mirror.
    showing[static_cast<std::size_t>(w)] = inward != 0 && lengthSquared > 0 && inward * toEye[wall.axis] >= 0;
  }
  return showing;
}

void CMorvelGrid::spitOutOpenGLWithMirrors(const BlockArrays &arrays, ColorLegend *legend,
                                           const BlockDrawingRequest &request) {
  // The fallback needs a name of its own because view may refer to it until the method ends.
  const GridViewState fallback;
  const GridViewState &view = mView ? *mView : fallback;
  if (view.bShowMirrors) {
    GLAttribGuard all(GL_ALL_ATTRIB_BITS);
    const cls3dPoint eyePoint = modOpenGLUtilities::UnProjectWindowPoint(request.Viewpoint_XScreen_Pixels,
                                                                         request.Viewpoint_YScreen_Pixels, 0);
    // The origin is added back because the axes box is kept in full coordinates, while drawing
    // happens relative to the origin.
    const std::array<double, 3> eye = {eyePoint.x() + mOrigin[0], eyePoint.y() + mOrigin[1],
                                       eyePoint.z() + mOrigin[2]};
    const auto showing = mirrorWallsShowing(view.axesBox, eye);
    for (int w = 1; w <= 6; ++w) {
      if (!showing[static_cast<std::size_t>(w)])
        continue;
      const Wall &wall = kWalls[w];
      {
        GLAttribGuard wallState(GL_ALL_ATTRIB_BITS);
        // With depth testing and colour writes off, the wall leaves its mark in the stencil alone.
        // It also writes no depth, which would otherwise hide the images lying behind it.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        glStencilFunc(GL_ALWAYS, 1, ~0u);
        drawWall(wall, view.axesBox, mOrigin);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        glEnable(GL_DEPTH_TEST);
        // From here on fragments pass only where the stencil holds 1, and keeping the stencil
        // unchanged lets every repeated image test against the same mark.
        glStencilFunc(GL_EQUAL, 1, ~0u);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        // p is the plane of this wall and q that of the opposite one, both relative to the origin.
        const double p = boxAt(view.axesBox, wall.axis, wall.atMaximum ? 1 : 0) -
                         mOrigin[static_cast<std::size_t>(wall.axis)];
        const double q = boxAt(view.axesBox, wall.axis, wall.atMaximum ? 0 : 1) -
                         mOrigin[static_cast<std::size_t>(wall.axis)];
        // Images go from the farthest to the nearest. With p = 0 and q = 10, k = 2 shifts by -20
        // and puts the box at -30 to -20, then k = 1 shifts by 0 and puts it at -10 to 0. A count
        // below 1 draws no image, but the wall still gets its tint.
        for (std::int32_t k = view.NumberTimesMirrorsReflect; k >= 1; --k) {
          GLMatrixGuard matrix(GL_MODELVIEW);
          double shift[3] = {0, 0, 0}, scale[3] = {1, 1, 1};
          shift[wall.axis] = k * 2 * p - (k - 1) * 2 * q;
          scale[wall.axis] = -1;
          // OpenGL applies the later call to the points first, so x becomes shift - x. Swapping
          // the two calls would turn the sign of the shift. The negative scale also reverses the
          // winding of the triangles on screen.
          glTranslated(shift[0], shift[1], shift[2]);
          glScaled(scale[0], scale[1], scale[2]);
          spitOutOpenGL(arrays, legend, request);
        }
        glDisable(GL_STENCIL_TEST);
      }
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // The tint is the inverse of the background colour, so a white background gives a faint
      // black pane. It is drawn after the images and outside their matrix, so it lies over them at
      // the wall's true place.
      glColor4d(1 - modColorUtilities::getRedFraction(view.BackgroundColor),
                1 - modColorUtilities::getGreenFraction(view.BackgroundColor),
                1 - modColorUtilities::getBlueFraction(view.BackgroundColor), 0.11);
      drawWall(wall, view.axesBox, mOrigin);
      glDisable(GL_BLEND);
    }
  }
  // The real grid comes after the walls, once the guard's scope has ended, and is drawn whether or
  // not mirrors are on.
  spitOutOpenGL(arrays, legend, request);
  glDisable(GL_CLIP_PLANE0);
}

} // namespace oxel
