/*
 * Places the control's parts from top to bottom in one pass, each step using rectangles set by
 * earlier ones, so the order of the steps matters. Twip sizes are turned into pixels on the way;
 * legendArea then divides the finished legend box separately.
 */
#include "viewer3d/control/Oxel3DLayout.h"

#include <algorithm>
#include <cmath>

namespace oxel::Oxel3DLayout {

int TwipsToPixels(int twips) {
  // Dividing as double rounds to the nearest pixel instead of cutting off: 100 twips give 7, not
  // 6.
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

namespace {

QRect besideOf(const QRect &left, QSize size) {
  // Uses x plus width because QRect::right() is one pixel less, which would make neighbours
  // overlap.
  return {QPoint(left.x() + left.width(), left.y()), size};
}

int drawBoxHeight(const Oxel3DLayoutInput &in, int top, const QRect &lighting) {
  const int room = in.control.height() - top;
  if (room <= 0)
    return kMinimumBox;
  if (!in.bLightingFrameShown)
    return room;
  // With a control 600 high, top 40 and the lighting frame at 450, the box gets 410.
  const int aboveLighting = lighting.y() - top;
  return aboveLighting > 0 ? aboveLighting : in.currentDrawBoxHeight;
}

} // namespace

Oxel3DLayoutResult arrangeControls(const Oxel3DLayoutInput &in) {
  Oxel3DLayoutResult out;
  const int width = in.control.width();
  if (in.bHelpFileSet)
    out.helpButton = QRect(QPoint(0, 0), in.helpButton);
  const int toolbarLeft = in.bHelpFileSet ? out.helpButton.width() + 1 : 0;
  out.toolbar = QRect(QPoint(toolbarLeft, 0), in.toolbar);
  out.statusLabel = besideOf(out.toolbar, in.statusLabel);
  out.isoSurfaceFrame = besideOf(out.statusLabel, in.isoSurfaceFrame);
  const int top = out.toolbar.y() + out.toolbar.height();

  // Must be set before the drawing box, whose height depends on this frame's top. A page of 3000
  // twips gives 30 + 200 = 230 pixels.
  if (in.bLightingFrameShown) {
    const int height = kLightingTabStrip + TwipsToPixels(in.tallestLightingPageTwips);
    out.lightingFrame = QRect(0, in.control.height() - height, width, height);
  }
  int frameWidth = 0;
  if (in.bBasicFrameVisible) {
    frameWidth = TwipsToPixels(std::max(in.blockViewValueRangeWidthTwips, in.checkBoxOptionsTwips.width()));
    out.basicFrame =
        QRect(width - frameWidth, top, frameWidth, TwipsToPixels(in.checkBoxOptionsTwips.height()));
  }
  int boxWidth = width;
  if (in.bBasicFrameVisible)
    boxWidth = width - frameWidth > 0 ? width - frameWidth : kMinimumBox;
  out.drawBox = QRect(0, top, boxWidth, drawBoxHeight(in, top, out.lightingFrame));

  if (in.bBasicFrameVisible) {
    const int legendTop = out.basicFrame.y() + out.basicFrame.height();
    // The legend ends level with the drawing box.
    const int legendHeight = std::max(out.drawBox.y() + out.drawBox.height() - legendTop, kMinimumBox);
    out.legendBox = QRect(out.drawBox.x() + out.drawBox.width(), legendTop, frameWidth, legendHeight);
  }
  return out;
}

Oxel3DLegendArea legendArea(QSize legendBox, int editLabelHeight) {
  const double scaleWidth = legendBox.width();
  const double scaleHeight = -static_cast<double>(legendBox.height());
  const double d = -static_cast<double>(editLabelHeight);
  Oxel3DLegendArea area;
  area.left = 0;
  // A box 100 by 200 with a label of 20 gives top -40, height -140 and width 50, so the legend
  // ends at -180, a tenth above the bottom.
  area.top = d + 0.1 * scaleHeight;
  area.height = 0.8 * scaleHeight - d;
  area.width = 0.5 * scaleWidth;
  return area;
}

} // namespace oxel::Oxel3DLayout
