#pragma once
// An axis-aligned ellipsoid of the scene: a GLU unit sphere moved to the centre and
// scaled by the three semi-axes, or a single point. The bounding cube keeps one around
// itself. A new ellipsoid takes a random colour from the viewer's own generator, so the
// viewer never shifts the random sequence the rest of the program draws from.
#include "viewer3d/scene/RoundSceneObject.h"

namespace oxel {

class clsEllipsoid : public RoundSceneObject {
public:
  clsEllipsoid();

  double C_Z() const { return mC; }
  void setC_Z(double value) { mC = value; }
  double B_y() const { return mB; }
  void setB_y(double value) { mB = value; }
  double A_x() const { return mA; }
  void setA_x(double value) { mA = value; }
  void WriteOpenGL(clsImageTextureOxel3D *texture, bool bFill) const;

private:
  double mA = 1, mB = 1, mC = 1;
};

} // namespace oxel
