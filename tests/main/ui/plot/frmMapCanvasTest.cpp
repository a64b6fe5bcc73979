// Zooming and shifting on the canvas, driven by mouse events: the zoom window in map units
// after a rubber band, the zoom-out window, the shift of the window, and the tools ending
// after one use.
#include "main/core/Session.h"
#include "tests/main/ui/plot/PlotWindowFixture.h"

using namespace modGlobalVariables;

namespace {

class CanvasTest : public PlotWindowFixture {
protected:
  clsPictureProperties &picture() { return *kova::CurrentSession().Records().pictureProperties; }
  void ExpectWindow(double left, double top, double width, double height) {
    EXPECT_NEAR(picture().ZoomScaleLeft(), left, 1e-9);
    EXPECT_NEAR(picture().ZoomScaleTop(), top, 1e-9);
    EXPECT_NEAR(picture().ZoomScaleWidth(), width, 1e-9);
    EXPECT_NEAR(picture().ZoomScaleHeight(), height, 1e-9);
  }
};

} // namespace

TEST_F(CanvasTest, ZoomInShowsTheBoxWithMarginsAtTheCanvasAspectWhicheverWayItIsDrawn) {
  // A 2:1 canvas: a box of 100 x 50 map units shows 105 x 52.5.
  for (const bool reversed : {false, true}) {
    SCOPED_TRACE(reversed ? "lower right to upper left" : "upper left to lower right");
    gclsCanvasEvents->setZoomingIn(true);
    if (reversed)
      Drag(150, 25, 50, 75);
    else
      Drag(50, 75, 150, 25);
    ExpectWindow(47.5, 76.25, 105, -52.5);
    EXPECT_TRUE(picture().ThePictureIsZoomed());
    EXPECT_FALSE(gclsCanvasEvents->ZoomingIn()) << "the tool acts once";
    EXPECT_FALSE(map.Shape5->Visible());
  }
  EXPECT_EQ(dispatcher.redraws, 2);
  // A square canvas: the same box shows 105 x 105, centred on the box.
  canvas().resize(200, 200);
  canvas().Scale(0, 100, 100, 0);
  gclsCanvasEvents->setZoomingIn(true);
  Drag(0, 100, 100, 50);
  ExpectWindow(-2.5, 127.5, 105, -105);
}

TEST_F(CanvasTest, AClickWithoutADragRedrawsTheSameWindowAndEndsTheTool) {
  picture().setZoomScaleLeft(10);
  picture().setZoomScaleTop(90);
  picture().setZoomScaleWidth(180);
  picture().setZoomScaleHeight(-90);
  gclsCanvasEvents->setZoomingIn(true);
  Press(60, 40);
  Release(60, 40);
  ExpectWindow(10, 90, 180, -90);
  EXPECT_EQ(dispatcher.redraws, 1);
  EXPECT_FALSE(gclsCanvasEvents->ZoomingIn());
}

TEST_F(CanvasTest, ZoomOutShrinksThePictureIntoTheBox) {
  // Worked case: window 0..100 both ways, box 25..75 -> extents -25..125 before margins.
  canvas().resize(200, 200);
  canvas().Scale(0, 100, 100, 0);
  map.PictureScaleLeft = 0;
  map.PictureScaleTop = 100;
  map.PictureScaleWidth = 100;
  map.PictureScaleHeight = -100;
  gclsCanvasEvents->setZoomingOut(true);
  Drag(25, 75, 75, 25);
  ExpectWindow(-28.75, 128.75, 157.5, -157.5);
  EXPECT_FALSE(gclsCanvasEvents->ZoomingOut());
}

TEST_F(CanvasTest, AShiftDragMovesTheWindowWithThePointerOnce) {
  picture().setZoomScaleLeft(0);
  picture().setZoomScaleTop(100);
  gclsCanvasEvents->setShiftingPicture(true);
  // Hovering shows the cross-hair through the pointer.
  MoveTo(70, 30);
  EXPECT_TRUE(map.XShiftLine->Visible());
  EXPECT_DOUBLE_EQ(map.XShiftLine->X1(), 70);
  EXPECT_DOUBLE_EQ(map.YShiftLine->Y1(), 30);
  Drag(100, 60, 130, 40);
  ExpectWindow(-30, 120, 200, -100);
  EXPECT_FALSE(gclsCanvasEvents->ShiftingPicture());
  EXPECT_FALSE(map.XShiftLine->Visible());
  EXPECT_EQ(dispatcher.redraws, 1);
}

TEST_F(CanvasTest, AShiftKeepsTheShareOfTheCanvasThatTheWindowTookAtTheLastDrawing) {
  // The last map was drawn with the canvas's scale (200 x -100) around a window framed by
  // titles (160 x -80); after it the canvas grew to twice its width.
  map.PictureScaleWidth = 100;
  map.PictureScaleHeight = -100;
  picture().setZoomScaleLeft(20);
  picture().setZoomScaleTop(90);
  picture().setZoomScaleWidth(80);
  picture().setZoomScaleHeight(-80);
  gclsCanvasEvents->setShiftingPicture(true);
  Drag(100, 60, 130, 40);
  ExpectWindow(-10, 110, 160, -80);
}

TEST_F(CanvasTest, AReleaseThatEndsNoShiftPressMovesNothing) {
  picture().setZoomScaleLeft(5);
  picture().setZoomScaleTop(95);
  gclsCanvasEvents->setShiftingPicture(true);
  Release(130, 40);
  EXPECT_DOUBLE_EQ(picture().ZoomScaleLeft(), 5);
  EXPECT_DOUBLE_EQ(picture().ZoomScaleTop(), 95);
  EXPECT_EQ(dispatcher.redraws, 0);
}

TEST_F(CanvasTest, NothingHappensWithoutAProject) {
  kova::CurrentSession().SetProjectFileName("");
  gclsCanvasEvents->setZoomingIn(true);
  Drag(50, 75, 150, 25);
  EXPECT_TRUE(gclsCanvasEvents->ZoomingIn());
  EXPECT_EQ(dispatcher.redraws, 0);
}
