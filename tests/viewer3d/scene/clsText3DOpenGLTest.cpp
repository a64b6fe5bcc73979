/*
 * Checks text drawn from glyph display lists, and the title box and north arrow that draw their
 * lettering through it. The lists for a font are made first, in a current GL context; measuring
 * and drawing then use them. A monospaced font loaded from a fixed file keeps widths and pixel
 * positions predictable. Most checks look for dark or coloured pixels in a small offscreen window
 * whose rows count from the top.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QFontDatabase>
#include <QStringList>
#include <vector>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsNorthArrow.h"
#include "viewer3d/scene/clsOpenGLTitleBox.h"
#include "viewer3d/scene/clsText3DOpenGL.h"

using namespace oxel;

namespace {
// Liberation Mono is monospaced: every glyph advances 1229 of its 2048 units per em.
constexpr double kMonoAdvance = 1229.0 / 2048.0;

// If the font file cannot be loaded, the key keeps its default family, and expectations built on
// the fixed advance no longer have their basis.
FontKey PinnedMonoFont() {
  const int id =
      QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf");
  FontKey font;
  if (id >= 0)
    font.family = QFontDatabase::applicationFontFamilies(id).value(0).toStdString();
  return font;
}

// The dark pixels of the window.
int DarkPixels(const test::OffscreenGL &gl) {
  // Samples every second pixel both ways, so a 100 x 100 window yields at most 2500, a quarter of
  // its pixels.
  int dark = 0;
  for (int x = 0; x < gl.width(); x += 2)
    for (int y = 0; y < gl.height(); y += 2)
      dark += gl.pixelNear(x, y, {0, 0, 0}, 100);
  return dark;
}
} // namespace

TEST(clsText3DOpenGL, MeasuresComeFromTheGlyphsOnceTheListsAreMade) {
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  clsText3DOpenGL text;
  const FontKey font = PinnedMonoFont();
  ASSERT_TRUE(text.createDisplayListforUsetoDraw3DFonts(font, 1000, WGL_FONT_POLYGONS, 0, 0));
  text.setdFontScaleFactor(2);
  // Eight characters at about 0.6 em, scaled by 2, come to about 9.6.
  EXPECT_NEAR(text.WidthofString("00.00E+0"), 8 * kMonoAdvance * 2, 1e-5);
  EXPECT_EQ(text.WidthofString(""), 0);
  // The lists made, the glyphs measure before any string is drawn, and alike after one.
  const double capital = text.HeightofSmallestBoxContainingCharacter("N");
  // With the scale factor of 2, a height of 1.0 is half an em and 2.0 a whole one.
  EXPECT_GT(capital, 1.0) << "a capital is over half an em high";
  EXPECT_LT(capital, 2.0);
  EXPECT_GT(text.WidthofSmallestBoxContainingCharacter("N"), 0.5);
  text.DrawString("N");
  EXPECT_EQ(text.HeightofSmallestBoxContainingCharacter("N"), capital);
  EXPECT_TRUE(text.bHasCreatedListForThisDC(font));
  // Asking again for the same font must reuse its entry, so the count below stays at one.
  text.createDisplayListforUsetoDraw3DFonts(font, 1000, WGL_FONT_POLYGONS, 0, 0);
  EXPECT_EQ(text.fontsServed(), 1u);
  EXPECT_EQ(gl.error(), 0u);
}

TEST(clsText3DOpenGL, GlyphsAreCounterClockwiseFacesAtZeroDepth) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  clsText3DOpenGL text;
  ASSERT_TRUE(text.createDisplayListforUsetoDraw3DFonts(PinnedMonoFont(), 1000, WGL_FONT_POLYGONS, 0, 0));
  // A view that sees only a sliver around z = 0, with counter-clockwise faces in front.
  const auto draw = [&](GLenum culled) {
    gl.reset(1, 1, 1);
    gl.orthographic(-0.1, 0.9, -0.3, 0.7, 0.001);
    // Culling one side at a time reveals the winding: glyphs must vanish when front faces are
    // culled and remain when back faces are.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glCullFace(culled);
    glColor3f(0, 0, 0);
    text.DrawString("N");
    // Switched off again so that culling does not leak into later drawing.
    glDisable(GL_CULL_FACE);
    return DarkPixels(gl);
  };
  EXPECT_GT(draw(GL_BACK), 20) << "front faces at z = 0 draw";
  EXPECT_EQ(draw(GL_FRONT), 0) << "no clockwise (back) faces";
  gl.reset(1, 1, 1);
  text.DrawString("");
  EXPECT_EQ(DarkPixels(gl), 0) << "an empty string draws nothing";
}

TEST(clsText3DOpenGL, TheLetterIsDrawnWhereItsGlyphIs) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.reset(1, 1, 1);
  gl.orthographic(0, 1, -0.2, 0.8);
  clsText3DOpenGL text;
  text.createDisplayListforUsetoDraw3DFonts(PinnedMonoFont(), 1000, WGL_FONT_POLYGONS, 0, 0);
  glColor3f(0, 0, 0);
  text.DrawString("I");
  // "I" of a monospaced font: a vertical bar about the middle of its 0.6 em cell.
  EXPECT_TRUE(gl.pixelNear(30, 50, {0, 0, 0}, 80));
  // Column 90 is at 0.9 em, past the end of the cell.
  EXPECT_TRUE(gl.pixelNear(90, 50, {255, 255, 255}, 0));
}

TEST(clsText3DOpenGL, SavedStateAndDefaultsForAViewWithoutIt) {
  // Saving and loading work without a GL context.
  clsText3DOpenGL text;
  text.setExtraPrefixForNextSaveLoad("P_CVIEW3D");
  text.setdFontScaleFactor(3);
  CViewSaver saver;
  text.saveProperties(saver);
  EXPECT_EQ(saver.keys(),
            (std::vector<std::string>{"P_CVIEW3D_Text3D_Draw", "P_CVIEW3D_Text3D_Font_Scale_Factor"}));
  clsText3DOpenGL loaded;
  // The loading object needs the same prefix, as the prefix is part of the saved keys.
  loaded.setExtraPrefixForNextSaveLoad("P_CVIEW3D");
  loaded.loadProperties(saver);
  EXPECT_EQ(loaded.dFontScaleFactor(), 3);
  CViewSaver empty;
  // Missing keys bring the default back; the 3 loaded before does not survive.
  loaded.loadProperties(empty);
  EXPECT_EQ(loaded.dFontScaleFactor(), 0.5);
}

TEST(clsOpenGLTitleBox, TheTitleStartsAtTheLowerLeftCorner) {
  test::OffscreenGL gl(200, 200);
  OXEL_REQUIRE_GL(gl);
  gl.reset(1, 1, 1);
  clsText3DOpenGL text;
  text.createDisplayListforUsetoDraw3DFonts(PinnedMonoFont(), 1000, WGL_FONT_POLYGONS, 0, 0);
  clsOpenGLTitleBox title;
  title.setStrText("IIII");
  title.SpitOutOpenGLCode(text);
  // One font unit is a tenth of the window: the bars fill the lower left, not the top.
  int dark = 0, darkTop = 0;
  for (int x = 0; x < 200; x += 2)
    for (int y = 0; y < 200; y += 2) {
      const bool isDark = gl.pixelNear(x, y, {0, 0, 0}, 100);
      dark += isDark;
      // Rows 0 to 149 are the upper three quarters. A font unit is 20 pixels here, so letters on
      // the bottom edge stay well below them.
      darkTop += isDark && y < 150;
    }
  EXPECT_GT(dark, 10);
  EXPECT_EQ(darkTop, 0);
  // The title must hand back the modelview matrix mode, or later drawing would change the wrong
  // matrix.
  GLint mode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &mode);
  EXPECT_EQ(mode, GL_MODELVIEW);
  EXPECT_EQ(gl.error(), 0u);
}

TEST(clsNorthArrow, TheArrowAndItsLetterSitNorthOfTheBase) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.reset(1, 1, 1);
  gl.orthographic(0, 100, 0, 100);
  clsText3DOpenGL text;
  text.createDisplayListforUsetoDraw3DFonts(PinnedMonoFont(), 1000, WGL_FONT_POLYGONS, 0, 0);
  text.DrawString(""); // nothing
  clsNorthArrow arrow;
  // The base is at y = 10 and the length 60, so the tip is at y = 70.
  arrow.setValues(50, 10, 0, 60);
  arrow.spitOutOpenGL(10, 10, {0, 1, 0, 0}, 1, text);
  EXPECT_TRUE(gl.anyPixelNear(50, 100 - 40, {255, 0, 0}, 80)) << "on the shaft";
  EXPECT_TRUE(gl.pixelNear(30, 100 - 1 - 40, {255, 255, 255}, 0)) << "beside it";
  int letter = 0;
  // Rows 0 to 26 cover y from 73 up, beyond the tip, so red pixels found here belong to the letter
  // and not to the arrow.
  for (int y = 0; y < 100 - 1 - 72; ++y)
    for (int x = 40; x < 60; ++x)
      letter += gl.pixelNear(x, y, {255, 0, 0}, 80);
  EXPECT_GT(letter, 5) << "the N beyond the tip";
}
