/*
 * Draws the members as points or as ellipsoids, loading a member's selection name before its
 * geometry. Both passes reset the name stack and push a 0, because glLoadName needs an entry to
 * replace.
 */
#include "viewer3d/scene/clsEllipsoids.h"

#include <GL/gl.h>

#include "viewer3d/scene/GLGuards.h"
#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel {

void clsEllipsoids::WriteOpenGL_Points() {
  glInitNames();
  glPushName(0);
  glPointSize(static_cast<GLfloat>(mPointSize));
  for (const auto &ellipsoid : *this) {
    ellipsoid->setCurrentNameforOpenGLSelection(modOpenGLUtilities::getNextSelectionName());
    glLoadName(static_cast<GLuint>(ellipsoid->CurrentNameforOpenGLSelection()));
    // Opened anew for each point, since glLoadName is not allowed between glBegin and glEnd.
    GLPrimitive points(GL_POINTS);
    ellipsoid->WriteOpenGLPoint_AssumePointSizeSet();
  }
  glLoadName(0);
}

void clsEllipsoids::WriteOpenGL(clsImageTextureOxel3D *texture, bool &bFill) const {
  GLAttribGuard attributes(GL_ALL_ATTRIB_BITS);
  glPolygonMode(GL_FRONT, GL_FILL);
  glPolygonMode(GL_BACK, GL_FILL);
  glInitNames();
  glPushName(0);
  for (const auto &ellipsoid : *this) {
    // An empty collection never gets here, so the caller's flag then keeps its value even with a
    // texture.
    if (texture)
      bFill = true;
    glLoadName(static_cast<GLuint>(ellipsoid->CurrentNameforOpenGLSelection()));
    ellipsoid->WriteOpenGL(texture, bFill);
  }
}

void clsEllipsoids::setAlpha_for_Transparency(double alpha) {
  mAlpha = alpha;
  for (const auto &ellipsoid : *this)
    ellipsoid->setAlpha_for_Transparency(alpha);
}

std::shared_ptr<clsEllipsoid> clsEllipsoids::Add(std::shared_ptr<clsEllipsoid> item,
                                                 const std::string &sKey) {
  item = SceneCollection::Add(std::move(item), sKey);
  // The argument was moved from, so the name goes to what the base Add returned.
  item->setCurrentNameforOpenGLSelection(Count());
  return item;
}

} // namespace oxel
