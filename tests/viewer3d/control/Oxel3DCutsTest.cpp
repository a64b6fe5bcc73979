// The cuts and clipping planes in the control's pictures (run under xvfb-run with
// QT_QPA_PLATFORM=xcb; skipped on the window-less platforms).
#include <gtest/gtest.h>

#include <QApplication>

#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/GLWidgetTests.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/grid/CBoxForChairCut.h"
#include "viewer3d/grid/CMorvelGrid.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"

#include "platform/forms/MsgBox.h"
#include "platform/forms/ScriptedResponder.h"

using namespace oxel;

namespace {

using test::waitFor;

int redPixels(const QImage &picture) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      count += c.red() > 150 && c.blue() < 80 && c.green() < 80;
    }
  return count;
}

// A host whose blocks all hold 2 over 10 x 10 x 3 blocks, shown between -10 and 0: the cut
// faces of the level 0 (the border levels of a view that sets none) are red, the legend
// splitting its range at -5, and nearly opaque, the level lying at the top of the range.
struct Host {
  QWidget window;
  Oxel3D *control = new Oxel3D(&window);
  std::vector<double> values = std::vector<double>(301, 2.0);
  std::vector<bool> include = std::vector<bool>(301, true);
  explicit Host(double xBegin = 0, double yBegin = 0) {
    control->NeedValueAndIncludeArrays = [this] { control->PassValueAndIncludeArrays(values, include); };
    control->NeedArrays = [this] { control->PassArrays(values, include, values); };
    control->setcLegend(std::make_shared<oxel::testing::TwoBandLegend>());
    control->setFillContainer(true);
    window.resize(400, 300);
    window.show();
    // The drawing box shows once a grid is set up.
    control->setupGrid(11, 11, xBegin, yBegin, 1, 1, {0, 0, 1, 2, 3}, -10, 0, false);
    waitFor([this] { return box()->isValid(); });
    control->view().setbDrawIsoSurface(true);
  }
  CDrawBox *box() const { return static_cast<CDrawBox *>(control->pbxToDrawOn()); }
  QImage picture() {
    control->redrawAll_IgnoreIfSceneIsMovingOrNot();
    return box()->outputPicture();
  }
};

TEST(Oxel3DCuts, TheBoxChairCutIsDrawnInTheControlsPicture) {
  REQUIRE_GL_WIDGETS();
  Host host;
  const int withoutCut = redPixels(host.picture());
  host.control->grid().setUseBoxChairCut(true);
  const int withCut = redPixels(host.picture());
  EXPECT_EQ(withoutCut, 0);
  EXPECT_GT(withCut, 2000);
  ASSERT_NE(host.control->grid().boxChairCut(), nullptr);
  EXPECT_FALSE(host.control->grid().bChairCutNeedsUpdate);
  // The translucent faces leave the picture opaque for copies and image files.
  const QImage picture = host.box()->outputPicture();
  int translucent = 0;
  for (int y = 0; y < picture.height(); y += 3)
    for (int x = 0; x < picture.width(); x += 3)
      translucent += picture.pixelColor(x, y).alpha() != 255;
  EXPECT_EQ(translucent, 0);
}

// The planes start through the grid's centre; plane 0 then keeps x <= 5 of the grid (x 0 to
// 10), and with the other side x >= 5; each side shows part of the cut, together all of it.
TEST(Oxel3DCuts, AClippingPlaneTakesAwayTheSceneOnItsFarSide) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.control->grid().setUseBoxChairCut(true);
  const int whole = redPixels(host.picture());
  IClippingPlanes &planes = *host.control->view().ClipPlaneInfo();
  EXPECT_DOUBLE_EQ(planes.getPlane_d(0), -5);
  planes.setClipPlaneEnabled(0, true);
  const int lower = redPixels(host.picture());
  planes.setWhichSideToClip(0, 1);
  const int upper = redPixels(host.picture());
  EXPECT_LT(lower, whole * 0.8);
  EXPECT_LT(upper, whole * 0.8);
  EXPECT_GT(lower + upper, whole * 0.8);
  planes.setClipPlaneEnabled(0, false);
  EXPECT_EQ(redPixels(host.picture()), whole);
}

// The scene is drawn less a local origin at the grid's middle; the planes are given in site
// coordinates. At an easting of 500 km and a northing of 4000 km a plane must cut the cut
// faces where it cuts them on the same grid near zero.
TEST(Oxel3DCuts, AClippingPlaneCutsASiteInMapCoordinatesWhereItCutsNearZero) {
  REQUIRE_GL_WIDGETS();
  const auto keptBelow = [](double xBegin, double yBegin, double x) {
    Host host(xBegin, yBegin);
    host.control->grid().setUseBoxChairCut(true);
    IClippingPlanes &planes = *host.control->view().ClipPlaneInfo();
    planes.setPlane(0, 1, 0, 0, -(xBegin + x));
    planes.setWhichSideToClip(0, -1);
    planes.setClipPlaneEnabled(0, true);
    return redPixels(host.picture());
  };
  const int nearZero3 = keptBelow(0, 0, 3), nearZero7 = keptBelow(0, 0, 7);
  const int mapped3 = keptBelow(500000, 4000000, 3), mapped7 = keptBelow(500000, 4000000, 7);
  ASSERT_GT(nearZero3, 500);
  ASSERT_GT(nearZero7, nearZero3 * 1.3) << "the plane's place decides how much is kept";
  EXPECT_NEAR(mapped3, nearZero3, nearZero3 * 0.02);
  EXPECT_NEAR(mapped7, nearZero7, nearZero7 * 0.02);
}

TEST(Oxel3DCuts, AFaceOutsideTheGridIsToldAfterThePicture) {
  REQUIRE_GL_WIDGETS();
  forms::ScriptedResponder answers;
  answers.queueMessage(forms::vbOK);
  answers.queueMessage(forms::vbOK);
  const forms::ScopedResponder scoped(answers);
  Host host;
  BoxCutRecord r = host.control->grid().getBoxCut();
  // Block centres run from 0.5 to 9.5.
  r.XMax = 50;
  host.control->grid().setBoxCut(r);
  host.control->grid().setUseBoxChairCut(true);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_TRUE(answers.prompts().empty()) << "nothing is shown inside the picture";
  waitFor([&] { return answers.prompts().size() == 2; });
  // The notch wall stands at 50 - 2.7: each failing kind of face is told once.
  ASSERT_EQ(answers.promptTexts(), (QStringList{"max_a not in range", "min_a 47.3 not in range"}));
  EXPECT_EQ(answers.prompts().front().buttons, forms::vbOKOnly);
  EXPECT_FALSE(answers.prompts().front().hasTitle);
}

} // namespace
