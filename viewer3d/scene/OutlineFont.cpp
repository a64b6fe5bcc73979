/*
 * Turns font outlines into display lists. MakeLists loads the font, and for each character code
 * takes the glyph's path and metrics, reduces the path to contours in em units and compiles them
 * as lines or filled faces. Filling goes through the GLU tessellator, whose callbacks issue the
 * OpenGL calls straight into the list being compiled.
 */
#include "viewer3d/scene/OutlineFont.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <deque>
#include <vector>

#include "platform/vbrt/Cp1252.h"

namespace oxel {

// A bold italic font ends in "|bi", a plain one in a bare "|", so the styles of one family get
// different keys.
std::string FontKey::text() const {
  return family + "|" + std::to_string(pointSize) + "|" + (bold ? "b" : "") + (italic ? "i" : "");
}

namespace OutlineFont {

namespace {

using Contour = std::vector<std::array<double, 2>>;

// The tessellator's combined vertices must outlive the call that made them.
struct TessellationStore {
  // A deque, because adding at its end leaves earlier elements in place; the tessellator holds
  // pointers to them, which a growing vector would invalidate.
  std::deque<std::array<double, 3>> vertices;
};

// Called where contours cross and a new vertex is needed; data is the store given to
// gluTessBeginPolygon.
void APIENTRY TessCombine(const GLdouble coords[3], void *[4], const GLfloat[4], void **out, void *data) {
  auto *store = static_cast<TessellationStore *>(data);
  store->vertices.push_back({coords[0], coords[1], coords[2]});
  *out = store->vertices.back().data();
}

void APIENTRY TessVertex(void *vertex) {
  glVertex3dv(static_cast<const GLdouble *>(vertex));
}

void APIENTRY TessBegin(GLenum mode) {
  glBegin(mode);
}

void APIENTRY TessEnd() {
  glEnd();
}

void FillContours(const std::vector<Contour> &contours, double z) {
  GLUtesselator *tess = gluNewTess();
  TessellationStore store;
  gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<void(APIENTRY *)()>(&TessBegin));
  gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<void(APIENTRY *)()>(&TessVertex));
  gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<void(APIENTRY *)()>(&TessEnd));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<void(APIENTRY *)()>(&TessCombine));
  // Overlapping parts of a glyph stay filled, while a hole stays open because its contour runs the
  // opposite way.
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_NONZERO);
  gluTessNormal(tess, 0, 0, 1);
  glNormal3d(0, 0, 1);
  gluTessBeginPolygon(tess, &store);
  for (const Contour &contour : contours) {
    gluTessBeginContour(tess);
    for (const auto &point : contour) {
      store.vertices.push_back({point[0], point[1], z});
      // Passed twice: once as the coordinates to tessellate, once as the pointer TessVertex gets
      // back.
      gluTessVertex(tess, store.vertices.back().data(), store.vertices.back().data());
    }
    gluTessEndContour(tess);
  }
  // The tessellator may put off its work until this call, so the store has to live at least this
  // long.
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);
}

void OutlineContours(const std::vector<Contour> &contours, double z) {
  for (const Contour &contour : contours) {
    glBegin(GL_LINE_LOOP);
    for (const auto &point : contour)
      glVertex3d(point[0], point[1], z);
    glEnd();
  }
}

void SideWalls(const std::vector<Contour> &contours, double depth) {
  glBegin(GL_QUADS);
  for (const Contour &contour : contours)
    for (size_t i = 0; i < contour.size(); ++i) {
      const auto &a = contour[i];
      // The modulo joins the last point to the first and closes the wall.
      const auto &b = contour[(i + 1) % contour.size()];
      glVertex3d(a[0], a[1], 0);
      glVertex3d(a[0], a[1], -depth);
      glVertex3d(b[0], b[1], -depth);
      glVertex3d(b[0], b[1], 0);
    }
  glEnd();
}

// Glyph contours in em units, y up.
std::vector<Contour> ContoursOf(const QPainterPath &path, double unitsPerEm) {
  std::vector<Contour> contours;
  for (const QPolygonF &polygon : path.toSubpathPolygons()) {
    Contour contour;
    for (const QPointF &point : polygon)
      contour.push_back({point.x() / unitsPerEm, -point.y() / unitsPerEm});
    // Subpath polygons repeat their first point at the end.
    if (contour.size() > 1 && contour.front() == contour.back())
      contour.pop_back();
    // Fewer than three points enclose no area.
    if (contour.size() >= 3)
      contours.push_back(std::move(contour));
  }
  return contours;
}

// A positive extrusion adds a second copy behind the first; only the filled form also gets walls
// between them.
void CompileGlyph(const std::vector<Contour> &contours, int format, float extrusion) {
  if (format == WGL_FONT_LINES) {
    OutlineContours(contours, 0);
    if (extrusion > 0)
      OutlineContours(contours, -extrusion);
    return;
  }
  FillContours(contours, 0);
  if (extrusion > 0) {
    FillContours(contours, -extrusion);
    SideWalls(contours, extrusion);
  }
}

} // namespace

bool MakeLists(const FontKey &key, int base, int format, float, float extrusion,
               std::array<GlyphMetrics, 256> &metrics) {
  // OpenGL cannot nest list compilation, so an open list is detected before any metrics are
  // overwritten.
  GLint openList = 0;
  glGetIntegerv(GL_LIST_INDEX, &openList);
  if (openList != 0)
    return false;
  QFont font(QString::fromStdString(key.family));
  font.setBold(key.bold);
  font.setItalic(key.italic);
  QRawFont raw = QRawFont::fromFont(font);
  if (!raw.isValid() || raw.unitsPerEm() <= 0)
    return false;
  const double unitsPerEm = raw.unitsPerEm();
  // At this pixel size one pixel is one font unit, so dividing by unitsPerEm gives em units: 1024
  // of 2048 becomes 0.5. The key's point size plays no part.
  raw.setPixelSize(unitsPerEm);
  for (int code = 0; code < 256; ++code) {
    const char32_t character = vbrt::Cp1252ToUnicode(static_cast<unsigned char>(code));
    const QString text = QString::fromUcs4(&character, 1);
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    GlyphMetrics &m = metrics[static_cast<size_t>(code)];
    m = GlyphMetrics{};
    std::vector<Contour> contours;
    // Control codes and characters the font lacks (glyph 0) keep zero metrics but still get a
    // list, which draws nothing and does not advance. A space has an advance but no contours.
    if (code >= 32 && glyphs.size() == 1 && glyphs.front() != 0) {
      const QPainterPath path = raw.pathForGlyph(glyphs.front());
      const QRectF box = path.boundingRect();
      const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs);
      m.cellIncX = static_cast<float>(advances.front().x() / unitsPerEm);
      m.blackBoxX = static_cast<float>(box.width() / unitsPerEm);
      m.blackBoxY = static_cast<float>(box.height() / unitsPerEm);
      m.originX = static_cast<float>(box.left() / unitsPerEm);
      // Qt's y axis points down, so a top edge above the baseline is negative and is turned
      // positive here.
      m.originY = static_cast<float>(-box.top() / unitsPerEm);
      contours = ContoursOf(path, unitsPerEm);
    }
    glNewList(static_cast<GLuint>(base + code), GL_COMPILE);
    CompileGlyph(contours, format, extrusion);
    glTranslatef(m.cellIncX, m.cellIncY, 0);
    glEndList();
  }
  return glGetError() == GL_NO_ERROR;
}

} // namespace OutlineFont
} // namespace oxel
