/*
 * Draws the title in its own 100 x 100 orthographic space, whatever the scene's camera, with the
 * matrix and attribute changes held by guards.
 */
#include "viewer3d/scene/clsOpenGLTitleBox.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

namespace oxel {

void clsOpenGLTitleBox::SpitOutOpenGLCode(clsText3DOpenGL &text) const {
  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  GLMatrixGuard projection(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, 100, 0, 100);
  GLMatrixGuard modelView(GL_MODELVIEW);
  glLoadIdentity();
  glScaled(10, 10, 0);
  // Lets the title pass the depth test whatever was drawn before.
  glDepthFunc(GL_ALWAYS);
  glClear(GL_DEPTH_BUFFER_BIT);
  glClearDepth(1);
  glColor4d(0, 0, 0, 1);
  text.DrawString(mText);
}

} // namespace oxel
