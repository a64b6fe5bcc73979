/*
 * Draws the spheres under OpenGL selection names and passes shared settings on to each member.
 * Both drawing methods reset the name stack first, so names pushed by a caller are lost.
 */
#include "viewer3d/scene/clsSpheres.h"

#include <GL/gl.h>

#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel {

void clsSpheres::setDefaultColor() {
  for (const auto &sphere : *this)
    sphere->setDefaultColor();
}

void clsSpheres::WriteOpenGL_Points() const {
  glEnable(GL_POINT_SMOOTH);
  glPointSize(static_cast<GLfloat>(mPointSize));
  glInitNames();
  for (const auto &sphere : *this) {
    // The name stack cannot be changed between glBegin and glEnd, so each point gets its own
    // primitive.
    glPushName(static_cast<GLuint>(sphere->CurrentNameforOpenGLSelection()));
    {
      GLPrimitive points(GL_POINTS);
      sphere->WriteOpenGLPoint_AssumePointSizeSet();
    }
    glPopName();
  }
}

void clsSpheres::WriteOpenGL(clsImageTextureOxel3D *texture, bool &bfill) {
  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  glPolygonMode(GL_FRONT, GL_FILL);
  glPolygonMode(GL_BACK, GL_FILL);
  glInitNames();
  // glLoadName replaces the top name and fails on an empty stack, so a placeholder goes in first.
  glPushName(0);
  for (const auto &sphere : *this) {
    if (texture)
      bfill = true;
    // The new name replaces the stored one, so names from an earlier drawing no longer find these
    // spheres.
    sphere->setCurrentNameforOpenGLSelection(modOpenGLUtilities::getNextSelectionName());
    glLoadName(static_cast<GLuint>(sphere->CurrentNameforOpenGLSelection()));
    sphere->WriteOpenGL(texture, bfill);
  }
}

void clsSpheres::setRadius(double radius) {
  mRadius = radius;
  for (const auto &sphere : *this)
    sphere->setRadius(radius);
}

void clsSpheres::setAlpha_for_Transparency(double alpha) {
  mAlpha = alpha;
  for (const auto &sphere : *this)
    sphere->setAlpha_for_Transparency(alpha);
}

} // namespace oxel
