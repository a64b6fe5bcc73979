#include "viewer3d/scene/clsSphere.h"

#include "viewer3d/util/modOpenGLUtilities.h"

namespace oxel {

clsSphere::clsSphere() : RoundSceneObject(4, 4, modOpenGLUtilities::getNextSelectionName()) {
  setDefaultColor();
}

void clsSphere::WriteOpenGL(clsImageTextureOxel3D *texture, bool bfill) const {
  drawSphere(texture, bfill, mRadius, 1, 1, 1);
}

void clsSphere::setDefaultColor() {
  mColor[1] = 0;
  mColor[2] = 0;
  mColor[3] = 1;
}

void clsSphere::setHightlightColor() {
  mColor[1] = 1;
  mColor[2] = 0;
  mColor[3] = 0;
}

} // namespace oxel
