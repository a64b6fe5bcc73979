#pragma once
// One sphere of the scene, drawn as a GLU sphere or as a single point under its own
// selection name, so a click can find it: the eight corner points of the bounding cube.
#include "viewer3d/scene/RoundSceneObject.h"

namespace oxel {

class clsSphere : public RoundSceneObject {
public:
  clsSphere();

  double Radius() const { return mRadius; }
  void setRadius(double radius) { mRadius = radius; }
  void WriteOpenGL(clsImageTextureOxel3D *texture, bool bfill) const;
  void setDefaultColor();
  void setHightlightColor();

private:
  double mRadius = 0;
};

} // namespace oxel
