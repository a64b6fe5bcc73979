#include <gtest/gtest.h>

#include "viewer3d/control/Oxel3DLayout.h"

using namespace oxel;

namespace {

// An 800 x 600 control with a 200 x 30 tool bar, the basic options frame as designed
// (1785 x 4665 twips) and the lighting pages' tallest height (2595 twips).
Oxel3DLayoutInput designed() {
  Oxel3DLayoutInput in;
  in.control = QSize(800, 600);
  in.helpButton = QSize(37, 29);
  in.toolbar = QSize(200, 30);
  in.statusLabel = QSize(60, 20);
  in.isoSurfaceFrame = QSize(90, 20);
  in.checkBoxOptionsTwips = QSize(1785, 4665);
  in.blockViewValueRangeWidthTwips = 1700;
  in.tallestLightingPageTwips = 2595;
  return in;
}

} // namespace

TEST(Oxel3DLayout, ThePartsGoWhereTheDesignSizesPutThem) {
  struct Case {
    const char *name;
    bool help, basic, lighting;
    QRect toolbar, drawBox, basicFrame, legendBox, lightingFrame;
  };
  // Frame 1785 x 4665 twips = 119 x 311 px; lighting frame 30 + 2595 / 15 = 203 px.
  const Case cases[] = {
      {"frame shown",
       false,
       true,
       false,
       {0, 0, 200, 30},
       {0, 30, 681, 570},
       {681, 30, 119, 311},
       {681, 341, 119, 259},
       {}},
      {"frame hidden", false, false, false, {0, 0, 200, 30}, {0, 30, 800, 570}, {}, {}, {}},
      {"with help", true, false, false, {38, 0, 200, 30}, {0, 30, 800, 570}, {}, {}, {}},
      {"with lighting",
       false,
       true,
       true,
       {0, 0, 200, 30},
       {0, 30, 681, 367},
       {681, 30, 119, 311},
       {681, 341, 119, 56},
       {0, 397, 800, 203}},
  };
  for (const Case &c : cases) {
    Oxel3DLayoutInput in = designed();
    in.bHelpFileSet = c.help;
    in.bBasicFrameVisible = c.basic;
    in.bLightingFrameShown = c.lighting;
    const Oxel3DLayoutResult out = Oxel3DLayout::arrangeControls(in);
    EXPECT_EQ(out.toolbar, c.toolbar) << c.name;
    EXPECT_EQ(out.drawBox, c.drawBox) << c.name;
    EXPECT_EQ(out.basicFrame, c.basicFrame) << c.name;
    EXPECT_EQ(out.legendBox, c.legendBox) << c.name;
    EXPECT_EQ(out.lightingFrame, c.lightingFrame) << c.name;
    EXPECT_EQ(out.statusLabel, QRect(c.toolbar.right() + 1, 0, 60, 20)) << c.name;
    EXPECT_EQ(out.isoSurfaceFrame, QRect(c.toolbar.right() + 61, 0, 90, 20)) << c.name;
    EXPECT_EQ(out.helpButton.isEmpty(), !c.help) << c.name;
  }
}

TEST(Oxel3DLayout, WhereThereIsNoRoomTheBoxesGetTenPixels) {
  Oxel3DLayoutInput low = designed();
  low.control = QSize(800, 25); // lower than the tool bar
  low.bBasicFrameVisible = false;
  EXPECT_EQ(Oxel3DLayout::arrangeControls(low).drawBox.height(), 10);

  Oxel3DLayoutInput narrow = designed();
  narrow.control = QSize(119, 600); // the frame takes the whole width
  narrow.bBasicFrameVisible = true;
  EXPECT_EQ(Oxel3DLayout::arrangeControls(narrow).drawBox.width(), 10);

  Oxel3DLayoutInput shortControl = designed();
  shortControl.control = QSize(800, 330); // the legend box would end above its top
  shortControl.bBasicFrameVisible = true;
  EXPECT_EQ(Oxel3DLayout::arrangeControls(shortControl).legendBox.height(), 10);

  Oxel3DLayoutInput crowded = designed();
  crowded.control = QSize(800, 220); // the lighting frame (203) leaves nothing above it
  crowded.bBasicFrameVisible = false;
  crowded.bLightingFrameShown = true;
  crowded.currentDrawBoxHeight = 77;
  EXPECT_EQ(Oxel3DLayout::arrangeControls(crowded).drawBox.height(), 77) << "the height is kept";
}

TEST(Oxel3DLayout, TheLegendAreaLeavesATenthAboveAndBelowAndRoomForTheEditLabel) {
  struct Case {
    QSize box;
    int label;
    double top, height, width;
  };
  // Box scale: y 0 at the top edge, falling downwards (negative heights).
  const Case cases[] = {{{120, 200}, 0, -20, -160, 60}, {{120, 200}, 13, -33, -147, 60}};
  for (const Case &c : cases) {
    const Oxel3DLegendArea area = Oxel3DLayout::legendArea(c.box, c.label);
    EXPECT_DOUBLE_EQ(area.top, c.top);
    EXPECT_DOUBLE_EQ(area.height, c.height);
    EXPECT_DOUBLE_EQ(area.width, c.width);
    EXPECT_DOUBLE_EQ(area.left, 0);
    // On screen the area ends a tenth of the box above its bottom edge.
    EXPECT_DOUBLE_EQ(-(area.top + area.height), 0.9 * c.box.height());
  }
}
