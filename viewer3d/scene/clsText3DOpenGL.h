#pragma once
// Text drawn into the scene as geometry: the axes' numbers and titles and the north
// arrow's letter. The 256 characters of a font become display lists (one list per
// code-page character, in em units); strings are measured from the glyph metrics and
// drawn with one list call per character, from the current origin along +x, facing +z.
#include <array>
#include <set>
#include <string>

#include "viewer3d/scene/OutlineFont.h"
#include "viewer3d/util/CViewSaver.h"

namespace oxel {

class clsText3DOpenGL : public ISerializable {
public:
  void forceUpdateOfDisplayListsNextCall() { mListsReady = false; }
  double dFontScaleFactor() const { return mScale; }
  void setdFontScaleFactor(double scale) { mScale = scale; }
  // Of the first character, scaled; 0 until the lists were made by a DrawString.
  double HeightofSmallestBoxContainingCharacter(const std::string &character) const;
  double WidthofSmallestBoxContainingCharacter(const std::string &character) const;
  // The sum of the characters' advances, scaled.
  double WidthofString(const std::string &text) const;
  void DrawString(const std::string &text);
  float ExtrusionValueintheNegativeZDirection() const { return mExtrusion; }
  float MaximalChordalDeviationfromTrueOutlines() const { return mDeviation; }
  int enmLinesorPolygonsfor3DFont() const { return mFormat; }
  void setEnmLinesorPolygonsfor3DFont(int format) { mFormat = format; }
  const FontKey &DeviceContextforCurrentFont() const { return mFont; }
  int BaseNumberforDisplayList() const { return mBase; }
  void setBaseNumberforDisplayList(int base) { mBase = base; }
  void addhDCToListForWhichCreated(const FontKey &font);
  bool bHasCreatedListForThisDC(const FontKey &font) const;
  size_t fontsServed() const { return mServed.size(); }
  bool createDisplayListforUsetoDraw3DFonts(const FontKey &font, int base, int format, float deviation,
                                            float extrusion);
  const GlyphMetrics &metrics(unsigned char code) const { return mMetrics[code]; }

  void saveProperties(CViewSaver &saver) override;
  void loadProperties(CViewSaver &saver) override;
  std::string extraPrefixForNextSaveLoad() const override { return mPrefix; }
  void setExtraPrefixForNextSaveLoad(const std::string &prefix) override { mPrefix = prefix; }

private:
  double firstCharacterMeasure(const std::string &character, float GlyphMetrics::*measure) const;

  double mScale = 1;
  bool mListsReady = false;
  int mBase = 1000;
  FontKey mFont;
  int mFormat = WGL_FONT_POLYGONS;
  float mDeviation = 0;
  float mExtrusion = 0.1f;
  std::array<GlyphMetrics, 256> mMetrics{};
  std::set<std::string> mServed;
  std::string mPrefix;
};

} // namespace oxel
