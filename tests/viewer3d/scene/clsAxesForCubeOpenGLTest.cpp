#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QFontDatabase>
#include <QStringList>

#include "tests/viewer3d/scene/SceneTestSupport.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsAxesForCube.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

using namespace oxel;

namespace {
// A 100-unit cube seen straight down the z axis, the window spanning -60 to 160 in x and y.
class AxesPicture : public testing::Test {
protected:
  static constexpr int kSize = 220;
  void SetUp() override {
    if (!gl.available()) {
      OXEL_SKIP_WITHOUT_DISPLAY(gl.reason());
    }
    gl.reset(1, 1, 1);
    gl.orthographic(-60, 160, -60, 160, 1000);
    box.setxRight(100);
    box.setytop(100);
    box.setZTop(100);
    axes.SetThingsUpUsingClsCube(&box);
    const int id =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf");
    FontKey font;
    if (id >= 0)
      font.family = QFontDatabase::applicationFontFamilies(id).value(0).toStdString();
    text.createDisplayListforUsetoDraw3DFonts(font, 1000, WGL_FONT_POLYGONS, 0, 0);
  }
  void draw(bool picking = false) {
    double height = 0, width = 0;
    // The viewer stands above the scene point (20, -1): nearest the edges at x min and y min.
    axes.SpitOutOpenGLCode(picking, text, 80, 160, true, false, "0.00E+0", 1, 1, 1, false, height, width);
  }
  // Dark pixels in the scene rectangle [x0, x1] x [y0, y1].
  int darkIn(double x0, double x1, double y0, double y1) const {
    int dark = 0;
    for (double x = x0; x <= x1; x += 1)
      for (double y = y0; y <= y1; y += 1)
        dark +=
            gl.pixelNear(static_cast<int>(x + 60), static_cast<int>(kSize - 1 - (y + 60)), {0, 0, 0}, 100);
    return dark;
  }

  test::OffscreenGL gl{kSize, kSize};
  clsCube box;
  clsAxesForCube axes;
  clsText3DOpenGL text;
};
} // namespace

TEST_F(AxesPicture, NumbersAndTitlesGoOutsideTheCubeOnTheClosestEdges) {
  draw();
  EXPECT_EQ(gl.error(), 0u);
  // Of the x edges the top one at y min (edge 3) is nearest; its numbers sit below the cube.
  // Of the y edges the top one at x min (edge 3); its numbers sit left of the cube.
  EXPECT_TRUE(axes.getAxis(1, 3).bIsClosest());
  EXPECT_TRUE(axes.getAxis(2, 3).bIsClosest());
  EXPECT_GT(darkIn(5, 95, -50, -3), 30) << "x numbers and title below the cube";
  EXPECT_GT(darkIn(-50, -3, 5, 95), 30) << "y numbers and title left of it";
  EXPECT_EQ(darkIn(5, 95, 103, 150), 0) << "nothing above it";
  EXPECT_EQ(darkIn(103, 150, 5, 95), 0) << "nothing right of it";
  EXPECT_EQ(darkIn(20, 80, 20, 80), 0) << "nothing inside it";
  EXPECT_TRUE(gl.anyPixelNear(60 + 50, kSize - 1 - 60, {0, 0, 0}, 100)) << "the x axis line at y = 0";
  EXPECT_GT(darkIn(105, 130, 110, 150), 5) << "the north arrow beyond the north-east corner";
  for (int j : {1, 2, 4})
    EXPECT_FALSE(axes.getAxis(1, j).bNumbersDrawnLastTime()) << "x edge " << j << " shows its line only";
  EXPECT_TRUE(axes.getAxis(1, 3).bNumbersDrawnLastTime());
}

TEST_F(AxesPicture, APickingDrawNamesEveryAxisAndKeepsWhatTheLastDrawShowed) {
  draw();
  std::vector<bool> shown;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j)
      shown.push_back(axes.getAxis(i, j).bNumbersDrawnLastTime());
  const auto hits = test::PickedNames(60 + 50, kSize - 1 - 60, [&] { draw(true); });
  bool pickedXAxis = false;
  for (const auto &names : hits)
    for (GLuint name : names)
      pickedXAxis =
          pickedXAxis ||
          axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(static_cast<long>(name)) ==
              &axes.getAxis(1, 1) ||
          axes.GetMemberbyOpenGLName_ReturnNothingIfNotThere(static_cast<long>(name)) == &axes.getAxis(1, 3);
  EXPECT_TRUE(pickedXAxis) << "the x axis along y = 0 is under the pick";
  size_t k = 0;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 4; ++j) {
      const clsaxis &axis = axes.getAxis(i, j);
      if (axis.bDrawNumbers()) {
        EXPECT_EQ(axis.bNumbersDrawnLastTime(), shown[k]) << i << "," << j;
      }
      ++k;
    }
}
