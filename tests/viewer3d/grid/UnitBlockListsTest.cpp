// The unit block's lists drawn from above: the solid block covers one spacing in x and y,
// the outline only its edges.
#include "viewer3d/grid/UnitBlockLists.h"
#include "tests/viewer3d/support/OffscreenGL.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace oxel {
namespace {

TEST(UnitBlockListsTest, SolidCoversTheSpacingsAndOutlineOnlyItsEdges) {
  test::OffscreenGL gl(40, 40);
  OXEL_REQUIRE_GL(gl);
  UnitBlockLists lists;
  lists.setUpGLListForUnitCube(10, 20);
  EXPECT_EQ(lists.unitBlockVertices()[9], lists.unitBlockVertices()[1]);
  EXPECT_EQ(lists.unitBlockVertices()[4], (std::array<double, 3>{10, 20, 1}));
  // x and y 0..40 onto 40 x 40 pixels: one pixel per unit, window y counted from the top.
  gl.reset();
  gl.orthographic(0, 40, 0, 40, 10);
  glColor3f(1, 0, 0);
  glCallList(static_cast<GLuint>(lists.solidList()));
  glFinish();
  EXPECT_TRUE(gl.pixelNear(5, 30, {255, 0, 0})); // scene (5, 10): inside
  EXPECT_TRUE(gl.pixelNear(15, 30, {0, 0, 0}));  // scene (15, 10): beyond xDelta
  EXPECT_TRUE(gl.pixelNear(5, 15, {0, 0, 0}));   // scene (5, 25): beyond yDelta
  gl.reset();
  gl.orthographic(-1, 39, -1, 39, 10);
  glColor3f(0, 1, 0);
  glCallList(static_cast<GLuint>(lists.outlineList()));
  glFinish();
  EXPECT_TRUE(gl.pixelNear(5, 39, {0, 255, 0})); // on the edge y = 0
  EXPECT_TRUE(gl.pixelNear(5, 29, {0, 0, 0}));   // inside the block: no fill
  EXPECT_EQ(gl.error(), 0u);
}

} // namespace
} // namespace oxel
