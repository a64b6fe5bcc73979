// Where the colour legend box stands beside a sample data map of the QuickStart project, on
// canvases of several shapes, and how a zoomed map is drawn: its window framed by axes, tick
// labels and titles, its samples kept inside the frame, the window kept as chosen.
#include <QImage>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "main/core/Session.h"
#include "main/core/clsPictureProperties.h"
#include "main/core/clsTitles.h"
#include "main/plot/clsMapStructure.h"
#include "main/plot/clsSpatialMapper.h"
#include "main/plot/modGraphicFunctionsLibrary.h"
#include "main/plot/modGraphicFunctionsLibrarySupport.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/vbrt/Format.h"
#include "tests/main/plot/QuickStartDataMap.h"

namespace {

namespace lib = modGraphicFunctionsLibrary;

class MapFrameOfAProjectTest : public QuickStartDataMapTest {
protected:
  void SetUp() override {
    QuickStartDataMapTest::SetUp();
    ASSERT_GT(OpenTheLeadSamples(), 0);
  }

  // Device rectangle of a rectangle given by its left, top (north) edge, width and height
  // in the canvas's units.
  static QRectF Pixels(const forms::Canvas &canvas, double left, double top, double width, double height) {
    return QRectF(canvas.ToDevice(left, top), canvas.ToDevice(left + width, top - height)).normalized();
  }
  static QRectF PlotRange(const forms::Canvas &canvas, const clsMapStructure &map) {
    return QRectF(canvas.ToDevice(map.HorizontalPlotMinimum, map.VerticalPlotMaximum),
                  canvas.ToDevice(map.HorizontalPlotMaximum, map.VerticalPlotMinimum))
        .normalized();
  }
  QRectF LegendBox(const forms::Canvas &canvas) const {
    return Pixels(canvas, window.boxLeft, window.boxTop, window.boxWidth, window.boxHeight);
  }
  // The main title as the title drawing prints it: centred over the plot, its top a tenth of
  // the canvas height above the plot.
  static QRectF MainTitle(forms::Canvas &canvas, const clsMapStructure &map) {
    const clsTitles &t = *map.TitleInformation;
    lib::support::SetFont(canvas, t.MainTitleFontName, t.MainTitleFontSize, t.MainTitleFontBold,
                          t.MainTitleFontItalic);
    const QString title = QString::fromStdString(map.Maintitle);
    const double width = canvas.TextWidth(title), height = std::abs(canvas.TextHeight(title));
    const double centre =
        map.HorizontalPlotMinimum + t.MainTitleXPosition * (map.HorizontalPlotMaximum - map.HorizontalPlotMinimum);
    const double top = map.VerticalPlotMaximum - map.ScaleHeight() * map.SpacingPercentBetweenMainTitleAndPicture;
    return Pixels(canvas, centre - width / 2, top, width, height);
  }
  // Half the width of the x tick label at the plot's right edge, in pixels.
  static double HalfTheLastXLabel(forms::Canvas &canvas, const clsMapStructure &map) {
    std::string label = vbrt::GeneralNumber(map.HorizontalPlotMaximum);
    lib::ApplyStructureFontToCanvas(0, false, true, map, canvas, label);
    return std::abs(canvas.TextWidth(QString::fromStdString(label)) / canvas.UnitsPerPixelX()) / 2;
  }
  // Pixels of a strong colour (sample symbols) in the image outside a rectangle.
  static long ColouredOutside(const QImage &image, const QRectF &inside) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        if (inside.adjusted(-1, -1, 1, 1).contains(x, y))
          continue;
        const QColor c(image.pixel(x, y));
        const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
        count += spread > 80;
      }
    return count;
  }
  static long DarkIn(const QImage &image, const QRectF &area) {
    long count = 0;
    const QRect r = area.toAlignedRect().intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        count += qGray(image.pixel(x, y)) < 100;
    return count;
  }
};

TEST_F(MapFrameOfAProjectTest, TheLegendBoxStandsBesideTheMapClearOfPlotLabelsAndTitle) {
  struct Shape {
    int width, height;
  };
  for (const Shape shape : {Shape{800, 600}, Shape{600, 800}, Shape{1100, 450}, Shape{420, 900}}) {
    SCOPED_TRACE(std::to_string(shape.width) + " x " + std::to_string(shape.height));
    forms::ImageCanvas canvas(shape.width, shape.height);
    window.mapCanvas = &canvas;
    window.legendBoxMoves = 0;
    clsMapStructure map;
    lib::RenderPointDataMap(map, LeadMapInputs(canvas));
    ASSERT_TRUE(window.legendBoxVisible);
    EXPECT_EQ(window.legendBoxMoves, 1);

    const QRectF all(0, 0, shape.width, shape.height);
    const QRectF box = LegendBox(canvas), plot = PlotRange(canvas, map);
    EXPECT_TRUE(all.contains(box)) << "box " << box.left() << "," << box.top() << " " << box.width() << " x "
                                   << box.height();
    EXPECT_TRUE(all.contains(plot));
    EXPECT_GE(box.left(), plot.right() + HalfTheLastXLabel(canvas, map)) << "the plot and its last x label";
    EXPECT_FALSE(box.intersects(MainTitle(canvas, map))) << map.Maintitle;
    // The legend is drawn in the box's own scale, which follows the box's place.
    EXPECT_DOUBLE_EQ(window.legendBox.ScaleLeft(), window.boxLeft);
    EXPECT_DOUBLE_EQ(window.legendBox.ScaleTop(), window.boxTop);
    EXPECT_DOUBLE_EQ(map.LegendLeft, window.boxLeft);
    // The scale kept for the resize rule is the one the map is drawn with.
    EXPECT_DOUBLE_EQ(window.pictureScale[2], canvas.ScaleWidth());
    EXPECT_DOUBLE_EQ(window.plotTimeWidth, canvas.ScaleWidth());
  }
}

TEST_F(MapFrameOfAProjectTest, ABoxTheAnalystPlacedStaysWhereHePutIt) {
  forms::ImageCanvas canvas(600, 800);
  window.mapCanvas = &canvas;
  window.placedByAnalyst = true;
  clsMapStructure map;
  lib::RenderPointDataMap(map, LeadMapInputs(canvas));
  EXPECT_EQ(window.legendBoxMoves, 0);
  EXPECT_DOUBLE_EQ(window.boxLeft, 80);
  EXPECT_DOUBLE_EQ(window.boxTop, 90);
}

TEST_F(MapFrameOfAProjectTest, AZoomedMapShowsItsWindowFramedByAxesAndTitles) {
  forms::ImageCanvas canvas(900, 650);
  window.mapCanvas = &canvas;
  clsPictureProperties &picture = *kova::CurrentSession().Records().pictureProperties;
  // The zoom tool's window around the middle of the samples.
  const double e0 = kova::CurrentSession().Records().siteBoundaries->EastingMinimum(),
               e1 = kova::CurrentSession().Records().siteBoundaries->EastingMaximum();
  const double n0 = kova::CurrentSession().Records().siteBoundaries->NorthingMinimum(),
               n1 = kova::CurrentSession().Records().siteBoundaries->NorthingMaximum();
  double top = 0, height = 0, width = 0, left = 0;
  lib::CalculatePictureScaleForExtents(canvas, e0 + 0.3 * (e1 - e0), e0 + 0.7 * (e1 - e0), n0 + 0.3 * (n1 - n0),
                                       n0 + 0.7 * (n1 - n0), top, height, width, left);
  picture.setZoomScaleLeft(left);
  picture.setZoomScaleTop(top);
  picture.setZoomScaleWidth(width);
  picture.setZoomScaleHeight(height);
  picture.setThePictureIsZoomed(true);

  clsMapStructure map;
  lib::RenderPointDataMap(map, LeadMapInputs(canvas));
  EXPECT_TRUE(map.ClipsToThePlotRange);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMinimum, left);
  EXPECT_DOUBLE_EQ(map.HorizontalPlotMaximum, left + width);
  EXPECT_DOUBLE_EQ(map.VerticalPlotMaximum, top);
  EXPECT_DOUBLE_EQ(map.VerticalPlotMinimum, top + height);
  // Room for labels and titles on every side of the window.
  EXPECT_LT(map.ScaleLeft(), left);
  EXPECT_GT(map.ScaleLeft() + map.ScaleWidth(), left + width);
  EXPECT_GT(map.Scaletop(), top);
  EXPECT_LT(map.Scaletop() + map.ScaleHeight(), top + height);
  // The window stays as chosen: drawing the map again shows the same part of the site.
  EXPECT_DOUBLE_EQ(picture.ZoomScaleLeft(), left);
  EXPECT_DOUBLE_EQ(picture.ZoomScaleWidth(), width);
  EXPECT_DOUBLE_EQ(picture.ZoomScaleTop(), top);
  EXPECT_DOUBLE_EQ(picture.ZoomScaleHeight(), height);
  clsMapStructure again;
  lib::RenderPointDataMap(again, LeadMapInputs(canvas));
  EXPECT_DOUBLE_EQ(again.ScaleWidth(), map.ScaleWidth());
  EXPECT_DOUBLE_EQ(again.ScaleLeft(), map.ScaleLeft());

  ASSERT_TRUE(clsSpatialMapper().DrawDataMap(again, nullptr));
  const QImage image = canvas.Image();
  const QRectF plot = PlotRange(canvas, again);
  // The bottom axis line along the window's lower edge, the tick labels under it and the
  // y tick labels left of it.
  EXPECT_GT(DarkIn(image, QRectF(plot.left(), plot.bottom() - 1, plot.width(), 3)), 0.9 * plot.width());
  EXPECT_GT(DarkIn(image, QRectF(plot.left() - 20, plot.bottom() + 4, plot.width() + 40, 20)), 30)
      << "x tick labels";
  EXPECT_GT(DarkIn(image, QRectF(plot.left() - 60, plot.top() - 10, 56, plot.height() + 20)), 30)
      << "y tick labels";
  EXPECT_GT(DarkIn(image, QRectF(0, 0, image.width(), plot.top() - 2)), 30) << "the main title";
  // Samples beyond the window are not drawn over the labels.
  EXPECT_EQ(ColouredOutside(image, plot), 0);
  EXPECT_FALSE(canvas.HasClip()) << "the clip ends with the map";
  // The samples a block map draws after its blocks stay inside the window too.
  canvas.Cls();
  clsSpatialMapper().DrawBlockMap(again, nullptr);
  EXPECT_EQ(ColouredOutside(canvas.Image(), plot), 0) << "block map";
  EXPECT_FALSE(canvas.HasClip()) << "the clip ends with the block map";
}

TEST_F(MapFrameOfAProjectTest, AWholeMapKeepsItsFrameAsTheWindowOfALaterShift) {
  forms::ImageCanvas canvas(800, 600);
  clsMapStructure map;
  lib::RenderPointDataMap(map, LeadMapInputs(canvas));
  const clsPictureProperties &picture = *kova::CurrentSession().Records().pictureProperties;
  // The frame holds the plot range and lies inside the drawn window.
  EXPECT_LE(picture.ZoomScaleLeft(), map.HorizontalPlotMinimum);
  EXPECT_GE(picture.ZoomScaleLeft() + picture.ZoomScaleWidth(), map.HorizontalPlotMaximum);
  EXPECT_GE(picture.ZoomScaleTop(), map.VerticalPlotMaximum);
  EXPECT_LE(picture.ZoomScaleTop() + picture.ZoomScaleHeight(), map.VerticalPlotMinimum);
  EXPECT_GT(picture.ZoomScaleLeft(), map.ScaleLeft());
  EXPECT_LT(picture.ZoomScaleWidth(), map.ScaleWidth());
  EXPECT_LT(picture.ZoomScaleTop(), map.Scaletop());
  // Shown zoomed, the frame gives the same window again.
  kova::CurrentSession().Records().pictureProperties->setThePictureIsZoomed(true);
  clsMapStructure zoomed;
  lib::RenderPointDataMap(zoomed, LeadMapInputs(canvas));
  EXPECT_NEAR(zoomed.ScaleWidth(), map.ScaleWidth(), 0.02 * map.ScaleWidth());
  EXPECT_NEAR(zoomed.ScaleLeft(), map.ScaleLeft(), 0.02 * map.ScaleWidth());
}

} // namespace
