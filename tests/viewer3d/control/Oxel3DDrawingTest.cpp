// The control drawing its blocks on a display that can show OpenGL (run under xvfb-run
// with QT_QPA_PLATFORM=xcb; skipped on the window-less platforms).
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QWheelEvent>

#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/GLWidgetTests.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {

using test::waitFor;

int countPixels(const QImage &picture, const std::function<bool(const QColor &)> &test) {
  int count = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2)
      count += test(picture.pixelColor(x, y));
  return count;
}
int redPixels(const QImage &picture) {
  return countPixels(picture,
                     [](const QColor &c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; });
}
// The axes and their numbers on the black background.
int whitePixels(const QImage &picture) {
  return countPixels(picture, [](const QColor &c) { return c.lightness() > 200; });
}

// A host window with the control filling it; every block's value is 8 (red in a 0-10
// legend split at 5). The host answers each request inside it, as it must.
struct Host {
  QWidget window;
  Oxel3D *control = new Oxel3D(&window);
  std::vector<double> values = std::vector<double>(301, 8.0);
  std::vector<bool> include = std::vector<bool>(301, true);
  std::vector<std::string> requests;
  bool answer = true;
  Host() {
    control->NeedValueAndIncludeArrays = [this] {
      requests.push_back("values");
      if (answer)
        control->PassValueAndIncludeArrays(values, include);
    };
    control->NeedArrays = [this] {
      requests.push_back("remediation");
      if (answer)
        control->PassArrays(values, include, values);
    };
    control->setcLegend(std::make_shared<oxel::testing::TwoBandLegend>());
    control->setFillContainer(true);
    window.resize(400, 300);
    window.show();
    setupGrid();
  }
  // The drawing box shows once a grid is set up.
  void setupGrid() {
    control->setupGrid(11, 11, 0, 0, 1, 1, {0, 0, 1, 2, 3}, 0, 10, false);
    waitFor([this] { return box()->isValid(); });
  }
  // The first showing draws the isosurface, lit; these pictures show the blocks unlit.
  void showBlocksUnlit() {
    control->setbUseLighting(false);
    control->setModeDrawIsosurface(false);
  }
  CDrawBox *box() const { return static_cast<CDrawBox *>(control->pbxToDrawOn()); }
};

} // namespace

TEST(Oxel3DDrawing, APictureAsksForValueBlocksThenRemediationBlocksAndDrawsThem) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  ASSERT_TRUE(host.box()->isValid());
  EXPECT_EQ(host.control->size(), QSize(400, 300)) << "the control fills its container";
  host.control->setbDrawRemediationBlocks(true);
  host.requests.clear();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(host.requests, (std::vector<std::string>{"values", "remediation"}));
  host.control->setbDrawRemediationBlocks(false);
  host.requests.clear();
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(host.requests, std::vector<std::string>{"values"});
  EXPECT_GT(redPixels(host.box()->outputPicture()), 100);
}

TEST(Oxel3DDrawing, WithoutAnAnswerNoBlocksAreDrawn) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  host.answer = false;
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_EQ(redPixels(host.box()->outputPicture()), 0);
  EXPECT_GT(whitePixels(host.box()->outputPicture()), 50) << "the rest of the scene is drawn";
}

TEST(Oxel3DDrawing, ALeftDragTurnsTheScene) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  CDrawBox *box = host.box();
  const auto before = host.control->view().Rotation().quaternion();
  const QImage first = box->outputPicture();
  const auto send = [box](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, box->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(box, &event);
  };
  send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
  send(QEvent::MouseMove, {160, 120}, Qt::LeftButton);
  send(QEvent::MouseButtonRelease, {160, 120}, Qt::NoButton);
  EXPECT_NE(host.control->view().Rotation().quaternion(), before);
  EXPECT_NE(box->outputPicture(), first);
  EXPECT_GT(redPixels(box->outputPicture()), 100) << "the full picture follows the release";
}

TEST(Oxel3DDrawing, AZoomStepRedrawsTheSceneCloser) {
  REQUIRE_GL_WIDGETS();
  Host host;
  host.showBlocksUnlit();
  CDrawBox *box = host.box();
  const double before = host.control->view().Translation().Z().Value();
  // The near and far planes follow the camera inside the picture; their change must not
  // start a second picture into the same frame buffer.
  QWheelEvent wheel(QPointF(100, 100), box->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(box, &wheel);
  EXPECT_GT(host.control->view().Translation().Z().Value(), before);
  EXPECT_GT(redPixels(box->outputPicture()), 100);
  EXPECT_GT(whitePixels(box->outputPicture()), 50);
}

TEST(Oxel3DDrawing, TheFirstPictureShowsTheIsosurfaceOfTheMiddleOfTheValueRange) {
  REQUIRE_GL_WIDGETS();
  Host host;
  // Values rising with x: the surface at the middle level 5 is the plane through x = 5.
  for (long k = 0; k < 3; ++k)
    for (long j = 0; j < 10; ++j)
      for (long i = 0; i < 10; ++i)
        host.values[static_cast<size_t>(1 + i + 10 * j + 100 * k)] = static_cast<double>(i);
  host.setupGrid();
  host.control->setbUseLighting(false);
  host.control->redrawAll_IgnoreIfSceneIsMovingOrNot();
  EXPECT_TRUE(host.control->view().bDrawIsoSurface());
  EXPECT_DOUBLE_EQ(host.control->view().dLevelToHitIfDrawingIsoSurface(), 5);
  // The level's colour is red (the upper band of the legend starts at the middle).
  EXPECT_GT(redPixels(host.box()->outputPicture()), 50);
  host.control->setModeDrawIsosurface(false);
  EXPECT_FALSE(host.control->view().bDrawIsoSurface());
  EXPECT_GT(countPixels(host.box()->outputPicture(),
                        [](const QColor &c) { return c.blue() > 150 && c.red() < 80 && c.green() < 80; }),
            100)
      << "the blocks of the lower values show in the lower band's blue";
}
