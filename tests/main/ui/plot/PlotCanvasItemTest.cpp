// The canvas's single items: lines and shapes that follow the map, painted over the
// picture with the item arrays, never into it.
#include "main/ui/plot/PlotCanvasItem.h"

#include <gtest/gtest.h>

#include "main/ui/plot/PlotCanvas.h"

namespace {

struct PlotCanvasItemTest : ::testing::Test {
  void SetUp() override {
    canvas.resize(200, 100);
    canvas.Scale(0, 100, 200, 0); // 1 unit per pixel, north up
  }
  QColor Shown(int x, int y) { return QColor(canvas.grab().toImage().pixel(x, y)); }
  PlotCanvas canvas;
};

} // namespace

TEST_F(PlotCanvasItemTest, AShapeSizedInMapUnitsFollowsTheMapWhenTheScaleChanges) {
  PlotCanvasItem *box = canvas.AddItem(PlotOverlayItem::Rectangle, "Shape5_0");
  box->SetBorderColor(0x0000FF); // red as &HBBGGRR
  box->Move(20, 80, 40, 20);     // x 20..60, y 60..80: pixels 20..60 across, 20..40 down
  EXPECT_EQ(Shown(20, 30), QColor(Qt::white)) << "hidden until shown";
  box->SetVisible(true);
  EXPECT_EQ(Shown(20, 30), QColor(Qt::red)) << "western edge";
  EXPECT_EQ(Shown(40, 20), QColor(Qt::red)) << "northern edge";
  EXPECT_EQ(Shown(40, 30), QColor(Qt::white)) << "inside";
  // Zoomed in twice on x 0..100, y 50..100: the same box spans pixels 40..120 across and
  // 40..80 down.
  canvas.Scale(0, 100, 100, 50);
  EXPECT_EQ(Shown(40, 60), QColor(Qt::red)) << "western edge under the new scale";
  EXPECT_EQ(Shown(80, 40), QColor(Qt::red)) << "northern edge under the new scale";
  EXPECT_EQ(Shown(20, 30), QColor(Qt::white)) << "nothing left where it was";
  EXPECT_EQ(QColor(canvas.Image().pixel(40, 50)), QColor(Qt::white)) << "not drawn into the picture";
}

TEST_F(PlotCanvasItemTest, ALineRunsBetweenItsEndPointsInTheDashOfItsStyle) {
  PlotCanvasItem *line = canvas.AddItem(PlotOverlayItem::Line, "TraceLine");
  line->SetBorderColor(0xFF0000); // blue
  line->SetX1(0);
  line->SetY1(50);
  line->SetX2(200);
  line->SetY2(50);
  line->SetVisible(true);
  const QImage solid = canvas.grab().toImage();
  line->SetBorderStyle(3);
  const QImage dotted = canvas.grab().toImage();
  int solidPixels = 0, dottedPixels = 0;
  for (int x = 10; x < 190; ++x) {
    solidPixels += QColor(solid.pixel(x, 50)) == QColor(Qt::blue);
    dottedPixels += QColor(dotted.pixel(x, 50)) == QColor(Qt::blue);
  }
  EXPECT_EQ(solidPixels, 180);
  EXPECT_GT(dottedPixels, 30);
  EXPECT_LT(dottedPixels, 150) << "a dotted line leaves gaps";
}

TEST_F(PlotCanvasItemTest, WidthAndHeightAreLengths) {
  PlotCanvasItem *oval = canvas.AddItem(PlotOverlayItem::Oval, "shpCircle");
  oval->SetWidth(-12);
  oval->SetHeight(-7);
  EXPECT_EQ(oval->Width(), 12);
  EXPECT_EQ(oval->Height(), 7);
}
