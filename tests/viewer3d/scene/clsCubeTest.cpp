/*
 * Checks the geometry of a single box, then of a collection of boxes, and last what a box draws,
 * read back from an offscreen OpenGL buffer. Boxes come from one helper that sets six extents, and
 * several are given reversed extents on purpose. Derived data is requested after the extents are
 * set: the face table through computeVertices, the corner spheres through createCornerSpheres.
 * Expected numbers are worked out by hand from the side lengths.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <cmath>

#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/scene/clsCubes.h"

using namespace oxel;

namespace {
clsCube Box(double x0, double x1, double y0, double y1, double z0, double z1) {
  clsCube box;
  box.setxleft(x0);
  box.setxRight(x1);
  box.setyBottom(y0);
  box.setytop(y1);
  box.setzBottom(z0);
  box.setZTop(z1);
  return box;
}
} // namespace

TEST(clsCube, ExtentsInEitherOrderGiveOrderedMinimaAndMaxima) {
  // Left is 10 and right is -5, so the minimum and maximum getters must sort the pair while xleft
  // and XBottom return the stored 10. The length comes out as 15, not -15.
  clsCube box = Box(10, -5, 0, 20, 3, 1);
  EXPECT_EQ(box.xMinimum(), -5);
  EXPECT_EQ(box.MinimumXValue(), -5);
  EXPECT_EQ(box.xMin(), -5);
  EXPECT_EQ(box.XBottom(), 10);
  EXPECT_EQ(box.xleft(), 10);
  EXPECT_EQ(box.zMaximum(), 3);
  EXPECT_EQ(box.xMidPoint(), 2.5);
  EXPECT_EQ(box.xLength(), 15);
  // A write through the interface lands in the box's own top extent, replacing the 1 stored there.
  IBox &asInterface = box;
  asInterface.setZMax(9);
  EXPECT_EQ(box.ZTop(), 9);
}

TEST(clsCube, DiagonalsAndBoundingSphereRadii) {
  const clsCube box = Box(0, 10, 0, 20, 0, 40);
  // The unscaled radius uses the longest side for all three axes: half of 40 is 20, times the
  // square root of 3. The scaled one uses each half side, 5, 10 and 20; factors 2, 1 and 0.5 turn
  // them into 10, 10 and 10.
  EXPECT_NEAR(box.RadiusforBoundingSphereCenteredAtMidPoint(), std::sqrt(3.0) * 20, 1e-12);
  EXPECT_NEAR(box.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(1, 1, 1), std::sqrt(25.0 + 100 + 400),
              1e-12);
  EXPECT_NEAR(box.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(2, 1, 0.5), std::sqrt(100.0 + 100 + 100),
              1e-12);
  EXPECT_DOUBLE_EQ(box.LengthOfDiagonal_XY_Plane(), std::sqrt(500.0));
  EXPECT_DOUBLE_EQ(box.LengthOfDiagonal_YZ_Plane(), std::sqrt(2000.0));
  EXPECT_DOUBLE_EQ(box.LengthOfDiagonal(), std::sqrt(2100.0));
  const clsCube empty;
  EXPECT_EQ(empty.LengthOfDiagonal(), 0);
  EXPECT_EQ(empty.RadiusforBoundingSphereCenteredAtMidPoint(), 0);
  EXPECT_EQ(empty.RadiusforBoundingSphereCenteredAtMidPoint_Scaled(1, 1, 1), 0);
  EXPECT_EQ(empty.CenterPoint().Norm(), 0);
}

TEST(clsCube, TheFaceTableHoldsTheBoxsRealCorners) {
  clsCube box = Box(0, 10, 0, 20, 0, 30);
  box.computeVertices();
  // Each face: its four vertices share the fixed coordinate and the outward normal.
  struct Face {
    int axis;
    double value;
    std::array<double, 3> normal;
  };
  // Faces follow the table's order, and face f, from 0, owns vertices 4f + 1 to 4f + 4. Corners
  // repeat because each face needs its own normal: vertex 21 on the x = 0 face is the same point
  // as vertex 3 on top.
  const Face faces[6] = {{2, 30, {0, 0, 1}}, {2, 0, {0, 0, -1}}, {1, 20, {0, 1, 0}},
                         {1, 0, {0, -1, 0}}, {0, 10, {1, 0, 0}}, {0, 0, {-1, 0, 0}}};
  for (int f = 0; f < 6; ++f)
    for (int c = 1; c <= 4; ++c) {
      const int k = 4 * f + c;
      EXPECT_EQ(box.faceVertex(k)[static_cast<size_t>(faces[f].axis)], faces[f].value) << "vertex " << k;
      EXPECT_EQ(box.faceNormal(k), faces[f].normal) << "vertex " << k;
    }
  EXPECT_EQ(box.faceVertex(1), (clsCube::Vertex{10, 20, 30}));
  EXPECT_EQ(box.faceVertex(3), (clsCube::Vertex{0, 0, 30}));
  EXPECT_EQ(box.faceVertex(21), (clsCube::Vertex{0, 0, 30}));
  // Going round each face's vertices in order turns one way for all six faces: clockwise
  // seen from outside, against the normal.
  for (int f = 0; f < 6; ++f) {
    // The cross product of two successive edges points against the normal when the turn is
    // clockwise. On top, (10,20,30), (10,0,30), (0,0,30) give a z component of -200 against a
    // normal of +1.
    const auto &a = box.faceVertex(4 * f + 1), &b = box.faceVertex(4 * f + 2), &c = box.faceVertex(4 * f + 3);
    const std::array<double, 3> u{b[0] - a[0], b[1] - a[1], b[2] - a[2]},
        v{c[0] - b[0], c[1] - b[1], c[2] - b[2]};
    const std::array<double, 3> cross{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                      u[0] * v[1] - u[1] * v[0]};
    const auto &n = box.faceNormal(4 * f + 1);
    EXPECT_LT(cross[0] * n[0] + cross[1] * n[1] + cross[2] * n[2], 0) << "face " << f + 1;
  }
}

TEST(clsCube, CornerSpheresAndTheBoundingSphere) {
  // The radius is half the longest side, 20 / 2 here and 30 / 2 below, so a box without height
  // still gets visible spheres.
  clsCube flat = Box(0, 10, 0, 20, 5, 5);
  flat.createCornerSpheres();
  ASSERT_EQ(flat.Spheres().Count(), 8);
  for (const auto &sphere : flat.Spheres())
    EXPECT_EQ(sphere->Radius(), 10);
  clsCube box = Box(0, 10, 0, 20, 0, 30);
  box.createCornerSpheres();
  EXPECT_EQ(box.Spheres().Item(1L)->Radius(), 15);
  EXPECT_EQ(box.Spheres().Item(2L)->Center().strWriteOut(), "(1.00E+1, 0.00E+0, 0.00E+0)");
  EXPECT_EQ(box.Spheres().Item(7L)->Center().strWriteOut(), "(0.00E+0, 2.00E+1, 3.00E+1)");
  const auto third = box.Spheres().Item(3L);
  EXPECT_EQ(box.getSphereByOpenGLName(third->CurrentNameforOpenGLSelection()), third);
  clsEllipsoid &sphere = box.BoundingSphere();
  EXPECT_DOUBLE_EQ(sphere.A_x(), std::sqrt(1400.0) / 2);
  EXPECT_EQ(sphere.Center().strWriteOut(), "(5.00E+0, 1.00E+1, 1.50E+1)");
  EXPECT_EQ(sphere.NumberSlices(), 20);
  // The sphere is kept from the first request: a box widened to 100 would have its middle at 50,
  // yet the centre stays at 5. Extents must therefore be final before that request.
  box.setXTop(100);
  EXPECT_EQ(&box.BoundingSphere(), &sphere);
  EXPECT_EQ(box.BoundingSphere().Center().x(), 5) << "made once";
}

TEST(clsCube, ACoveringBoxTakesTheOuterExtents) {
  // The second box has its x extents reversed, so the cover's right edge of 20 comes from that
  // box's left.
  const clsCube a = Box(0, 10, 0, 10, 0, 10), b = Box(20, 5, -3, 4, 2, 12);
  const auto cover = a.clsCubeBoundingCube(&b);
  EXPECT_EQ(cover->xleft(), 0);
  EXPECT_EQ(cover->xRight(), 20);
  EXPECT_EQ(cover->yBottom(), -3);
  EXPECT_EQ(cover->ZTop(), 12);
  // With no other box the result is a separate copy, so changing it leaves the source alone.
  const auto copy = a.clsCubeBoundingCube(nullptr);
  EXPECT_NE(copy.get(), &a);
  EXPECT_EQ(copy->xRight(), 10);
}

TEST(clsCubes, TheBoundingCubeCoversEveryMember) {
  clsCubes boxes;
  boxes.clsBoundingCube().setxRight(99);
  boxes.UpdateBoundingCube();
  EXPECT_EQ(boxes.clsBoundingCube().xRight(), 99) << "no members, no change";
  auto first = boxes.Add();
  *first = Box(0, 10, 0, 10, 0, 10);
  auto second = boxes.Add(nullptr, "b");
  *second = Box(-5, 3, 2, 30, 8, 4);
  // The cover is rebuilt from the members, not grown from its former extent: the 99 set earlier
  // gives way to 10.
  boxes.UpdateBoundingCube();
  const clsCube &cover = boxes.clsBoundingCube();
  EXPECT_EQ(cover.xleft(), -5);
  EXPECT_EQ(cover.xRight(), 10);
  EXPECT_EQ(cover.ytop(), 30);
  EXPECT_EQ(cover.zBottom(), 0);
  boxes.setAlpha_for_Transparency(0.3);
  // The member was added under "b", so keys match regardless of case; an unknown key throws.
  EXPECT_EQ(boxes.Item(std::string("B"))->Alpha_for_Transparency(), 0.3);
  EXPECT_THROW(boxes.Item(std::string("none")), vbrt::RtError);
}

TEST(clsCube, TheWireFrameIsDrawnAtTheBoxsExtent) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.reset(1, 1, 1);
  // One world unit maps to one pixel, and rows count down from the top, hence the 100 - y in the
  // checks.
  gl.orthographic(0, 100, 0, 100, 100);
  clsCube box = Box(10, 90, 20, 80, -10, 10);
  box.computeVertices();
  box.createCornerSpheres();
  box.spitOutOpenGL(nullptr, false, false, 1, false, true, false);
  // Looking down z: the outline of the x-y rectangle is black, also when the blue corner
  // points were drawn first; the inside stays white.
  EXPECT_TRUE(gl.anyPixelNear(50, 100 - 20, {0, 0, 0}, 60)) << "bottom edge";
  EXPECT_TRUE(gl.anyPixelNear(10, 50, {0, 0, 0}, 60)) << "left edge";
  EXPECT_TRUE(gl.pixelNear(50, 50, {255, 255, 255}, 0)) << "inside";
  EXPECT_TRUE(gl.pixelNear(50, 5, {255, 255, 255}, 0)) << "outside";
  EXPECT_TRUE(gl.pixelNear(90, 100 - 1 - 80, {0, 0, 255}, 60)) << "a corner point";
  // The query fills two values, front and back. A line mode left on would turn later filled faces
  // into outlines.
  GLint mode[2];
  glGetIntegerv(GL_POLYGON_MODE, mode);
  EXPECT_EQ(mode[0], GL_FILL);
  box.spitOutOpenGL(nullptr, false, true, 1, false, false, false);
  EXPECT_TRUE(gl.pixelNear(50, 50, {0, 0, 0}, 0)) << "the filled bottom";
  EXPECT_EQ(gl.error(), 0u);
}

TEST(clsCube, SolidBlocksTakeTheirAlphaFromTheValue) {
  test::OffscreenGL gl(50, 50);
  OXEL_REQUIRE_GL(gl);
  clsCube box = Box(0, 1, 0, 1, 0, 1);
  box.computeVertices();
  box.setBlockValue(5);
  struct Case {
    double minimum, maximum, alpha;
  };
  // Alpha rises linearly from 0.2 at the minimum to 1 at the maximum: 5 within 0 to 10 gives 0.2 +
  // 0.8 x 0.5 = 0.6. Equal limits, which would divide by zero, give 0.2.
  for (const Case &c : {Case{5, 5, 0.2}, Case{0, 10, 0.6}, Case{5, 10, 0.2}, Case{0, 5, 1.0}}) {
    // An alpha of -1 is one that no block produces, so reading it back shows whether the draw set
    // a colour.
    glColor4f(0, 0, 0, -1);
    box.spitOutOpenGLAsBlock(nullptr, false, true, true, c.minimum, c.maximum);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_NEAR(colour[3], c.alpha, 1e-6) << c.minimum << " to " << c.maximum;
  }
  glColor4f(0, 0, 0, -1);
  box.spitOutOpenGLAsBlock(nullptr, false, true, true, 6.0, 10.0);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[3], -1) << "below the view range: nothing drawn";
  EXPECT_EQ(gl.error(), 0u);
}
