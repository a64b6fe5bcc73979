#pragma once
// Glyph outlines of a font as OpenGL display lists, one list per code-page character,
// each drawing the glyph (filled, or its outline) in em units on the baseline at z = 0
// facing +z and then moving the origin by the glyph's advance, with the glyph metrics
// that go with them. It stands where the 3D text object asks the platform for outline
// fonts; the font is named by family, size, weight and slant.
#include <array>
#include <string>

namespace oxel {

// A font as the text object knows it; its text form keys the fonts lists were made for.
struct FontKey {
  std::string family = "Liberation Sans";
  double pointSize = 10;
  bool bold = false;
  bool italic = false;
  std::string text() const;
};

// The metrics of one glyph, in em units.
struct GlyphMetrics {
  float blackBoxX = 0, blackBoxY = 0;
  float originX = 0, originY = 0;
  float cellIncX = 0, cellIncY = 0;
};

enum OutlineFormat { WGL_FONT_LINES = 0, WGL_FONT_POLYGONS = 1 };

namespace OutlineFont {

// Compiles the lists base to base + 255 into the current context and fills the metrics;
// false when the font has no outlines or a list is already being compiled.
bool MakeLists(const FontKey &font, int base, int format, float deviation, float extrusion,
               std::array<GlyphMetrics, 256> &metrics);

} // namespace OutlineFont
} // namespace oxel
