#include <gtest/gtest.h>

#include <GL/gl.h>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/util/modOpenGLUtilities.h"

using namespace oxel;
using namespace oxel::modOpenGLUtilities;

// OpenGL keeps its matrices in single precision, so unprojected points are good to about 1e-4 here.

TEST(UnProject, WindowRowsCountFromTheTop) {
  test::OffscreenGL gl(200, 100);
  OXEL_REQUIRE_GL(gl);
  gl.orthographic(0, 200, 0, 100, 1);
  // Window row 0 is OpenGL row 99; depth 0 is the near plane, z = +1 in this view.
  const cls3dPoint top = UnProjectWindowPoint(10, 0, 0);
  EXPECT_NEAR(top.x(), 10, 1e-4);
  EXPECT_NEAR(top.y(), 99, 1e-4);
  EXPECT_NEAR(top.z(), 1, 1e-4);
  const cls3dPoint far = UnProjectWindowPoint(150, 99, 1);
  EXPECT_NEAR(far.x(), 150, 1e-4);
  EXPECT_NEAR(far.y(), 0, 1e-4);
  EXPECT_NEAR(far.z(), -1, 1e-4);
}

TEST(UnProject, TheModelViewMatrixMovesTheSceneButNotTheEyeCoordinates) {
  test::OffscreenGL gl(200, 100);
  OXEL_REQUIRE_GL(gl);
  gl.orthographic(0, 200, 0, 100, 1);
  glTranslated(1000, 2000, 0);
  const cls3dPoint scene = UnProjectWindowPoint(10, 0, 0.5);
  const cls3dPoint eye = UnProjectWithIdentityModelView(10, 0, 0.5);
  EXPECT_NEAR(scene.x(), 10 - 1000, 1e-4);
  EXPECT_NEAR(scene.y(), 99 - 2000, 1e-4);
  EXPECT_NEAR(eye.x(), 10, 1e-4);
  EXPECT_NEAR(eye.y(), 99, 1e-4);
}

TEST(UnProject, ASingularMatrixGivesTheOrigin) {
  test::OffscreenGL gl(50, 50);
  OXEL_REQUIRE_GL(gl);
  glScaled(0, 0, 0);
  const cls3dPoint p = UnProjectWindowPoint(10, 10, 0.5);
  EXPECT_EQ(p.x(), 0);
  EXPECT_EQ(p.y(), 0);
  EXPECT_EQ(p.z(), 0);
}
