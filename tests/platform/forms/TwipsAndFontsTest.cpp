/*
 * Checks unit conversion, font mapping and measuring, the wait cursor and event processing. The
 * cursor tests share Qt's application-wide stack of override cursors: they expect it empty at the
 * start and leave it empty.
 */
#include <gtest/gtest.h>

#include "platform/forms/DoEvents.h"
#include "platform/forms/FontMap.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/Twips.h"

#include <QCursor>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTimer>

using namespace forms;

// At 96 dpi a pixel is 1440 / 96 = 15 twips, and pixels round to the nearest: 22 / 15 = 1.47 gives
// 1, 23 / 15 = 1.53 gives 2.
TEST(Twips, ConversionsAt96Dpi) {
  struct Case {
    double twips;
    int pixels;
  };
  // Design sizes from the windows: 120 x 120 twips is an 8 x 8 pixel circle.
  const Case cases[] = {{0, 0}, {15, 1}, {120, 8}, {1440, 96}, {5505, 367}, {22, 1}, {23, 2}};
  for (const Case &c : cases)
    EXPECT_EQ(Twips::ToPixels(c.twips), c.pixels) << c.twips;
  EXPECT_DOUBLE_EQ(Twips::FromPixels(367), 5505);
  // A point is 20 twips, so 165 / 20 = 8.25; at 600 dpi a device pixel is 1440 / 600 = 2.4 twips.
  EXPECT_DOUBLE_EQ(Twips::ToPoints(165), 8.25);
  EXPECT_DOUBLE_EQ(Twips::PerDevicePixel(600), 2.4);
  EXPECT_EQ(Twips::TwipsPerPixelX(), 15);
}

TEST(FontMap, DesignFontsMapToInstalledOnes) {
  EXPECT_EQ(FontMap::Resolve("MS Sans Serif"), "Liberation Sans");
  EXPECT_EQ(FontMap::Resolve("times new roman"), "Liberation Serif");
  EXPECT_EQ(FontMap::Resolve("Courier New"), "Liberation Mono");
  EXPECT_EQ(FontMap::Resolve("DejaVu Sans"), "DejaVu Sans");
  const QFont font = FontMap::MakeFont("Times New Roman", 12, true);
  // QFontInfo reports the font really in use, not the one requested.
  EXPECT_EQ(QFontInfo(font).family(), "Liberation Serif") << "fonts-liberation2 must be installed";
  EXPECT_TRUE(font.bold());
  // Widths add up and scale with the size; a 12 pt line is 16 px = 240 twips high or more.
  const double a = FontMap::TextWidthTwips(font, "ab");
  // The tolerance of 15 twips is one pixel.
  EXPECT_NEAR(a, FontMap::TextWidthTwips(font, "a") + FontMap::TextWidthTwips(font, "b"), 15.0);
  EXPECT_GT(FontMap::TextWidthTwips(FontMap::MakeFont("Times New Roman", 24, true), "ab"), 1.8 * a);
  EXPECT_GE(FontMap::TextHeightTwips(font, "x"), 240);
  // CR LF counts as one line break, and the width below is that of the widest line.
  EXPECT_DOUBLE_EQ(FontMap::TextHeightTwips(font, "x\r\ny"), 2 * FontMap::TextHeightTwips(font, "x"));
  EXPECT_DOUBLE_EQ(FontMap::TextWidthTwips(font, "wide line\nx"), FontMap::TextWidthTwips(font, "wide line"));
}

TEST(Hourglass, ShownForTheScopeAndRestoredEarlyOrOnError) {
  ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
  try {
    Hourglass wait;
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Unwinding destroys `wait` before the handler runs, which restores the cursor.
    throw std::runtime_error("failed");
  } catch (const std::runtime_error &) {
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  Hourglass wait;
  wait.restore();
  // `wait` is still alive here, so restore() itself removed the cursor.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Hourglass, ScreenPointerSetTwiceIsResetOnce) {
  SetScreenMousePointer(vbHourglass);
  SetScreenMousePointer(vbHourglass); // set again by a nested procedure
  EXPECT_EQ(ScreenMousePointer(), vbHourglass);
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  {
    Hourglass scoped; // a scoped one inside comes and goes on its own
  }
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  // Qt needs one restore for each override pushed, so a single reset suffices only if the repeated
  // set left no extra one behind.
  SetScreenMousePointer(vbDefault);
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(ScreenMousePointer(), vbDefault);
}

TEST(DoEvents, RunsPendingEvents) {
  bool ran = false;
  // A zero timer fires only once events are processed, so `ran` stays false until DoEvents.
  QTimer::singleShot(0, [&] { ran = true; });
  DoEvents();
  EXPECT_TRUE(ran);
}
