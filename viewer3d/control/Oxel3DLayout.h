#pragma once
// Where the parts of the control go for its size and its shown panels: the Help button
// and the tool bar along the top, the status label and the check-box strip to their
// right, the drawing box under them, the basic options frame on the right edge with the
// colour legend box below it, and the lighting frame along the bottom. Frame contents are
// designed in twips (15 to a pixel); everything placed here is in the control's pixels.
// Where there is no room a box gets 10 pixels rather than nothing.
#include <QRect>
#include <QSize>

namespace oxel {

struct Oxel3DLayoutInput {
  QSize control;
  bool bHelpFileSet = false;
  QSize helpButton;
  QSize toolbar;
  QSize statusLabel;
  QSize isoSurfaceFrame;
  // The basic options frame: shown or not, and its two inner frames (twips).
  bool bBasicFrameVisible = true;
  QSize checkBoxOptionsTwips;
  int blockViewValueRangeWidthTwips = 0;
  // The lighting frame: shown or not, and the tallest of its three pages (twips).
  bool bLightingFrameShown = false;
  int tallestLightingPageTwips = 0;
  // The drawing box keeps this height when a shown lighting frame leaves it no room.
  int currentDrawBoxHeight = 10;
};

struct Oxel3DLayoutResult {
  QRect helpButton; // empty when no help file is set
  QRect toolbar;
  QRect statusLabel;
  QRect isoSurfaceFrame;
  QRect drawBox;
  QRect basicFrame;    // empty when hidden
  QRect legendBox;     // empty when the basic frame is hidden
  QRect lightingFrame; // empty when hidden
};

// Where the colour legend is drawn inside the legend box, in the box's own scale (left 0,
// top 0, y falling downwards, so tops and heights are negative).
struct Oxel3DLegendArea {
  double left = 0, top = 0, width = 0, height = 0;
};

namespace Oxel3DLayout {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kMinimumBox = 10;
// The lighting frame is this much taller than its tallest page, for its tab strip.
inline constexpr int kLightingTabStrip = 30;

int TwipsToPixels(int twips);
Oxel3DLayoutResult arrangeControls(const Oxel3DLayoutInput &input);
// `editLabelHeight` is the height of "Click Legend to Edit" when it is shown, else 0.
Oxel3DLegendArea legendArea(QSize legendBox, int editLabelHeight);

} // namespace Oxel3DLayout
} // namespace oxel
