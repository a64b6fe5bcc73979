/*
 * Checks the view of the plot window that is handed to the code filling the map. Positions and
 * sizes of the colour legend box cross it in canvas units, while the widget itself is placed in
 * pixels. The remembered scale and plot size are passed through to the window's fields.
 */
#include "main/ui/plot/PlotWindowForFillers.h"

#include <gtest/gtest.h>

#include "main/ui/plot/frmMap.h"

namespace {

struct PlotWindowForFillersTest : ::testing::Test {
  PlotWindowForFillersTest() {
    map.resize(500, 400);
    // The fixed size keeps the window's own sizing from changing the pixels on which the scale and
    // the expected numbers rest.
    map.GraphicsPictureBox->setFixedSize(400, 200);
    map.GraphicsPictureBox->Scale(0, 100, 200, 0); // half a unit per pixel, y upwards
  }
  frmMap map;
  PlotWindowForFillers window{map};
};

TEST_F(PlotWindowForFillersTest, LegendBoxPlacedAndSizedInCanvasUnits) {
  // At half a unit per pixel, 300 pixels across is 150; 20 pixels down from the top at 100 is 100
  // - 10 = 90.
  map.pbxColorLegend->move(300, 20);
  EXPECT_DOUBLE_EQ(window.ColorLegendBoxLeft(), 150);
  EXPECT_DOUBLE_EQ(window.ColorLegendBoxTop(), 90);
  window.SetColorLegendBoxSize(20, 70);
  // 20 / 0.5 = 40 and 70 / 0.5 = 140: sizes stay positive although y runs upwards.
  EXPECT_EQ(map.pbxColorLegend->size(), QSize(40, 140));
  EXPECT_DOUBLE_EQ(window.ColorLegendBoxWidth(), 20);
  EXPECT_DOUBLE_EQ(window.ColorLegendBoxHeight(), 70);
  EXPECT_EQ(&window.ColorLegendBox(), static_cast<forms::Canvas *>(map.pbxColorLegend));
  window.SetColorLegendBoxVisible(true);
  EXPECT_FALSE(map.pbxColorLegend->isHidden());
  EXPECT_TRUE(window.ColorLegendBoxVisible());
  // Behind the 3D view the canvas is hidden: the box shown on it still reads shown, so that a
  // map filled before the canvas comes back places it.
  map.GraphicsPictureBox->hide();
  EXPECT_TRUE(window.ColorLegendBoxVisible());
  map.GraphicsPictureBox->show();
  window.SetColorLegendBoxVisible(false);
  EXPECT_TRUE(map.pbxColorLegend->isHidden());
  EXPECT_FALSE(window.ColorLegendBoxVisible());
}

TEST_F(PlotWindowForFillersTest, ReferenceCircleCostLinesAndRememberedScale) {
  EXPECT_EQ(window.ReferenceCircle(), map.shpReferenceCircle);
  // At 15 twips per pixel, 120 twips make 8 pixels.
  EXPECT_EQ(map.shpReferenceCircle->width(), 8) << "120 twips";
  EXPECT_EQ(window.Form(), &map);
  map.MoveTheCostLines(10, 20);
  window.HideTheCostLines();
  EXPECT_FALSE(map.TheCostLines[1]->Visible());
  EXPECT_FALSE(map.TheCostLines[2]->Visible());
  window.SetPlotTimeSize(200, -100);
  // The negative height is kept with its sign, which tells that y runs upwards.
  window.SetPictureScale(-5, 105, 210, -110);
  EXPECT_EQ(map.PlotTimeWidth, 200);
  EXPECT_EQ(map.PlotTimeHeight, -100);
  EXPECT_EQ(map.PictureScaleLeft, -5);
  EXPECT_EQ(map.PictureScaleTop, 105);
  EXPECT_EQ(map.PictureScaleWidth, 210);
  EXPECT_EQ(map.PictureScaleHeight, -110);
}

} // namespace
