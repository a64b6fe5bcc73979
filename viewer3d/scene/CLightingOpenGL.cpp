// The lighting's placement on the axis box and what it sends to OpenGL.
#include <GL/gl.h>
#include <cmath>

#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/IAxisRanges.h"

namespace oxel {

namespace {
// Light i sits on the corner whose x is the maximum when bit 0 of i is clear, whose y is
// the maximum when bit 1 is clear and whose z is the maximum when bit 2 is clear; its
// spot aims at the opposite corner.
std::array<double, 3> Corner(const IAxisRanges &axes, int light, bool opposite) {
  // The comparison works as an exclusive or: opposite flips the choice on each axis. Light 5 is
  // binary 101, so its own corner is (xMin, yMax, zMin) and the opposite one (xMax, yMin, zMax).
  const auto pick = [&](int bit, double minimum, double maximum) {
    const bool atMinimum = ((light >> bit) & 1) != 0;
    return atMinimum != opposite ? minimum : maximum;
  };
  return {pick(0, axes.xMinimum(), axes.xMaximum()), pick(1, axes.yMinimum(), axes.yMaximum()),
          pick(2, axes.zMinimum(), axes.zMaximum())};
}
} // namespace

void CLighting::putLightsOnCubeCorners(const IAxisRanges *axes) {
  if (!axes)
    return;
  for (int i = 0; i < kLightCount; ++i) {
    const std::array<double, 3> corner = Corner(*axes, i, false);
    // The fourth coordinate of 1 makes this a light at a point; with 0, OpenGL would take it as a
    // direction and ignore the spot cone.
    light(i).position = {static_cast<float>(corner[0]), static_cast<float>(corner[1]),
                         static_cast<float>(corner[2]), 1.0f};
  }
}

void CLighting::placeLightsAroundCube(const IAxisRanges *axes) {
  if (!axes)
    return;
  // The positions must be set first, because each direction is the target minus the position. In a
  // box from 0 to 10, light 0 sits at (10,10,10) and gets the direction (-10,-10,-10).
  putLightsOnCubeCorners(axes);
  for (int i = 0; i < kLightCount; ++i) {
    const std::array<double, 3> target = Corner(*axes, i, true);
    Light &l = light(i);
    for (size_t c = 0; c < 3; ++c)
      l.spotDirection[c] = static_cast<float>(target[c] - l.position[c]);
  }
}

// The point may lie outside the box. If it coincides with a corner, that light gets a zero
// direction, which sendLight passes on without dividing.
void CLighting::aimLightsAtPoint(double x, double y, double z, const IAxisRanges *axes) {
  if (!axes)
    return;
  putLightsOnCubeCorners(axes);
  const double target[3] = {x, y, z};
  for (Light &l : mLights)
    for (size_t c = 0; c < 3; ++c)
      l.spotDirection[c] = static_cast<float>(target[c] - l.position[c]);
}

void CLighting::sendFog() const {
  glEnable(GL_FOG);
  const GLenum mode = mFogModel == 0 ? GL_LINEAR : mFogModel == 1 ? GL_EXP : GL_EXP2;
  glFogf(GL_FOG_MODE, static_cast<GLfloat>(mode));
  glFogfv(GL_FOG_COLOR, mFogColor.data());
  // OpenGL uses the density in the two exponential modes. Linear fog depends on the start and end
  // distances, which are not set here.
  glFogf(GL_FOG_DENSITY, mFogDensity);
}

void CLighting::sendLight(int index) const {
  const Light &l = light(index);
  // OpenGL numbers its lights consecutively from GL_LIGHT0 and guarantees at least eight, which
  // matches kLightCount.
  const GLenum id = static_cast<GLenum>(GL_LIGHT0 + index);
  if (!l.enabled) {
    glDisable(id);
    return;
  }
  glEnable(id);
  // Without the flag no terms are sent, and the context keeps the ones it has.
  if (l.includeAttenuation) {
    glLightf(id, GL_CONSTANT_ATTENUATION, l.constantAttenuation);
    glLightf(id, GL_LINEAR_ATTENUATION, l.linearAttenuation);
    glLightf(id, GL_QUADRATIC_ATTENUATION, l.quadraticAttenuation);
  }
  glLightfv(id, GL_DIFFUSE, l.components[Diffuse].data());
  glLightfv(id, GL_AMBIENT, l.components[Ambient].data());
  glLightfv(id, GL_SPECULAR, l.components[Specular].data());
  // OpenGL transforms the position, and the spot direction below, by the modelview matrix current
  // at the call. The view's matrix therefore has to be in place before the lighting is sent.
  glLightfv(id, GL_POSITION, l.position.data());
  // Works on a copy, so the stored vector keeps the length that the light lines need.
  std::array<float, 3> direction = l.spotDirection;
  const float square =
      direction[0] * direction[0] + direction[1] * direction[1] + direction[2] * direction[2];
  // A light that was never aimed has a zero vector; dividing by its length would give NaN.
  if (square > 0) {
    const float length = std::sqrt(square);
    for (float &c : direction)
      c /= length;
  }
  glLightfv(id, GL_SPOT_DIRECTION, direction.data());
  glLightfv(id, GL_SPOT_CUTOFF, &l.spotCutOff);
  glLightfv(id, GL_SPOT_EXPONENT, &l.spotExponent);
  glEnable(id);
  if (!mDrawLightLines)
    return;
  glPointSize(10);
  // Saves the state so that the pop below brings back the colour and lighting switches. Lighting
  // is turned off for the marker because glColor would otherwise not decide its colour.
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glDisable(GL_LIGHTING);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_POINTS);
  glVertex3f(l.position[0], l.position[1], l.position[2]);
  glEnd();
  glBegin(GL_LINE_LOOP);
  glVertex3f(l.position[0], l.position[1], l.position[2]);
  // Adding the full direction puts the end of the line on the target that the light was aimed at.
  glVertex3f(l.position[0] + l.spotDirection[0], l.position[1] + l.spotDirection[1],
             l.position[2] + l.spotDirection[2]);
  glEnd();
  glEnable(GL_LIGHTING);
  glPopAttrib();
}

void CLighting::spitOutOpenGLLighting(bool) const {
  if (!mEnabled)
    return;
  if (mFogEnabled)
    sendFog();
  glEnable(GL_LIGHTING);
  // Lights back faces too, with their normals reversed. The materials below are set for both faces
  // to match.
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, mLocalViewer ? 1 : 0);
  glShadeModel(static_cast<GLenum>(mShadingModel));
  if (mUseGlobalAmbient)
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, mGlobalAmbient.data());
  for (int i = 0; i < kLightCount; ++i)
    sendLight(i);
  // A view loaded without its material number has material 0, which is no material:
  // nothing is sent for it.
  if (!mUsePredefinedMaterial || mCurrentMaterial < 1 || mCurrentMaterial > kMaterialCount)
    return;
  // The range check above makes both the narrowing to int and the lookup valid, so presetMaterial
  // does not raise here.
  const PresetMaterial &material = presetMaterial(static_cast<int>(mCurrentMaterial));
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, material.ambient.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, material.diffuse.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, material.specular.data());
  glMaterialfv(GL_FRONT_AND_BACK, GL_SHININESS, &material.shininess);
}

} // namespace oxel
