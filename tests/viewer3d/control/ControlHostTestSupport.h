#pragma once
// A host window with the 3D control filling it, for the control's widget tests (run under
// xvfb-run with QT_QPA_PLATFORM=xcb; skipped on the window-less platforms). Every block's
// value is 8 (red in a 0-10 legend split at 5) until a test sets others; the host answers
// each request inside it, as it must.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/viewer3d/grid/GridTestLegend.h"
#include "tests/viewer3d/support/GLWidgetTests.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/view/CDrawBox.h"
#include "viewer3d/view/CView3D.h"

namespace oxel::controltest {

using test::waitFor;

inline int countPixels(const QImage &picture, const std::function<bool(const QColor &)> &test) {
  int count = 0;
  for (int y = 0; y < picture.height(); y += 2)
    for (int x = 0; x < picture.width(); x += 2)
      count += test(picture.pixelColor(x, y));
  return count;
}
// The two colours of the test legend, as an unlit picture shows them.
inline bool isRed(const QColor &c) {
  return c.red() > 150 && c.green() < 80 && c.blue() < 80;
}
inline bool isBlue(const QColor &c) {
  return c.blue() > 150 && c.red() < 80 && c.green() < 80;
}
inline int redPixels(const QImage &picture) {
  return countPixels(picture, isRed);
}
// The axes and their numbers on the black background.
inline int whitePixels(const QImage &picture) {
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
  // The first showing draws the blocks, lit; these pictures show them unlit.
  void showBlocksUnlit() {
    control->setbUseLighting(false);
    control->setModeDrawIsosurface(false);
  }
  CDrawBox *box() const { return static_cast<CDrawBox *>(control->pbxToDrawOn()); }
};

inline int bluePixels(const QImage &picture) {
  return countPixels(picture, isBlue);
}

// The first red pixel, row by row from a quarter down the picture (below the titles).
inline std::optional<QPoint> firstRedPixel(const QImage &picture) {
  for (int y = picture.height() / 4; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (isRed(picture.pixelColor(x, y)))
        return QPoint(x, y);
  return std::nullopt;
}

// A mouse event in the drawing box, as the mouse sends it: `button` changed, `buttons` held.
inline void sendMouse(QWidget *box, QEvent::Type type, QPointF at, Qt::MouseButton button,
                      Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, box->mapToGlobal(at), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(box, &event);
}
// A button pressed and let go at one place.
inline void clickAt(QWidget *box, QPoint at, Qt::MouseButton button) {
  sendMouse(box, QEvent::MouseButtonPress, QPointF(at), button, button);
  sendMouse(box, QEvent::MouseButtonRelease, QPointF(at), button, Qt::NoButton);
}
// A left-button drag from one place to another in one step.
inline void dragLeft(QWidget *box, QPointF from, QPointF to) {
  sendMouse(box, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  sendMouse(box, QEvent::MouseMove, to, Qt::LeftButton, Qt::LeftButton);
  sendMouse(box, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace oxel::controltest
