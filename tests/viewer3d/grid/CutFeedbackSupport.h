#pragma once
// What a cut piece sends to OpenGL, read back through feedback mode (GL_3D_COLOR): the
// polygons in the order they were sent, each with its window positions and vertex colours.
#include <GL/gl.h>

#include <array>
#include <functional>
#include <vector>

namespace oxel::testing {

struct FeedbackVertex {
  float x, y, z;
  std::array<float, 4> rgba;
};
using FeedbackPolygon = std::vector<FeedbackVertex>;

inline std::vector<FeedbackPolygon> feedbackPolygons(const std::function<void()> &draw) {
  std::vector<GLfloat> buffer(1 << 22);
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D_COLOR, buffer.data());
  glRenderMode(GL_FEEDBACK);
  draw();
  const GLint size = glRenderMode(GL_RENDER);
  std::vector<FeedbackPolygon> polygons;
  const auto vertex = [&](GLint at) {
    const auto i = static_cast<std::size_t>(at);
    return FeedbackVertex{buffer[i],
                          buffer[i + 1],
                          buffer[i + 2],
                          {buffer[i + 3], buffer[i + 4], buffer[i + 5], buffer[i + 6]}};
  };
  constexpr GLint kVertex = 7;
  for (GLint i = 0; i < size;) {
    const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(i)]);
    if (token == GL_POLYGON_TOKEN) {
      const auto n = static_cast<GLint>(buffer[static_cast<std::size_t>(i + 1)]);
      FeedbackPolygon p;
      for (GLint v = 0; v < n; ++v)
        p.push_back(vertex(i + 2 + v * kVertex));
      polygons.push_back(p);
      i += 2 + n * kVertex;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      i += 1 + 2 * kVertex;
    } else if (token == GL_PASS_THROUGH_TOKEN) {
      i += 2;
    } else {
      i += 1 + kVertex;
    }
  }
  return polygons;
}

} // namespace oxel::testing
