/*
 * Applies the drawing settings a quadric needs before its shape is drawn; the texture pointer
 * decides whether normals and texture coordinates are generated.
 */
#include "viewer3d/scene/GLUQuadric.h"

#include <GL/gl.h>

#include "viewer3d/scene/clsImageTextureOxel3D.h"

namespace oxel {

void GLUQuadric::setUp(bool fill, clsImageTextureOxel3D *texture) const {
  gluQuadricDrawStyle(mQuadric, fill ? GLU_FILL : GLU_LINE);
  gluQuadricNormals(mQuadric, texture ? GLU_SMOOTH : GLU_NONE);
  gluQuadricOrientation(mQuadric, GLU_OUTSIDE);
  if (!texture)
    return;
  gluQuadricTexture(mQuadric, GL_TRUE);
  // Stays enabled after the return.
  glEnable(GL_COLOR_MATERIAL);
  texture->WriteOpenGLToSetUpTexture(GL_MODULATE);
  texture->WriteOpenGLTextureCoordinates_UpperRightCorner();
}

} // namespace oxel
