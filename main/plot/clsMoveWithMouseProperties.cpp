#include "main/plot/clsMoveWithMouseProperties.h"

#include <numbers>

#include "main/plot/OpenGL11.h"

namespace {
// Both the degree reading and the OpenGL rotation convert with pi itself, so the scene
// turns by exactly the angle the record reports.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
} // namespace

double clsMoveWithMouseProperties::AngleOfRotation_Degrees() const {
  return mAngleRadians * kDegreesPerRadian;
}

void clsMoveWithMouseProperties::spitOutOpenGLForRotation(bool bEnabled) const {
  if (!bEnabled)
    return;
  plot::OpenGL11 &gl = plot::CurrentOpenGL11();
  gl.Translated(mCenterX, mCenterY, mCenterZ);
  gl.Rotated(AngleOfRotation_Degrees(), mAxisX, mAxisY, mAxisZ);
  gl.Translated(-mCenterX, -mCenterY, -mCenterZ);
}
