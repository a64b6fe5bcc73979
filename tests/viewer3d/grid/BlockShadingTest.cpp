// The colour a lit block face gets, worked out once per face, against OpenGL's own
// lighting of the same face: the renderer lights a small quad at the face's centre with the
// same lights and the material the shading stands for, and the two colours must agree.
#include "viewer3d/grid/BlockShading.h"

#include "tests/viewer3d/support/AxisBox.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/CLighting.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace oxel {
namespace {

using Box = test::AxisBox;

// The colour OpenGL gives a tiny quad at `centre` facing along `normal`, seen head on,
// lit by the lighting as the grid sends it, with the material of the value colour the
// way the shading takes it (emission, ambient and diffuse from the scale factors; no
// specular) or the lighting's predefined material.
std::array<int, 3> openGLColour(test::OffscreenGL &gl, const CLighting &lighting,
                                const std::array<double, 3> &centre, const std::array<double, 3> &normal,
                                const std::array<float, 3> &colour) {
  gl.reset();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const double e = 1e-3;
  glOrtho(-e, e, -e, e, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  // Turn the normal onto the camera's +z, then bring the centre to the middle: a rigid
  // motion, under which the lights are sent too, so that the lighting is unchanged.
  if (normal[0] != 0)
    glRotated(normal[0] > 0 ? -90 : 90, 0, 1, 0);
  else if (normal[1] != 0)
    glRotated(normal[1] > 0 ? 90 : -90, 1, 0, 0);
  else if (normal[2] < 0)
    glRotated(180, 1, 0, 0);
  glTranslated(-centre[0], -centre[1], -centre[2]);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_NORMALIZE);
  // What earlier cases left in the context: a fresh context's attenuation and emission.
  const float black[4] = {0, 0, 0, 1};
  for (int i = 0; i < CLighting::kLightCount; ++i) {
    glLightf(static_cast<GLenum>(GL_LIGHT0 + i), GL_CONSTANT_ATTENUATION, 1);
    glLightf(static_cast<GLenum>(GL_LIGHT0 + i), GL_LINEAR_ATTENUATION, 0);
    glLightf(static_cast<GLenum>(GL_LIGHT0 + i), GL_QUADRATIC_ATTENUATION, 0);
  }
  glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  lighting.spitOutOpenGLLighting(true);
  if (!lighting.bUsePredefinedMaterial()) {
    const auto scaled = [&](double f, float alpha) {
      return std::array<float, 4>{float(f * colour[0]), float(f * colour[1]), float(f * colour[2]), alpha};
    };
    const auto emission = scaled(lighting.material_notpreset_EmissionScaleFactor_0_1(), 0);
    const auto ambient = scaled(lighting.material_notpreset_AmbientScaleFactor_0_1(), 0);
    const auto diffuse = scaled(lighting.material_notpreset_DiffusiveScaleFactor_0_1(), 1);
    glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, emission.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse.data());
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  } else {
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
  }
  // A quad a few millimetres across around the centre, in the face's plane, covering the
  // picture, turning counter-clockwise about the normal: its front side is the one lit.
  std::array<double, 3> u{}, v{};
  const int axis = normal[0] != 0 ? 0 : normal[1] != 0 ? 1 : 2;
  const bool positive = normal[static_cast<std::size_t>(axis)] > 0;
  u[static_cast<std::size_t>((axis + (positive ? 1 : 2)) % 3)] = 2e-3;
  v[static_cast<std::size_t>((axis + (positive ? 2 : 1)) % 3)] = 2e-3;
  glBegin(GL_QUADS);
  glNormal3d(normal[0], normal[1], normal[2]);
  for (const auto &[a, b] : {std::pair{-1, -1}, std::pair{1, -1}, std::pair{1, 1}, std::pair{-1, 1}})
    glVertex3d(centre[0] + a * u[0] + b * v[0], centre[1] + a * u[1] + b * v[1],
               centre[2] + a * u[2] + b * v[2]);
  glEnd();
  glFinish();
  return gl.pixel(gl.width() / 2, gl.height() / 2);
}

// The light the shading works out, as OpenGL would make a colour of it (clipped in each
// channel).
std::array<int, 3> shadingColour(const CLighting &lighting, const std::array<double, 3> &centre,
                                 const std::array<double, 3> &normal, const std::array<float, 3> &colour) {
  const BlockShading shading(&lighting, {1, 1, 1});
  const BlockShading::Shade shade = shading.at(centre, normal);
  std::array<int, 3> bytes{};
  for (std::size_t c = 0; c < 3; ++c)
    bytes[c] = int(std::lround(std::clamp(colour[c] * shade.factor[c] + shade.fixed[c], 0.0f, 1.0f) * 255));
  return bytes;
}

struct Case {
  const char *what;
  std::array<double, 3> centre, normal;
  std::array<float, 3> colour;
  std::function<void(CLighting &)> adjust;
};

TEST(BlockShading, AFaceTakesTheColourOpenGLLightsItWith) {
  test::OffscreenGL gl(8, 8);
  OXEL_REQUIRE_GL(gl);
  const Box box({0, 40, 0, 30, -5, 0});
  const auto none = [](CLighting &) {};
  const Case cases[] = {
      {"top of the grid, default lights", {10, 12, 0}, {0, 0, 1}, {0.48f, 0.0f, 0.89f}, none},
      {"side towards x maximum", {40, 5, -2.5}, {1, 0, 0}, {0.37f, 1.0f, 0.0f}, none},
      {"side towards y minimum", {20, 0, -1}, {0, -1, 0}, {1, 1, 1}, none},
      {"floor seen from inside", {3, 27, -4}, {0, 0, 1}, {1, 0.5f, 0.2f}, none},
      {"narrow spots leave the middle unlit",
       {20, 15, -2.5},
       {0, 0, 1},
       {0.2f, 0.6f, 1.0f},
       [](CLighting &l) { l.setLightSpotCutOffAllLights(20); }},
      {"a sharper spot",
       {5, 5, 0},
       {0, 0, 1},
       {1, 1, 0},
       [](CLighting &l) { l.setLightSpotExponentAllLights(7); }},
      {"attenuation",
       {30, 20, 0},
       {0, 0, 1},
       {1, 1, 1},
       [](CLighting &l) {
         l.setIncludeAttenuationAllLights(true);
         l.setAttenuation_ConstantTerm(0.5);
         l.setAttenuation_LinearTerm(0.01);
       }},
      {"coloured lights, three lights off",
       {12, 30, -3},
       {0, 1, 0},
       {0.9f, 0.9f, 0.9f},
       [](CLighting &l) {
         l.setLightComponentRGBAllLights(CLighting::Diffuse, 0.9, 0.2, 0.4);
         for (int i : {0, 3, 6})
           l.setbLightIsEnabled(i, false);
       }},
      {"predefined material",
       {8, 8, 0},
       {0, 0, 1},
       {0, 0, 1},
       [](CLighting &l) {
         l.setbUsePredefinedMaterial(true);
         l.setCurrentSelectedmaterialIfbUsematerial(2);
       }},
  };
  for (const Case &c : cases) {
    CLighting lighting;
    c.adjust(lighting);
    lighting.placeLightsAroundCube(&box);
    const std::array<int, 3> expected = openGLColour(gl, lighting, c.centre, c.normal, c.colour);
    const std::array<int, 3> shaded = shadingColour(lighting, c.centre, c.normal, c.colour);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_NEAR(shaded[k], expected[k], 2) << c.what << ", channel " << k;
  }
  EXPECT_EQ(gl.error(), 0u);
}

TEST(BlockShading, UnderTheDefaultLightsAFaceShowsItsColourScaledByAtMostOne) {
  // The lights of a new view over a flat site of 900 m by 900 m and 2.5 m depth, some of
  // whose faces get more light than their colour can show.
  const Box box({0, 900, 0, 900, -2.5, 0});
  CLighting lighting;
  lighting.placeLightsAroundCube(&box);
  const BlockShading shading(&lighting, {1, 1, 1});
  const std::array<float, 3> legend = {95 / 255.0f, 1.0f, 0};
  bool brighter = false;
  for (const auto &normal : {std::array<double, 3>{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}})
    for (double x : {0.0, 450.0, 899.0})
      for (double y : {1.0, 450.0, 900.0}) {
        const BlockShading::Shade shade = shading.at({x, y, -1}, normal);
        brighter = brighter || shade.factor[0] > 1;
        for (std::size_t c = 0; c < 3; ++c) {
          EXPECT_EQ(shade.fixed[c], 0.0f);
          EXPECT_GT(shade.factor[c], 0.2f) << "the face still shows its colour";
          // Grey lights: one factor for the three channels, so the hue is the legend's.
          EXPECT_FLOAT_EQ(shade.factor[c], shade.factor[0]);
        }
        const auto bytes = BlockShading::apply(shade, legend);
        const double s = std::min(1.0f, shade.factor[0]);
        EXPECT_NEAR(bytes[0], 95 * s, 0.5);
        EXPECT_NEAR(bytes[1], 255 * s, 0.5);
        EXPECT_EQ(bytes[2], 0);
      }
  EXPECT_TRUE(brighter) << "the case that clipped the legend's colours is among them";
}

TEST(BlockShading, WithoutLightingAFaceShowsItsColourAsItIs) {
  CLighting lighting;
  lighting.setLightingEnabled(false);
  for (const BlockShading &shading :
       {BlockShading(), BlockShading(&lighting, {1, 1, 1}), BlockShading(nullptr, {1, 1, 1})}) {
    EXPECT_FALSE(shading.lit());
    const auto bytes = BlockShading::apply(shading.at({1, 2, 3}, {0, 0, 1}), {0.5f, 0.25f, 1});
    EXPECT_EQ(bytes, (std::array<unsigned char, 3>{128, 64, 255}));
  }
}

TEST(BlockShading, TheViewsScaleStretchesTheLightsOverTheGrid) {
  // A wall lit at a grazing angle: stretching z tenfold turns it towards the upper lights.
  const Box box({0, 100, 0, 100, -2, 0});
  CLighting lighting;
  lighting.placeLightsAroundCube(&box);
  const BlockShading flat(&lighting, {1, 1, 1}), stretched(&lighting, {1, 1, 10});
  EXPECT_FALSE(flat == stretched);
  EXPECT_TRUE(flat == BlockShading(&lighting, {1, 1, 1}));
  const float before = flat.at({100, 50, -1}, {1, 0, 0}).factor[0];
  const float after = stretched.at({100, 50, -1}, {1, 0, 0}).factor[0];
  EXPECT_NE(before, after);
}

} // namespace
} // namespace oxel
