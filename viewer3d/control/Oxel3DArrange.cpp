// The control's layout: the loading cover, the placing of its parts for its size, and the
// titles over the drawing box.
#include <QLabel>
#include <QPushButton>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/PictureBox.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/Oxel3DLayout.h"
#include "viewer3d/control/Oxel3DTitlePlacement.h"
#include "viewer3d/control/RestoringFlag.h"
#include "viewer3d/control/clsSpatialMapperOxel3D.h"
#include "viewer3d/control/panels/Oxel3DPanels.h"
#include "viewer3d/control/panels/frameBasicControls.h"
#include "viewer3d/control/panels/frameIsoSurface.h"
#include "viewer3d/util/modColorUtilities.h"
#include "viewer3d/view/CDrawBox.h"

namespace oxel {

namespace {
constexpr int kTwips = Oxel3DLayout::kTwipsPerPixel;
constexpr qint64 kLoadingDotsInterval = 100; // milliseconds
const QSize kHelpButtonTwips(555, 435);

// A null widget is skipped, since some panels may not exist. An empty rectangle means "not shown":
// the widget is hidden, and a later non-empty one shows it again.
void place(QWidget *widget, const QRect &rect) {
  if (!widget)
    return;
  widget->setGeometry(rect);
  widget->setVisible(!rect.isEmpty());
}

// The colour is packed with red in the lowest byte, then green, then blue, and higher bits are
// ignored. 0x0000FF therefore gives "#ff0000", the form a style sheet takes.
QString colourName(long colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF))
      .name();
}
} // namespace

void Oxel3D::fillMeWithMessage(const std::string &text) {
  if (mPanels.toolbar)
    mPanels.toolbar->hide();
  if (mPanels.hideBoxes)
    mPanels.hideBoxes->hide();
  mHelp->hide();
  mStatus->hide();
  // Read before show() below; afterwards a first message could not be told from one that replaces
  // a message already on screen.
  const bool shownAlready = mLoading->isVisible();
  mLoading->setText(QString::fromStdString(text));
  mLoading->setGeometry(rect());
  mLoading->show();
  mLoading->raise();
  // A new message shows at once; the dots a grid set-up adds to it show as often as they can
  // be seen: every repaint of the cover composes the whole window again.
  if (!shownAlready || !mLoadingShown.isValid() || mLoadingShown.elapsed() >= kLoadingDotsInterval) {
    // repaint() draws inside this call, so the text appears even while a long set-up keeps the
    // event loop from running. The timer restarts only here: messages at 0, 40 and 120 ms are
    // drawn at once at 0 and 120, while the one at 40 is only queued.
    mLoading->repaint();
    mLoadingShown.start();
  } else {
    mLoading->update();
  }
}

// Undoes the hiding done by fillMeWithMessage but moves nothing; the help button returns only if a
// help file is set.
void Oxel3D::restoreStuffCoveredUpByStatusMessages() {
  mLoading->hide();
  if (mPanels.toolbar)
    mPanels.toolbar->show();
  if (mPanels.hideBoxes)
    mPanels.hideBoxes->show();
  mHelp->setVisible(!mHelpFile.empty());
  mStatus->show();
}

void Oxel3D::arrangeControls() {
  // During a grid set-up the flag for a finished grid may still be false, so both are tested;
  // otherwise the layout would be replaced by the cover.
  if (!mGridIsSetUp && !mSettingUpGrid) {
    fillMeWithMessage("Nothing Loaded");
    return;
  }
  mLoading->hide();
  if (mPanels.toolbar)
    mPanels.toolbar->show();
  if (mPanels.hideBoxes)
    mPanels.hideBoxes->show();
  mHelp->setVisible(!mHelpFile.empty());
  // The cover is already gone when this returns early. mArrangingControls stops a nested call,
  // such as one caused by resizing a part below, from starting a second pass.
  if (!bShownFirstTime() || mArrangingControls)
    return;
  RestoringFlag arranging(mArrangingControls, true);
  RestoringFlag suspended(mSuspendPainting, true);
  mTrace.logMessage("In arrange controls");

  // All sizes and visibilities are collected before any widget moves, so the calculation sees one
  // consistent state.
  Oxel3DLayoutInput input;
  input.control = size();
  input.bHelpFileSet = !mHelpFile.empty();
  input.helpButton = QSize(kHelpButtonTwips.width() / kTwips, kHelpButtonTwips.height() / kTwips);
  input.toolbar = mPanels.toolbarSize();
  input.statusLabel = mStatus->sizeHint().expandedTo(mStatus->minimumSize());
  input.isoSurfaceFrame = mPanels.hideBoxesSize();
  // isHidden() reports only an explicit hide, so the frame still counts as visible while its
  // window is not yet on screen.
  input.bBasicFrameVisible =
      mPanels.basicOptions && mAllowShowBasicOptionsFrame && !mPanels.basicOptions->isHidden();
  input.checkBoxOptionsTwips = mPanels.checkBoxOptionsTwips();
  input.blockViewValueRangeWidthTwips = mPanels.blockViewValueRangeWidthTwips();
  input.bLightingFrameShown = mPanels.lighting && bLightingFrameShown();
  input.tallestLightingPageTwips = mPanels.tallestLightingPageTwips();
  // Without a drawing box, mNoDrawing takes its place in both the measuring and the placing.
  QWidget *box = mDrawBox ? static_cast<QWidget *>(mDrawBox) : mNoDrawing;
  input.currentDrawBoxHeight = box->height();
  const Oxel3DLayoutResult layout = Oxel3DLayout::arrangeControls(input);

  place(mHelp, layout.helpButton);
  place(mPanels.toolbar, layout.toolbar);
  place(mStatus, layout.statusLabel);
  // Unlike place(), this shows the frame even for an empty rectangle.
  if (mPanels.hideBoxes) {
    mPanels.hideBoxes->setGeometry(layout.isoSurfaceFrame);
    mPanels.hideBoxes->show();
    frameIsoSurface &boxes = mPanels.panels->hideBoxes();
    boxes.chkHideBasicOptions()->setVisible(mShowBasicCheckbox);
    boxes.chkHideLightingOptions()->setVisible(mShowLightingCheckbox);
    // The box says "hide", so it is unchecked while the lighting frame is shown. Its signals are
    // blocked because this only mirrors the state and must not act as a user's click.
    const QSignalBlocker quiet(boxes.chkHideLightingOptions());
    boxes.chkHideLightingOptions()->SetValue(bLightingFrameShown() ? forms::vbUnchecked : forms::vbChecked);
  }
  place(box, layout.drawBox);
  // A frame that is allowed but hidden matches neither branch and stays as it is; only a
  // disallowed one is hidden here.
  if (input.bBasicFrameVisible)
    place(mPanels.basicOptions, layout.basicFrame);
  else if (mPanels.basicOptions && !mAllowShowBasicOptionsFrame)
    mPanels.basicOptions->hide();
  place(mPanels.lighting, layout.lightingFrame);
  place(mLegendBox, layout.legendBox);
  mEditLegend->setVisible(mLetUserEditLegend);
  placeTitles();
  frameBasicControls &panel = mPanels.panels->basicControls();
  panel.updateZScaleTextBox();
  panel.updateZDeltaTextBox();
  panel.updateIsoLevelTextBox();
  // With no room for a legend, the previous mLegendDrawing stays in place.
  if (layout.legendBox.isEmpty())
    return;
  // The legend box's vertical scale runs upward; its drawing is kept.
  mLegendBox->Scale(0, 0, mLegendBox->width(), -mLegendBox->height());
  fillLegendSettings();
  mLegendDrawing = std::make_unique<clsSpatialMapperOxel3D>();
  redrawLegendBox();
}

// The box's scale spans the whole control, also where the box is narrower.
void Oxel3D::placeTitles() {
  QWidget *box = mMainTitle->parentWidget();
  UserScale scale;
  // Extents are kept at 1 or more, so a control without size never gives a zero scale. A control
  // 800 wide over a box 600 wide gives a scale width of 800 on 600 pixels.
  scale.width = std::max(width(), 1);
  scale.height = std::max(height(), 1);
  scale.pixels = box->size().expandedTo(QSize(1, 1));
  // Both labels must be resized first, because their widths and heights are read just below.
  sizeTitleToText(mMainTitle);
  sizeTitleToText(mSubTitle);
  const QSizeF mainSize(scale.fromPixelsWidth(mMainTitle->width()),
                        scale.fromPixelsHeight(mMainTitle->height()));
  const QSizeF subSize(scale.fromPixelsWidth(mSubTitle->width()),
                       scale.fromPixelsHeight(mSubTitle->height()));
  const QRectF main = Oxel3DTitlePlacement::centreMainTitle(scale, mainSize);
  // The subtitle is placed from the main title's rectangle, so that one has to be computed first.
  const QRectF sub = Oxel3DTitlePlacement::placeSubTitle(main, subSize);
  mMainTitle->move(Oxel3DTitlePlacement::toPixels(scale, main).topLeft().toPoint());
  mSubTitle->move(Oxel3DTitlePlacement::toPixels(scale, sub).topLeft().toPoint());
}

// The margin is added once to the width and once to the height, not per side. Line breaks in the
// title count towards its size.
void Oxel3D::sizeTitleToText(QLabel *title) {
  const QSize text = title->fontMetrics().size(0, title->text());
  title->resize(text + QSize(Oxel3DTitlePlacement::kTitleMargin, Oxel3DTitlePlacement::kTitleMargin));
}

void Oxel3D::setTitleTextBoxColors(long backgroundColour) {
  const QString style = QStringLiteral("color: %1; background: %2;")
                            .arg(colourName(modColorUtilities::getContrastingColor(backgroundColour)),
                                 colourName(backgroundColour));
  mMainTitle->setStyleSheet(style);
  mSubTitle->setStyleSheet(style);
}

} // namespace oxel
