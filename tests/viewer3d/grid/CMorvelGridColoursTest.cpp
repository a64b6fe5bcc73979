// The colours of the lit 3D picture against the legend: under the lights of a new view a
// block's top, and the single isosurface, show the legend colour of their value scaled by a
// shading of at most 1, so the 3D view and the 2D map colour an estimate alike and no
// channel clips into another hue. Read back from an off-screen picture seen from straight
// above.
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/grid/BlockShading.h"
#include "viewer3d/grid/CHasArraysImpl.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/grid/GridViewState.h"
#include "viewer3d/scene/CLighting.h"
#include "viewer3d/scene/ColorLegend.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace oxel {
namespace {

constexpr int kSize = 240;

// nx x ny x nz blocks over x 0..nx, y 0..ny, z 0..nz under the lights of a new view, with the
// legend a new control colours by (the library's "Default Continuous") over 0 to 10.
struct LitGrid {
  test::OffscreenGL gl{kSize, kSize};
  CMorvelGrid grid;
  CHasArraysImpl holder;
  CLighting lighting;
  std::shared_ptr<GridViewState> view = std::make_shared<GridViewState>();
  std::vector<double> values;

  LitGrid(int nx, int ny, int nz) : values(std::size_t(nx * ny * nz), 0.0) {
    std::vector<double> z;
    for (int k = 0; k <= nz; ++k)
      z.push_back(k);
    grid.setupGrid(nx + 1, 0, 1, ny + 1, 0, 1, z, false, 0, 0, 0);
    view->MinimumValueToView = view->MinimumValueAllowedToView = 0;
    view->MaximumValueToView = view->MaximumValueAllowedToView = 10;
    view->axesBox = {grid.xMin(), grid.xMax(), grid.yMin(), grid.yMax(), grid.zMin(), grid.zMax()};
    view->lighting = &lighting;
    grid.setView(view);
    holder.eventPassValueAndIncludeArrays = [this] {
      holder.PassValueAndIncludeArrays(std::make_shared<const std::vector<double>>(values),
                                       std::make_shared<const std::vector<bool>>(values.size(), true));
    };
  }
  // Seen from straight above, the square from x left to right around y middle.
  void paint(double left, double right, double middle) {
    gl.reset();
    gl.orthographic(left, right, middle - (right - left) / 2, middle + (right - left) / 2, 100);
    glEnable(GL_DEPTH_TEST);
    BlockDrawingRequest request;
    request.Viewpoint_XScreen_Pixels = kSize / 2;
    request.Viewpoint_YScreen_Pixels = kSize / 2;
    holder.SpitOutOpenGLCode(grid, request);
    glFinish();
  }
  std::array<int, 3> legendColour(double value) const {
    const long c = holder.colorLegend()->InterpretColorLegendAsColor(value, 0, 10);
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
  }
};

// The pixel is the legend colour times one shading s, 0.3 <= s <= 1, in every channel.
::testing::AssertionResult scaledLegendColour(const std::array<int, 3> &pixel,
                                              const std::array<int, 3> &legend) {
  const std::size_t strongest = std::size_t(std::max_element(legend.begin(), legend.end()) - legend.begin());
  const double s = double(pixel[strongest]) / legend[strongest];
  std::ostringstream seen;
  seen << "pixel (" << pixel[0] << "," << pixel[1] << "," << pixel[2] << "), legend (" << legend[0] << ","
       << legend[1] << "," << legend[2] << "), shading " << s;
  if (s < 0.3 || s > 1.0 + 1.0 / legend[strongest])
    return ::testing::AssertionFailure() << seen.str();
  for (std::size_t c = 0; c < 3; ++c)
    if (std::abs(pixel[c] - s * legend[c]) > 3)
      return ::testing::AssertionFailure() << seen.str() << ": channel " << c << " is off";
  return ::testing::AssertionSuccess() << seen.str();
}

TEST(CMorvelGridColours, LitBlockTopsShowTheLegendColourScaledByAtMostOne) {
  LitGrid g(3, 1, 1);
  OXEL_REQUIRE_GL(g.gl);
  // The legend's minimum, middle and maximum.
  g.values = {0, 5, 10};
  g.paint(0, 3, 0.5);
  for (int i = 0; i < 3; ++i) {
    const std::array<int, 3> pixel = g.gl.pixel(int((i + 0.5) / 3 * kSize), kSize / 2);
    EXPECT_TRUE(scaledLegendColour(pixel, g.legendColour(g.values[std::size_t(i)]))) << "block " << i + 1;
  }
  EXPECT_EQ(g.gl.error(), 0u);
}

// The single isosurface shows its level's legend colour under the lights of a new view as
// a block top does: the colour times the light the surface gets there (worked out by the
// shading the blocks use, which follows OpenGL's lighting), at most the colour itself in
// each channel. Under OpenGL's own lighting the lights added up past the colour, and its
// strongest channel clipped: legend (125, 0, 219) showed as (179, 0, 242), another hue.
TEST(CMorvelGridColours, TheLitSingleIsosurfaceKeepsItsLevelsLegendHue) {
  // 0 in the lower layer, 10 in the upper: the surface at a level is a sheet between them.
  LitGrid g(4, 4, 2);
  OXEL_REQUIRE_GL(g.gl);
  std::fill(g.values.begin() + 16, g.values.end(), 10.0);
  g.view->bDrawIsoSurface = true;
  int brighterThanOne = 0;
  for (double level : {0.8, 1.5, 3.0, 4.786, 6.5, 8.0, 9.3}) {
    g.view->dLevelToHitIfDrawingIsoSurface = level;
    g.grid.bIsosurfaceNeedsUpdate = true;
    g.paint(0, 4, 2);
    ASSERT_GT(g.grid.singleShells().Count(), 0);
    // The middle of the sheet, over the box of block centres x and y 0.5 to 3.5, at the
    // height where the level lies between the layers' centres z 0.5 and 1.5.
    const std::array<double, 3> centre = {2, 2, 0.5 + level / 10};
    const BlockShading::Shade lit = BlockShading(&g.lighting, {1, 1, 1}).at(centre, {0, 0, 1});
    const std::array<int, 3> legend = g.legendColour(level), pixel = g.gl.pixel(kSize / 2, kSize / 2);
    for (std::size_t c = 0; c < 3; ++c) {
      brighterThanOne += lit.factor[c] > 1.05f;
      const double expected = legend[c] * std::min(1.0, double(lit.factor[c]));
      EXPECT_NEAR(pixel[c], expected, 4)
          << "level " << level << ", channel " << c << ", legend " << legend[c];
    }
    EXPECT_TRUE(scaledLegendColour(pixel, g.legendColour(level))) << "level " << level;
  }
  EXPECT_GT(brighterThanOne, 0) << "the lights of a new view give more than the colour somewhere";
  EXPECT_EQ(g.gl.error(), 0u);
}

} // namespace
} // namespace oxel
