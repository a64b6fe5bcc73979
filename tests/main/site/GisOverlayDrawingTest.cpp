// The site space's overlay drawing, which the maps use by default: a drawing file is read
// on first use and drawn in its colour; on the printer a drawing file prints in black and a
// shape file as on the screen.
#include "main/site/GisOverlayDrawing.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

#include "main/core/clsGISDraw.h"
#include "platform/forms/ImageCanvas.h"
#include "tests/main/site/OverlayFixtures.h"
#include "tests/support/TestHome.h"

namespace {

// One LINE from (0, 100) to (100, 0).
const char *kDiagonal = "0\nSECTION\n2\nENTITIES\n"
                        "0\nLINE\n8\n0\n10\n0\n20\n100\n30\n0\n11\n100\n21\n0\n31\n0\n"
                        "0\nENDSEC\n0\nEOF\n";

TEST(GisOverlayDrawing, ADrawingFileIsReadOnFirstUseAndDrawnInItsColour) {
  const std::string path = kova::test::MakeScratchFolder("overlay") + "/diagonal.dxf";
  std::ofstream(path, std::ios::binary) << kDiagonal;
  clsGISDraw overlay;
  overlay.setDXFFile(path);
  overlay.setLayerColor(0x0000FF);
  ASSERT_FALSE(overlay.Translated());
  forms::ImageCanvas canvas(200, 200);
  canvas.Scale(0, 100, 100, 0);
  site::CurrentGisOverlayDrawing().DrawMap(overlay, canvas);
  EXPECT_TRUE(overlay.Translated());
  EXPECT_EQ(canvas.Image().pixel(100, 100), qRgb(255, 0, 0)) << "on the diagonal";
  EXPECT_EQ(canvas.Image().pixel(150, 120), qRgb(255, 255, 255)) << "off it";
}

// On the printer a drawing file is drawn in black, its x range across the page's width and its
// y range down the page's height, clipped to the window.
TEST(GisOverlayDrawing, APrintedDrawingFileIsBlackOverThePageWindowAndClipped) {
  const std::string path = kova::test::MakeScratchFolder("print") + "/diagonal.dxf";
  std::ofstream(path, std::ios::binary) << kDiagonal;
  clsGISDraw overlay;
  overlay.setDXFFile(path);
  overlay.setLayerColor(0x0000FF);
  forms::ImageCanvas page(200, 200);
  page.Scale(0, 100, 100, 0);
  site::CurrentGisOverlayDrawing().PrintMap(overlay, page, 0, 100, 0, 100);
  EXPECT_TRUE(overlay.Translated()) << "read on first use";
  EXPECT_EQ(page.Image().pixel(100, 100), qRgb(0, 0, 0)) << "black, whatever its screen colour";
  EXPECT_EQ(page.Image().pixel(20, 20), qRgb(0, 0, 0));
  EXPECT_EQ(page.Image().pixel(150, 120), qRgb(255, 255, 255));

  // The window 50..100 x 0..50 spans the page: the diagonal crosses it from its top-left.
  forms::ImageCanvas half(200, 200);
  half.Scale(50, 50, 100, 0);
  site::CurrentGisOverlayDrawing().PrintMap(overlay, half, 50, 100, 0, 50);
  EXPECT_EQ(half.Image().pixel(0, 0), qRgb(0, 0, 0));
  EXPECT_EQ(half.Image().pixel(100, 100), qRgb(0, 0, 0));
  EXPECT_EQ(half.Image().pixel(198, 198), qRgb(0, 0, 0));
  EXPECT_EQ(half.Image().pixel(100, 20), qRgb(255, 255, 255));
}

TEST(GisOverlayDrawing, ADrawingFileThatCannotBeReadPrintsNothing) {
  clsGISDraw overlay;
  overlay.setDXFFile(kova::test::MakeScratchFolder("print") + "/missing.dxf");
  forms::ImageCanvas page(50, 50);
  page.Scale(0, 1, 1, 0);
  site::CurrentGisOverlayDrawing().PrintMap(overlay, page, 0, 1, 0, 1);
  EXPECT_FALSE(overlay.Translated());
  for (int x = 0; x < 50; x += 7)
    for (int y = 0; y < 50; y += 7)
      EXPECT_EQ(page.Image().pixel(x, y), qRgb(255, 255, 255));
}

// A printed map holds the shape-file overlays the screen shows, in their colour, and
// nothing of them outside the page window.
TEST(GisOverlayDrawing, APrintedShapeFileIsDrawnAsOnTheScreenWithinTheWindow) {
  auto info = std::make_shared<clsShapeFileInformation>();
  info->setShapeFileName(overlayfixtures::WriteShapeFile("across", SHPT_ARC, {{{0, 50}, {100, 50}}}));
  info->TranslateShapeFile();
  ASSERT_TRUE(info->Translated());
  info->setShapeFileColor(0x00FF00);
  info->setShapeFileLayerIsOn(true);
  clsGISDraw overlay;
  overlay.setShapeFileInformation(info);
  forms::ImageCanvas page(200, 200);
  page.Scale(0, 100, 100, 0);
  site::CurrentGisOverlayDrawing().PrintMap(overlay, page, 0, 50, 0, 100);
  EXPECT_EQ(page.Image().pixel(50, 100), qRgb(0, 255, 0));
  EXPECT_EQ(page.Image().pixel(150, 100), qRgb(255, 255, 255)) << "outside the window";
}

} // namespace
