#include "viewer3d/scene/clsEllipsoid.h"

#include <random>

namespace oxel {

namespace {
double NextRandomFraction() {
  static std::mt19937 generator{std::random_device{}()};
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}
} // namespace

clsEllipsoid::clsEllipsoid() : RoundSceneObject(10, 10, 0) {
  mColor[1] = NextRandomFraction();
  mColor[2] = NextRandomFraction();
  mColor[3] = NextRandomFraction();
}

void clsEllipsoid::WriteOpenGL(clsImageTextureOxel3D *texture, bool bFill) const {
  drawSphere(texture, bFill, 1.0, mA, mB, mC);
}

} // namespace oxel
