/*
 * Builds the panel of basic options and carries values both ways between its controls and the
 * host's 3D view. Typed text is turned into a number and written to the view, or the box goes back
 * to what the view holds. The option buttons, one hidden check box and the loading of a view all
 * switch between blocks and isosurfaces through the same method, which one flag guards against
 * re-entry. A second flag is set during loading so that check boxes being filled do not write back
 * to the view. Steps that belong together run with the host's painting suspended, and the picture
 * is painted once afterwards.
 */
#include "viewer3d/control/panels/frameBasicControls.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

#include "platform/forms/CommitLineEdit.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/Hourglass.h"
#include "platform/forms/InputBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/UpDownArrows.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/panels/IPanelHost.h"
#include "viewer3d/control/panels/modPanelGrid.h"
#include "viewer3d/control/panels/modPanelText.h"
#include "viewer3d/view/CView3D.h"
#include "viewer3d/view/ScopedFlag.h"

namespace oxel {

using modPanelText::placeTwips;

namespace {

// Two decimals and a power of ten: a level of 1234.5 is shown as 1.23E+3, so the label stays short
// whatever the size of the level.
constexpr const char *kIsoLevelFormat = "0.00E+0";
constexpr const char *kAllowedValueFormat = "0.0E+0";
constexpr const char *kCannotChangeIsoLevelTitle = "Cannot Change Isosuurface Level";
// The value range labels ("Max 5.0E+1") do not fit beside their boxes in the frame's
// width: each stands on a row of its own above its box, which pushes the rest down.
constexpr int kRangeRows = 480;
// The current level's label stands on a row of its own under the level box.
constexpr int kBelowBlocks = kRangeRows + 300;

// Restores the control's painting switch however a change of several steps ends.
class SuspendedPainting {
public:
  // The old state is read in the initializer list, before the body turns suspension on. That makes
  // nesting work: an inner object finds true and puts true back, so painting resumes only when the
  // outermost one ends.
  explicit SuspendedPainting(IPanelHost &host) : mHost(host), mWas(host.bSuspendPainting()) {
    host.setSuspendPainting(true);
  }
  ~SuspendedPainting() { mHost.setSuspendPainting(mWas); }
  bool previous() const { return mWas; }
  SuspendedPainting(const SuspendedPainting &) = delete;
  SuspendedPainting &operator=(const SuspendedPainting &) = delete;

private:
  // Held by reference, so the host has to outlive the object; in this code each one is a local of
  // a single call.
  IPanelHost &mHost;
  bool mWas;
};

QLabel *label(const QString &caption, QWidget *parent, bool bold = false) {
  auto *result = new QLabel(caption, parent);
  if (bold) {
    QFont font = result->font();
    font.setBold(true);
    result->setFont(font);
  }
  return result;
}

QPushButton *button(const QString &caption, const QString &toolTip, QWidget *parent) {
  auto *result = new QPushButton(caption, parent);
  result->setToolTip(toolTip);
  return result;
}

forms::CommitLineEdit *textBox(const char *name, QWidget *parent) {
  auto *result = new forms::CommitLineEdit(parent);
  result->setObjectName(name);
  return result;
}

// Gives one clause of a longer sentence, for example "not enough z levels (1)"; refuseIsosurfaces
// joins the clauses with ", and ".
QString levelCause(const char *axis, std::int32_t count) {
  return QStringLiteral("not enough %1 levels (%2)").arg(QLatin1String(axis)).arg(count);
}

// An isosurface runs between the centres of neighbouring blocks: a direction of one block
// (two levels) leaves it no room, and nothing would be drawn.
QStringList singleBlockCauses(const modPanelGrid::GridCounts &counts) {
  // Counts are levels, the borders of blocks, so 2 levels mean 1 block. Counts below 2 are not
  // reported here; refuseIsosurfaces deals with them first and returns.
  QStringList causes;
  if (counts.numberXValues == 2)
    causes << QStringLiteral("only one block from west to east");
  if (counts.numberYValues == 2)
    causes << QStringLiteral("only one block from south to north");
  if (counts.numberZValues == 2)
    causes << QStringLiteral("only one layer");
  return causes;
}

} // namespace

frameBasicControls::frameBasicControls(IPanelHost &host, QWidget *parent) : QWidget(parent), mHost(host) {
  setObjectName("frameBasicControls");
  setFont(QFont("Times New Roman", 8));
  // The order matters: buildHiddenControls names and connects check boxes 0, 1 and 2, which
  // buildOptionsFrame creates. The other way round it would use pointers that have not been set.
  buildOptionsFrame();
  buildHiddenControls();
  resize(mFrameCheckBoxOptions->size());
}

// Positions are in twips (1440 to the inch), given as left, top, width, height. No layout manages
// them, so a control that grows does not push its neighbours. Everything under the
// blocks/isosurface frame carries kBelowBlocks (480 + 300 = 780): the transparency box, for
// instance, stands at 2520 + 780 = 3300. A new row above it means raising that constant.
void frameBasicControls::buildOptionsFrame() {
  mFrameCheckBoxOptions = new QGroupBox("Basic Options", this);
  mFrameCheckBoxOptions->setObjectName("FrameCheckBoxOptions");
  placeTwips(*mFrameCheckBoxOptions, 0, 0, kOptionsFrameWidth, kOptionsFrameHeight);
  QWidget &frame = *mFrameCheckBoxOptions;
  buildBlocksOrIsosurface(frame);

  mChkbox[2] = new forms::FormsCheckBox("Transparency", &frame);
  mChkbox[2]->setToolTip("Whether transparency depends on the value, or a fixed value is used ");
  placeTwips(*mChkbox[2], 120, 2520 + kBelowBlocks, 1275, 210);

  QLabel *zoom = label("Zoom", &frame, true);
  zoom->setToolTip("Zoom in or out");
  placeTwips(*zoom, 150, 2790 + kBelowBlocks, 435, 195);
  auto *cmdZoomIn = button("+", "Zoom in (Shift+Up will also zoom in)", &frame);
  cmdZoomIn->setObjectName("cmdZoomIn");
  placeTwips(*cmdZoomIn, 750, 2790 + kBelowBlocks, 315, 255);
  auto *cmdZoomOut = button("-", "Zoom out (Shift+Down will also zoom out)", &frame);
  cmdZoomOut->setObjectName("cmdZoomOut");
  placeTwips(*cmdZoomOut, 1110, 2790 + kBelowBlocks, 315, 255);
  connect(cmdZoomIn, &QPushButton::clicked, this, [this] { mHost.zoomInOrOut(true); });
  connect(cmdZoomOut, &QPushButton::clicked, this, [this] { mHost.zoomInOrOut(false); });

  const QString zDeltaTip = "This impacts how much you zoom in/out each time you change the zoom value";
  QLabel *zDelta = label("Z-Delta", &frame, true);
  zDelta->setToolTip(zDeltaTip);
  placeTwips(*zDelta, 150, 3090 + kBelowBlocks, 585, 195);
  mTxtZDelta = textBox("txtZDelta", &frame);
  mTxtZDelta->setToolTip(zDeltaTip);
  placeTwips(*mTxtZDelta, 780, 3060 + kBelowBlocks, 705, 315);
  // Commit reports that the typed text is to be applied; the handler reads the box itself, so no
  // text is passed along.
  connect(mTxtZDelta, &forms::CommitLineEdit::Commit, this, &frameBasicControls::applyZDeltaText);

  const QString zScaleTip = "Scale z-values by this value prior to drawing";
  QLabel *zScale = label("Z-Scale", &frame, true);
  zScale->setToolTip(zScaleTip);
  placeTwips(*zScale, 150, 3390 + kBelowBlocks, 585, 195);
  mTxtZScale = textBox("txtZScale", &frame);
  mTxtZScale->setToolTip(zScaleTip);
  placeTwips(*mTxtZScale, 780, 3375 + kBelowBlocks, 705, 300);
  connect(mTxtZScale, &forms::CommitLineEdit::Commit, this, &frameBasicControls::applyZScaleText);

  auto *moving = new QGroupBox("When moving, draw", &frame);
  moving->setObjectName("frameDrawWhileMoving");
  placeTwips(*moving, 120, 3660 + kBelowBlocks, 1545, 975);
  mChkbox[0] = new forms::FormsCheckBox("Surface/Points", moving);
  mChkbox[0]->setToolTip("Redraw surface/points every time the view is changed");
  placeTwips(*mChkbox[0], 90, 300, 1455, 255);
  mChkbox[1] = new forms::FormsCheckBox("Map", moving);
  mChkbox[1]->setToolTip("Redraw map every time the view is changed");
  placeTwips(*mChkbox[1], 90, 630, 795, 285);

  // Placed inside the frame: the design put it below the frame's bottom edge, where it
  // could never be seen or clicked.
  auto *cmdEditShells = new QPushButton("&Options", &frame);
  cmdEditShells->setObjectName("cmdEditShells");
  placeTwips(*cmdEditShells, 240, 4710 + kBelowBlocks, 1185, 345);
  connect(cmdEditShells, &QPushButton::clicked, this, [this] { mHost.showOptionsDialogOnShellsTab(); });
}

// The frame is 2205 + 780 - 120 = 2865 twips high. Inside it the level box starts at 1410 + 480 =
// 1890 and ends at 2625, and the current level's label runs from 2640 to 2850, just inside the
// bottom edge. Changing one of these heights means checking the others.
void frameBasicControls::buildBlocksOrIsosurface(QWidget &parent) {
  auto *frame = new QGroupBox("Blocks/Isosurface", &parent);
  frame->setObjectName("frameBlocksOrIsosurface");
  placeTwips(*frame, 120, 210, 1605, 2205 + kBelowBlocks - 120);
  // Below the title and frame line of the frame around it, which would else cross its title.
  frame->move(frame->x(), std::max(frame->y(), parent.contentsRect().top()));
  mOptBlocks = new forms::FormsOptionButton("Blocks", frame);
  mOptBlocks->setObjectName("optBlocks");
  placeTwips(*mOptBlocks, 90, 240, 1305, 240);
  // Each option button passes on the mode that its own value now stands for: Blocks selected gives
  // false, Isosurface selected gives true. Both therefore end in the same method with the same
  // meaning of its argument.
  connect(mOptBlocks, &forms::FormsOptionButton::Click, this,
          [this] { setModeDrawIsosurface(!mOptBlocks->Value()); });

  mFrameBlockViewValueRange = new QWidget(frame);
  mFrameBlockViewValueRange->setObjectName("FrameBlockViewValueRange");
  placeTwips(*mFrameBlockViewValueRange, 180, 480, kValueRangeFrameWidth, 720 + kRangeRows);
  // These two captions last until loadFromView writes the allowed range into them. From then on
  // index 0 is the maximum and index 1 the minimum, which is also how the text boxes with the same
  // indexes are read and written.
  mLblValuetoView[0] = label("Min", mFrameBlockViewValueRange);
  placeTwips(*mLblValuetoView[0], 0, 0, kValueRangeFrameWidth, 255);
  mLblValuetoView[1] = label("Max", mFrameBlockViewValueRange);
  placeTwips(*mLblValuetoView[1], 0, 600, kValueRangeFrameWidth, 255);
  mTxtValuetoView[0] = textBox("txtValuetoView0", mFrameBlockViewValueRange);
  placeTwips(*mTxtValuetoView[0], 0, 255, kValueRangeFrameWidth - 90, 315);
  mTxtValuetoView[1] = textBox("txtValuetoView1", mFrameBlockViewValueRange);
  placeTwips(*mTxtValuetoView[1], 0, 855, kValueRangeFrameWidth - 90, 315);
  // The index is captured by value, so each box keeps its own number after the loop has ended.
  for (int index = 0; index < 2; ++index)
    connect(mTxtValuetoView[index], &forms::CommitLineEdit::Commit, this,
            [this, index] { applyValueToViewText(index); });

  mOptIsosurface = new forms::FormsOptionButton("Isosurface", frame);
  mOptIsosurface->setObjectName("optIsosurface");
  placeTwips(*mOptIsosurface, 90, 1185 + kRangeRows, 1305, 240);
  connect(mOptIsosurface, &forms::FormsOptionButton::Click, this,
          [this] { setModeDrawIsosurface(mOptIsosurface->Value()); });

  mLblCannotShowIsosurface =
      label("Isosurface cannot be displayed because there is only one z level.", frame, true);
  QFont italic = mLblCannotShowIsosurface->font();
  italic.setItalic(true);
  mLblCannotShowIsosurface->setFont(italic);
  mLblCannotShowIsosurface->setWordWrap(true);
  mLblCannotShowIsosurface->setObjectName("lblCannotShowIsosurface");
  // Takes the space of the Isosurface option and the level box, from 1710 to 2625 twips. It must
  // therefore be shown only while those two are hidden; the two methods for the grid's level
  // counts swap them.
  placeTwips(*mLblCannotShowIsosurface, 90, 1230 + kRangeRows, 1305, 915);
  mLblCannotShowIsosurface->hide();

  // With one level there is no isosurface to set a level for: the note above takes the place
  // of the level box.
  auto *single = mFrameIsoSingleShell = new QWidget(frame);
  single->setObjectName("frameIsoSingleShell");
  placeTwips(*single, 90, 1410 + kRangeRows, 1335, 735);
  QLabel *isoLevel = label("IsoLevel", single);
  isoLevel->setObjectName("lblIsoLevel");
  placeTwips(*isoLevel, 60, 60, 675, 225);
  mTxtIsoLevel = new QLineEdit(single);
  mTxtIsoLevel->setObjectName("txtIsoLevel");
  mTxtIsoLevel->setToolTip(
      "The current isolevel.  You can enter a value directly, or use the up/down buttons to the right");
  placeTwips(*mTxtIsoLevel, 0, 330, 1065, 315);
  // A plain line edit connected to returnPressed: the level is applied on Enter, and leaving the
  // box with other text in it does not change the view.
  connect(mTxtIsoLevel, &QLineEdit::returnPressed, this, &frameBasicControls::applyIsoLevelText);
  mUpDownIsoLevel = new forms::UpDownArrows(single);
  mUpDownIsoLevel->setToolTip("Increase/decrease the current isosurface level");
  placeTwips(*mUpDownIsoLevel, 1080, 270, 255, 405);
  // The arrows and the + and - buttons below share isoButton, so the check for multiple shells
  // holds for both ways of stepping.
  connect(mUpDownIsoLevel, &forms::UpDownArrows::UpClick, this, [this] { isoButton(true); });
  connect(mUpDownIsoLevel, &forms::UpDownArrows::DownClick, this, [this] { isoButton(false); });

  mCmdIsoUp = button("+", "Increase the isolevel (typing \"u\" will also do this)", single);
  mCmdIsoUp->setObjectName("cmdIsoUp");
  placeTwips(*mCmdIsoUp, 90, 1650, 285, 255);
  mCmdIsoDown = button("-", "Decrease the isolevel (typing \"d\" will also do this)", single);
  mCmdIsoDown->setObjectName("cmdIsoDown");
  placeTwips(*mCmdIsoDown, 450, 1650, 285, 255);
  mCmdSetCurrentIsoLevel = button("Set:", "Set the isolevel to a specific value", single);
  mCmdSetCurrentIsoLevel->setObjectName("cmdSetCurrentIsoLevel");
  placeTwips(*mCmdSetCurrentIsoLevel, 90, 1950, 405, 285);
  for (QPushButton *hidden : {mCmdIsoUp, mCmdIsoDown, mCmdSetCurrentIsoLevel})
    hidden->hide();
  connect(mCmdIsoUp, &QPushButton::clicked, this, [this] { isoButton(true); });
  connect(mCmdIsoDown, &QPushButton::clicked, this, [this] { isoButton(false); });
  connect(mCmdSetCurrentIsoLevel, &QPushButton::clicked, this, &frameBasicControls::askForIsoLevel);

  // Under the level box rather than over it, where the design had it.
  mLblCurrentIsoLevel = label("isolevel", frame);
  mLblCurrentIsoLevel->setObjectName("lblCurrentIsoLevel");
  placeTwips(*mLblCurrentIsoLevel, 660, 2160 + kRangeRows, 855, 210);
}

// Creates controls that start hidden but keep their handlers, so other code can still set or show
// them. They are children of the panel itself, not of the options frame.
void frameBasicControls::buildHiddenControls() {
  const auto grey = [](QWidget *control) {
    control->setAutoFillBackground(true);
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    control->setPalette(palette);
  };
  // Pairs of the index in mChkbox and the caption. The index decides what chkboxClick does with a
  // click, so it must match a case there and not the position in this list.
  const std::array<std::pair<int, const char *>, 3> developerBoxes{
      {{3, "Isosurface"}, {5, "Fancy Norms"}, {7, "Cull Face"}}};
  const int tops[] = {2850, 3510, 3750};
  for (size_t i = 0; i < developerBoxes.size(); ++i) {
    auto *box = new forms::FormsCheckBox(developerBoxes[i].second, this);
    grey(box);
    placeTwips(*box, i == 0 ? 2940 : 3000, tops[i], 1245, 345);
    box->hide();
    mChkbox[static_cast<size_t>(developerBoxes[i].first)] = box;
  }
  // Covers the boxes made just above and the three from buildOptionsFrame. A new check box needs
  // its index in this list too, or its clicks reach nothing.
  for (int index : {0, 1, 2, 3, 5, 7}) {
    mChkbox[static_cast<size_t>(index)]->setObjectName(QStringLiteral("chkbox%1").arg(index));
    connect(mChkbox[static_cast<size_t>(index)], &forms::FormsCheckBox::Click, this,
            [this, index] { chkboxClick(index); });
  }

  mCmdNumberDigits = new QPushButton("Di&gits:   2", this);
  mCmdNumberDigits->setObjectName("cmdNumberDigits");
  placeTwips(*mCmdNumberDigits, 2940, 3270, 1335, 255);
  mCmdNumberDigits->hide();
  connect(mCmdNumberDigits, &QPushButton::clicked, this, &frameBasicControls::askForNumberDigits);
  mCmdBackgroundColor = button("Bkgd Color", "Set the background color", this);
  mCmdBackgroundColor->setObjectName("cmdBackgroundColor");
  placeTwips(*mCmdBackgroundColor, 3060, 3150, 1335, 255);
  mCmdBackgroundColor->hide();
  connect(mCmdBackgroundColor, &QPushButton::clicked, this, [this] { mHost.chooseBackgroundColor(); });

  mFrameScaling = new QGroupBox("Axis Scaling", this);
  mFrameScaling->setObjectName("frameScaling");
  grey(mFrameScaling);
  placeTwips(*mFrameScaling, 1800, 7800, 1155, 1305);
  const char *axes[] = {"X", "Y", "Z"};
  const int labelLefts[] = {135, 120, 150};
  // Axes count from 1 (x) to 3 (z), as in updateScalingTextBox and applyScalingText. The rows are
  // 315 twips apart, giving tops of 270, 585 and 900; each letter sits 52 lower to line up with
  // the text in its box.
  for (int axis = 1; axis <= 3; ++axis) {
    const int top = 270 + 315 * (axis - 1);
    label(axes[axis - 1], mFrameScaling)
        ->move(forms::Twips::ToPixels(labelLefts[axis - 1]), forms::Twips::ToPixels(top + 52));
    // The Latin-1 bytes are a temporary that lives until the end of this statement. That is long
    // enough, because textBox turns them into a QString for the object name before it returns.
    mTxtScaling[static_cast<size_t>(axis)] =
        textBox(QStringLiteral("txtScaling%1").arg(axis).toLatin1().constData(), mFrameScaling);
    placeTwips(*mTxtScaling[static_cast<size_t>(axis)], 450, top, 555, 315);
    connect(mTxtScaling[static_cast<size_t>(axis)], &forms::CommitLineEdit::Commit, this,
            [this, axis] { applyScalingText(axis); });
  }
  mFrameScaling->hide();
}

// --- blocks or isosurface

void frameBasicControls::setModeDrawIsosurface(bool bNewVal) {
  // selectDrawingOption below changes the option buttons, whose Click signals lead back here. The
  // flag stops such an inner call, which would otherwise repeat the questions and the painting.
  if (mSettingDrawMode)
    return;
  // Cleared however the switch ends: a stuck flag would turn every later switch into nothing.
  ScopedFlag setting(mSettingDrawMode);
  CView3D *view = mHost.getCView3D();
  if (view == nullptr)
    return;
  // Nothing to do only when the view and both options already show the mode.
  if (bNewVal == view->bDrawIsoSurface() && mOptIsosurface->Value() == bNewVal &&
      mOptBlocks->Value() == !bNewVal)
    return;
  // The warning concerns blocks alone, and the limit itself passes without a question. A missing
  // grid gives nothing to count and is not asked about either. Loading a view comes through here
  // too, so the question can also appear then.
  CMorvelGrid *grid = mHost.getCMorvelGrid();
  if (!bNewVal && grid != nullptr && modPanelGrid::countsOf(*grid).numberBlocks > maxBlocksWithoutWarning) {
    // No is the default button, so pressing Enter keeps the isosurface.
    const int answer = forms::MsgBox("Warning: Rendering the blocks may take a long time on some machines if "
                                     "there are many blocks. Do you still want to render the blocks?",
                                     forms::vbYesNo | forms::vbDefaultButton2, "Warning");
    if (answer == forms::vbNo) {
      // On No the view has not been touched yet; just the option buttons have to go back to
      // Isosurface.
      SuspendedPainting suspended(mHost);
      selectDrawingOption(true);
      return;
    }
  }
  forms::Hourglass hourglass;
  // The grid is checked only when isosurfaces are being turned on. A view that already draws them
  // gets past this test, so its option buttons can still be brought in line.
  if (bNewVal && !view->bDrawIsoSurface() && refuseIsosurfaces()) {
    // refuseIsosurfaces has already told the user why, so the buttons quietly return to Blocks and
    // the view keeps its mode.
    SuspendedPainting suspended(mHost);
    selectDrawingOption(false);
    return;
  }
  {
    // The inner block ends before the painting below, so the earlier painting state is back by
    // then. If a caller had suspended painting, it stays suspended and the request to paint is
    // made in that state.
    SuspendedPainting suspended(mHost);
    selectDrawingOption(bNewVal);
    view->setDrawIsoSurfaceQuietly(bNewVal);
    // Failing to move the focus must not undo or interrupt the change of mode, so an error here is
    // dropped.
    vbrt::IgnoreErrors([&] { mHost.focusDrawBox(); });
  }
  // The redraw mark is set before painting is asked for, so that the paint request finds it set.
  mHost.setRedrawNeeded(true);
  mHost.paintDrawBox();
  // Reads the mode back from the view instead of using bNewVal, so the range boxes follow what the
  // view really holds.
  enableValueRangeControls(view->bDrawIsoSurface() || mHost.bDrawRemediationBlocks());
}

// Returns true when isosurfaces are not possible, after showing the reason; without a grid it does
// not object. Missing levels come first: a grid with 2 x levels, 5 y levels and 1 z level is told
// only "not enough z levels (1)". The single block from west to east is reported once every
// direction has at least two levels.
bool frameBasicControls::refuseIsosurfaces() {
  const CMorvelGrid *grid = mHost.getCMorvelGrid();
  if (grid == nullptr)
    return false;
  const modPanelGrid::GridCounts counts = modPanelGrid::countsOf(*grid);
  QStringList causes;
  if (counts.numberXValues <= 1)
    causes << levelCause("x", counts.numberXValues);
  if (counts.numberYValues <= 1)
    causes << levelCause("y", counts.numberYValues);
  if (counts.numberZValues <= 1)
    causes << levelCause("z", counts.numberZValues);
  if (!causes.isEmpty()) {
    forms::MsgBox("It is not possible to do isosurfaces because there are " + causes.join(", and ") +
                  ". There must be at least two levels in each direction.");
    return true;
  }
  const QStringList single = singleBlockCauses(counts);
  if (single.isEmpty())
    return false;
  forms::MsgBox("It is not possible to do isosurfaces because the grid has " + single.join(", and ") +
                ". An isosurface runs between the centres of neighbouring blocks: it needs at least two "
                "layers, and two blocks in each direction across.");
  return true;
}

// Sets a button only where its value differs, which avoids needless Click signals. Blocks is set
// before Isosurface, and afterwards exactly one of them is meant to be on.
void frameBasicControls::selectDrawingOption(bool bIsosurface) {
  if (mOptBlocks->Value() != !bIsosurface)
    mOptBlocks->SetValue(!bIsosurface);
  if (mOptIsosurface->Value() != bIsosurface)
    mOptIsosurface->SetValue(bIsosurface);
}

// --- text boxes written from the view

void frameBasicControls::updateZScaleTextBox() {
  if (CView3D *view = mHost.getCView3D())
    mTxtZScale->setText(modPanelText::generalNumber(view->Scaling().Z().Value()));
}

void frameBasicControls::updateZDeltaTextBox() {
  // Uses stepNumber, unlike the other boxes. applyZDeltaText compares the box with the same
  // formatting to see whether anything was typed, so the two calls must stay alike.
  if (CView3D *view = mHost.getCView3D())
    mTxtZDelta->setText(modPanelText::stepNumber(view->Translation().Z().delta()));
}

void frameBasicControls::updateIsoLevelTextBox() {
  if (CView3D *view = mHost.getCView3D())
    mTxtIsoLevel->setText(modPanelText::generalNumber(view->dLevelToHitIfDrawingIsoSurface()));
}

void frameBasicControls::updateValueToViewTextBox(int index) {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr || index < 0 || index > 1)
    return;
  // Index 0 is the maximum and 1 the minimum, the reverse of what the order of the indexes
  // suggests. applyValueToViewText relies on the same order.
  const double value = index == 0 ? view->MaximumValuetoView() : view->MinimumValuetoView();
  mTxtValuetoView[static_cast<size_t>(index)]->setText(modPanelText::generalNumber(value));
}

void frameBasicControls::updateScalingTextBoxes() {
  for (int axis = 1; axis <= 3; ++axis)
    updateScalingTextBox(axis);
}

void frameBasicControls::updateScalingTextBox(int axis) {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr || axis < 1 || axis > 3)
    return;
  CScaling &scaling = view->Scaling();
  const CValueandDiff &value = axis == 1 ? scaling.X() : axis == 2 ? scaling.Y() : scaling.Z();
  mTxtScaling[static_cast<size_t>(axis)]->setText(modPanelText::generalNumber(value.Value()));
}

void frameBasicControls::showCurrentIsoLevel(double level) {
  const QString text = modPanelText::formatted(level, kIsoLevelFormat);
  mLblCurrentIsoLevel->setText(text);
  // No layout sizes this label, so it is fitted to the new text; a longer number would otherwise
  // be cut off at the old width.
  mLblCurrentIsoLevel->adjustSize();
  mLblCurrentIsoLevel->setToolTip("Currently shown isolevel is '" + text + "'");
  mCmdSetCurrentIsoLevel->setText("Set:");
}

// The argument is true to disable. Callers pass "isosurface or remediation blocks are drawn", the
// states in which the value range cannot be edited.
void frameBasicControls::enableValueRangeControls(bool bDisable) {
  mFrameBlockViewValueRange->setEnabled(!bDisable);
  for (auto *box : mTxtValuetoView)
    box->setEnabled(!bDisable);
}

void frameBasicControls::showNumberDigitsCaption(long digits) {
  mCmdNumberDigits->setText(QStringLiteral("Number Di&gits: %1").arg(digits));
}

QString frameBasicControls::multipleShellsMessage() {
  return QStringLiteral("This will not have an effect since you are currently viewing multiple shells; to "
                        "change settings") +
         " for multiple shells, click the 'Shell Options' button";
}

// --- typed values

void frameBasicControls::applyIsoLevelText() {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr)
    return;
  // A number goes to the view as it is, with no check of its range here. Anything else is
  // discarded and the box shows the view's level again.
  if (const auto number = modPanelText::typedNumber(mTxtIsoLevel->text()))
    view->setdLevelToHitIfDrawingIsoSurface(*number);
  else
    updateIsoLevelTextBox();
}

void frameBasicControls::applyZDeltaText() {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr)
    return;
  // The box still showing the step as it was given keeps the step with all its digits.
  if (mTxtZDelta->text() == modPanelText::stepNumber(view->Translation().Z().delta()))
    return;
  // Text that is not a number is replaced without a message, while zero or a negative number is
  // explained first. In both cases the box returns to the view's step.
  const auto number = modPanelText::typedNumber(mTxtZDelta->text());
  if (number && *number > 0) {
    view->Translation().Z().setDelta(*number);
    return;
  }
  if (number)
    forms::MsgBox("You must enter a positive number for the zDelta value");
  updateZDeltaTextBox();
}

void frameBasicControls::applyZScaleText() {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr)
    return;
  // Here, unlike for the step, text that is not a number brings up the message as well.
  const auto number = modPanelText::typedNumber(mTxtZScale->text());
  if (number && *number > 0) {
    view->Scaling().Z().setValue(*number);
    return;
  }
  forms::MsgBox("You must enter a positive number for the zScale value", forms::vbOKOnly,
                "Invalid zScale Value");
  updateZScaleTextBox();
}

void frameBasicControls::applyValueToViewText(int index) {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr || index < 0 || index > 1)
    return;
  const auto number = modPanelText::typedNumber(mTxtValuetoView[static_cast<size_t>(index)]->text());
  if (!number) {
    updateValueToViewTextBox(index);
    return;
  }
  const double minimum = view->MinimumValuetoView();
  const double maximum = view->MaximumValuetoView();
  // Equal limits are accepted. With a minimum of 10 and a maximum of 50, typing 10 as the maximum
  // is taken, while 5 is refused with a message and the box returns to 50.
  if (index == 0 && *number >= minimum) {
    view->setMaximumValuetoView(*number);
  } else if (index == 1 && *number <= maximum) {
    view->setMinimumValuetoView(*number);
  } else {
    const QString typed = modPanelText::generalNumber(*number);
    forms::MsgBox(
        index == 0 ? "You cannot pick a maximum (" + typed + ") that is smaller than the current minimum (" +
                         modPanelText::generalNumber(minimum) + ")."
                   : "You cannot pick a minimum (" + typed + ") that is larger than the current maximum (" +
                         modPanelText::generalNumber(maximum) + ").");
  }
  // The view may keep less than was typed (it holds the value inside the allowed range).
  updateValueToViewTextBox(index);
}

void frameBasicControls::applyScalingText(int index) {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr || index < 1 || index > 3)
    return;
  // Axis 3 sets the same z scale as applyZScaleText, but a refused entry is put back here without
  // a message.
  const auto number = modPanelText::typedNumber(mTxtScaling[static_cast<size_t>(index)]->text());
  if (number && *number > 0) {
    CScaling &scaling = view->Scaling();
    (index == 1 ? scaling.X() : index == 2 ? scaling.Y() : scaling.Z()).setValue(*number);
    return;
  }
  updateScalingTextBox(index);
}

// --- buttons and dialogs

bool frameBasicControls::refuseIsoChangeForMultipleShells() {
  // True means the change was refused and the user has been told. Without a grid there are no
  // shells to protect, so the change goes ahead.
  const CMorvelGrid *grid = mHost.getCMorvelGrid();
  if (grid == nullptr || !modPanelGrid::countsOf(*grid).bMultipleShells)
    return false;
  forms::MsgBox(multipleShellsMessage(), forms::vbOKOnly, kCannotChangeIsoLevelTitle);
  return true;
}

void frameBasicControls::isoButton(bool bUp) {
  if (!refuseIsoChangeForMultipleShells())
    mHost.bumpIsoLevel(bUp);
}

void frameBasicControls::askForIsoLevel() {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr)
    return;
  // The checks run before the input box opens, so nobody types a level that would then be turned
  // down for the mode or for multiple shells.
  if (!view->bDrawIsoSurface()) {
    forms::MsgBox("This will have an effect only if you have selected isosurfaces to be drawn, which is not "
                  "currently the case.\r\nTo draw isosurfaces, click the 'Isosurface' checkbox in the basic "
                  "options frame.",
                  forms::vbOKOnly, "Isosurfaces are not being drawn");
    return;
  }
  if (refuseIsoChangeForMultipleShells())
    return;
  const double current = view->dLevelToHitIfDrawingIsoSurface();
  const auto level = modPanelText::typedNumber(
      forms::InputBox("Current level is " + modPanelText::generalNumber(current) + ".  Enter new level"));
  // Entering the current level again counts as no change and spares setting it in the view.
  if (!level || *level == current)
    return;
  vbrt::IgnoreErrors([&] { view->setdLevelToHitIfDrawingIsoSurface(*level); });
  vbrt::IgnoreErrors([&] { showCurrentIsoLevel(*level); });
}

void frameBasicControls::askForNumberDigits() {
  CView3D *view = mHost.getCView3D();
  if (view == nullptr)
    return;
  const long current = view->NumberDigitsforLabels();
  const auto typed = modPanelText::typedNumber(forms::InputBox(
      "Enter the number of digits to show (current value is " + QString::number(current) + ") .",
      "Get Number Digits for Labels"));
  std::int32_t digits = 0;
  // A number that CLng cannot convert makes IgnoreErrors return false, and the digits stay as they
  // are. Zero and negative results are dropped by the next test: with 2 digits set, typing 0 or 2
  // changes nothing and 3 is taken.
  if (!typed || !vbrt::IgnoreErrors([&] { digits = vbrt::CLng(*typed); }))
    return;
  if (digits < 1 || digits == current)
    return;
  view->setNumberDigitsforLabels(digits);
  showNumberDigitsCaption(digits);
}

// --- check boxes

void frameBasicControls::chkboxClick(int index) {
  forms::Hourglass hourglass;
  CView3D *view = mHost.getCView3D();
  // While a view is being loaded the boxes are set from it; without this test each of those clicks
  // would write to the view again.
  if (mLoadingOptionControls || view == nullptr)
    return;
  const bool checked = mChkbox[static_cast<size_t>(index)]->Value() == forms::vbChecked;
  // Gives the keyboard back to the picture after a click on a box. A failure to do so is ignored,
  // because the option itself has already been set.
  const auto focus = [this] { vbrt::IgnoreErrors([this] { mHost.focusDrawBox(); }); };
  switch (index) {
  case 0:
    vbrt::IgnoreErrors([&] { view->setbDrawCubesWhenMoving(checked); });
    focus();
    break;
  case 1:
    vbrt::IgnoreErrors([&] { view->setbDrawGISMapWhenMoving(checked); });
    focus();
    break;
  case 2:
    vbrt::IgnoreErrors(
        [&] { view->LightingProperties().setMaterial_notpreset_TransparencyBasedOnValue(checked); });
    focus();
    break;
  case 3:
    // Goes through the same switch as the option buttons, so the block warning and the grid checks
    // apply here as well.
    setModeDrawIsosurface(checked);
    break;
  case 7: {
    {
      SuspendedPainting suspended(mHost);
      vbrt::IgnoreErrors([&] { view->setCullFace(checked); });
      focus();
    }
    // Turns painting on whatever its state was before the click, so the new setting is painted at
    // once.
    mHost.setSuspendPainting(false);
    mHost.setRedrawNeeded(true);
    mHost.paintDrawBox();
    break;
  }
  default:
    break;
  }
}

// --- the control's switch of the blocks and isosurface controls

void frameBasicControls::setBlocksAndIsosurfaceEnabled(bool enabled) {
  for (const char *name : {"frameBlocksOrIsosurface", "lblIsoLevel"})
    if (auto *control = findChild<QWidget *>(QLatin1String(name)))
      control->setEnabled(enabled);
  // The frame around the value range is not in this list. If enableValueRangeControls has disabled
  // it, the labels and boxes inside stay disabled even after being enabled here, since a Qt child
  // cannot be enabled within a disabled parent.
  for (QWidget *control : std::initializer_list<QWidget *>{
           mOptBlocks, mOptIsosurface, mTxtIsoLevel, mUpDownIsoLevel, mLblValuetoView[0], mLblValuetoView[1],
           mTxtValuetoView[0], mTxtValuetoView[1], mCmdIsoUp, mCmdIsoDown, mCmdSetCurrentIsoLevel})
    control->setEnabled(enabled);
  mLblCurrentIsoLevel->setVisible(enabled);
}

// --- the grid's level counts

void frameBasicControls::AllNumberValuesSetToAtLeastTwo() {
  // Makes isosurfaces available again but does not select them; the mode stays as it was until
  // someone switches it.
  for (QWidget *control : std::initializer_list<QWidget *>{mChkbox[3], mCmdSetCurrentIsoLevel, mCmdIsoDown,
                                                           mCmdIsoUp, mOptIsosurface}) {
    control->setEnabled(true);
    control->show();
  }
  mFrameIsoSingleShell->show();
  mLblCannotShowIsosurface->hide();
  mLblCurrentIsoLevel->show();
}

void frameBasicControls::NumberValuesSetToLessThanTwo() {
  // Hides everything that sets a level and shows the note in its place, then moves the choice to
  // Blocks. The controls are changed with painting suspended, so a Click they raise does not paint
  // halfway through.
  for (QWidget *control :
       std::initializer_list<QWidget *>{mChkbox[3], mCmdSetCurrentIsoLevel, mCmdIsoDown, mCmdIsoUp}) {
    control->setEnabled(false);
    control->hide();
  }
  mOptIsosurface->hide();
  mLblCurrentIsoLevel->hide();
  mFrameIsoSingleShell->hide();
  mLblCannotShowIsosurface->show();
  CView3D *view = mHost.getCView3D();
  if (view != nullptr && view->bDrawIsoSurface()) {
    mHost.setSuspendPainting(true);
    mChkbox[3]->SetValue(forms::vbUnchecked);
    mHost.setSuspendPainting(false);
  }
  mOptIsosurface->setEnabled(false);
  mHost.setSuspendPainting(true);
  mOptBlocks->SetValue(true);
  mHost.setSuspendPainting(false);
}

// --- loading

void frameBasicControls::loadValuesIntoOptionControls(CView3D *view,
                                                      const std::function<void()> &loadLighting) {
  // Both views are needed: loadFromView takes settings from the one passed in and reads the host's
  // own without testing it again.
  if (view == nullptr || mHost.getCView3D() == nullptr)
    return;
  // Stays set through loadLighting too, so check boxes that this callback changes do not write
  // back either.
  ScopedFlag loading(mLoadingOptionControls);
  loadFromView(*view);
  if (loadLighting)
    loadLighting();
}

void frameBasicControls::loadFromView(CView3D &view) {
  mChkbox[2]->SetValue(view.bTransparencyDependsonValue() ? forms::vbChecked : forms::vbUnchecked);
  mChkbox[0]->SetValue(view.bDrawCubesWhenMoving() ? forms::vbChecked : forms::vbUnchecked);
  mChkbox[1]->SetValue(view.bDrawGISMapWhenMoving() ? forms::vbChecked : forms::vbUnchecked);
  // The allowed range and the boxes for range, scale and step show the host's view, whereas the
  // check boxes, the drawing mode and the current level come from the view passed in.
  CView3D &own = *mHost.getCView3D();
  mLblValuetoView[1]->setText("Min " +
                              modPanelText::formatted(own.MinimumValueAllowedToView(), kAllowedValueFormat));
  mLblValuetoView[0]->setText("Max " +
                              modPanelText::formatted(own.MaximumValueAllowedToView(), kAllowedValueFormat));
  updateValueToViewTextBox(1);
  updateValueToViewTextBox(0);
  updateScalingTextBoxes();
  // The z scale and step the picture uses, also after a saved view was loaded.
  updateZScaleTextBox();
  updateZDeltaTextBox();
  // The loading flag does not hold this call back, so the host's view really is switched. It can
  // still be refused, or ask about many blocks.
  setModeDrawIsosurface(view.bDrawIsoSurface());
  showCurrentIsoLevel(view.dLevelToHitIfDrawingIsoSurface());
  // Needed although the switch above does the same at its end: it returns early when the mode
  // already matches, and would leave the range boxes as they were.
  enableValueRangeControls(view.bDrawIsoSurface() || mHost.bDrawRemediationBlocks());
  showNumberDigitsCaption(view.NumberDigitsforLabels());
}

} // namespace oxel
