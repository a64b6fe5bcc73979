/*
 * Draws a round object either as one vertex or as a GLU sphere moved to its centre and scaled.
 * Both forms take the colour from entries 1 to 3 of the colour array, and the guards undo the
 * matrix change and release the quadric on leaving.
 */
#include "viewer3d/scene/RoundSceneObject.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "viewer3d/scene/ColorArray.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/GLUQuadric.h"

namespace oxel {

RoundSceneObject::RoundSceneObject(long slices, long stacks, long name)
    : mCenter(std::make_shared<cls3dPoint>()), mSlices(slices), mStacks(stacks), mName(name) {}

void RoundSceneObject::setColorArray(int index, double value) {
  ColorEntry(mColor, index) = value;
}

double RoundSceneObject::ColorArray(int index) const {
  return ColorEntry(mColor, index);
}

void RoundSceneObject::WriteOpenGLPoint_AssumePointSizeSet() const {
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  glVertex3d(mCenter->x(), mCenter->y(), mCenter->z());
}

void RoundSceneObject::drawSphere(clsImageTextureOxel3D *texture, bool fill, double radius, double sx,
                                  double sy, double sz) const {
  GLMatrixGuard matrix;
  glTranslated(mCenter->x(), mCenter->y(), mCenter->z());
  // Issued after the translation so that it stretches the sphere about its own centre; the other
  // order would scale the centre's position too.
  glScaled(sx, sy, sz);
  GLUQuadric quadric;
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  quadric.setUp(fill, texture);
  gluSphere(quadric.get(), radius, static_cast<GLint>(mSlices), static_cast<GLint>(mStacks));
}

} // namespace oxel
