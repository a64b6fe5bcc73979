#pragma once
// Saves OpenGL attribute groups for a scope and restores them however the scope ends, so a
// drawing that fails half-way leaves neither the attribute stack deeper nor the state
// changed for every later picture.
#include <GL/gl.h>

namespace oxel {

class GLAttribGuard {
public:
  explicit GLAttribGuard(GLbitfield mask) { glPushAttrib(mask); }
  ~GLAttribGuard() { glPopAttrib(); }
  GLAttribGuard(const GLAttribGuard &) = delete;
  GLAttribGuard &operator=(const GLAttribGuard &) = delete;
};

} // namespace oxel
