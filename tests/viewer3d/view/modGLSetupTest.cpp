/*
 * Calls modGLSetup::SetGLState in an offscreen context and compares what GL then reports with what
 * was asked for. One test runs several flag sets in a single context, so state left by one case
 * carries into the next; the other reads the fog, depth, blend and winding settings after a call
 * with default flags.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/view/modGLSetup.h"

using namespace oxel;
using modGLSetup::GLStateFlags;

TEST(modGLSetup, SwitchesEachCapabilityAsAsked) {
  test::OffscreenGL gl(120, 80);
  OXEL_REQUIRE_GL(gl);
  struct Case {
    GLStateFlags flags;
  };
  // The second row is the exact opposite of the first, so each flag is seen on and off, and what
  // the first case enabled must be disabled again.
  const GLStateFlags cases[] = {{true, true, false, true, true, true},
                                {false, false, true, false, false, false},
                                {true, false, true, false, true, false}};
  for (const GLStateFlags &f : cases) {
    // Leaves a shift in the projection: unless SetGLState resets that matrix, element 12, its x
    // translation, is not 0 below.
    glMatrixMode(GL_PROJECTION);
    glTranslated(3, 0, 0);
    modGLSetup::SetGLState(100, 60, f, 5, 7);
    EXPECT_EQ(glIsEnabled(GL_CULL_FACE), f.cull);
    EXPECT_EQ(glIsEnabled(GL_BLEND), f.blend);
    EXPECT_EQ(glIsEnabled(GL_FOG), f.fog);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), f.depthTest);
    EXPECT_EQ(glIsEnabled(GL_NORMALIZE), f.normalise);
    GLint shade = 0;
    glGetIntegerv(GL_SHADE_MODEL, &shade);
    EXPECT_EQ(shade, f.flatShading ? GL_FLAT : GL_SMOOTH);
  }
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  // The offsets are passed as bottom, then left: 5, 7 puts the viewport at x = 7, y = 5.
  EXPECT_EQ(viewport[0], 7);
  EXPECT_EQ(viewport[1], 5);
  EXPECT_EQ(viewport[2], 100);
  EXPECT_EQ(viewport[3], 60);
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  GLdouble projection[16];
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  EXPECT_EQ(projection[12], 0.0);
  EXPECT_EQ(gl.error(), 0u);
}

TEST(modGLSetup, FogIsConfiguredEvenWhenOff) {
  test::OffscreenGL gl(40, 40);
  OXEL_REQUIRE_GL(gl);
  modGLSetup::SetGLState(40, 40, GLStateFlags{});
  GLint fogMode = 0;
  glGetIntegerv(GL_FOG_MODE, &fogMode);
  EXPECT_EQ(fogMode, GL_EXP2);
  GLfloat value = 0;
  glGetFloatv(GL_FOG_START, &value);
  EXPECT_EQ(value, 200.0f);
  glGetFloatv(GL_FOG_END, &value);
  EXPECT_EQ(value, 4000.0f);
  glGetFloatv(GL_FOG_DENSITY, &value);
  EXPECT_EQ(value, 0.001f);
  GLint depthFunc = 0, blendSrc = 0, blendDst = 0, front = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  glGetIntegerv(GL_BLEND_SRC, &blendSrc);
  glGetIntegerv(GL_BLEND_DST, &blendDst);
  glGetIntegerv(GL_FRONT_FACE, &front);
  EXPECT_EQ(depthFunc, GL_LESS);
  EXPECT_EQ(blendSrc, GL_SRC_ALPHA);
  EXPECT_EQ(blendDst, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(front, GL_CCW);
}
