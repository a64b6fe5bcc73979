// The six clipping planes of a view: what they keep on screen, their change notices and
// their saved keys.
#include "viewer3d/view/CClippingPlaneInfo.h"
#include "tests/viewer3d/support/OffscreenGL.h"
#include "viewer3d/view/CView3D.h"

#include "platform/vbrt/RtError.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace oxel {
namespace {

// The columns of the middle row of a 200 x 100 picture of the box 0 .. 2 x 0 .. 1 that show
// the white quad drawn over all of it.
struct ClipPicture {
  test::OffscreenGL gl{200, 100};
  std::vector<bool> whiteColumns(const CClippingPlaneInfo &planes, int row = 50) {
    gl.reset();
    gl.orthographic(0, 2, 0, 1);
    planes.spitOutOpengl_Start();
    glColor3d(1, 1, 1);
    glBegin(GL_QUADS);
    glVertex3d(0, 0, 0);
    glVertex3d(2, 0, 0);
    glVertex3d(2, 1, 0);
    glVertex3d(0, 1, 0);
    glEnd();
    planes.spitOutOpengl_Stop();
    std::vector<bool> white;
    for (int x = 0; x < 200; ++x)
      white.push_back(gl.pixelNear(x, row, {255, 255, 255}));
    return white;
  }
};

std::shared_ptr<CClippingPlaneInfo> planesOfANewView(CView3D &view) {
  auto planes = std::make_shared<CClippingPlaneInfo>();
  view.setClipPlaneInfo(planes);
  return planes;
}

TEST(CClippingPlaneInfo, ANewViewHasThreeAxisPlanesAtOneAllOff) {
  CView3D view;
  const auto planes = planesOfANewView(view);
  for (int p = 0; p < 6; ++p) {
    EXPECT_FALSE(planes->clipPlaneEnabled(p));
    EXPECT_EQ(planes->whichSideToClip(p), -1);
  }
  EXPECT_EQ(planes->getPlane_a(0), 1);
  EXPECT_EQ(planes->getPlane_b(1), 1);
  EXPECT_EQ(planes->getPlane_c(2), 1);
  for (int p = 0; p < 3; ++p)
    EXPECT_EQ(planes->getPlane_d(p), -1);
  EXPECT_EQ(planes->getPlane_a(3), 0);
  EXPECT_EQ(planes->getPlane_d(5), 0);
}

// Plane 0 of a new view is x = 1: with factor -1 the part x <= 1 stays, with +1 the part
// x >= 1; the boundary column may go either way.
TEST(CClippingPlaneInfo, APlaneRemovesExactlyWhatLiesOnItsFarSide) {
  ClipPicture picture;
  OXEL_REQUIRE_GL(picture.gl);
  CView3D view;
  const auto planes = planesOfANewView(view);
  const std::vector<bool> unclipped = picture.whiteColumns(*planes);
  EXPECT_EQ(std::count(unclipped.begin(), unclipped.end(), true), 200);
  planes->setClipPlaneEnabled(0, true);
  for (long factor : {-1L, 1L}) {
    planes->setWhichSideToClip(0, factor);
    const std::vector<bool> white = picture.whiteColumns(*planes);
    for (int x = 0; x < 200; ++x) {
      if (x == 99 || x == 100)
        continue;
      EXPECT_EQ(white[static_cast<std::size_t>(x)], factor < 0 ? x < 100 : x > 100) << "column " << x;
    }
  }
}

TEST(CClippingPlaneInfo, AnObliquePlaneKeepsItsHalfOfThePicture) {
  ClipPicture picture;
  OXEL_REQUIRE_GL(picture.gl);
  CClippingPlaneInfo planes;
  // x + y - 1.5 <= 0: at the middle row (y = 0.5 - half a pixel) the picture ends at x = 1.
  planes.setPlane(4, 1, 1, 0, -1.5);
  planes.setClipPlaneEnabled(4, true);
  for (int row : {10, 50, 90}) {
    const double y = 1 - (row + 0.5) / 100;
    const double edge = (1.5 - y) * 100;
    const std::vector<bool> white = picture.whiteColumns(planes, row);
    for (int x = 0; x < 200; ++x) {
      if (std::fabs(x + 0.5 - edge) < 1.5)
        continue;
      EXPECT_EQ(white[static_cast<std::size_t>(x)], x + 0.5 < edge) << "row " << row << " column " << x;
    }
  }
}

TEST(CClippingPlaneInfo, APlaneWithoutDirectionClipsNothingAndStopSwitchesAllOff) {
  ClipPicture picture;
  OXEL_REQUIRE_GL(picture.gl);
  CClippingPlaneInfo planes;
  planes.setClipPlaneEnabled(3, true);
  planes.setPlane_d(3, 5);
  // A factor of 0 leaves no direction either.
  planes.setClipPlaneEnabled(1, true);
  planes.setPlane(1, 0, 1, 0, -0.5);
  planes.setWhichSideToClip(1, 0);
  const auto white = picture.whiteColumns(planes);
  EXPECT_EQ(std::count(white.begin(), white.end(), true), 200);
  planes.setWhichSideToClip(1, -1);
  planes.spitOutOpengl_Start();
  EXPECT_TRUE(glIsEnabled(GL_CLIP_PLANE1));
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE3));
  planes.spitOutOpengl_Stop();
  for (int p = 0; p < 6; ++p)
    EXPECT_FALSE(glIsEnabled(static_cast<GLenum>(GL_CLIP_PLANE0 + p))) << p;
  // A stop after a start that enabled nothing still switches all six off.
  glEnable(GL_CLIP_PLANE5);
  CClippingPlaneInfo().spitOutOpengl_Stop();
  EXPECT_FALSE(glIsEnabled(GL_CLIP_PLANE5));
}

// Points drawn less an origin o: a x + b y + c z + d = 0 at x = x' + o is the plane
// a x' + b y' + c z' + (d + a o_x + b o_y + c o_z) = 0, shifted in double precision.
TEST(CClippingPlaneInfo, PlanesForPointsGivenLessAnOriginAreShiftedByIt) {
  ClipPicture picture;
  OXEL_REQUIRE_GL(picture.gl);
  CClippingPlaneInfo planes;
  planes.setClipPlaneEnabled(2, true);
  planes.setPlane(2, 1, 2, -1, -500003.25);
  planes.setWhichSideToClip(2, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  planes.spitOutOpengl_Start({500000, 4000000, 10});
  GLdouble e[4] = {};
  glGetClipPlane(GL_CLIP_PLANE2, e);
  planes.spitOutOpengl_Stop();
  // Side +1 keeps the plane as given: -500003.25 + 500000 + 2 * 4000000 - 10.
  EXPECT_DOUBLE_EQ(e[0], 1);
  EXPECT_DOUBLE_EQ(e[1], 2);
  EXPECT_DOUBLE_EQ(e[2], -1);
  EXPECT_NEAR(e[3], 7999986.75, 0.5);
}

TEST(CClippingPlaneInfo, OnlyARealChangeIsToldAndTheViewPassesItOnAsCode26) {
  CView3D view;
  const auto planes = planesOfANewView(view);
  std::vector<int> codes;
  view.CView3DChanged = [&](CView3D &, CView3D::Code code) { codes.push_back(static_cast<int>(code)); };
  planes->setPlane(0, 1, 0, 0, -1);
  planes->setWhichSideToClip(0, -1);
  planes->setClipPlaneEnabled(0, false);
  EXPECT_TRUE(codes.empty());
  planes->setPlane(0, 1, 0, 0, -2);
  planes->setClipPlaneEnabled(2, true);
  planes->setWhichSideToClip(2, 1);
  planes->setPlane_b(3, 0.25);
  EXPECT_EQ(codes, (std::vector<int>{26, 26, 26, 26}));
}

TEST(CClippingPlaneInfo, PlanesTravelWithTheViewUnderTheirKeys) {
  CView3D view;
  const auto planes = planesOfANewView(view);
  planes->setClipPlaneEnabled(2, true);
  planes->setPlane_d(1, -0.5);
  planes->setWhichSideToClip(4, 1);
  CViewSaver saver;
  view.saveProperties(saver);
  EXPECT_EQ(saver.getStringValue("_CVIEW3D_CLIP_PLANE_EnablePlane_2", ""), "1");
  EXPECT_EQ(saver.getStringValue("_CVIEW3D_CLIP_PLANE_ClipBelowFactor_4", ""), "1");
  EXPECT_TRUE(saver.hasKey("_CVIEW3D_CLIP_PLANE_PlaneABCD_5_3"));

  CView3D other;
  const auto loaded = planesOfANewView(other);
  other.loadProperties(saver);
  EXPECT_TRUE(loaded->clipPlaneEnabled(2));
  EXPECT_EQ(loaded->getPlane_d(1), -0.5);
  EXPECT_EQ(loaded->whichSideToClip(4), 1);
  EXPECT_EQ(loaded->getPlane_a(0), 1);
}

TEST(CClippingPlaneInfo, AViewWithoutPlaneKeysLoadsSixEmptyPlanes) {
  CView3D view;
  const auto planes = planesOfANewView(view);
  planes->setClipPlaneEnabled(0, true);
  CViewSaver empty;
  planes->setExtraPrefixForNextSaveLoad("_CVIEW3D");
  planes->loadProperties(empty);
  for (int p = 0; p < 6; ++p) {
    EXPECT_FALSE(planes->clipPlaneEnabled(p));
    EXPECT_EQ(planes->whichSideToClip(p), -1);
    EXPECT_EQ(planes->getPlane_a(p), 0);
    EXPECT_EQ(planes->getPlane_d(p), 0);
  }
}

TEST(CClippingPlaneInfo, AValueThatIsNoNumberLeavesThePlanesAsTheyWere) {
  CClippingPlaneInfo planes;
  planes.setPlane(0, 1, 0, 0, -3);
  planes.setClipPlaneEnabled(0, true);
  CViewSaver saver;
  saver.saveBooleanValue("_CLIP_PLANE_EnablePlane_0", false);
  saver.saveStringValue("_CLIP_PLANE_PlaneABCD_0_3", "nan");
  EXPECT_THROW(planes.loadProperties(saver), vbrt::RtError);
  EXPECT_TRUE(planes.clipPlaneEnabled(0));
  EXPECT_EQ(planes.getPlane_d(0), -3);
}

} // namespace
} // namespace oxel
