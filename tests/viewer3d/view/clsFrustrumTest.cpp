/*
 * Checks the sizes and corners clsFrustrum derives from field of view, aspect and plane distances,
 * the keys it saves, and what it draws. Changing one of those inputs rebuilds all derived
 * geometry, while the arrow's own setter does not. The eye sits at the origin looking along
 * negative z, so a plane at distance 10 lies at z -10. The drawing tests need an off-screen
 * context first and read the result back as feedback tokens or as pixels.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <vector>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/view/clsFrustrum.h"

using namespace oxel;

namespace {
struct Corner {
  double x, y, z;
};

// Vertices counts from 1 and corners from 0. The list must hold at least N corners, as it is
// indexed without a check.
template <int N>
void expectCorners(const clsPolygon<N> &polygon, const std::vector<Corner> &corners, const char *what) {
  for (int i = 0; i < N; ++i) {
    const Corner &c = corners[static_cast<size_t>(i)];
    EXPECT_NEAR(polygon.Vertices(i + 1).x(), c.x, 1e-9) << what << " vertex " << i + 1;
    EXPECT_NEAR(polygon.Vertices(i + 1).y(), c.y, 1e-9) << what << " vertex " << i + 1;
    EXPECT_NEAR(polygon.Vertices(i + 1).z(), c.z, 1e-9) << what << " vertex " << i + 1;
  }
}
} // namespace

TEST(clsFrustrum, CreationSizes) {
  // tan(22.5 * 3.1415927 / 360) and the sizes that follow from it, worked independently.
  const clsFrustrum frustrum;
  struct Case {
    const char *name;
    double actual, expected, tolerance;
  };
  // With near 0.1, far 10000 and aspect 1, a plane's height is 2 * distance * tangent: 2 * 10000 *
  // 0.198912 = 3978.24. Head length is (10000 - 0.1) / 10 = 999.99, head width a third of the far
  // width, shaft width a quarter of the head width and shaft length four times it.
  const Case cases[] = {
      {"tangent", frustrum.Tangent(), 0.198912, 5e-7},
      {"near height", frustrum.Height_ZNear(), 0.0397825, 5e-7},
      {"near width", frustrum.Width_ZNear(), 0.0397825, 5e-7},
      {"far height", frustrum.Height_Zfar(), 3978.25, 5e-3},
      {"far width", frustrum.Width_ZFar(), 3978.25, 5e-3},
      {"head length", frustrum.ArrowHeadLength(), 999.99, 1e-9},
      {"head width", frustrum.ArrowHeadWidth(), 1326.08, 5e-3},
      {"shaft width", frustrum.ArrowShaftWidth(), 331.52, 5e-3},
      {"shaft length", frustrum.ArrowShaftLength(), 5304.33, 5e-3},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(c.actual, c.expected, c.tolerance) << c.name;
}

TEST(clsFrustrum, VerticesFollowTheTables) {
  clsFrustrum frustrum;
  frustrum.setFieldofView(std::atan(1.0) * 360 / 3.1415927); // tangent 1 to within pi's eight figures
  frustrum.setZNear(10);
  frustrum.setZFar(50);
  frustrum.setAspect(2);
  const double t = frustrum.Tangent();
  // Half sizes: distance times tangent for the height, and twice that for the width because the
  // aspect is 2. This gives about 10, 20, 50 and 100.
  const double hN = 10 * t, wN = 20 * t, hF = 50 * t, wF = 100 * t;
  // The order of corners is checked too. The near quad runs clockwise seen from the eye and the
  // far quad counter-clockwise, so they face opposite ways.
  expectCorners(frustrum.NearQuad(), {{-wN, hN, -10}, {wN, hN, -10}, {wN, -hN, -10}, {-wN, -hN, -10}},
                "near");
  expectCorners(frustrum.FarQuad(), {{-wF, -hF, -50}, {wF, -hF, -50}, {wF, hF, -50}, {-wF, hF, -50}}, "far");
  expectCorners(frustrum.Side(1), {{-wN, hN, -10}, {wN, hN, -10}, {wF, hF, -50}, {-wF, hF, -50}}, "top");
  expectCorners(frustrum.Side(2), {{-wN, -hN, -10}, {wN, -hN, -10}, {wF, -hF, -50}, {-wF, -hF, -50}},
                "bottom");
  expectCorners(frustrum.Side(3), {{-wF, -hF, -50}, {-wF, hF, -50}, {-wN, hN, -10}, {-wN, -hN, -10}}, "left");
  expectCorners(frustrum.Side(4), {{wN, -hN, -10}, {wN, hN, -10}, {wF, hF, -50}, {wF, -hF, -50}}, "right");
  // HL is (50 - 10) / 10. The full far width is 2 * wF, about 200, so HW is about 66.7, SW 16.7
  // and SL 266.7.
  const double HL = 4, HW = 2 * wF / 3, SW = HW / 4, SL = HW * 4;
  // The arrow's point is at the centre of the near plane, and its body extends towards positive z,
  // behind the eye.
  expectCorners(frustrum.Triangle(1), {{0, 0, -10}, {-HW / 2, 0, HL - 10}, {HW / 2, 0, HL - 10}}, "head");
  expectCorners(frustrum.Triangle(2),
                {{0, 0, SL / 4 - 10}, {0, HW, HL - 10 + SL / 5}, {0, 0, HL - 10 + SL / 5}}, "fin");
  expectCorners(
      *frustrum.ArrowShaft(),
      {{-SW / 2, 0, HL - 10}, {-SW / 2, 0, HL - 10 + SL}, {SW / 2, 0, HL - 10 + SL}, {SW / 2, 0, HL - 10}},
      "shaft");
}

TEST(clsFrustrum, ArrowSizesLastOnlyUntilTheNextRebuild) {
  clsFrustrum frustrum;
  // Vertex 2 is a base corner of the head, at head length minus near distance. It would move if
  // setting the length rebuilt the triangle.
  const double tip = frustrum.Triangle(1).Vertices(2).z();
  frustrum.setArrowHeadLength(5);
  EXPECT_EQ(frustrum.ArrowHeadLength(), 5);
  EXPECT_EQ(frustrum.Triangle(1).Vertices(2).z(), tip);
  frustrum.setZFar(10000); // unchanged: no rebuild
  EXPECT_EQ(frustrum.ArrowHeadLength(), 5);
  // A real change recomputes the head length as (20000.1 - 0.1) / 10 = 2000 and discards the 5 set
  // by hand.
  frustrum.setZFar(20000.1);
  EXPECT_DOUBLE_EQ(frustrum.ArrowHeadLength(), 2000);
}

TEST(clsFrustrum, SavedKeysAndTheirDefaults) {
  clsFrustrum frustrum;
  frustrum.setExtraPrefixForNextSaveLoad("Oxel3D_CVIEW3D_Perspective");
  frustrum.setFieldofView(30);
  CViewSaver saver;
  frustrum.saveProperties(saver);
  EXPECT_EQ(saver.keys(),
            (std::vector<std::string>{
                "Oxel3D_CVIEW3D_PerspectiveFrustrumAlpha_for_Transparency",
                "Oxel3D_CVIEW3D_PerspectiveFrustrumFieldofView ", "Oxel3D_CVIEW3D_PerspectiveFrustrumAspect",
                "Oxel3D_CVIEW3D_PerspectiveFrustrumZNear", "Oxel3D_CVIEW3D_PerspectiveFrustrumZFar"}));
  clsFrustrum loaded;
  loaded.setExtraPrefixForNextSaveLoad("Oxel3D_CVIEW3D_Perspective");
  loaded.loadProperties(saver);
  EXPECT_EQ(loaded.FieldofView(), 30);
  // The tangent is not saved. It must be recomputed on loading, or it would still belong to 22.5
  // degrees.
  EXPECT_NEAR(loaded.Tangent(), std::tan(30 * 3.1415927 / 360), 1e-15);

  CViewSaver withoutBlank;
  // This key lacks the trailing blank, so the 45 is not found and the angle goes back to 22.5
  // instead of keeping the 30 loaded before.
  withoutBlank.saveDoubleValue("Oxel3D_CVIEW3D_PerspectiveFrustrumFieldofView", 45);
  loaded.loadProperties(withoutBlank);
  EXPECT_EQ(loaded.FieldofView(), 22.5);
  EXPECT_EQ(loaded.Aspect(), 1.0);
  EXPECT_EQ(loaded.ZNear(), 0.0); // not the 0.1 of a new frustum
  EXPECT_EQ(loaded.ZFar(), 10000.0);
  // The corners are rebuilt from the loaded near distance as well.
  EXPECT_EQ(loaded.NearQuad().Vertices(1).z(), 0.0);
}

namespace {
// Counts the polygons and line segments the frustum sends, through OpenGL's feedback mode.
struct Sent {
  int triangles = 0, lines = 0;
};
Sent drawnParts(const clsFrustrum &frustrum, bool bClosePlane, bool bTop, bool bBorder) {
  std::vector<GLfloat> buffer(1 << 16);
  // OpenGL requires the feedback buffer to be set before feedback mode is entered.
  glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), GL_3D, buffer.data());
  glRenderMode(GL_FEEDBACK);
  frustrum.WriteOut_OpenGL_WITHGLBEGIN(bClosePlane, bTop, bBorder);
  // Leaving feedback mode returns the number of values written, or a negative number if the buffer
  // overflowed. The loop then does not run and the counts stay 0.
  const GLint used = glRenderMode(GL_RENDER);
  Sent sent;
  for (GLint i = 0; i < used;) {
    const auto token = static_cast<GLint>(buffer[static_cast<size_t>(i)]);
    if (token == GL_POLYGON_TOKEN) {
      const auto n = static_cast<GLint>(buffer[static_cast<size_t>(i) + 1]);
      // A polygon record is the token, a vertex count and three coordinates per vertex. Counting n
      // - 2 triangles gives the same total whether a quad arrives whole or split in two.
      sent.triangles += n - 2;
      i += 2 + 3 * n;
    } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
      ++sent.lines;
      // One token and two vertices of three coordinates, seven values in all.
      i += 1 + 2 * 3;
    } else {
      // The length of an unknown record is not known, so reading on would take coordinates for
      // tokens.
      ADD_FAILURE() << "unexpected token " << token;
      break;
    }
  }
  return sent;
}
} // namespace

TEST(clsFrustrumDrawing, SendsThePartsAsked) {
  test::OffscreenGL gl(200, 200);
  OXEL_REQUIRE_GL(gl);
  // The volume has to hold the whole turned shape, because clipping comes before feedback and
  // would change the vertex counts.
  gl.orthographic(-120, 120, -120, 120, 1000);
  glRotated(30, 1, 1, 0); // no part seen edge-on
  clsFrustrum frustrum;
  frustrum.setFieldofView(90);
  frustrum.setZNear(10);
  frustrum.setZFar(50);
  struct Case {
    bool closePlane, top, border;
    int triangles, lines;
  };
  // Fill: far, sides, shaft (two triangles each), head, fin (+ near, + top). Border: near
  // always, far, sides, shaft as loops of 4; head and fin as loops of 3.
  const Case cases[] = {{false, false, true, 2 * 5 + 2, 4 + 4 + 12 + 4 + 6},
                        {true, true, true, 2 * 7 + 2, 4 + 4 + 16 + 4 + 6},
                        {true, false, false, 2 * 6 + 2, 0},
                        {false, true, false, 2 * 6 + 2, 0}};
  for (const Case &c : cases) {
    const Sent sent = drawnParts(frustrum, c.closePlane, c.top, c.border);
    EXPECT_EQ(sent.triangles, c.triangles) << c.closePlane << c.top << c.border;
    EXPECT_EQ(sent.lines, c.lines) << c.closePlane << c.top << c.border;
  }
}

TEST(clsFrustrumDrawing, OutlinesTheNearPlaneInBlackAndGivesBackColourAndCulling) {
  test::OffscreenGL gl(200, 200);
  OXEL_REQUIRE_GL(gl);
  gl.reset(1, 1, 1);
  // 200 units over 200 pixels puts one unit on one pixel, with the origin at pixel 100.
  gl.orthographic(-100, 100, -100, 100, 1000);
  clsFrustrum frustrum;
  frustrum.setFieldofView(std::atan(1.0) * 360 / 3.1415927);
  frustrum.setZNear(20);
  frustrum.setZFar(80);
  // Culling and red are set beforehand, so the checks at the end can show that drawing restored
  // both.
  glEnable(GL_CULL_FACE);
  glColor4f(1, 0, 0, 1);
  frustrum.WriteOut_OpenGL_WITHGLBEGIN(false, false, true);
  // Seen from the eye: the near square (±20) outlined in black over the red far plane.
  EXPECT_TRUE(gl.anyPixelNear(100 + 20, 100 - 10, {0, 0, 0}));
  EXPECT_TRUE(gl.anyPixelNear(100 - 10, 100 - 20, {0, 0, 0}));
  // Inside the near square but still red: the near plane is not filled here, so the far plane
  // shows through.
  EXPECT_TRUE(gl.pixelNear(100 + 10, 100 - 10, {255, 0, 0}));
  EXPECT_TRUE(gl.pixelNear(100 + 60, 100 - 60, {255, 0, 0}));
  // 95 units from the centre, outside the far plane's ±80, so the background remains.
  EXPECT_TRUE(gl.pixelNear(5, 5, {255, 255, 255}));
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[1], 0.0f);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_EQ(gl.error(), 0u);
}
