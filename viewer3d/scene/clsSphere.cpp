/*
 * Draws a sphere either as one vertex or as a GLU sphere, both placed by the shared centre point
 * and coloured from elements 1 to 3 of mColor with mAlpha.
 */
#include "viewer3d/scene/clsSphere.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "viewer3d/scene/ColorArray.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/GLUQuadric.h"
#include "viewer3d/scene/clsImageTextureOxel3D.h"
#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel {

clsSphere::clsSphere()
    : mCenter(std::make_shared<cls3dPoint>()), mName(modOpenGLUtilities::getNextSelectionName()) {
  setDefaultColor();
}

void clsSphere::WriteOpenGLPoint_AssumePointSizeSet() const {
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  glVertex3d(mCenter->x(), mCenter->y(), mCenter->z());
}

void clsSphere::WriteOpenGL(clsImageTextureOxel3D *texture, bool bfill) const {
  GLMatrixGuard matrix;
  // gluSphere draws around the origin, so the centre has to be moved there first.
  glTranslated(mCenter->x(), mCenter->y(), mCenter->z());
  GLUQuadric quadric;
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  // The quadric must have its fill style and texture before gluSphere generates the surface.
  quadric.setUp(bfill, texture);
  gluSphere(quadric.get(), mRadius, static_cast<GLint>(mSlices), static_cast<GLint>(mStacks));
}

void clsSphere::setColorArray(int index, double value) {
  ColorEntry(mColor, index) = value;
}

double clsSphere::ColorArray(int index) const {
  return ColorEntry(mColor, index);
}

void clsSphere::setDefaultColor() {
  mColor[1] = 0;
  mColor[2] = 0;
  mColor[3] = 1;
}

// Overwrites the colour without keeping the old one; setDefaultColor brings back blue, not a
// colour set earlier.
void clsSphere::setHightlightColor() {
  mColor[1] = 1;
  mColor[2] = 0;
  mColor[3] = 0;
}

} // namespace oxel
