/*
 * Turns one level's triangles toward the outside and draws them with immediate-mode OpenGL.
 * Turning rewrites the stored vertices, so it belongs after the last triangle is added and before
 * drawing. The normal sent is the one set on the cut, not one derived from the triangles.
 */
#include "viewer3d/grid/CChairCut.h"

#include "viewer3d/grid/BlockFaceArrays.h"
#include "viewer3d/grid/CutColours.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"

#include <GL/gl.h>

#include <utility>

namespace oxel {

void CChairCut::fixTriangleOrderBasedOnPointOutsidePlane(const CutPoint &outside) {
  // n is the cross product of two edges. For (0,0,0), (1,0,0), (0,1,0) it is (0,0,1): an outside
  // point at z = 5 gives a product of 5 and the triangle stays, one at z = -5 gives -5 and it is
  // turned.
  for (Triangle &t : mTriangles) {
    const double u[3] = {t[3] - t[0], t[4] - t[1], t[5] - t[2]};
    const double v[3] = {t[6] - t[0], t[7] - t[1], t[8] - t[2]};
    const double n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    const double w[3] = {outside.x - t[0], outside.y - t[1], outside.z - t[2]};
    // Scaling n to unit length does not change the sign of the product.
    if (n[0] * w[0] + n[1] * w[1] + n[2] * w[2] > 0)
      continue;
    std::swap(t[0], t[6]);
    std::swap(t[1], t[7]);
    std::swap(t[2], t[8]);
  }
}

void CChairCut::spitOutOpenGL(const CutDrawingArguments &a, const clsCube *cube, int whichPlane,
                              double widthScale, double heightScale) const {
  const std::array<double, 3> rgb = levelColour(a, mLevel);
  applyLevelColour(a, rgb, alphaForValue(mLevel, a.dMinimumViewValue, a.dMaximumViewValue));
  const clsImageTextureOxel3D *texture =
      a.bUseImageTexture && cube ? a.clsImageTextureIfUsingImageTexture : nullptr;
  const auto coordinates = [&](double x, double y, double z) {
    switch (whichPlane) {
    case 0:
      // The place across the cube as a fraction, times the scale: x = 50 in a cube from 0 to 200
      // with a scale of 2 gives 0.5. The cube's length must not be 0.
      texture->WriteOpenGLTextureCoordinates_X_Y((x - cube->MinimumXValue()) * widthScale / cube->xLength(),
                                                 (y - cube->MinimumYValue()) * heightScale / cube->yLength(),
                                                 false);
      break;
    case 1:
      texture->WriteOpenGLTextureCoordinates_X_Y((x - cube->MinimumXValue()) * widthScale / cube->xLength(),
                                                 (z - cube->MinimumZValue()) * heightScale / cube->zLength(),
                                                 false);
      break;
    case 2:
      texture->WriteOpenGLTextureCoordinates_X_Y((y - cube->MinimumYValue()) * widthScale / cube->yLength(),
                                                 (z - cube->MinimumZValue()) * heightScale / cube->zLength(),
                                                 false);
      break;
    default:
      break;
    }
  };
  glBegin(GL_TRIANGLES);
  glNormal3d(mNormal[0], mNormal[1], mNormal[2]);
  for (const Triangle &t : mTriangles)
    for (int v = 0; v < 3; ++v) {
      const double x = t[3 * v], y = t[3 * v + 1], z = t[3 * v + 2];
      // glVertex3d takes the texture coordinate current at that moment, so it is set first, from
      // the position before the origin is taken off.
      if (texture)
        coordinates(x, y, z);
      glVertex3d(x - a.origin[0], y - a.origin[1], z - a.origin[2]);
    }
  glEnd();
}

} // namespace oxel
