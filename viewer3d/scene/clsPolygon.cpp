/*
 * Sends a polygon's vertices in index order, as floats.
 */
#include "viewer3d/scene/clsPolygon.h"

#include <GL/gl.h>

namespace oxel {

template <int N> void clsPolygon<N>::WriteOutOpenGL_NoGLBegin() const {
  for (const auto &vertex : mVertices)
    glVertex3f(static_cast<GLfloat>(vertex->x()), static_cast<GLfloat>(vertex->y()),
               static_cast<GLfloat>(vertex->z()));
}

// The template's body is visible only here, so another N needs its own line to link.
template class clsPolygon<3>;
template class clsPolygon<4>;

} // namespace oxel
