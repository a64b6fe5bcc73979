// The report's picture is the view the analyst sees: the canvas's drawing, or the 3D viewer's
// frame while the viewer is shown in its place.
#include "main/ui/plot/PlotWindowReportPicture.h"

#include <gtest/gtest.h>

#include <QWidget>

#include "main/ui/plot/frmMap.h"

namespace {

TEST(PlotWindowReportPicture, TakesTheCanvasOrTheShown3DViewerFrame) {
  frmMap window;
  window.resize(400, 300);
  window.GraphicsPictureBox->resize(200, 100);
  window.GraphicsPictureBox->SetPicture(QImage());
  window.GraphicsPictureBox->Cls();
  // The red diagonal gives the canvas content of its own, so an empty picture would not pass as
  // equal.
  window.GraphicsPictureBox->Line(0, 0, 50, 50, 0x0000FF);
  // A plain green widget plays the 3D viewer. Without autoFillBackground the palette colour would
  // not be painted. Declared after the window, it is destroyed first and so leaves its parent
  // before the parent deletes its children.
  QWidget viewer(&window);
  viewer.setAutoFillBackground(true);
  QPalette palette = viewer.palette();
  palette.setColor(QPalette::Window, Qt::green);
  viewer.setPalette(palette);
  viewer.resize(120, 80);
  viewer.hide();
  window.Oxel3D1 = &viewer;
  PlotWindowReportPicture source(window);

  // A shown legend would be drawn into the picture, and the comparison with the bare canvas would
  // fail.
  window.pbxColorLegend->hide();
  const QImage canvas = source.VisiblePicture();
  EXPECT_EQ(canvas, window.GraphicsPictureBox->Image()) << "the canvas while the viewer is hidden";

  // The window itself is not shown in this test, so isVisible is false for its children; the
  // choice has to rest on whether each view is itself hidden.
  viewer.show();
  window.GraphicsPictureBox->hide();
  const QImage frame = source.VisiblePicture();
  ASSERT_EQ(frame.size(), QSize(120, 80));
  EXPECT_EQ(QColor(frame.pixel(60, 40)), QColor(Qt::green)) << "the viewer's frame while it is shown";
  window.Oxel3D1 = nullptr;
  EXPECT_TRUE(source.VisiblePicture().isNull()) << "neither view shown: nothing to capture";
}

// The map in a report carries its colour legend, as the screen shows it beside the map.
TEST(PlotWindowReportPicture, TheCanvasPictureCarriesTheColourLegendWhereItStands) {
  frmMap window;
  window.resize(400, 300);
  window.GraphicsPictureBox->resize(200, 100);
  window.GraphicsPictureBox->SetPicture(QImage());
  window.GraphicsPictureBox->Cls();
  forms::PictureBox &legend = *window.pbxColorLegend;
  // The box covers x 150 to 179 and y 20 to 79 of the canvas. The probe at (165, 70) is inside it,
  // (150, 20) is its first pixel and (100, 50) lies to its left.
  legend.setGeometry(150, 20, 30, 60);
  legend.show();
  legend.BackColor = 0x00FF00; // green, as BGR
  legend.Cls();
  // The red patch marks the legend's corner, so a legend drawn a little out of place is noticed.
  legend.Line(0, 0, 5, 5, 0x0000FF, forms::Canvas::BoxStyle::BoxFilled);
  PlotWindowReportPicture source(window);
  const QImage picture = source.VisiblePicture();
  ASSERT_EQ(picture.size(), QSize(200, 100));
  EXPECT_EQ(QColor(picture.pixel(165, 70)), QColor(Qt::green)) << "inside the legend box";
  EXPECT_EQ(QColor(picture.pixel(150, 20)), QColor(legend.Image().pixel(0, 0))) << "its top-left corner";
  EXPECT_EQ(QColor(picture.pixel(100, 50)), QColor(window.GraphicsPictureBox->Image().pixel(100, 50)))
      << "the canvas around it";
  legend.hide();
  EXPECT_EQ(source.VisiblePicture(), window.GraphicsPictureBox->Image()) << "no legend shown: none taken";
}

} // namespace
