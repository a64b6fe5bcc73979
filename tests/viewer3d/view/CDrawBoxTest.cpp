/*
 * Drives a real OpenGL widget with a tiny scene and reads back its pixels, and tests the class
 * that delays repaints while a window is being resized. ShownBox joins view, scene and widget and
 * waits until the widget can draw. The tests then compare the scene's picture counter and the
 * colours at known pixels to tell a fresh drawing from a kept frame. Much of this is asynchronous,
 * so waits let Qt handle its events before anything is checked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QResizeEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <GL/gl.h>

#include "tests/viewer3d/support/GLWidgetTests.h"
#include "viewer3d/scene/clsCube.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CParentResizeFollower.h"
#include "viewer3d/view/CView3D.h"

using namespace oxel;

namespace {
using test::waitFor;

// One large red point named 9 in the middle of the scene; counts the pictures drawn.
class CentreScene : public IViewScene {
public:
  clsCube cube;
  int pictures = 0;
  CentreScene() {
    cube.setxleft(-10);
    cube.setxRight(10);
    cube.setyBottom(-10);
    cube.setytop(10);
  }
  const clsCube *boundingCube() const override { return &cube; }
  void drawPoints(CView3D &) override {
    // glLoadName needs an entry on the name stack to replace, and the pop leaves the stack as it
    // was. OpenGL ignores name calls outside selection mode, so one method serves both drawing and
    // picking.
    glPushName(0);
    glLoadName(9);
    glPointSize(20);
    glColor3f(1, 0, 0);
    glBegin(GL_POINTS);
    glVertex3d(0, 0, 0);
    glEnd();
    glPopName();
  }
  void drawAxes(CView3D &, bool selection) override {
    // A selection pass for picking is not a picture and must not be counted.
    if (!selection)
      ++pictures;
  }
};

struct ShownBox {
  QWidget window;
  // The window is the Qt parent and deletes the box.
  CDrawBox *box = new CDrawBox(&window);
  CView3D view;
  CentreScene scene;
  ShownBox() {
    view.setbAutoUpdateZFar(false);
    view.Perspective().setValues(1, 30, 10, 1000);
    for (CValueandDiff *s : {&view.Scaling().X(), &view.Scaling().Y(), &view.Scaling().Z()})
      s->setValue(1);
    // OpenGL looks along negative z, so this puts the scene in front of the eye. The point at the
    // origin then appears in the middle of the box, at (100, 100).
    view.Translation().Z().setValue(-100);
    view.setBackgroundColor(0xFFFFFF);
    window.resize(200, 200);
    box->setGeometry(0, 0, 200, 200);
    box->setScene(&view, &scene);
    window.show();
    waitFor([this] { return box->isValid(); });
  }
};
} // namespace

TEST(CDrawBox, DrawsAtOnceAndShowsTheKeptFrameWhenNothingChanged) {
  REQUIRE_GL_WIDGETS();
  ShownBox shown;
  ASSERT_TRUE(shown.box->isValid());
  ASSERT_TRUE(shown.box->repaintNow());
  // Showing the window may already have drawn, so later counts are compared with this number and
  // not with zero.
  const int drawn = shown.scene.pictures;
  EXPECT_GE(drawn, 1);
  EXPECT_FALSE(shown.box->bRedrawNeeded());
  EXPECT_TRUE(shown.box->repaintNow());
  shown.box->update();
  // A condition that is never true uses up the full 100 ms, giving the posted update time to run.
  waitFor([] { return false; }, 100);
  EXPECT_EQ(shown.scene.pictures, drawn) << "an unchanged repaint draws nothing";
  const QImage picture = shown.box->outputPicture();
  // The picture is in device pixels: at a ratio of 2 it is 400 x 400.
  ASSERT_EQ(picture.size(), QSize(200, 200) * shown.box->devicePixelRatioF());
  EXPECT_EQ(picture.pixelColor(picture.width() / 2, picture.height() / 2), QColor(255, 0, 0));
  EXPECT_EQ(picture.pixelColor(5, 5), QColor(255, 255, 255));
  shown.box->setRedrawNeeded();
  EXPECT_TRUE(shown.box->repaintNow());
  EXPECT_EQ(shown.scene.pictures, drawn + 1);
}

TEST(CDrawBox, OutputCarriesTheTitles) {
  REQUIRE_GL_WIDGETS();
  ShownBox shown;
  ASSERT_TRUE(shown.box->isValid());
  auto *title = new QLabel("Lead in soil", shown.box);
  title->setStyleSheet("background: rgb(0, 0, 255); color: white");
  title->setGeometry(40, 10, 120, 20);
  title->show();
  const QImage picture = shown.box->outputPicture();
  // Close to the label's corner at (40, 10), where the blue background shows and not the text.
  EXPECT_EQ(picture.pixelColor(42, 12), QColor(0, 0, 255));
  EXPECT_EQ(picture.pixelColor(100, 100), QColor(255, 0, 0));
}

TEST(CDrawBox, PickingFindsThePointUnderTheCursorAndKeepsThePicture) {
  REQUIRE_GL_WIDGETS();
  ShownBox shown;
  ASSERT_TRUE(shown.box->isValid());
  ASSERT_TRUE(shown.box->repaintNow());
  const auto hit = shown.box->pickAt(QPoint(100, 100));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->name, 9u);
  // Far outside the 20 pixel point, so there is no hit.
  EXPECT_EQ(shown.box->pickAt(QPoint(20, 170)), std::nullopt);
  EXPECT_EQ(shown.box->outputPicture().pixelColor(100, 100), QColor(255, 0, 0));
}

TEST(CParentResizeFollower, OneRepaintAfterADragOrAMaximise) {
  QWidget window;
  int repaints = 0;
  CParentResizeFollower follower(&window, [&repaints] { ++repaints; });
  // sendEvent delivers before it returns, so the ten resizes arrive back to back like a drag, and
  // no repaint may have happened when the loop ends.
  for (int step = 0; step < 10; ++step) {
    QResizeEvent resize(QSize(300 + step, 200), QSize(299 + step, 200));
    QApplication::sendEvent(&window, &resize);
  }
  EXPECT_EQ(repaints, 0);
  waitFor([&repaints] { return repaints > 0; }, 2000);
  // Waiting on for twice the settle time would reveal a second, unwanted repaint.
  waitFor([] { return false; }, CParentResizeFollower::kSettleMilliseconds * 2);
  EXPECT_EQ(repaints, 1);
  // The argument is the old state. The state change and the resize after it must end in one
  // repaint together.
  QWindowStateChangeEvent maximised(Qt::WindowNoState);
  QApplication::sendEvent(&window, &maximised);
  QResizeEvent resize(QSize(800, 600), QSize(300, 200));
  QApplication::sendEvent(&window, &resize);
  waitFor([&repaints] { return repaints > 1; }, 2000);
  waitFor([] { return false; }, CParentResizeFollower::kSettleMilliseconds * 2);
  EXPECT_EQ(repaints, 2);
}
