/*
 * Turns strings into single code-page bytes, which index both the glyph metrics and the display
 * lists. The lists are made by createDisplayListforUsetoDraw3DFonts or by the first DrawString
 * that finds mListsReady false. Measuring and drawing both apply mScale, so measured widths match
 * the drawn text.
 */
#include "viewer3d/scene/clsText3DOpenGL.h"

#include <GL/gl.h>

#include "platform/vbrt/Cp1252.h"
#include "viewer3d/scene/GLGuards.h"

namespace oxel {

double clsText3DOpenGL::firstCharacterMeasure(const std::string &character,
                                              float GlyphMetrics::*measure) const {
  const std::string bytes = vbrt::Utf8ToCp1252(character);
  if (!mListsReady || bytes.empty())
    return 0;
  // The cast keeps codes above 127 from becoming negative indexes where char is signed: 0xE9 must
  // read entry 233, not -23.
  return mMetrics[static_cast<unsigned char>(bytes.front())].*measure * mScale;
}

double clsText3DOpenGL::HeightofSmallestBoxContainingCharacter(const std::string &character) const {
  return firstCharacterMeasure(character, &GlyphMetrics::blackBoxY);
}

double clsText3DOpenGL::WidthofSmallestBoxContainingCharacter(const std::string &character) const {
  return firstCharacterMeasure(character, &GlyphMetrics::blackBoxX);
}

// Does not look at mListsReady: the metrics are all zero before the first lists, so the width is 0
// then.
double clsText3DOpenGL::WidthofString(const std::string &text) const {
  double width = 0;
  for (unsigned char code : vbrt::Utf8ToCp1252(text))
    width += mMetrics[code].cellIncX;
  return width * mScale;
}

void clsText3DOpenGL::DrawString(const std::string &text) {
  if (text.empty())
    return;
  const std::string bytes = vbrt::Utf8ToCp1252(text);
  if (!mListsReady) {
    addhDCToListForWhichCreated(mFont);
    OutlineFont::MakeLists(mFont, mBase, mFormat, mDeviation, mExtrusion, mMetrics);
    mListsReady = true;
  }
  GLMatrixGuard matrix;
  // Depth is left unscaled, so mScale does not alter the extrusion.
  glScaled(mScale, mScale, 1);
  // Each byte is added to the base: with base 1000, "N" (78) calls list 1078.
  glListBase(static_cast<GLuint>(mBase));
  glCallLists(static_cast<GLsizei>(bytes.size()), GL_UNSIGNED_BYTE, bytes.data());
}

void clsText3DOpenGL::addhDCToListForWhichCreated(const FontKey &font) {
  mServed.insert(font.text());
}

bool clsText3DOpenGL::bHasCreatedListForThisDC(const FontKey &font) const {
  return mServed.count(font.text()) != 0;
}

bool clsText3DOpenGL::createDisplayListforUsetoDraw3DFonts(const FontKey &font, int base, int format,
                                                           float deviation, float extrusion) {
  addhDCToListForWhichCreated(font);
  // Must come before mBase changes, as it frees the 256 lists at the old base.
  glDeleteLists(static_cast<GLuint>(mBase), 256);
  mFont = font;
  mBase = base;
  mDeviation = deviation;
  mExtrusion = extrusion;
  mFormat = format;
  const bool made = OutlineFont::MakeLists(mFont, mBase, mFormat, mDeviation, mExtrusion, mMetrics);
  // Lists made are ready: the measures read their glyphs (the first picture's axes space
  // their numbers by them) and the next string does not make them a second time.
  if (made)
    mListsReady = true;
  glFlush();
  // Takes a pending error off OpenGL, so a later check does not report it as its own.
  glGetError();
  return made;
}

// The prefix is part of each key, so loading needs the same prefix that was set when saving.
void clsText3DOpenGL::saveProperties(CViewSaver &saver) {
  saver.saveBooleanValue(mPrefix + "_Text3D_Draw", mListsReady);
  saver.saveDoubleValue(mPrefix + "_Text3D_Font_Scale_Factor", mScale);
}

void clsText3DOpenGL::loadProperties(CViewSaver &saver) {
  mListsReady = saver.getBooleanValue(mPrefix + "_Text3D_Draw", true);
  mScale = saver.getDoubleValue(mPrefix + "_Text3D_Font_Scale_Factor", 0.5);
}

} // namespace oxel
