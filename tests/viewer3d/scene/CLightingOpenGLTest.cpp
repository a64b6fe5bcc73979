/*
 * Sends CLighting settings into an offscreen GL context and reads the GL state back, so most
 * checks are on what GL holds rather than on what the object remembers. Each test passes its own
 * OffscreenGL to OXEL_REQUIRE_GL before touching GL, then sets up a CLighting and calls
 * spitOutOpenGLLighting or modLighting::ApplyMaterial. GL state lasts between calls, so some tests
 * show that nothing was sent by finding earlier values unchanged.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cmath>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/IAxisRanges.h"
#include "viewer3d/scene/modLighting.h"

using namespace oxel;

namespace {
struct Box : IAxisRanges {
  double x0, x1, y0, y1, z0, z1;
  Box(double x0, double x1, double y0, double y1, double z0, double z1)
      : x0(x0), x1(x1), y0(y0), y1(y1), z0(z0), z1(z1) {}
  double xMinimum() const override { return x0; }
  double xMaximum() const override { return x1; }
  double yMinimum() const override { return y0; }
  double yMaximum() const override { return y1; }
  double zMinimum() const override { return z0; }
  double zMaximum() const override { return z1; }
};

// The -9 fill marks components GL did not write: GL_SPOT_CUTOFF writes one value and
// GL_SPOT_DIRECTION three.
std::array<float, 4> LightValue(int light, GLenum what) {
  std::array<float, 4> v{-9, -9, -9, -9};
  glGetLightfv(static_cast<GLenum>(GL_LIGHT0 + light), what, v.data());
  return v;
}

std::array<float, 4> MaterialValue(GLenum what) {
  std::array<float, 4> v{-9, -9, -9, -9};
  glGetMaterialfv(GL_FRONT, what, v.data());
  return v;
}

// Compares only the first count components; a spot direction needs count 3, since its fourth entry
// is still the fill value.
void ExpectNear(const std::array<float, 4> &actual, std::array<double, 4> expected, int count = 4) {
  for (int i = 0; i < count; ++i)
    EXPECT_NEAR(actual[static_cast<size_t>(i)], expected[static_cast<size_t>(i)], 1e-5) << "component " << i;
}
} // namespace

TEST(CLightingOpenGL, LightsSitOnTheBoxCornersAimedAtTheOppositeOnes) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  const Box box(0, 10, 0, 20, 0, 30);
  lighting.placeLightsAroundCube(&box);
  // A direction is the opposite corner minus the light's own: light 0 at (10, 20, 30) looks at (0,
  // 0, 0), giving (-10, -20, -30).
  EXPECT_EQ(lighting.lightSpotDirection(0), (std::array<float, 3>{-10, -20, -30}));
  EXPECT_EQ(lighting.lightSpotDirection(7), (std::array<float, 3>{10, 20, 30}));
  EXPECT_EQ(lighting.lightPosition(3), (std::array<float, 4>{0, 0, 30, 1}));
  lighting.spitOutOpenGLLighting(true);
  // GL stores a light position multiplied by the modelview matrix of the moment, so the corners
  // read back unchanged under an identity modelview.
  ExpectNear(LightValue(0, GL_POSITION), {10, 20, 30, 1});
  ExpectNear(LightValue(7, GL_POSITION), {0, 0, 0, 1});
  // The object keeps the raw corner difference, but GL holds it at length 1: sqrt(1400) is 37.417,
  // so y becomes -20 / 37.417 = -0.534522.
  const double length = std::sqrt(100.0 + 400.0 + 900.0);
  EXPECT_NEAR(length, 37.417, 1e-3);
  ExpectNear(LightValue(0, GL_SPOT_DIRECTION), {-10 / length, -20 / length, -30 / length, 0}, 3);
  EXPECT_NEAR(LightValue(0, GL_SPOT_DIRECTION)[1], -0.534522, 1e-6);
  EXPECT_EQ(LightValue(5, GL_SPOT_CUTOFF)[0], 68.4f);
  ExpectNear(LightValue(2, GL_AMBIENT), {0.35, 0.35, 0.35, 0});
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT6));
  EXPECT_TRUE(glIsEnabled(GL_FOG));
  GLint fogMode = 0;
  glGetIntegerv(GL_FOG_MODE, &fogMode);
  EXPECT_EQ(fogMode, GL_EXP);
  EXPECT_EQ(gl.error(), 0u);
}

TEST(CLightingOpenGL, AimingAtAPointAndADegenerateBox) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  const Box box(0, 10, 0, 20, 0, 30);
  // The point takes the place of the opposite corner: for light 0 the direction is (5 - 10, 10 -
  // 20, 15 - 30).
  lighting.aimLightsAtPoint(5, 10, 15, &box);
  EXPECT_EQ(lighting.lightSpotDirection(0), (std::array<float, 3>{-5, -10, -15}));
  // All corners fall on (4, 4, 4), so each direction is 4 - 4 = 0 and has no length to divide by.
  const Box flat(4, 4, 4, 4, 4, 4);
  lighting.placeLightsAroundCube(&flat);
  EXPECT_EQ(lighting.lightSpotDirection(2), (std::array<float, 3>{0, 0, 0}));
  lighting.spitOutOpenGLLighting(true);
  EXPECT_EQ(gl.error(), 0u) << "a zero direction is sent as it is";
  lighting.placeLightsAroundCube(nullptr);
  EXPECT_EQ(lighting.lightPosition(0), (std::array<float, 4>{4, 4, 4, 1})) << "no axes, no change";
}

TEST(CLightingOpenGL, TheMasterSwitchOffSendsNothing) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  const Box box(0, 10, 0, 20, 0, 30);
  lighting.placeLightsAroundCube(&box);
  // Switched on so that a send would have a material to write; the ambient check below depends on
  // it.
  lighting.setbUsePredefinedMaterial(true);
  lighting.setLightingEnabled(false);
  const auto positionBefore = LightValue(0, GL_POSITION);
  const auto ambientBefore = MaterialValue(GL_AMBIENT);
  // Turned on by hand to show that the master switch clears GL_LIGHTING and GL_FOG but leaves the
  // flags of single lights alone.
  glEnable(GL_LIGHT3);
  lighting.spitOutOpenGLLighting(true);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_FOG));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT3));
  EXPECT_FALSE(glIsEnabled(GL_LIGHT0));
  EXPECT_EQ(LightValue(0, GL_POSITION), positionBefore);
  EXPECT_EQ(MaterialValue(GL_AMBIENT), ambientBefore);
}

TEST(CLightingOpenGL, FogModesAndLightsSwitchedOff) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  struct Case {
    int model;
    GLint mode;
  };
  // Model 5 lies outside 0 to 2 and gets GL_EXP2 like model 2. The density is sent with GL_LINEAR
  // too, although GL's linear fog does not use it.
  for (const Case &c : {Case{0, GL_LINEAR}, Case{1, GL_EXP}, Case{2, GL_EXP2}, Case{5, GL_EXP2}}) {
    CLighting lighting;
    lighting.setEnmFogModel(c.model);
    lighting.setFogDensity_Exp_andExp2_Only(0.25f);
    lighting.spitOutOpenGLLighting(true);
    GLint mode = 0;
    glGetIntegerv(GL_FOG_MODE, &mode);
    EXPECT_EQ(mode, c.mode) << "model " << c.model;
    GLfloat density = 0;
    glGetFloatv(GL_FOG_DENSITY, &density);
    EXPECT_EQ(density, 0.25f);
  }
  CLighting dark;
  for (int i = 0; i < 8; ++i) {
    dark.setbLightIsEnabled(i, false);
    // Lights start out disabled in GL, so they are enabled first; only a disable made by the send
    // can then satisfy the later checks.
    glEnable(static_cast<GLenum>(GL_LIGHT0 + i));
  }
  glDisable(GL_LIGHTING);
  dark.spitOutOpenGLLighting(true);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  for (int i = 0; i < 8; ++i)
    EXPECT_FALSE(glIsEnabled(static_cast<GLenum>(GL_LIGHT0 + i))) << i;
  GLint twoSided = 0;
  glGetIntegerv(GL_LIGHT_MODEL_TWO_SIDE, &twoSided);
  EXPECT_EQ(twoSided, 1);
}

TEST(CLightingOpenGL, APredefinedMaterialIsSentOnlyForANumberInTheTable) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  lighting.setbUsePredefinedMaterial(true);
  lighting.setCurrentSelectedmaterialIfbUsematerial(20); // "Red Shiny Plastic"
  lighting.spitOutOpenGLLighting(true);
  ExpectNear(MaterialValue(GL_DIFFUSE), {0.6, 0, 0, 1});
  EXPECT_EQ(MaterialValue(GL_SHININESS)[0], 100.0f);
  // A view loaded without the material number has material 0: nothing is sent.
  lighting.setCurrentSelectedmaterialIfbUsematerial(0);
  lighting.spitOutOpenGLLighting(true);
  ExpectNear(MaterialValue(GL_DIFFUSE), {0.6, 0, 0, 1});
  EXPECT_EQ(gl.error(), 0u);
}

TEST(CLightingOpenGL, LightLinesLeaveThePointSizeAtTen) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  CViewSaver saver;
  // The settings come in through loading here. The light flags need saved keys as well, because a
  // missing one loads as off.
  saver.saveBooleanValue("_Lighting_DrawLightLines", true);
  for (int i = 0; i < 8; ++i)
    saver.saveBooleanValue("_Lighting_LightIsEnabled_" + std::to_string(i), true);
  lighting.loadProperties(saver);
  ASSERT_TRUE(lighting.DrawLightLines());
  lighting.spitOutOpenGLLighting(true);
  GLfloat size = 0;
  glGetFloatv(GL_POINT_SIZE, &size);
  EXPECT_EQ(size, 10.0f);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(gl.error(), 0u);
}

TEST(modLighting, AValueColourBecomesTheMaterialByTheLightingFactors) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  modLighting::ApplyMaterial(lighting, 1, 0, 0.5, 0.3); // red, blue, green
  // Each colour is a factor times (red, green, blue) = (1, 0.5, 0): emission 0.25 gives 0.25 and
  // 0.125, specular 0.99 gives 0.99 and 0.495. The diffuse alpha is the fixed 0.95, not the 0.3
  // passed in.
  ExpectNear(MaterialValue(GL_EMISSION), {0.25, 0.125, 0, 0});
  ExpectNear(MaterialValue(GL_AMBIENT), {0.2, 0.1, 0, 0});
  ExpectNear(MaterialValue(GL_DIFFUSE), {0.38, 0.19, 0, 0.95});
  ExpectNear(MaterialValue(GL_SPECULAR), {0.99, 0.495, 0, 0});
  EXPECT_EQ(MaterialValue(GL_SHININESS)[0], 89.0f);
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
  lighting.setMaterial_notpreset_TransparencyBasedOnValue(true);
  modLighting::ApplyMaterial(lighting, 1, 0, 0.5, 0.3);
  EXPECT_NEAR(MaterialValue(GL_DIFFUSE)[3], 0.3, 1e-6);
}

TEST(modLighting, NoTrackingMeansNoWorkAndAPresetMeansNoCall) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  CLighting lighting;
  // White first gives a known diffuse of 0.38 in all three colours; the later call has red and
  // green 0 and would change it.
  modLighting::ApplyMaterial(lighting, 1, 1, 1, 1);
  const auto before = MaterialValue(GL_DIFFUSE);
  for (int p = 0; p < 3; ++p)
    lighting.setbTrackColorMaterial(p, false);
  modLighting::ApplyMaterial(lighting, 0, 1, 0, 1);
  EXPECT_EQ(MaterialValue(GL_DIFFUSE), before);
  EXPECT_EQ(modLighting::LastMaterial().diffuse[2], before[2]) << "the colours are not recomputed either";

  lighting.setbTrackColorMaterial(0, true);
  lighting.setbUsePredefinedMaterial(true);
  glEnable(GL_COLOR_MATERIAL); // tracks the current colour into the material at once
  // Read after the enable, so that GL's own write is not mistaken for one by ApplyMaterial.
  const auto tracked = MaterialValue(GL_DIFFUSE);
  modLighting::ApplyMaterial(lighting, 0, 1, 0, 1);
  EXPECT_EQ(MaterialValue(GL_DIFFUSE), tracked);
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_NEAR(modLighting::LastMaterial().diffuse[2], 0.38, 1e-6) << "blue is the second colour argument";
}
