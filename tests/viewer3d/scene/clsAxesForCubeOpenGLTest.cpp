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

namespace {
// One axis along +y from the origin in the same window, drawn head on: its numbers stand to
// its right, its title further right. A number is about 10 units high, like the letters of
// a long easting axis on a short depth axis; the end numbers are left to the axes meeting
// it there, as a depth axis's are.
class DepthAxisPicture : public AxesPicture {
protected:
  void drawDepthAxis(double length) {
    gl.reset(1, 1, 1);
    gl.orthographic(-60, 160, -60, 160, 1000);
    depth.basePoint().SendValues(0, 0, 0);
    depth.setBasePoint_Two_GivesCoincidentLineforAxis(std::make_shared<cls3dPoint>(0, 1, 0));
    depth.setMinimum(0);
    depth.setMaximum(length);
    depth.setNumberofTickMarks(11);
    depth.setbDrawBottomNumberonAxis(false);
    depth.setbDrawTopNumberonAxis(false);
    depth.setEnmWhichSideAxisLabelIsOn(1);
    depth.setStrTitleforAxis("Depth");
    depth.SpitOutOpenGLCode(text, 110, 110, false, 3, "0.00E+0", 28, 28, 1, 1, false);
  }
  // The rows of the band x0..x1 that hold dark pixels, bottom to top.
  std::vector<int> darkRows(double x0, double x1, double y0, double y1) const {
    std::vector<int> rows;
    for (double y = y0; y <= y1; y += 1)
      if (darkIn(x0, x1, y, y) > 0)
        rows.push_back(static_cast<int>(y));
    return rows;
  }
  // The separate groups of rows: one per number.
  static int groups(const std::vector<int> &rows) {
    int n = 0;
    for (std::size_t k = 0; k < rows.size(); ++k)
      n += k == 0 || rows[k] > rows[k - 1] + 1;
    return n;
  }
  clsaxis depth;
};
} // namespace

// The numbers of a short depth axis (a one-layer grid at Z-Scale 10 beside a long easting
// axis) that fit: ticks no closer than a number and a quarter, none nearer to an end than
// two numbers' height, where the easting and northing axes print theirs. Worked by hand for
// the pinned font ("0" is 0.708 of the letter height 28, a number 19.8 high): spacing 24.8
// and clearance 39.6; on 120 the division in 3 shows 40 and 80 (in 4, only 60), on 150 the
// division in 6 shows 50, 75 and 100. Keeping a number's width (about 146) from each end
// left none.
TEST_F(DepthAxisPicture, AShortDepthAxisShowsTheNumbersThatFit) {
  ASSERT_NEAR(text.HeightofSmallestBoxContainingCharacter("0"), 0.708, 0.001);
  drawDepthAxis(120);
  EXPECT_EQ(gl.error(), 0u);
  std::vector<int> rows = darkRows(4, 50, -5, 125);
  EXPECT_EQ(groups(rows), 2);
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 40 - 11) << "clear of the corner at the base";
  EXPECT_LE(rows.back(), 80 + 11) << "and of the one at the end";
  drawDepthAxis(150);
  rows = darkRows(4, 50, -5, 155);
  EXPECT_EQ(groups(rows), 3);
  ASSERT_FALSE(rows.empty());
  EXPECT_GE(rows.front(), 50 - 11);
  EXPECT_LE(rows.back(), 100 + 11);
}

// A depth axis too short for its title keeps the title off the end where other axes print
// their numbers: the title runs from two numbers' height short of that end away from it.
// Centred, it crossed the corner's easting number.
TEST_F(DepthAxisPicture, ATitleLongerThanTheAxisStaysOffTheEndWithNumbers) {
  depth.setEndsMetByNumbers(false, true);
  drawDepthAxis(30);
  const std::vector<int> title = darkRows(60, 159, -59, 159);
  ASSERT_FALSE(title.empty());
  EXPECT_LE(title.back(), 30 - 20 + 1) << "below the numbered end at 30";
  depth.setEndsMetByNumbers(true, false);
  drawDepthAxis(30);
  const std::vector<int> other = darkRows(60, 159, -59, 159);
  ASSERT_FALSE(other.empty());
  EXPECT_GE(other.front(), 20 - 1) << "above the numbered base";
}

// Plain numbers of a northing with decimals (4235231.25) are wider than the view's pattern
// writes zero (0.00E+0): the title stands clear of the widest number. Drawn head on in a
// window of -300 to 1300 (about 7.3 units a pixel) with letters 80 high, the numbers take
// some 5.3 letters from the axis, the pattern's zero 4.3.
TEST_F(DepthAxisPicture, TheTitleStandsClearOfTheWidestNumber) {
  gl.reset(1, 1, 1);
  gl.orthographic(-300, 1300, -300, 1300, 1000);
  depth.basePoint().SendValues(0, 0, 0);
  depth.setBasePoint_Two_GivesCoincidentLineforAxis(std::make_shared<cls3dPoint>(0, 1, 0));
  depth.setMinimum(4235000);
  depth.setMaximum(4235925);
  depth.setNumberofTickMarks(5);
  depth.setEnmWhichSideAxisLabelIsOn(1);
  depth.setStrTitleforAxis("Northing");
  depth.SpitOutOpenGLCode(text, 110, 110, false, 3, "0.00E+0", 80, 80, 1, 1, false);
  ASSERT_EQ(gl.error(), 0u);
  EXPECT_EQ(depth.Ticks(false, "0.00E+0")[1].text, "4235231.25");
  // The dark columns right of the axis line in a band of rows (scene units): between the
  // ticks at 231.25 and 462.5 only the title (centred on the axis, some 350 long) is drawn;
  // the number of the tick at 231.25 is below the title.
  const auto darkColumns = [this](double y0, double y1) {
    std::vector<int> columns;
    const auto pixel = [](double scene) { return static_cast<int>((scene + 300) / 1600 * kSize); };
    for (int x = pixel(0) + 2; x < kSize; ++x)
      for (int y = pixel(y0); y <= pixel(y1); ++y)
        if (gl.pixelNear(x, kSize - 1 - y, {0, 0, 0}, 100)) {
          columns.push_back(x);
          break;
        }
    return columns;
  };
  const std::vector<int> title = darkColumns(300, 400), number = darkColumns(205, 257);
  ASSERT_FALSE(title.empty());
  ASSERT_FALSE(number.empty());
  EXPECT_GT(title.front(), number.back() + 1) << "the title stands right of the numbers, apart";
}

// Drawn as the cube's axes from above, the depth axes learn which of their ends the drawn
// easting and northing numbers meet: the closest x edge (3) and y edge (3) lie at the top
// (z 100) and meet the depth edges at (0, 0), (100, 0) and (0, 100) there; the depth edge at
// (100, 100) meets none. A title of 300 then starts 300 short of the top's clearance on the
// first three and is centred on the fourth.
TEST_F(AxesPicture, TheDepthAxesLearnWhereTheOtherAxesPrintTheirNumbers) {
  draw();
  ASSERT_TRUE(axes.getAxis(1, 3).bNumbersDrawnLastTime());
  ASSERT_TRUE(axes.getAxis(2, 3).bNumbersDrawnLastTime());
  for (int j : {1, 2, 3})
    EXPECT_DOUBLE_EQ(axes.getAxis(3, j).TitleStart(300, 10), 100 - 10 - 300) << "depth edge " << j;
  EXPECT_DOUBLE_EQ(axes.getAxis(3, 4).TitleStart(300, 10), (100 - 300) / 2.0);
}
