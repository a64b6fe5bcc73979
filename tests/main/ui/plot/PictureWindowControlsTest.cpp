/*
 * Checks the helper through which plot code reaches window widgets: status panels, width, caption
 * and visibility. Panels are addressed by a number starting at 1, and text goes in as plain text,
 * so markup shows as typed.
 */
#include "main/ui/plot/PictureWindowControls.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "platform/vbrt/RtError.h"

namespace {

TEST(PictureWindowControls, StatusPanelsAreTheBarsDirectLabelsShownAsPlainText) {
  QWidget bar;
  QLabel first(&bar), second(&bar);
  QWidget inner(&bar);
  QLabel nested(&inner); // not a panel
  uiplot::PictureWindowControls controls;
  EXPECT_EQ(controls.StatusPanelCount(bar), 2);
  controls.SetStatusPanelText(bar, 2, "<b>Lead</b>");
  EXPECT_EQ(second.text(), "<b>Lead</b>");
  EXPECT_EQ(second.textFormat(), Qt::PlainText);
  EXPECT_EQ(first.text(), "");
  // With two panels, 0 and 3 lie just outside either end and both raise error 9. If nothing is
  // thrown, the failure line inside the try is reached.
  for (long panel : {0L, 3L}) {
    try {
      controls.SetStatusPanelText(bar, panel, "x");
      ADD_FAILURE() << "panel " << panel;
    } catch (const vbrt::RtError &error) {
      EXPECT_EQ(error.Number(), 9);
    }
  }
}

TEST(PictureWindowControls, WidthCaptionAndVisibilityOfWidgetsOnly) {
  uiplot::PictureWindowControls controls;
  QWidget window;
  window.resize(123, 40);
  EXPECT_EQ(controls.WidthInPixels(window), 123);
  controls.SetCaption(window, "Lead map");
  EXPECT_EQ(window.windowTitle(), "Lead map");
  controls.SetVisible(window, true);
  EXPECT_TRUE(window.isVisible());
  controls.SetVisible(window, false);
  EXPECT_FALSE(window.isVisible());
  // Caption and visibility have nothing to return and skip such an object; a width must be
  // returned, so that call raises error 91.
  QObject notAWidget;
  controls.SetCaption(notAWidget, "ignored");
  controls.SetVisible(notAWidget, true);
  try {
    controls.WidthInPixels(notAWidget);
    ADD_FAILURE() << "an object without a width";
  } catch (const vbrt::RtError &error) {
    EXPECT_EQ(error.Number(), 91);
  }
}

} // namespace
