/*
 * Draws an ellipsoid as a scaled GLU unit sphere or as a single vertex, in a colour picked at
 * random on construction and replaceable through setColorArray.
 */
#include "viewer3d/scene/clsEllipsoid.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <random>

#include "viewer3d/scene/ColorArray.h"
#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/GLUQuadric.h"

namespace oxel {

namespace {
double NextRandomFraction() {
  // Static, so it is seeded once and later ellipsoids continue the same sequence.
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}
} // namespace

clsEllipsoid::clsEllipsoid() : mCenter(std::make_shared<cls3dPoint>()) {
  mColor[1] = NextRandomFraction();
  mColor[2] = NextRandomFraction();
  mColor[3] = NextRandomFraction();
}

void clsEllipsoid::WriteOpenGLPoint_AssumePointSizeSet() const {
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  glVertex3d(mCenter->x(), mCenter->y(), mCenter->z());
}

void clsEllipsoid::WriteOpenGL(clsImageTextureOxel3D *texture, bool bFill) const {
  GLMatrixGuard matrix;
  // The translation is issued before the scaling because OpenGL applies the last call to the
  // vertices first: the semi-axes then stretch the sphere about its own centre and leave the
  // centre's position unscaled.
  glTranslated(mCenter->x(), mCenter->y(), mCenter->z());
  glScaled(mA, mB, mC);
  GLUQuadric quadric;
  glColor4d(mColor[1], mColor[2], mColor[3], mAlpha);
  quadric.setUp(bFill, texture);
  gluSphere(quadric.get(), 1.0, static_cast<GLint>(mSlices), static_cast<GLint>(mStacks));
}

void clsEllipsoid::setColorArray(int index, double value) {
  ColorEntry(mColor, index) = value;
}

double clsEllipsoid::ColorArray(int index) const {
  return ColorEntry(mColor, index);
}

} // namespace oxel
