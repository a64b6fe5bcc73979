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
  window.GraphicsPictureBox->Line(0, 0, 50, 50, 0x0000FF);
  QWidget viewer(&window);
  viewer.setAutoFillBackground(true);
  QPalette palette = viewer.palette();
  palette.setColor(QPalette::Window, Qt::green);
  viewer.setPalette(palette);
  viewer.resize(120, 80);
  viewer.hide();
  window.Oxel3D1 = &viewer;
  PlotWindowReportPicture source(window);

  const QImage canvas = source.VisiblePicture();
  EXPECT_EQ(canvas, window.GraphicsPictureBox->Image()) << "the canvas while the viewer is hidden";

  viewer.show();
  window.GraphicsPictureBox->hide();
  const QImage frame = source.VisiblePicture();
  ASSERT_EQ(frame.size(), QSize(120, 80));
  EXPECT_EQ(QColor(frame.pixel(60, 40)), QColor(Qt::green)) << "the viewer's frame while it is shown";
  window.Oxel3D1 = nullptr;
  EXPECT_TRUE(source.VisiblePicture().isNull()) << "neither view shown: nothing to capture";
}

} // namespace
