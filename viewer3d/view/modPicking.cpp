#include "viewer3d/view/modPicking.h"

#include <GL/gl.h>

#include <vector>

namespace oxel::modPicking {

namespace {
// Each hit record: name count, minimum depth, maximum depth, then the names.
std::optional<Hit> nearestOf(const std::vector<GLuint> &buffer, GLint hits) {
  std::optional<std::uint32_t> nearest;
  GLuint nearestDepth = 0;
  size_t at = 0;
  for (GLint hit = 0; hit < hits && at + 3 <= buffer.size(); ++hit) {
    const GLuint names = buffer[at];
    const GLuint depth = buffer[at + 1];
    if (names > 0 && at + 3 + names <= buffer.size() && (!nearest || depth < nearestDepth)) {
      nearest = buffer[at + 3 + names - 1];
      nearestDepth = depth;
    }
    at += 3 + names;
  }
  if (!nearest)
    return std::nullopt;
  // Selection mode scales window depths of 0 to 1 to the whole range of an unsigned int.
  return Hit{*nearest, static_cast<double>(nearestDepth) / static_cast<double>(0xFFFFFFFFu)};
}
} // namespace

std::optional<Hit> PickNearest(const std::function<void()> &selectPaint, int initialCapacity) {
  std::vector<GLuint> buffer(static_cast<size_t>(initialCapacity > 0 ? initialCapacity : 64));
  for (;;) {
    glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    try {
      selectPaint();
    } catch (...) {
      glRenderMode(GL_RENDER);
      throw;
    }
    const GLint hits = glRenderMode(GL_RENDER);
    if (hits >= 0)
      return nearestOf(buffer, hits);
    buffer.resize(buffer.size() * 4); // overflow: paint again with room for every hit
  }
}

} // namespace oxel::modPicking
