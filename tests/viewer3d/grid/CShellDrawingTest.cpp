// The shell's triangles reach OpenGL cell by cell from the side farther from the eye.
#include "tests/viewer3d/grid/ShellTestSupport.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/CShell.h"
#include "viewer3d/grid/GridDrawingOrder.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>

namespace oxel {
namespace {

// The window x of the first vertex of the first polygon in a GL_3D feedback buffer.
double firstPolygonX(const std::vector<GLfloat> &buffer, GLint size) {
  for (GLint i = 0; i < size;) {
    const auto token = static_cast<GLint>(buffer[static_cast<std::size_t>(i)]);
    if (token == GL_POLYGON_TOKEN)
      return buffer[static_cast<std::size_t>(i + 2)];
    i += token == GL_PASS_THROUGH_TOKEN || token == GL_POINT_TOKEN ? 4 : 1;
  }
  return -1;
}

TEST(CShellViewOrder, TheFartherBlobIsSentFirst) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  // Two balls, one near x = 2 and one near x = 8, in a 10 x 4 x 4 block grid.
  const auto field = [](double x, double y, double z) {
    const double a = (x - 2) * (x - 2) + (y - 2) * (y - 2) + (z - 2) * (z - 2);
    const double b = (x - 8) * (x - 8) + (y - 2) * (y - 2) + (z - 2) * (z - 2);
    return -std::min(a, b);
  };
  const testing::SampledGrid s = testing::sampleField(10, 0, 1, 4, 0, 1, {0, 1, 2, 3, 4}, field);
  CShell shell;
  shell.updateShellForLevel(s.values, -1, -1e20, true, s.grid, nullptr);
  CMorvelGrid grid;
  grid.setupGrid(11, 0, 1, 5, 0, 1, s.grid.zValues, false, 0, 0, 0);

  std::vector<GLfloat> buffer(1 << 20);
  for (const double eyeX : {100.0, -100.0}) {
    gl.reset();
    gl.orthographic(0, 10, 0, 4, 100);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    shell.spitOutInViewOrder(GridDrawingOrder::compute(grid, true, eyeX, 2, 2));
    const GLint size = glRenderMode(GL_RENDER);
    ASSERT_GT(size, 0);
    const double x = firstPolygonX(buffer, size) / 100 * 10; // window to grid x
    if (eyeX > 0)
      EXPECT_LT(x, 5) << "eye at +x: the ball near x = 2 is farther";
    else
      EXPECT_GT(x, 5) << "eye at -x: the ball near x = 8 is farther";
  }
}

TEST(CMorvelGridRebuildFlags, MarkingSetsTheFlagsOfTheTable) {
  CMorvelGrid grid;
  grid.markGeometryForUpdate(false);
  grid.markShellsForUpdate(false);
  EXPECT_FALSE(grid.bIsosurfaceNeedsUpdate);
  EXPECT_FALSE(grid.bMultipleShellsNeedUpdate);
  EXPECT_FALSE(grid.bShellsNeedUpdate);
  EXPECT_FALSE(grid.bChairCutNeedsUpdate);
  grid.setBoxCut(BoxCutRecord{});
  EXPECT_TRUE(grid.bShellsNeedUpdate);
  EXPECT_TRUE(grid.bChairCutNeedsUpdate);
  grid.markGeometryForUpdate(true);
  EXPECT_TRUE(grid.bCurrentShellsNeedUpdate());
  grid.setCurrentShellMode(1);
  grid.markShellsForUpdate(false);
  EXPECT_FALSE(grid.bCurrentShellsNeedUpdate());
  EXPECT_TRUE(grid.bIsosurfaceNeedsUpdate);
}

} // namespace
} // namespace oxel
