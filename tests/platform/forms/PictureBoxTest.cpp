/*
 * Drives a PictureBox with synthetic mouse events and drawing calls, then checks what it reports
 * and what its image holds. Mouse positions go in as pixels and come out of the signals in the
 * user scale set by Scale. Resizing has to keep the units per pixel, the drawing so far and a
 * backing image that matches the new size.
 */
#include <gtest/gtest.h>

#include "platform/forms/PictureBox.h"
#include "platform/forms/VbColor.h"

#include <QApplication>
#include <QMouseEvent>

using namespace forms;

namespace {
void sendMouse(QWidget &w, QEvent::Type type, QPointF at) {
  // On a release the held buttons are empty, because Qt reports the state after the event; the
  // button that caused it is still the left one.
  QMouseEvent event(type, at, w.mapToGlobal(at), Qt::LeftButton,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &event);
}
} // namespace

TEST(PictureBox, DoubleClickGivesNoSecondMouseDown) {
  PictureBox box;
  box.resize(200, 100);
  // Over 200 x 100 pixels this gives 0.1 unit per pixel with y pointing up, so pixel (50, 20) is x
  // = 50 * 0.1 = 5 and y = 10 - 20 * 0.1 = 8.
  box.Scale(0, 10, 20, 0);
  QStringList events;
  double downX = 0, downY = 0;
  QObject::connect(&box, &PictureBox::MouseDown, [&](int b, int, double x, double y) {
    events << QString("down%1").arg(b);
    downX = x;
    downY = y;
  });
  QObject::connect(&box, &PictureBox::MouseUp, [&](int, int, double, double) { events << "up"; });
  QObject::connect(&box, &PictureBox::Click, [&] { events << "click"; });
  QObject::connect(&box, &PictureBox::DblClick, [&] { events << "dbl"; });
  sendMouse(box, QEvent::MouseButtonPress, QPointF(50, 20));
  sendMouse(box, QEvent::MouseButtonRelease, QPointF(50, 20));
  sendMouse(box, QEvent::MouseButtonDblClick, QPointF(50, 20));
  sendMouse(box, QEvent::MouseButtonRelease, QPointF(50, 20));
  EXPECT_EQ(events, QStringList({"down1", "up", "click", "dbl", "up"}));
  EXPECT_DOUBLE_EQ(downX, 5); // in user units
  EXPECT_DOUBLE_EQ(downY, 8);
}

TEST(PictureBox, DrawingPersistsAndScaleSurvivesResize) {
  PictureBox box;
  box.resize(200, 100);
  box.Scale(0, 10, 20, 0);
  box.Line(0, 5, 20, 5, RGBColor(255, 0, 0));
  box.resize(400, 200);
  EXPECT_DOUBLE_EQ(box.ScaleLeft(), 0);
  EXPECT_DOUBLE_EQ(box.ScaleTop(), 10);
  // The units per pixel stay and the extent grows: 400 * 0.1 = 40 across and 200 * -0.1 = -20
  // down.
  EXPECT_DOUBLE_EQ(box.ScaleWidth(), 40);
  EXPECT_DOUBLE_EQ(box.ScaleHeight(), -20);
  EXPECT_EQ(box.Image().size(), QSize(400, 200));
  // User y = 5 is pixel row 50, and the line ended at pixel column 200, so column 100 is red while
  // column 300 lies in the area added by the resize.
  EXPECT_EQ(QColor(box.Image().pixel(100, 50)), QColor(Qt::red)) << "the drawing survives";
  EXPECT_EQ(QColor(box.Image().pixel(300, 50)), QColor(Qt::white));
  // Repainting shows the kept drawing.
  const QImage shown = box.grab().toImage();
  EXPECT_EQ(QColor(shown.pixel(100, 50)), QColor(Qt::red));
}

namespace {

TEST(PictureBox, FirstDrawingAfterAResizeUsesTheNewSize) {
  // The first painter of a box, and the first after a resize, is made while the backing
  // image is brought to the box's size.
  PictureBox box;
  box.resize(120, 80);
  box.BackColor = RGBColor(255, 0, 0);
  box.Cls();
  box.resize(60, 40);
  box.BackColor = RGBColor(0, 0, 255);
  box.Cls();
  EXPECT_EQ(box.DeviceSize(), QSize(60, 40));
  // Column 59 and row 39 are the last pixel of the 60 x 40 box, converted to user units because
  // Point takes those.
  EXPECT_EQ(box.Point(59 * box.ScaleWidth() / 60, 39 * box.ScaleHeight() / 40), RGBColor(0, 0, 255));
}

} // namespace
