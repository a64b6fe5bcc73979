// A window whose controls lie on a scrolling body: fitted into an area it keeps the size its
// controls want where they fit, shrinks to the area where they do not and then scrolls to
// every control, and its frame is moved into the area only when it would leave it.
#include <gtest/gtest.h>

#include "platform/forms/ScreenFit.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// A window of a button at the top left of a block of the given least size and a button below
// it at its right.
struct BlockWindow {
  explicit BlockWindow(QSize block) {
    window.setObjectName("BlockWindow");
    auto *layout = new QVBoxLayout(forms::ScrollingBody(window));
    top = new QPushButton("Top");
    bottom = new QPushButton("Bottom");
    auto *middle = new QWidget;
    middle->setMinimumSize(block);
    layout->addWidget(top, 0, Qt::AlignLeft);
    layout->addWidget(middle);
    layout->addWidget(bottom, 0, Qt::AlignRight);
  }
  QScrollArea &Scrolled() { return *window.findChild<QScrollArea *>(); }
  // Whether the control can be brought whole into the scrolled sight inside `area`.
  bool Reachable(QWidget &control, const QRect &area) {
    Scrolled().ensureWidgetVisible(&control, 0, 0);
    QApplication::processEvents();
    const QRect at(control.mapToGlobal(QPoint(0, 0)), control.size());
    const QRect sight(Scrolled().viewport()->mapToGlobal(QPoint(0, 0)), Scrolled().viewport()->size());
    return sight.contains(at) && area.contains(at);
  }
  QWidget window;
  QPushButton *top, *bottom;
};

TEST(ScreenFit, AWindowThatFitsKeepsItsSizeWithoutScrollBars) {
  BlockWindow w(QSize(300, 200));
  w.window.show();
  const QSize wanted = w.window.findChild<QScrollArea *>()->widget()->sizeHint();
  const QRect area(0, 0, 1024, 768);
  forms::FitIntoArea(w.window, area);
  QApplication::processEvents();
  EXPECT_EQ(w.window.size(), wanted);
  EXPECT_FALSE(w.Scrolled().verticalScrollBar()->isVisible());
  EXPECT_FALSE(w.Scrolled().horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area.contains(w.window.geometry()));
}

TEST(ScreenFit, AWindowTooLargeForTheAreaShrinksIntoItAndScrollsToEveryControl) {
  const QRect area(0, 0, 1024, 768);
  struct Case {
    QSize block;
    bool wide, high;
  } cases[] = {{{1500, 200}, true, false}, {{300, 1200}, false, true}, {{1500, 1200}, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.block.width()) + " x " + std::to_string(c.block.height()));
    BlockWindow w(c.block);
    w.window.show();
    forms::FitIntoArea(w.window, area);
    QApplication::processEvents();
    EXPECT_TRUE(area.contains(w.window.geometry()));
    // Room is left for the frame the window manager draws around the window.
    EXPECT_LT(w.window.width(), area.width());
    EXPECT_LT(w.window.height(), area.height());
    EXPECT_EQ(w.Scrolled().horizontalScrollBar()->isVisible(), c.wide);
    EXPECT_EQ(w.Scrolled().verticalScrollBar()->isVisible(), c.high);
    EXPECT_TRUE(w.Reachable(*w.bottom, area));
    EXPECT_TRUE(w.Reachable(*w.top, area));
  }
}

TEST(ScreenFit, OnlyAWindowThatWouldLeaveTheAreaIsMoved) {
  BlockWindow w(QSize(300, 200));
  w.window.show();
  const QRect area(0, 0, 1024, 768);
  w.window.move(100, 50);
  forms::FitIntoArea(w.window, area);
  EXPECT_EQ(w.window.pos(), QPoint(100, 50));
  w.window.move(900, 700);
  forms::FitIntoArea(w.window, area);
  EXPECT_TRUE(area.contains(w.window.geometry()));
  EXPECT_LT(w.window.x(), 900);
  EXPECT_LT(w.window.y(), 700);
}

TEST(ScreenFit, EveryShowFitsTheWindowIntoItsScreen) {
  BlockWindow w(QSize(3000, 3000));
  w.window.show();
  QApplication::processEvents();
  ASSERT_TRUE(w.window.screen());
  const QRect screen = w.window.screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(w.window.geometry()));
  EXPECT_TRUE(w.Reachable(*w.bottom, screen));
  w.window.hide();
  w.window.resize(4000, 4000);
  w.window.show();
  QApplication::processEvents();
  EXPECT_TRUE(screen.contains(w.window.geometry()));
}

} // namespace
