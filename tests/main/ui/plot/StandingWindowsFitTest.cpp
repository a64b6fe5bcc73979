// The standing windows follow the main window's work area: as tall as it, the plot window
// reaching its right edge, and scroll bars for what still does not fit.
#include "main/ui/plot/StandingWindowsFit.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "main/core/modGlobalVariables.h"
#include "main/ui/plot/frmMap.h"

namespace {

class StandingWindowsFitTest : public ::testing::Test {
protected:
  // Three windows stand side by side from the top left, starting at x 0, 100 and 250. The fourth,
  // at (40, 60), stands off the top edge and plays the one the analyst moved.
  void SetUp() override {
    modGlobalVariables::CreateGlobalObjects();
    StandingWindowsFit::Follow(area);
    panel = Add(new QWidget, 0, 0, 100);
    step = Add(new QWidget, 100, 0, 150);
    plot = Add(&map, 250, 0, 300);
    moved = Add(new QWidget, 40, 60, 80);
    area.resize(800, 500);
    area.show();
    QApplication::processEvents();
  }
  // The map is a member of the fixture and not allocated like the other windows, so its frame is
  // taken out of the area before the members are destroyed.
  void TearDown() override { area.removeSubWindow(plot); }
  QMdiSubWindow *Add(QWidget *window, int x, int y, int width) {
    QMdiSubWindow *frame = area.addSubWindow(window);
    frame->setGeometry(x, y, width, 200);
    frame->show();
    return frame;
  }
  void ResizeTo(int width, int height) {
    area.resize(width, height);
    // Pending layout and resize events must have run before a test measures the frames.
    QApplication::processEvents();
  }

  QMdiArea area;
  frmMap map;
  QMdiSubWindow *panel = nullptr, *step = nullptr, *plot = nullptr, *moved = nullptr;
};

TEST_F(StandingWindowsFitTest, StandingWindowsTakeTheHeightAndThePlotTheRestOfTheWidth) {
  // From the starting 800 x 500 the area grows, shrinks and grows again, so the windows have to
  // follow in both directions.
  for (const QSize size : {QSize(1000, 700), QSize(700, 450), QSize(900, 600)}) {
    SCOPED_TRACE(size.width());
    ResizeTo(size.width(), size.height());
    // The viewport is the room inside the area's border and scroll bars, so it is measured anew
    // after each resize.
    const QSize room = area.viewport()->size();
    for (QMdiSubWindow *frame : {panel, step, plot})
      EXPECT_EQ(frame->height(), room.height());
    EXPECT_EQ(plot->x() + plot->width(), room.width()) << "the plot reaches the right edge";
    EXPECT_EQ(panel->width(), 100);
    EXPECT_EQ(step->width(), 150);
    EXPECT_EQ(moved->geometry(), QRect(40, 60, 80, 200)) << "a window the analyst moved stays";
  }
}

TEST_F(StandingWindowsFitTest, WhatDoesNotFitCanBeScrolledTo) {
  // Panel and step window alone take 250 pixels, so at 200 no width of the plot window could make
  // everything fit.
  ResizeTo(200, 300);
  EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
  EXPECT_GT(area.horizontalScrollBar()->maximum(), 0);
}

} // namespace
