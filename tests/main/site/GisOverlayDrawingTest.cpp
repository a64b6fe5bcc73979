// The site space's overlay drawing, which the maps use by default: a drawing file is read
// on first use and drawn in its colour; printing overlays says it is not available yet.
#include "main/site/GisOverlayDrawing.h"

#include <gtest/gtest.h>

#include <QImage>

#include <fstream>

#include "main/core/clsGISDraw.h"
#include "platform/forms/ImageCanvas.h"
#include "platform/vbrt/RtError.h"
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

TEST(GisOverlayDrawing, PrintingAnOverlaySaysItIsNotAvailableYet) {
  clsGISDraw overlay;
  forms::ImageCanvas canvas(10, 10);
  try {
    site::CurrentGisOverlayDrawing().PrintMap(overlay, canvas, 0, 1, 0, 1);
    FAIL() << "printing raised nothing";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Description(), "Printing GIS layers is not available yet.");
  }
}

} // namespace
