/*
 * Finds what is drawn at a window point by replaying the drawing in GL_SELECT mode and unpacking
 * the hit records.
 */
#include "tests/viewer3d/scene/SceneTestSupport.h"

#include <GL/glu.h>

namespace oxel::test {

std::vector<std::vector<GLuint>> PickedNames(int x, int y, const std::function<void()> &draw) {
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  std::vector<GLuint> buffer(1024);
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glMatrixMode(GL_PROJECTION);
  glPushMatrix();
  glLoadIdentity();
  // Window y counts from the top and GL's from the bottom, hence the flip.
  gluPickMatrix(x, viewport[3] - 1 - y, 3, 3, viewport);
  glMultMatrixd(projection);
  glMatrixMode(GL_MODELVIEW);
  draw();
  glMatrixMode(GL_PROJECTION);
  glPopMatrix();
  glMatrixMode(GL_MODELVIEW);
  // Gives -1 if the records overflowed the buffer; the loop then does nothing and the result is
  // empty.
  const GLint hits = glRenderMode(GL_RENDER);
  std::vector<std::vector<GLuint>> result;
  size_t at = 0;
  for (GLint h = 0; h < hits; ++h) {
    // A record is the name count, two depths, then the names, so names start at offset 3.
    const GLuint count = buffer[at];
    result.emplace_back(buffer.begin() + static_cast<std::ptrdiff_t>(at + 3),
                        buffer.begin() + static_cast<std::ptrdiff_t>(at + 3 + count));
    at += 3 + count;
  }
  return result;
}

} // namespace oxel::test
