/*
 * Forwards scene drawing calls to whichever receiver is installed, or to a built-in one that calls
 * OpenGL directly. Scene code fetches the receiver through CurrentOpenGL11 and calls it. The
 * built-in receiver tests for a current context on each call, so it keeps no state between calls.
 */
#include "main/plot/OpenGL11.h"

#include <QOpenGLContext>

namespace plot {

namespace {

// Sends every call to OpenGL while a context is current; without one a call would have no
// target, so it is dropped.
class CurrentContextOpenGL11 : public OpenGL11 {
public:
  void Translated(double x, double y, double z) override {
    if (HasContext())
      glTranslated(x, y, z);
  }
  void Rotated(double angleDegrees, double x, double y, double z) override {
    if (HasContext())
      glRotated(angleDegrees, x, y, z);
  }
  void Enable(GLenum capability) override {
    if (HasContext())
      glEnable(capability);
  }
  void PixelStorei(GLenum name, GLint value) override {
    if (HasContext())
      glPixelStorei(name, value);
  }
  void TexImage2D(GLint level, GLint components, GLsizei width, GLsizei height,
                  const unsigned char *texels) override {
    // Rows are read with the unpack alignment in force: at OpenGL's initial value of 4, a row of 5
    // RGB texels takes 16 bytes, not 15, so PixelStorei has to come before this call.
    if (HasContext())
      glTexImage2D(GL_TEXTURE_2D, level, components, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
  }
  void TexParameteri(GLenum name, GLint value) override {
    if (HasContext())
      glTexParameteri(GL_TEXTURE_2D, name, value);
  }
  void TexEnvMode(GLint mode) override {
    if (HasContext())
      glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
  }
  void Color4d(double red, double green, double blue, double alpha) override {
    if (HasContext())
      glColor4d(red, green, blue, alpha);
  }
  void Begin(GLenum mode) override {
    if (HasContext())
      glBegin(mode);
  }
  void End() override {
    if (HasContext())
      glEnd();
  }
  void TexCoord2f(float s, float t) override {
    if (HasContext())
      glTexCoord2f(s, t);
  }
  void Vertex3d(double x, double y, double z) override {
    if (HasContext())
      glVertex3d(x, y, z);
  }

private:
  // Qt keeps the current context per thread, so the answer holds for the calling thread.
  static bool HasContext() { return QOpenGLContext::currentContext() != nullptr; }
};

CurrentContextOpenGL11 gDefault;
OpenGL11 *gInstalled = nullptr;

} // namespace

OpenGL11 &CurrentOpenGL11() {
  return gInstalled ? *gInstalled : gDefault;
}

// The receiver is not owned and must outlive its installation. Passing the returned pointer back
// restores the earlier state, null included.
OpenGL11 *SetOpenGL11(OpenGL11 *receiver) {
  OpenGL11 *previous = gInstalled;
  gInstalled = receiver;
  return previous;
}

} // namespace plot
