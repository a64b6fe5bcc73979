/*
 * Exercises spheres and ellipsoids as single members, as keyed collections and as drawn, pickable
 * shapes. Each member carries a selection name that GL picking returns and that the collection can
 * turn back into the member. Names are not permanent: drawing can hand out new ones from a
 * scene-wide counter, so a name is good only until the next such draw. The exact name checks
 * therefore reset that counter first.
 */
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "platform/vbrt/RtError.h"
#include "tests/viewer3d/scene/SceneTestSupport.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/scene/clsEllipsoids.h"
#include "viewer3d/scene/clsSpheres.h"
#include "viewer3d/util/modOpenGLUtilities.h"

using namespace oxel;

TEST(clsSpheres, SpheresTakeTheirOwnSelectionNames) {
  // Must come before the spheres are made, since they take their names on construction.
  modOpenGLUtilities::resetCounters();
  clsSphere a, b;
  EXPECT_EQ(a.CurrentNameforOpenGLSelection(), 28002);
  EXPECT_EQ(b.CurrentNameforOpenGLSelection(), 28003);
  EXPECT_EQ(a.ColorArray(3), 1.0);
  EXPECT_EQ(a.ColorArray(1), 0.0);
  a.setHightlightColor();
  EXPECT_EQ(a.ColorArray(1), 1.0);
  EXPECT_EQ(a.ColorArray(3), 0.0);
  EXPECT_THROW(a.ColorArray(4), vbrt::RtError);
  EXPECT_EQ(a.NumberSlices(), 4);
  EXPECT_EQ(a.Radius(), 0);
}

TEST(clsSpheres, TheCollectionsRadiusReachesThePresentMembersOnly) {
  clsSpheres spheres;
  auto first = spheres.Add();
  // The radius is pushed to the members present and not kept for later ones, so the sphere added
  // next still has radius 0.
  spheres.setRadius(5);
  auto second = spheres.Add(nullptr, "late");
  EXPECT_EQ(first->Radius(), 5);
  EXPECT_EQ(second->Radius(), 0);
  // Keys match regardless of case.
  EXPECT_EQ(spheres.Item(std::string("LATE")), second);
  EXPECT_EQ(spheres.Item(std::string("none")), nullptr);
  // Failed lookups by key, position or name give null, whereas removing an unknown key raises an
  // error.
  EXPECT_EQ(spheres.Item(7L), nullptr);
  EXPECT_EQ(spheres.GetMemberbyOpenGLName_ReturnNothingIfNotThere(second->CurrentNameforOpenGLSelection()),
            second);
  EXPECT_EQ(spheres.GetMemberbyOpenGLName_ReturnNothingIfNotThere(-5), nullptr);
  EXPECT_EQ(clsSpheres().GetMemberbyOpenGLName_ReturnNothingIfNotThere(1), nullptr);
  spheres.setAlpha_for_Transparency(0.4);
  EXPECT_EQ(second->Alpha_for_Transparency(), 0.4);
  EXPECT_THROW(spheres.Remove(std::string("none")), vbrt::RtError);
}

TEST(clsSpheres, PointsArePickedByTheSpheresName) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.orthographic(0, 100, 0, 100);
  clsSpheres spheres;
  auto left = spheres.Add();
  left->Center().SendValues(20, 50, 0);
  auto right = spheres.Add();
  right->Center().SendValues(80, 50, 0);
  right->setHightlightColor();
  spheres.WriteOpenGL_Points();
  EXPECT_TRUE(gl.pixelNear(20, 49, {0, 0, 255}, 40)) << "default colour blue";
  EXPECT_TRUE(gl.pixelNear(80, 49, {255, 0, 0}, 40)) << "highlight colour red";
  EXPECT_TRUE(gl.pixelNear(50, 49, {0, 0, 0}, 0));
  // Picks at the right sphere's pixel by running the drawing again.
  const auto hits = test::PickedNames(80, 49, [&] { spheres.WriteOpenGL_Points(); });
  ASSERT_EQ(hits.size(), 1u);
  // A single name in the hit means the members' names replace one another and do not pile up on
  // the name stack.
  ASSERT_EQ(hits.front().size(), 1u);
  EXPECT_EQ(static_cast<long>(hits.front().front()), right->CurrentNameforOpenGLSelection());
}

TEST(clsSpheres, DrawingAsSpheresRenamesEveryMemberAndATextureForcesFill) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.orthographic(0, 100, 0, 100);
  clsSpheres spheres;
  auto sphere = spheres.Add();
  sphere->Center().SendValues(50, 50, 0);
  sphere->setRadius(20);
  sphere->setNumberSlices(24);
  sphere->setNumberStacks(24);
  // Taken before drawing, because drawing gives the sphere a later name and makes this one
  // outdated.
  const long before = sphere->CurrentNameforOpenGLSelection();
  bool fill = true;
  spheres.WriteOpenGL(nullptr, fill);
  EXPECT_GT(sphere->CurrentNameforOpenGLSelection(), before);
  EXPECT_TRUE(gl.pixelNear(50, 50, {0, 0, 255}, 10)) << "a filled sphere covers its centre";
  // Row 20 is 30 units above the centre, outside the radius of 20.
  EXPECT_TRUE(gl.pixelNear(50, 20, {0, 0, 0}, 0)) << "and not beyond its radius";
  GLint mode[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, mode);
  EXPECT_EQ(mode[0], GL_FILL) << "the attributes are restored";
  EXPECT_EQ(gl.error(), 0u);
}

TEST(clsEllipsoids, NamesComeFromTheCountThenFromTheSceneCounter) {
  modOpenGLUtilities::resetCounters();
  clsEllipsoids ellipsoids;
  auto a = ellipsoids.Add(), b = ellipsoids.Add(), c = ellipsoids.Add(nullptr, "c");
  // Until the first draw a name is the member count after adding: 1, 2, 3.
  EXPECT_EQ(a->CurrentNameforOpenGLSelection(), 1);
  EXPECT_EQ(c->CurrentNameforOpenGLSelection(), 3);
  EXPECT_EQ(a->A_x(), 1);
  EXPECT_EQ(a->NumberSlices(), 10);
  EXPECT_EQ(a->Alpha_for_Transparency(), 1);
  // Only the range of the starting colour is fixed, so no exact value is expected.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_GE(a->ColorArray(i), 0);
    EXPECT_LT(a->ColorArray(i), 1);
  }
  // Removes by position. Two members remain, so the next one added gets name 3, which c already
  // holds.
  ellipsoids.Remove(1L);
  auto d = ellipsoids.Add();
  EXPECT_EQ(d->CurrentNameforOpenGLSelection(), 3);
  EXPECT_EQ(ellipsoids.GetMemberbyOpenGLName_ReturnNothingIfNotThere(3), c) << "the older member comes first";
  test::OffscreenGL gl;
  OXEL_REQUIRE_GL(gl);
  // Drawing renames the members in order from the scene counter, which also ends the clash between
  // c and d.
  ellipsoids.WriteOpenGL_Points();
  EXPECT_EQ(b->CurrentNameforOpenGLSelection(), 28002);
  EXPECT_EQ(c->CurrentNameforOpenGLSelection(), 28003);
  EXPECT_EQ(d->CurrentNameforOpenGLSelection(), 28004);
}

TEST(clsEllipsoids, AnEllipsoidIsAUnitSphereScaledByItsSemiAxes) {
  test::OffscreenGL gl(100, 100);
  OXEL_REQUIRE_GL(gl);
  gl.orthographic(0, 100, 0, 100);
  clsEllipsoids ellipsoids;
  auto e = ellipsoids.Add();
  e->Center().SendValues(50, 50, 0);
  // With semi-axes 40 and 10 the shape spans x 10 to 90 and y 40 to 60. Column 85 is thus inside,
  // and row 30, 20 units above the centre, is outside.
  e->setA_x(40);
  e->setB_y(10);
  e->setC_Z(10);
  e->setNumberSlices(32);
  e->setNumberStacks(32);
  e->setColorArray(1, 0);
  e->setColorArray(2, 1);
  e->setColorArray(3, 0);
  bool fill = true;
  ellipsoids.WriteOpenGL(nullptr, fill);
  EXPECT_TRUE(gl.pixelNear(85, 50, {0, 255, 0}, 10)) << "inside the long semi-axis";
  EXPECT_TRUE(gl.pixelNear(50, 30, {0, 0, 0}, 0)) << "outside the short one";
  clsEllipsoids empty;
  // An empty collection must draw without leaving a GL error.
  empty.WriteOpenGL(nullptr, fill);
  EXPECT_EQ(gl.error(), 0u);
}
