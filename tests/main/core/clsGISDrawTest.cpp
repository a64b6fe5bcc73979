/*
 * Tests a map layer from setting its file, through Translate, to drawing on a canvas. WriteDrawing
 * puts a small DXF drawing into a scratch folder; Translate turns it into line segments and an
 * extent, and DrawMap paints them in the layer colour. The static helpers for batching and pixel
 * mapping are tested by themselves with plain numbers. Translated tells whether a drawing has been
 * read, and it goes back to false when the file is set again.
 */
#include "main/core/clsGISDraw.h"

#include "platform/forms/ImageCanvas.h"
#include "tests/support/TestHome.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

namespace {

// Three LINEs and a closed LWPOLYLINE of four vertices: seven segments, a TEXT that adds none.
const char *kDrawing = "0\nSECTION\n2\nENTITIES\n"
                       "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n100\n21\n0\n31\n0\n"
                       "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n0\n21\n100\n31\n0\n"
                       "0\nLINE\n8\n0\n10\n0\n20\n100\n30\n0\n11\n100\n21\n0\n31\n0\n"
                       "0\nLWPOLYLINE\n8\n0\n90\n4\n70\n1\n10\n20\n20\n20\n10\n40\n20\n20\n10\n40\n20\n40\n10\n20\n20\n40\n"
                       "0\nTEXT\n8\n0\n10\n5\n20\n5\n30\n0\n40\n1\n1\nnote\n"
                       "0\nENDSEC\n0\nEOF\n";

std::string WriteDrawing() {
  const std::string path = kova::test::MakeScratchFolder("gis") + "/site.dxf";
  // The temporary stream is closed at the end of this statement, so the drawing is on disk before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << kDrawing;
  return path;
}

TEST(clsGISDraw, ANewLayerIsAnEmptyDrawingLayerThatIsOn) {
  clsGISDraw layer;
  EXPECT_FALSE(layer.IsAShapeFile());
  EXPECT_TRUE(layer.LayerOn());
  EXPECT_EQ(layer.LayerColor(), 0);
  EXPECT_FALSE(layer.Translated());
  EXPECT_EQ(layer.DXFFile(), "");
  EXPECT_EQ(layer.MinX() + layer.MaxX() + layer.MinY() + layer.MaxY(), 0);
  layer.setShapeFileInformation(std::make_shared<clsShapeFileInformation>());
  // The kind of layer depends on the shape file name being filled in, not on the record being
  // present.
  EXPECT_FALSE(layer.IsAShapeFile()) << "a record without a file name";
  layer.ShapeFileInformation()->setShapeFileName("/gis/roads.shp");
  EXPECT_TRUE(layer.IsAShapeFile());
}

TEST(clsGISDraw, ADrawingIsReadIntoSegmentsAndAnExtent) {
  clsGISDraw layer;
  layer.setDXFFile(WriteDrawing());
  layer.Translate();
  ASSERT_TRUE(layer.Translated());
  EXPECT_EQ(layer.NumberOfSegments(), 7);
  EXPECT_EQ(layer.MinX(), 0);
  EXPECT_EQ(layer.MaxX(), 100);
  EXPECT_EQ(layer.MaxY(), 100);
  // Even the same path counts as a new file, so Translate has to run again before the segments can
  // be used.
  layer.setDXFFile(layer.DXFFile());
  EXPECT_FALSE(layer.Translated()) << "a new file discards what was read";
  EXPECT_EQ(layer.NumberOfSegments(), 0);
}

TEST(clsGISDraw, AMissingDrawingIsNotReadAndRaisesNothing) {
  clsGISDraw layer;
  layer.setDXFFile(kova::test::MakeScratchFolder("gis") + "/absent.dxf");
  layer.Translate();
  // The failure shows only in this flag, so a caller has to look at it after Translate.
  EXPECT_FALSE(layer.Translated());
}

// Full batches come first and the rest last: 20000 gives 8192 + 8192 + 3616. An exact multiple
// adds no empty batch, and no segments give no batch at all.
TEST(clsGISDraw, SegmentsGoToTheDeviceInBatchesOf8192) {
  using V = std::vector<long>;
  const std::pair<long, V> cases[] = {
      {8192, V{8192}}, {8193, V{8192, 1}}, {20000, V{8192, 8192, 3616}}, {1, V{1}}, {0, V{}}};
  for (const auto &[n, batches] : cases)
    EXPECT_EQ(clsGISDraw::GisLineBatches(n), batches) << n;
}

TEST(clsGISDraw, SegmentsAreMappedToWholePixelsWithHalvesToEven) {
  // Element 0 of the array is skipped; x1, y1, x2 and y2 follow. The scale starts at the top left
  // (0, 100) with a height of -100, so y = 100 maps to pixel 0 and y = 0 to pixel 200.
  const auto square = clsGISDraw::GisPixelSegments({0, 0, 100, 100, 0}, 1, 0, 100, 100, -100, 200, 200);
  ASSERT_EQ(square.size(), 1u);
  EXPECT_EQ(square[0], QLine(0, 0, 200, 200));
  // A scale of 128 units on 256 pixels maps by exactly 2: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, 253.5 -> 254.
  const auto halves =
      clsGISDraw::GisPixelSegments({0, 0.25, 128, 0.75, 126.75}, 1, 0, 128, 128, -128, 256, 256);
  // The second end is x = 0.75, giving 1.5 and so 2, and y = 126.75, giving (128 - 126.75) * 2 =
  // 2.5 and so 2. Rounding halves up would give 3.
  EXPECT_EQ(halves[0], QLine(0, 0, 2, 2));
  const auto more = clsGISDraw::GisPixelSegments({0, 1.25, 1.25, 126.75, 0.25}, 1, 0, 128, 128, -128, 256, 256);
  EXPECT_EQ(more[0], QLine(2, 254, 254, 256));
}

TEST(clsGISDraw, ADrawingLayerDrawsItsLinesInItsColour) {
  clsGISDraw layer;
  layer.setDXFFile(WriteDrawing());
  layer.Translate();
  // Red is in the low byte of a layer colour, unlike in the qRgb values compared below.
  layer.setLayerColor(0x0000FF);
  forms::ImageCanvas canvas(200, 200);
  // The scale runs from y = 100 at the top to 0 at the bottom, two pixels to a unit, so pixel (60,
  // 160) is the point (30, 20).
  canvas.Scale(0, 100, 100, 0);
  layer.DrawMap(canvas);
  const QImage &image = canvas.Image();
  EXPECT_EQ(image.pixel(100, 100), qRgb(255, 0, 0)) << "the diagonal from (0, 100) to (100, 0)";
  EXPECT_EQ(image.pixel(60, 160), qRgb(255, 0, 0)) << "the square's lower side at y = 20";
  EXPECT_EQ(image.pixel(150, 120), qRgb(255, 255, 255));
}

} // namespace
