// The viewer's DXF map layer: reading the site plan, the errors of a file it cannot read,
// when its display list is compiled again, and its drawing in the scene, on a picture box
// and on the printer.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <fstream>

#include "platform/forms/ImageCanvas.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"
#include "platform/vbrt/RtError.h"
#include "tests/support/TestHome.h"
#include "tests/support/TestPaths.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsGISStructurePrintOxel3D.h"

using namespace oxel;

namespace {

constexpr long kRed = 255;

std::string sitePlan() {
  return kova::test::FixturesDir() + "/dxf/site-plan.dxf";
}

std::shared_ptr<clsGISStructurePrintOxel3D> readSitePlan() {
  auto layer = std::make_shared<clsGISStructurePrintOxel3D>();
  layer->setDXFFile(sitePlan());
  layer->Translate();
  return layer;
}

std::string translateFailure(clsGISStructurePrintOxel3D &layer, long *number = nullptr) {
  try {
    layer.Translate();
  } catch (const vbrt::RtError &error) {
    if (number)
      *number = error.Number();
    EXPECT_EQ(error.Source(), "clsGISStructurePrint");
    return error.Description();
  }
  return "no error";
}

bool isBlack(const QImage &image, int x, int y) {
  return image.pixelColor(x, y) == QColor(0, 0, 0);
}

TEST(clsGISStructurePrintOxel3D, ANewLayerIsAnUnreadBlackLayerThatIsOnAtHeightZero) {
  clsGISStructurePrintOxel3D layer;
  EXPECT_FALSE(layer.Translated());
  EXPECT_TRUE(layer.LayerOn());
  EXPECT_EQ(layer.LayerColor(), 0);
  EXPECT_EQ(layer.Z(), 0);
  EXPECT_EQ(layer.AlphaforTransparency(), 1.0);
  EXPECT_EQ(layer.IDName(), "");
  EXPECT_EQ(layer.MapType(), MAPFILE_TYPE_DXF);
  EXPECT_GT(layer.DisplayListNumber(), 0);
  clsGISStructurePrintOxel3D other;
  EXPECT_NE(other.DisplayListNumber(), layer.DisplayListNumber());
}

TEST(clsGISStructurePrintOxel3D, TheSitePlanIsReadIntoItsSegmentsAndExtent) {
  const auto layer = readSitePlan();
  ASSERT_TRUE(layer->Translated());
  EXPECT_EQ(layer->NumberOfLines(), 97); // 3 fence lines, 4 building sides, 90 circle steps
  EXPECT_EQ(layer->MinX(), 90);
  EXPECT_EQ(layer->MinY(), 190);
  EXPECT_EQ(layer->MaxX(), 320);
  EXPECT_EQ(layer->MaxY(), 340);
  EXPECT_FALSE(layer->bOpenGLDisplayListSetUp());
}

TEST(clsGISStructurePrintOxel3D, ANewFileMakesTheLayerUnreadAndIsAnnounced) {
  const auto layer = readSitePlan();
  int announced = 0;
  layer->NewDXFFile = [&](clsGISStructurePrint &which) {
    EXPECT_EQ(&which, layer.get());
    ++announced;
  };
  layer->setDXFFile(sitePlan());
  EXPECT_EQ(announced, 1);
  EXPECT_FALSE(layer->Translated());
}

TEST(clsGISStructurePrintOxel3D, AMissingOrUnreadableFileRaisesTheTranslateErrorAndStaysUnread) {
  clsGISStructurePrintOxel3D layer;
  const std::string missing = kova::test::MakeScratchFolder("dxf") + "/absent.dxf";
  layer.setDXFFile(missing);
  long number = 0;
  EXPECT_EQ(translateFailure(layer, &number),
            "Error translating DXF file;File '" + missing + "' does not exist");
  EXPECT_EQ(number, -2147220988);
  EXPECT_FALSE(layer.Translated());
  layer.setDXFFile("");
  EXPECT_EQ(translateFailure(layer), "Error translating DXF file;File '' does not exist");

  const std::string junk = kova::test::MakeScratchFolder("dxf") + "/junk.dxf";
  std::ofstream(junk) << "no drawing here\n";
  layer.setDXFFile(junk);
  EXPECT_EQ(translateFailure(layer), "Error translating DXF file;Could not get number of lines (File '" +
                                         junk + "' is not a readable DXF drawing)");
  EXPECT_FALSE(layer.Translated());

  // A drawing cut off at a coordinate that is no number gives no layer, and says so.
  const std::string cut = kova::test::MakeScratchFolder("dxf") + "/cut.dxf";
  std::ofstream(cut) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0.0\n20\nx7";
  layer.setDXFFile(cut);
  EXPECT_EQ(translateFailure(layer),
            "Error translating DXF file;Could not get number of lines (File '" + cut +
                "' is not a sound DXF drawing: line 12: the value 'x7' (group code 20) "
                "is not a number)");
  EXPECT_FALSE(layer.Translated());
}

TEST(clsGISStructurePrintOxel3D, OnlyADifferentHeightOrColourMakesTheDisplayListStale) {
  const auto layer = readSitePlan();
  layer->setbOpenGLDisplayListSetUp(true);
  layer->setZ(0);
  layer->setLayerColor(0);
  layer->setAlphaforTransparency(0.5);
  EXPECT_TRUE(layer->bOpenGLDisplayListSetUp());
  layer->setZ(4);
  EXPECT_FALSE(layer->bOpenGLDisplayListSetUp());
  layer->setbOpenGLDisplayListSetUp(true);
  layer->setLayerColor(kRed);
  EXPECT_FALSE(layer->bOpenGLDisplayListSetUp());
}

// The scene over the site: x 80..330, y 180..350 on 250 x 170 pixels, so a map unit is one
// pixel; window rows count from the top (row = 350 - y).
void lookAtTheSite(test::OffscreenGL &gl) {
  gl.reset(1, 1, 1);
  gl.orthographic(80, 330, 180, 350);
}

TEST(clsGISStructurePrintOxel3D, TheLayerIsDrawnInTheSceneInItsColourOrTheOneGiven) {
  test::OffscreenGL gl(250, 170);
  OXEL_REQUIRE_GL(gl);
  const auto layer = readSitePlan();
  layer->setLayerColor(kRed);
  lookAtTheSite(gl);
  layer->WriteOpenGL(false);
  EXPECT_TRUE(layer->bOpenGLDisplayListSetUp());
  // The fence's south line y = 190 at x = 200, and the building's west side x = 150.
  EXPECT_TRUE(gl.anyPixelNear(120, 160, {255, 0, 0}));
  EXPECT_TRUE(gl.anyPixelNear(70, 80, {255, 0, 0}));
  EXPECT_TRUE(gl.pixelNear(40, 40, {255, 255, 255})) << "nothing between the lines";
  lookAtTheSite(gl);
  layer->WriteOpenGL(true, 255 * 256);
  EXPECT_TRUE(gl.anyPixelNear(120, 160, {0, 255, 0}));
  EXPECT_EQ(gl.error(), 0u);
}

TEST(clsGISStructurePrintOxel3D, AColourOrAlphaChangeReplaysTheListAndAHeightChangeCompilesItAgain) {
  test::OffscreenGL gl(250, 170);
  OXEL_REQUIRE_GL(gl);
  const auto layer = readSitePlan();
  lookAtTheSite(gl);
  layer->WriteOpenGL(false);
  // Put a marker line (y = 265 across the site) into the layer's list: what the layer draws
  // from now on shows whether it replayed its list or compiled it again.
  glNewList(static_cast<GLuint>(layer->DisplayListNumber()), GL_COMPILE);
  glBegin(GL_LINES);
  glVertex3d(80, 265, 0);
  glVertex3d(330, 265, 0);
  glEnd();
  glEndList();
  lookAtTheSite(gl);
  layer->setAlphaforTransparency(1.0);
  layer->setZ(0);
  layer->WriteOpenGL(true, kRed);
  EXPECT_TRUE(gl.anyPixelNear(20, 85, {255, 0, 0})) << "the list replayed in the colour given";
  EXPECT_FALSE(gl.anyPixelNear(120, 160, {255, 0, 0})) << "not compiled again";
  lookAtTheSite(gl);
  layer->setZ(0.5);
  layer->WriteOpenGL(true, kRed);
  EXPECT_TRUE(gl.anyPixelNear(120, 160, {255, 0, 0})) << "a new height compiles the segments again";
  EXPECT_FALSE(gl.anyPixelNear(20, 85, {255, 0, 0}));
}

TEST(clsGISStructurePrintOxel3D, AnUnreadLayerDrawsNothingAnywhere) {
  test::OffscreenGL gl(250, 170);
  OXEL_REQUIRE_GL(gl);
  clsGISStructurePrintOxel3D layer;
  lookAtTheSite(gl);
  layer.WriteOpenGL(true, kRed);
  EXPECT_FALSE(layer.bOpenGLDisplayListSetUp());
  EXPECT_FALSE(gl.anyPixelNear(120, 160, {255, 0, 0}, 8, 200));
  layer.DrawMap(); // no picture box needed for nothing
}

TEST(clsGISStructurePrintOxel3D, OnAPictureBoxEverySegmentEndLandsOnItsPixel) {
  const auto layer = readSitePlan();
  forms::ImageCanvas picture(461, 301);
  // Two pixels to a map unit, the north at the top: x' = 2 (x - 90), y' = 2 (340 - y).
  picture.Scale(90, 340, 320.5, 189.5);
  layer->setPictureBox(&picture);
  layer->setLayerColor(kRed);
  layer->DrawMap();
  const QImage &image = picture.Image();
  EXPECT_EQ(image.pixelColor(0, 300), QColor(255, 0, 0)) << "(90, 190)";
  EXPECT_EQ(image.pixelColor(120, 180), QColor(255, 0, 0)) << "the building's corner (150, 250)";
  EXPECT_EQ(image.pixelColor(240, 100), QColor(255, 0, 0)) << "the building's corner (210, 290)";
  EXPECT_EQ(image.pixelColor(130, 150), QColor(255, 255, 255)) << "inside the building";
  clsGISStructurePrintOxel3D noBox;
  noBox.setDXFFile(sitePlan());
  noBox.Translate();
  EXPECT_THROW(noBox.DrawMap(), vbrt::RtError);
}

TEST(clsGISStructurePrintOxel3D, TwentyThousandSegmentsAreAllDrawn) {
  // One segment on each pixel row, from x 0 to 6; map units are pixels with y downwards.
  std::vector<double> segments(1 + 4 * 20000, 0.0);
  for (long k = 0; k < 20000; ++k) {
    segments[1 + 4 * k] = 0;
    segments[2 + 4 * k] = static_cast<double>(k);
    segments[3 + 4 * k] = 6;
    segments[4 + 4 * k] = static_cast<double>(k);
  }
  forms::ImageCanvas picture(8, 20000);
  picture.Scale(0, 0, 8, 20000);
  clsGISStructurePrintOxel3D layer;
  layer.PrintorDraw(segments, 20000, &picture, 0, 0);
  const QImage &image = picture.Image();
  long drawn = 0;
  for (int row = 0; row < 20000; ++row)
    drawn += isBlack(image, 3, row) ? 1 : 0;
  EXPECT_EQ(drawn, 20000);
  EXPECT_THROW(layer.PrintorDraw(segments, 20001, &picture, 0, 0), vbrt::RtError)
      << "more than the array holds";
}

TEST(clsGISStructurePrintOxel3D, PrintingBeforeAnyPrinterWasGivenSaysSoAndDrawsNothing) {
  forms::ScriptedResponder responder;
  forms::ScopedResponder scoped(responder);
  responder.queueMessage(forms::vbOK);
  const auto layer = readSitePlan();
  layer->PrintorDraw(layer->Drawing()->coordinates, layer->NumberOfLines(), nullptr, 0, 0, true);
  ASSERT_EQ(responder.promptTexts().size(), 1);
  EXPECT_EQ(
      responder.promptTexts().front(),
      "Print requested, but there is no device context for printer yet. You must currently use the Routine "
      "'PrintIt', passing the Printer as an argument, to call this function.");
}

TEST(clsGISStructurePrintOxel3D, APrintedLayerIsBlackAndClippedToItsWindowInDeviceUnits) {
  // A drawing in kilometres: the fence's east line x = 0.32 km from y 0.19 to 0.34 km.
  std::vector<double> segments = {0, 0.32, 0.19, 0.32, 0.34};
  auto layer = readSitePlan();
  layer->setLayerColor(kRed);
  forms::ImageCanvas printer(1000, 1000);
  // The page spans x 0..0.4 and y 0..0.4 km; the clip window keeps y 0.25..0.30 only.
  layer->PrintMap(printer, 0, 0.4, 0, 0.4, 0, 0.4, 0.25, 0.30);
  printer.Cls();
  layer->PrintorDraw(segments, 1, nullptr, 0, 0, true, 0, 0.4, 0, 0.4, 0, 0.4, 0.25, 0.30);
  const QImage &image = printer.Image();
  // x' = 0.32 / 0.4 * 1000 = 800; rows 250 (0.30 km) to 375 (0.25 km) are inside the clip.
  EXPECT_TRUE(isBlack(image, 800, 300));
  EXPECT_TRUE(isBlack(image, 800, 370));
  // Rounding the clip's y to whole kilometres first would have kept the whole page.
  EXPECT_FALSE(isBlack(image, 800, 200));
  EXPECT_FALSE(isBlack(image, 800, 450));
}

} // namespace
