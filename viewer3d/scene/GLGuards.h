#pragma once
// Scope guards for the OpenGL stacks the scene objects push: a drawing that ends by an
// exception still pops what it pushed, so a failing picture cannot leave the attribute
// or matrix stacks one level deeper for every picture after it.
#include <GL/gl.h>

namespace oxel {

class GLAttribGuard {
public:
  explicit GLAttribGuard(GLbitfield mask) { glPushAttrib(mask); }
  ~GLAttribGuard() { glPopAttrib(); }
  GLAttribGuard(const GLAttribGuard &) = delete;
  GLAttribGuard &operator=(const GLAttribGuard &) = delete;
};

// Pushes the matrix of the given mode and pops it again with that mode current; the
// mode current before is made current again.
class GLMatrixGuard {
public:
  explicit GLMatrixGuard(GLenum mode = GL_MODELVIEW) : mMode(mode) {
    glGetIntegerv(GL_MATRIX_MODE, &mPrevious);
    glMatrixMode(mMode);
    glPushMatrix();
  }
  ~GLMatrixGuard() {
    glMatrixMode(mMode);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mPrevious));
  }
  GLMatrixGuard(const GLMatrixGuard &) = delete;
  GLMatrixGuard &operator=(const GLMatrixGuard &) = delete;

private:
  GLenum mMode;
  GLint mPrevious = GL_MODELVIEW;
};

// A primitive opened with glBegin and closed however the block is left.
class GLPrimitive {
public:
  explicit GLPrimitive(GLenum mode) { glBegin(mode); }
  ~GLPrimitive() { glEnd(); }
  GLPrimitive(const GLPrimitive &) = delete;
  GLPrimitive &operator=(const GLPrimitive &) = delete;
};

} // namespace oxel
