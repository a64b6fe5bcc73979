/*
 * Puts the current OpenGL context into one known state, setting each listed switch explicitly on
 * or off so that none carries over from an earlier picture. Both matrices end as identity, so the
 * projection and camera belong after the call.
 */
#include "viewer3d/view/modGLSetup.h"

#include <GL/gl.h>

namespace oxel::modGLSetup {

namespace {
void enableIf(GLenum capability, bool on) {
  if (on)
    glEnable(capability);
  else
    glDisable(capability);
}
} // namespace

void SetGLState(int width, int height, const GLStateFlags &flags, int viewportY, int viewportX) {
  glViewport(viewportX, viewportY, width, height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glFrontFace(GL_CCW);
  enableIf(GL_CULL_FACE, flags.cull);

  // The fog is configured even when off, so switching it on later needs nothing else.
  enableIf(GL_FOG, flags.fog);
  glFogi(GL_FOG_MODE, GL_EXP2);
  glFogf(GL_FOG_START, 200.0f);
  glFogf(GL_FOG_END, 4000.0f);
  // Under GL_EXP2 a fragment keeps exp(-(density * distance)^2) of its colour, so about 37% at
  // distance 1000.
  glFogf(GL_FOG_DENSITY, 0.001f);
  const GLfloat fogColour[4] = {0, 0, 0, 0};
  glFogfv(GL_FOG_COLOR, fogColour);

  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  enableIf(GL_BLEND, flags.blend);
  glDepthFunc(GL_LESS);
  glClearDepth(1.0);
  enableIf(GL_DEPTH_TEST, flags.depthTest);
  glShadeModel(flags.flatShading ? GL_FLAT : GL_SMOOTH);
  enableIf(GL_NORMALIZE, flags.normalise);
}

} // namespace oxel::modGLSetup
