// Construction of the 3D options window: the tabs, the frames and every element of the
// window's control arrays under its fixed number, laid out tab by tab in Qt layouts so
// that every caption keeps its room whatever the font and scale.
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "platform/forms/AppPaths.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DirList.h"
#include "platform/forms/DriveList.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/UpDownArrows.h"
#include "viewer3d/control/options/OptionsWidgets.h"
#include "viewer3d/control/options/frmOptions.h"

namespace oxel {

namespace {

// Axes count from 1 in this window's construction, so index 0 is an empty filler. axisLetter does
// not check its argument, which must stay between 0 and 3.
const char *const kAxisLetters[] = {"", "X", "Y", "Z"};

QString axisLetter(int axis) {
  return QString::fromLatin1(kAxisLetters[axis]);
}

QLabel *newLabel(const QString &caption, QWidget *parent) {
  auto *label = new QLabel(caption, parent);
  // Plain text keeps Qt from guessing that a caption is rich text and reading parts of it as
  // markup.
  label->setTextFormat(Qt::PlainText);
  return label;
}

QPushButton *newButton(const QString &objectName, const QString &caption, QWidget *parent) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // Push buttons in a QDialog are auto-default unless told otherwise. Enter in a text box is used
  // here to commit the box, and it must not press a button as well.
  button->setAutoDefault(false);
  // Strong focus lets a click take the focus as well as Tab. A text box that was being edited then
  // loses it, which is one of the two moments at which onCommit stores the entry.
  button->setFocusPolicy(Qt::StrongFocus);
  return button;
}

// Makes the bare widget used for most pages of the stack. It does not add the page: the caller
// does that and also keeps the pointer, in mFrames under a number or in a member of its own.
QWidget *newPage(QWidget *parent, const QString &objectName) {
  auto *page = new QWidget(parent);
  page->setObjectName(objectName);
  // A page paints its own background. Frames made by newGroup do not get this, so the Scaling and
  // Perspective builders set it themselves when they use a group box as a whole page.
  page->setAutoFillBackground(true);
  return page;
}

QGroupBox *newGroup(const QString &objectName, const QString &caption, QWidget *parent) {
  auto *group = new QGroupBox(caption, parent);
  group->setObjectName(objectName);
  return group;
}

QListWidget *newList(const QString &objectName, QWidget *parent) {
  auto *list = new QListWidget(parent);
  list->setObjectName(objectName);
  list->setFocusPolicy(Qt::StrongFocus);
  return list;
}

QComboBox *newDropDown(const QString &objectName, QWidget *parent) {
  auto *combo = new QComboBox(parent);
  combo->setObjectName(objectName);
  combo->setEditable(false);
  combo->setFocusPolicy(Qt::StrongFocus);
  return combo;
}

forms::FormsOptionButton *newOption(const QString &objectName, const QString &caption, QWidget *parent) {
  auto *option = new forms::FormsOptionButton(caption, parent);
  option->setObjectName(objectName);
  option->setFocusPolicy(Qt::StrongFocus);
  return option;
}

} // namespace

// Makes one check box of the numbered array. The number is its key in mChk, part of its object
// name and the value chkboxControl_Click switches on, so it must not be used twice: a second box
// would take the first one's place in mChk while both reported the same number. The caller still
// has to lay the box out or hide it.
forms::FormsCheckBox *frmOptions::newCheckBox(int element, const QString &caption, QWidget *container) {
  auto *box = new forms::FormsCheckBox(caption, container);
  box->setObjectName(QStringLiteral("chkboxControl_%1").arg(element));
  box->setFocusPolicy(Qt::StrongFocus);
  mChk[element] = box;
  // The element is captured by value because the click comes long after this function has returned
  // and its parameter is gone.
  connect(box, &forms::FormsCheckBox::Click, this,
          [this, element] { guarded("chkboxControl_Click", [&] { chkboxControl_Click(element); }); });
  return box;
}

// Makes a text box without number or handler. Callers that want one of the numbered boxes go
// through newElementBox; the others store the pointer themselves and, like the Labels and Axes
// tabs, attach their own commit.
OptionsTextBox *frmOptions::newTextBox(QWidget *container) {
  auto *box = new OptionsTextBox(container);
  // The width is measured in the box's own font, so a signed number with a long run of decimals
  // fits whatever the font size.
  box->setMinimumWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("-0.000000000")));
  return box;
}

// Makes one text box of the numbered array and ties it to StoreTextBoxValue. Text boxes and check
// boxes are numbered separately: mTxt[32] is the minimum value on the Basic tab, while mChk[32] is
// the box for drawing the map while moving.
OptionsTextBox *frmOptions::newElementBox(int element, QWidget *container) {
  OptionsTextBox *box = newTextBox(container);
  box->setObjectName(QStringLiteral("txtControl_%1").arg(element));
  mTxt[element] = box;
  // The view is read from the member when the commit happens, not when the box is built. The entry
  // therefore goes to whichever view is shown at that moment, and StoreTextBoxValue returns at
  // once if there is none.
  onCommit(box, [this, element] {
    guarded("StoreTextBoxValue", [&] { StoreTextBoxValue(mvarCView3DCurrentlyViewing, element); });
  });
  return box;
}

// An entry counts as finished on Enter or when the box loses focus. Pressing Enter and then
// leaving the box runs the commit twice, so a commit function must be harmless when repeated with
// the same text.
void frmOptions::onCommit(OptionsTextBox *box, const std::function<void()> &commit) {
  connect(box, &OptionsTextBox::enterReleased, this, commit);
  connect(box, &OptionsTextBox::lostFocus, this, commit);
}

// Makes a caption and its numbered box under one element, in mLbl and mTxt. Neither is placed: the
// caller adds both to a layout, or hides them as is done for pair 31. The numbered boxes 34 to 36
// and 38 to 49 are made without this function and so have no caption in mLbl.
void frmOptions::newPair(int element, const QString &caption, QWidget *container) {
  auto *label = newLabel(caption, container);
  label->setObjectName(QStringLiteral("lblControl_%1").arg(element));
  mLbl[element] = label;
  // The buddy link lets a mnemonic in the caption move the focus to the box. buildPointsTab later
  // points the link of caption 37 at a drop-down instead.
  label->setBuddy(newElementBox(element, container));
}

// --- the form's Load

void frmOptions::Form_Load() {
  // Stays set until the controls are built, their handlers connected and the first check marks
  // set. It is cleared before ArrangeControls runs.
  mbLoading = true;
  setWindowTitle(QStringLiteral("Options - 3D"));
  mCommonDialog = new forms::CommonDialog(this);
  mCommonDialog->setObjectName(QStringLiteral("CommonDialog1"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(0);
  // The tab bar and the page stack are separate widgets, so choosing a tab does not turn the page
  // by itself. Their indexes differ too: the stack begins with an empty page and also holds pages
  // without a tab, so the ChairCut/Shells page is 1 in the stack but its tab is 0.
  mTabs = new QTabBar(this);
  mTabs->setObjectName(QStringLiteral("tabstripOptions"));
  mTabs->setFocusPolicy(Qt::StrongFocus);
  mTabs->setExpanding(false);
  // Thirteen tabs may not fit the width of the window; scroll buttons keep the rest within reach,
  // and the tabs are not stretched when there is room.
  mTabs->setUsesScrollButtons(true);
  mTabs->setDrawBase(true);
  mStack = new QStackedWidget(this);
  mStack->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(mTabs);
  layout->addWidget(mStack, 1);
  // The first page added to a QStackedWidget becomes its current page. With the empty one first,
  // the stack starts blank and does not show whichever real page happens to be built first.
  mNoFrame = newPage(mStack, QStringLiteral("noTabFrame"));
  mStack->addWidget(mNoFrame);

  // The builders fill mChk, mTxt, mLbl and mFrames, which later steps look up by number. They need
  // mStack as parent, so it is created above, and they must all have run before connectHandlers
  // and the check marks below.
  buildHiddenControls();
  buildShellsTab();
  buildBasicTab();
  buildLabelsTab();
  buildViewsTab();
  buildMirrorsTab();
  buildPerspectiveTab();
  buildRotationAndTranslationTabs();
  buildPointsTab();
  buildSlicingTab();
  buildGridTabs();
  buildAxesTab();
  buildScalingTab();
  buildTextureFrame();
  buildGeneralPlanesFrame();
  // The strip comes after the pages and before connectHandlers, so no handler connected there can
  // see tabs being added.
  buildTabStrip();
  connectHandlers();

  // Construction sets these as a user would; the handlers stay muted (mbLoadingValues).
  mChk[5]->SetValue(forms::vbChecked);
  mChk[3]->SetValue(forms::vbChecked);
  mbLoading = false;
  // Arranging and loading wait until every control exists. The loaded flag is set between the two,
  // before values are written into the controls.
  ArrangeControls();
  mbFormLoaded = true;
  // A view may have been set before the window was built. Its values are read into the controls
  // now; without a view they keep the texts given at construction.
  if (mvarCView3DCurrentlyViewing)
    LoadValuesIntoControls(mvarCView3DCurrentlyViewing);
  // Passes the stored flag through its own setter again, now that the window has been built.
  setbAlwaysOnTop(mbAlwaysOnTop);
  // Done near the end, once buildViewsTab has created the folder list and connectHandlers has run.
  mViews.dirViewsDirectories->SetPath(forms::AppPaths::programFolder());
  mShells.cmdTexture->setVisible(true);
}

// Fills the strip in the fixed order of the table. A caption is recorded for each tab of the
// table, even one whose flag keeps it out of the strip for now, so the text is there if the tab is
// added later.
void frmOptions::buildTabStrip() {
  const std::pair<Tab, const char *> order[] = {
      {Tab::ChairCutShells, "ChairCut/Shells"},
      {Tab::Basic, "Basic"},
      {Tab::Labels, "Labels"},
      {Tab::Views, "Views"},
      {Tab::Mirrors, "Mirrors"},
      {Tab::Perspective, "Perspective"},
      {Tab::Translation, "Translation"},
      {Tab::Points, "Points"},
      {Tab::Slicing, "Slicing"},
      {Tab::ElevationGrids, "Elev. Grids"},
      {Tab::ValueGrids2D, "2D Grids"},
      {Tab::Axes, "Axes"},
      {Tab::Scaling, "Scaling"},
  };
  // Adding the first tab to an empty QTabBar makes it the current one and would emit a signal. The
  // blocker holds signals back until the function ends.
  const QSignalBlocker quiet(mTabs);
  for (const auto &[tab, caption] : order) {
    TabRecord &record = mTabRecords[tab];
    record.caption = QString::fromLatin1(caption);
    // The shells, basic, points and axes tabs have no flag: they are always there.
    if (mTabFlags.count(tab) && !tabFlag(tab))
      continue;
    const int index = mTabs->addTab(record.caption);
    // The position of a tab depends on which flags are set, so the tab's identity is stored as its
    // data. With Labels switched off, Views sits at index 2 and not 3, but its data is still
    // Tab::Views. Code that handles a tab should read the data and not the index.
    mTabs->setTabData(index, static_cast<int>(tab));
    // Set only for a tab that was really added; the continue above skips it for the others.
    record.remembered = true;
  }
  // Rotation gets a caption but no entry in the strip here. Its page is built all the same,
  // together with the one for Translation.
  mTabRecords[Tab::Rotation].caption = QStringLiteral("Rotation");
}

void frmOptions::buildHiddenControls() {
  // Never shown: the boxes that edit the view shown without a tab, and pair 31.
  newCheckBox(1, QStringLiteral("Redraw &Map as moving"), this)->hide();
  // These boxes are children of the window but in no layout, so without hide() they would lie over
  // its top left corner. They stay registered in mChk, where Form_Load, SetSomeToolTips and
  // chkboxControl_Click find them by number.
  newCheckBox(2, QStringLiteral("&Redraw Cubes as moving"), this)->hide();
  newCheckBox(3, QStringLiteral("&Hide View of View"), this)->hide();
  newCheckBox(4, QStringLiteral("&Transparency based on value"), this)->hide();
  // Box 28 turns the mirrors of the main view on and off through chkboxControl_Click. The check
  // box shown on the Mirrors tab is a different control, chkShowMirrors, which is not in the
  // numbered array.
  newCheckBox(28, QStringLiteral("Use Mirrors"), this)->hide();
  newPair(31, QStringLiteral("Alpha for transparency (0 to 1)"), this);
  mLbl[31]->hide();
  mTxt[31]->hide();

  // The further command buttons: their frame is hidden, as is the view-of-view switch.
  auto *buttons = new QWidget(this);
  buttons->setObjectName(QStringLiteral("frameButtons"));
  // The pointers go into mCommands although the frame stays hidden, because other code, such as
  // SetSomeToolTips, uses the buttons without testing them.
  mCommands.frameButtons = buttons;
  auto *grid = new QGridLayout(buttons);
  mCommands.cmdTitleFont = newButton(QStringLiteral("cmdTitleFont"), QStringLiteral("&Title Font"), buttons);
  mCommands.cmdDefaultView =
      newButton(QStringLiteral("cmdDefaultView"), QStringLiteral("&Default View"), buttons);
  mCommands.cmdFontScale =
      newButton(QStringLiteral("cmdFontScale"), QStringLiteral("Axes Font &Scale : 1.00000"), buttons);
  mCommands.cmdFontColor =
      newButton(QStringLiteral("cmdFontColor"), QStringLiteral("Axes Font &Color"), buttons);
  mCommands.cmdPrint = newButton(QStringLiteral("cmdPrint"), QStringLiteral("Print"), buttons);
  mCommands.cmdCopytoClipBoard =
      newButton(QStringLiteral("cmdCopytoClipBoard"), QStringLiteral("Copy to Clipboard"), buttons);
  mCommands.cmdSavetoFile =
      newButton(QStringLiteral("cmdSavetoFile"), QStringLiteral("Save Image to File"), buttons);
  mCommands.cmdImageMovementHelp =
      newButton(QStringLiteral("cmdImageMovementHelp"), QStringLiteral("Toggle Moving Help"), buttons);
  mCommands.cmdAdvanced = newButton(QStringLiteral("cmdAdvanced"), QStringLiteral("Hide Adva&nced"), buttons);
  int cell = 0;
  for (QPushButton *b : {mCommands.cmdTitleFont, mCommands.cmdDefaultView, mCommands.cmdFontScale,
                         mCommands.cmdFontColor, mCommands.cmdPrint, mCommands.cmdCopytoClipBoard,
                         mCommands.cmdSavetoFile, mCommands.cmdImageMovementHelp, mCommands.cmdAdvanced}) {
    // Three buttons to a row: the fifth, Print, has cell 4 and lands in row 4 / 3 = 1, column 4 %
    // 3 = 1. The order of the list above decides the places.
    grid->addWidget(b, cell / 3, cell % 3);
    ++cell;
  }
  buttons->hide();
  mCommands.cmdViewofView =
      newButton(QStringLiteral("cmdViewofView"), QStringLiteral("Modify &View of View"), this);
  mCommands.cmdViewofView->hide();
}

// --- the Basic tab and its value range frame

void frmOptions::buildBasicTab() {
  // Page of the Basic tab. Frame numbers follow neither the tab order nor the page order; they are
  // fixed names by which other code finds a frame in mFrames.
  QWidget *frame = newPage(mStack, QStringLiteral("frameControl_1"));
  mFrames[1] = frame;
  mStack->addWidget(frame);
  auto *columns = new QHBoxLayout(frame);
  auto *left = new QVBoxLayout;
  left->setSpacing(1);
  const char *const captions[] = {"Transparency", "Isosurface", "Draw Cubes Moving", "Draw Map Moving",
                                  "Draw North Arrow"};
  const char *const tips[] = {"Set transparency of color based on value of block/isosurface level",
                              "Draw isosurface if checked, else draw blocks",
                              "Redraw cubes/isosurface every time the view is changed",
                              "Redraw map(s) every time the view is changed", "Draw a North Arrow"};
  for (int k = 0; k < 5; ++k) {
    // The order of the captions and tips must match the cases of chkboxControl_Click: k = 0 makes
    // box 29, transparency, and k = 4 makes box 33, the north arrow. These five change the main
    // view, unlike the hidden boxes 1, 2 and 4 with similar captions, which change the view being
    // shown.
    forms::FormsCheckBox *box = newCheckBox(29 + k, QString::fromLatin1(captions[k]), frame);
    box->setToolTip(QString::fromLatin1(tips[k]));
    left->addWidget(box);
  }

  // The value range: "Minimum" and "Maximum" with their boxes, one row apart.
  auto *range =
      newGroup(QStringLiteral("frameControl_14"), QStringLiteral("Blocks with Value Between..."), frame);
  // The value range has a frame number of its own, so it can be reached apart from the rest of the
  // page.
  mFrames[14] = range;
  range->setToolTip(
      QStringLiteral("If isosurfaces are not being shown, set minimum and/or maximum block value to view"));
  auto *rangeGrid = new QGridLayout(range);
  rangeGrid->setVerticalSpacing(10);
  // newPair only creates the controls. They are set into the grid further down, after their
  // tooltips.
  newPair(32, QStringLiteral("Minimum"), range);
  newPair(33, QStringLiteral("Maximum"), range);
  const QString minimumTip = QStringLiteral("Set the minimum value to view (if blocks are being drawn)");
  const QString maximumTip = QStringLiteral("Set the maximum value to view(if blocks are being drawn)");
  mLbl[32]->setToolTip(minimumTip);
  mTxt[32]->setToolTip(minimumTip);
  mLbl[33]->setToolTip(maximumTip);
  mTxt[33]->setToolTip(maximumTip);
  rangeGrid->addWidget(mLbl[32], 0, 0);
  rangeGrid->addWidget(mTxt[32], 0, 1);
  rangeGrid->addWidget(mLbl[33], 1, 0);
  rangeGrid->addWidget(mTxt[33], 1, 1);
  setTabOrder(mTxt[32], mTxt[33]);
  left->addWidget(range);
  // The stretch takes the spare height, which keeps the boxes and the range frame together at the
  // top when the window grows.
  left->addStretch(1);
  columns->addLayout(left);

  auto *buttons = new QGridLayout;
  buttons->setSpacing(1);
  mCommands.cmdBackgroundColor =
      newButton(QStringLiteral("cmdBackgroundColor"), QStringLiteral("Bkgd Color"), frame);
  mCommands.cmdBackgroundColor->setToolTip(QStringLiteral("Set the background color"));
  // The caption carries a value, the number of digits, and 2 is only what it shows at
  // construction.
  mCommands.cmdNumberDigits =
      newButton(QStringLiteral("cmdNumberDigits"), QStringLiteral("Di&gits:   2"), frame);
  mCommands.cmdZoomIn = newButton(QStringLiteral("cmdZoomIn"), QStringLiteral("Zoom &In"), frame);
  mCommands.cmdZoomIn->setToolTip(QStringLiteral("Zoom in (Shift+Down will also zoom in)"));
  mCommands.cmdZoomOut = newButton(QStringLiteral("cmdZoomOut"), QStringLiteral("Zoom &Out"), frame);
  mCommands.cmdZoomOut->setToolTip(QStringLiteral("Zoom out (Shift+Down will also zoom out)"));
  buttons->addWidget(mCommands.cmdBackgroundColor, 0, 0);
  buttons->addWidget(mCommands.cmdNumberDigits, 1, 0);
  buttons->addWidget(mCommands.cmdZoomIn, 0, 1);
  buttons->addWidget(mCommands.cmdZoomOut, 1, 1);
  // Row 2 and the last column stay empty and take the spare room, so the four buttons keep their
  // size in the corner.
  buttons->setRowStretch(2, 1);
  columns->addLayout(buttons);
  columns->addStretch(1);
}

// --- the Labels and Scaling tabs

void frmOptions::buildLabelsTab() {
  QWidget *frame = newPage(mStack, QStringLiteral("frameControl_2"));
  mFrames[2] = frame;
  mStack->addWidget(frame);
  auto *grid = new QGridLayout(frame);
  // Index 0 is a filler, so that a caption, its tip and the controls share the number k from 1 to
  // 6, with k - 1 as the grid row.
  const char *const captions[] = {"",       "Main Title", "Subtitle",       "X-Axis",
                                  "Y-Axis", "Z-Axis",     "Axes Font Scale"};
  const char *const tips[] = {"",
                              "Set the main title for the image",
                              "Set the sub title for the image",
                              "Set the label for the X-axis",
                              "Set the label for the Y-axis",
                              "Set the label for the Z-axis",
                              "Set scale for axes font relative to default size."};
  for (int k = 1; k <= 6; ++k) {
    auto *label = newLabel(QString::fromLatin1(captions[k]), frame);
    label->setObjectName(QStringLiteral("lbl_Labels_%1").arg(k));
    label->setToolTip(QString::fromLatin1(tips[k]));
    auto *box = newTextBox(frame);
    box->setObjectName(QStringLiteral("txt_Labels_%1").arg(k));
    box->setToolTip(label->toolTip());
    label->setBuddy(box);
    // These six use arrays of their own, not mLbl and mTxt, because they hold titles as well as a
    // number. Their commits go to txt_Labels_Commit and never pass through StoreTextBoxValue,
    // which expects a number in the box.
    mLblLabels[k] = label;
    mTxtLabels[k] = box;
    grid->addWidget(label, k - 1, 0);
    grid->addWidget(box, k - 1, 1);
    // k is captured by value; a reference to the loop variable would be dead by the time the user
    // types.
    onCommit(box, [this, k] { guarded("txt_Labels_Commit", [&] { txt_Labels_Commit(k); }); });
  }
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(6, 1);
}

void frmOptions::buildScalingTab() {
  // Here the group box itself is the page. It needs the background fill that newPage would have
  // given it, as the stack's pages are otherwise see-through.
  auto *frame = newGroup(QStringLiteral("frameControl_12"), QStringLiteral("Scaling"), mStack);
  frame->setAutoFillBackground(true);
  mFrames[12] = frame;
  mStack->addWidget(frame);
  auto *grid = new QGridLayout(frame);
  for (int i = 1; i <= 4; ++i) {
    // The numbers run on from 22: i = 1 is element 23, the X scale, and i = 4 is element 26, the
    // axes font scale. StoreTextBoxValue relies on this when it subtracts 23 to find the axis, and
    // it refuses zero or less for all four.
    const int element = 22 + i;
    newPair(element, i < 4 ? axisLetter(i) : QStringLiteral("Font"), frame);
    const QString tip =
        i < 4 ? QStringLiteral("Scale %1 values by this number prior to drawing (does not affect "
                               "actual values).")
                    .arg(axisLetter(i))
              : QStringLiteral("Set scale for axes font relative to default size.");
    mLbl[element]->setToolTip(tip);
    mTxt[element]->setToolTip(tip);
    grid->addWidget(mLbl[element], i - 1, 0);
    grid->addWidget(mTxt[element], i - 1, 1);
  }
  // A text to start with. LoadTextBoxValue replaces it with the factor when the view has a Text3D,
  // and leaves the box as it is otherwise.
  mTxt[26]->setText(QStringLiteral("font"));
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(4, 1);
}

// --- the Perspective, Rotation and Translation tabs

void frmOptions::buildPerspectiveTab() {
  // A group box used as a page again, with frame number 13.
  auto *frame = newGroup(QStringLiteral("frameControl_13"), QStringLiteral("Perspective"), mStack);
  frame->setAutoFillBackground(true);
  mFrames[13] = frame;
  mStack->addWidget(frame);
  auto *grid = new QGridLayout(frame);
  // Box 5 switches the automatic updating for the view being shown. Form_Load checks it after the
  // handlers have been connected.
  forms::FormsCheckBox *autoZ = newCheckBox(5, QStringLiteral("Auto-ZNear/ZFar"), frame);
  autoZ->setToolTip(
      QStringLiteral("Enable/disable automatic updating of front and back clipping planes for 3D view."));
  grid->addWidget(autoZ, 0, 0, 1, 4);
  // Qt's default Tab order is the order of creation, so the focus goes through 27, 28, 29 and 30.
  // In the grid below that means down the left column and then down the right one.
  newPair(27, QStringLiteral("Field of view (deg.)"), frame);
  newPair(28, QStringLiteral("Aspect ratio        "), frame);
  newPair(29, QStringLiteral("Znear"), frame);
  newPair(30, QStringLiteral("Zfar"), frame);
  // Pairs of element and tip, so one loop can give the caption and the box the same text without a
  // parallel array that could get out of step.
  const std::pair<int, const char *> tips[] = {
      {27, "Set angle (degrees) that determines how wide the field of view is for viewing image."},
      {28, "Set aspect ratio for view (must be > 0)"},
      {29, "Set front clipping region for view (must be >0).  Objects that are closer than this value will "
           "not be "
           "visible."},
      {30, "Set back clipping region for view (must be > ZNear).  Objects that are farther away than this "
           "value will "
           "not be visible."}};
  for (const auto &[element, tip] : tips) {
    mLbl[element]->setToolTip(QString::fromLatin1(tip));
    mTxt[element]->setToolTip(QString::fromLatin1(tip));
  }
  // Field of view and aspect ratio stand in the left pair of columns, the near and far distances
  // in the right pair. Row 0 belongs to the check box, which spans all four columns.
  grid->addWidget(mLbl[27], 1, 0);
  grid->addWidget(mTxt[27], 1, 1);
  grid->addWidget(mLbl[29], 1, 2);
  grid->addWidget(mTxt[29], 1, 3);
  grid->addWidget(mLbl[28], 2, 0);
  grid->addWidget(mTxt[28], 2, 1);
  grid->addWidget(mLbl[30], 2, 2);
  grid->addWidget(mTxt[30], 2, 3);
  grid->setColumnStretch(4, 1);
  grid->setRowStretch(3, 1);
}

// Builds two pages of the same shape, rotation first. They differ in their frame number, first
// element, captions and tips; a change to the layout here reaches both.
void frmOptions::buildRotationAndTranslationTabs() {
  for (const bool rotation : {true, false}) {
    // Frame 5 holds rotation and frame 11 translation.
    const int frameElement = rotation ? 5 : 11;
    QWidget *frame = newPage(mStack, QStringLiteral("frameControl_%1").arg(frameElement));
    mFrames[frameElement] = frame;
    mStack->addWidget(frame);
    auto *grid = new QGridLayout(frame);
    for (int k = 1; k <= 3; ++k) {
      // Values and steps lie three apart. For Y, k = 2, rotation uses box 12 for the angle and 15
      // for its delta, and translation uses 18 and 21. LoadTextBoxValue and StoreTextBoxValue
      // depend on the same runs, 11 to 16 and 17 to 22.
      const int value = (rotation ? 10 : 16) + k;
      const int step = value + 3;
      newPair(value, axisLetter(k) + QStringLiteral("-axis"), frame);
      newPair(step,
              (rotation ? QStringLiteral("Delta: ") : QStringLiteral("Delta ")) + axisLetter(k) +
                  QStringLiteral("-axis"),
              frame);
      const QString valueTip =
          rotation
              ? QStringLiteral("Set rotation about %1-axis (in degrees) for viewpoint.").arg(axisLetter(k))
              : QStringLiteral("Set offset from %1-axis origin for viewpoint.").arg(axisLetter(k));
      const QString stepTip =
          rotation ? QStringLiteral("Set value by which angle will change for each move.")
                   : QStringLiteral("Set value by which translation will change for each move.");
      mLbl[value]->setToolTip(valueTip);
      mTxt[value]->setToolTip(valueTip);
      mLbl[step]->setToolTip(stepTip);
      mTxt[step]->setToolTip(stepTip);
      grid->addWidget(mLbl[value], k - 1, 0);
      grid->addWidget(mTxt[value], k - 1, 1);
      grid->addWidget(mLbl[step], k - 1, 2);
      grid->addWidget(mTxt[step], k - 1, 3);
    }
    grid->setColumnMinimumWidth(2, 0);
    grid->setHorizontalSpacing(8);
    // Column 4 and row 3 are empty and take up the spare room, so the fields stay close to their
    // captions.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(3, 1);
  }
}

// --- the Axes tab

void frmOptions::buildAxesTab() {
  // Builds the table of the three axes and, below it, the boxes for single edges. The numbers
  // given here are taken apart again by axisCheckBoxClick and txtControlAxes_Commit, so the
  // formulas on both sides have to change together.
  QWidget *frame = newPage(mStack, QStringLiteral("frameControl_6"));
  frame->setToolTip(QStringLiteral("Set options on which axes have labels drawn."));
  mFrames[6] = frame;
  mStack->addWidget(frame);
  auto *layout = new QVBoxLayout(frame);
  auto *grid = new QGridLayout;
  const char *const headings[] = {"", "Include?", "Min.", "Max.", "#Ticks", "At Min?", "At Max?"};
  const int columnOf[] = {0, 1, 2, 3, 4, 5, 6};
  for (int k = 1; k <= 6; ++k) {
    QLabel *heading = newLabel(QString::fromLatin1(headings[k]), frame);
    heading->setObjectName(QStringLiteral("lblControl_%1").arg(k));
    heading->setAlignment(Qt::AlignCenter);
    // Entries 1 to 10 of mLbl are the headings and row names of this page. They have no text box
    // under the same number, unlike the captions made by newPair.
    mLbl[k] = heading;
    grid->addWidget(heading, 0, columnOf[k]);
  }
  for (int a = 1; a <= 3; ++a) {
    QLabel *rowName = newLabel(axisLetter(a), frame);
    rowName->setObjectName(QStringLiteral("lblAxesRowNames_%1").arg(a));
    grid->addWidget(rowName, a, 0);
    // Boxes 6, 7 and 8 include X, Y and Z. axisCheckBoxClick subtracts 5 to get the axis back.
    grid->addWidget(newCheckBox(5 + a, QString(), frame), a, 1, Qt::AlignCenter);
    for (int column = 1; column <= 3; ++column) {
      // Three boxes per axis: the Y maximum is a = 2, column = 2, so 3 * 1 + 2 = 5. They live in
      // mTxtAxes, whose numbers start at 1 again and have nothing to do with those of mTxt.
      const int element = 3 * (a - 1) + column;
      OptionsTextBox *box = newTextBox(frame);
      box->setObjectName(QStringLiteral("txtControlAxes_%1").arg(element));
      mTxtAxes[element] = box;
      // Shifted by one because column 1 of the grid holds the Include box.
      grid->addWidget(box, a, 1 + column);
      onCommit(box,
               [this, element] { guarded("txtControlAxes_KeyUp", [&] { txtControlAxes_Commit(element); }); });
    }
    // Boxes 9 to 11 put numbers on an axis at the minimum end and boxes 12 to 14 at the maximum
    // end, in the order X, Y, Z.
    grid->addWidget(newCheckBox(8 + a, QString(), frame), a, 5, Qt::AlignCenter);
    grid->addWidget(newCheckBox(11 + a, QString(), frame), a, 6, Qt::AlignCenter);
  }
  grid->setColumnStretch(7, 1);
  layout->addLayout(grid);
  // Box 15 is the master switch for the twelve boxes below: while it is checked, axisCheckBoxClick
  // has them disabled.
  layout->addWidget(newCheckBox(
      15, QStringLiteral("Show closest axes only (uncheck for control over individual axes)"), frame));
  QLabel *individual = newLabel(QStringLiteral("Control over individual axes"), frame);
  individual->setObjectName(QStringLiteral("lblControl_7"));
  mLbl[7] = individual;
  layout->addWidget(individual);
  auto *edges = new QGridLayout;
  // Indexed by axis and edge, both from 1, so row 0 and the first entry of the other rows are
  // fillers that the loop does not read. A caption names the two fixed coordinates of an edge: an
  // edge along X is placed by its y and z.
  const char *const edgeCaptions[4][5] = {{},
                                          {"", "(yMin,zMin)", "(yMax,zMin)", "(yMin,zMax)", "(yMax,zMax)"},
                                          {"", "(xMin,zMin)", "(xMax,zMin)", "(xMin,zMax)", "(xMax,zMax)"},
                                          {"", "(xMin,yMin)", "(xMax,yMin)", "(xMin,yMax)", "(xMax,yMax)"}};
  for (int a = 1; a <= 3; ++a) {
    QLabel *name = newLabel(axisLetter(a), frame);
    name->setObjectName(QStringLiteral("lblControl_%1").arg(7 + a));
    mLbl[7 + a] = name;
    edges->addWidget(name, a - 1, 0);
    // Four boxes per axis, from 16 to 27: Z with edge 2 is 15 + 4 * 2 + 2 = 25, captioned
    // "(xMax,yMin)". The edge number is handed on to setAxisMemberInclude, so the order of the
    // captions carries meaning.
    for (int e = 1; e <= 4; ++e)
      edges->addWidget(newCheckBox(15 + 4 * (a - 1) + e, QString::fromLatin1(edgeCaptions[a][e]), frame),
                       a - 1, e);
  }
  edges->setColumnStretch(5, 1);
  layout->addLayout(edges);
  layout->addStretch(1);
}

// --- the Mirrors tab and the (never shown) texture frame

void frmOptions::buildMirrorsTab() {
  QWidget *frame = newPage(mStack, QStringLiteral("frameControl_7"));
  frame->setToolTip(QStringLiteral("Set options for mirrors."));
  mFrames[7] = frame;
  mStack->addWidget(frame);
  auto *layout = new QVBoxLayout(frame);
  // This check box is kept in mCommands and has no element number, so its click does not go
  // through chkboxControl_Click. Nothing is connected to it here.
  mCommands.chkShowMirrors = new forms::FormsCheckBox(QStringLiteral("Mirrored"), frame);
  mCommands.chkShowMirrors->setObjectName(QStringLiteral("chkShowMirrors"));
  mCommands.chkShowMirrors->setToolTip(
      QStringLiteral("Enable/disable mirrors on opposite sides of bounding cube"));
  mLblNumberOfMirrors = newLabel(QStringLiteral("Number of times to reflect in mirror(s)"), frame);
  mLblNumberOfMirrors->setObjectName(QStringLiteral("lblNumberOfMirrors"));
  mLblNumberOfMirrors->setToolTip(
      QStringLiteral("How many times to reflect the image if mirrors are enabled"));
  // Box 36 is made without newPair because its caption stands above it and is kept in a member of
  // its own. When it is shown and committed, StoreTextBoxValue rounds the entry and refuses a
  // count outside its limits.
  OptionsTextBox *reflections = newElementBox(36, frame);
  reflections->setToolTip(mLblNumberOfMirrors->toolTip());
  layout->addWidget(mCommands.chkShowMirrors);
  layout->addWidget(mLblNumberOfMirrors);
  auto *row = new QHBoxLayout;
  row->addWidget(reflections);
  row->addStretch(1);
  layout->addLayout(row);
  layout->addStretch(1);
  // The number of reflections is offered only when the host allows it.
  reflections->hide();
  mLblNumberOfMirrors->hide();
}

void frmOptions::buildTextureFrame() {
  // The frame is a child of the window and not of the stack, and it is in no layout. It has to be
  // hidden at the end, or it would lie on top of the tabs. Its number, 150, and that of the inner
  // frame, 160, lie well above those of the pages.
  auto *texture = newGroup(QStringLiteral("frameControl_150"), QStringLiteral("Texture"), this);
  mFrames[150] = texture;
  auto *layout = new QVBoxLayout(texture);
  for (const int element : {34, 35}) {
    // The two boxes take how many times the texture's width (34) and height (35) fit into the
    // bounding cube. They have no captions, so mLbl has no entry 34 or 35.
    layout->addWidget(newElementBox(element, texture));
  }
  auto *planes = new QWidget(texture);
  planes->setObjectName(QStringLiteral("frameControl_160"));
  mFrames[160] = planes;
  auto *planeLayout = new QHBoxLayout(planes);
  const char *const names[] = {"xy", "xz", "yz"};
  for (int i = 0; i < 3; ++i) {
    // The index is the plane: 0 is xy, 1 is xz and 2 is yz. The same number ends the object name.
    mCommands.optTexture[i] =
        newOption(QStringLiteral("optTexture_%1").arg(i), QString::fromLatin1(names[i]), planes);
    planeLayout->addWidget(mCommands.optTexture[i]);
  }
  layout->addWidget(planes);
  auto *mirrors = newGroup(QStringLiteral("frameMirrors"), QStringLiteral("Mirrors"), texture);
  layout->addWidget(mirrors);
  texture->hide();
}

// --- the Views tab

void frmOptions::buildViewsTab() {
  QWidget *frame = newPage(mStack, QStringLiteral("frameLoadSaveViews"));
  frame->setToolTip(QStringLiteral("Load saved views"));
  // The page is reached through this member; it has no number and no entry in mFrames.
  frameLoadSaveViews = frame;
  mStack->addWidget(frame);
  Views &v = mViews;
  v.cmdViews_LoadSelectedView =
      newButton(QStringLiteral("cmdViews_LoadSelectedView"), QStringLiteral("&Load Selected View"), frame);
  v.cmdViews_DeleteSelectedView = newButton(QStringLiteral("cmdViews_DeleteSelectedView"),
                                            QStringLiteral("&Delete Selected View"), frame);
  v.cmdViews_SaveCurrentView =
      newButton(QStringLiteral("cmdViews_SaveCurrentView"), QStringLiteral("&Save Current View"), frame);
  v.cmd_LoadViewFromFile =
      newButton(QStringLiteral("cmd_LoadViewFromFile"), QStringLiteral("Import View from File"), frame);
  v.cmd_ExportViewToFile = newButton(QStringLiteral("cmd_ExportViewToFile"),
                                     QStringLiteral("Export Selected View to File"), frame);
  v.driveViews = new forms::DriveList(frame);
  v.driveViews->setObjectName(QStringLiteral("driveViews"));
  v.dirViewsDirectories = new forms::DirList(frame);
  v.dirViewsDirectories->setObjectName(QStringLiteral("dirViewsDirectories"));
  v.listAvailableViews = newList(QStringLiteral("listAvailableViews"), frame);
  v.txtViews_CommentForSelectedView = new QPlainTextEdit(frame);
  v.txtViews_CommentForSelectedView->setObjectName(QStringLiteral("txtViews_CommentForSelectedView"));
  // The comment can be read and copied here but not typed over. The text set next only fills the
  // field until a view is chosen.
  v.txtViews_CommentForSelectedView->setReadOnly(true);
  v.txtViews_CommentForSelectedView->setPlainText(QStringLiteral("Text1\n"));
  QFont heading = font();
  heading.setBold(true);
  heading.setItalic(true);
  v.lblSaveViews_Directory = newLabel(QStringLiteral("Directory"), frame);
  v.lblSaveViews_Directory->setFont(heading);
  v.lblSaveViews_Views = newLabel(QStringLiteral("Saved Views in Directory"), frame);
  v.lblSaveViews_Views->setObjectName(QStringLiteral("lblSaveViews_Views"));
  v.lblSaveViews_Views->setFont(heading);
  v.lblSaveViews_Comment = newLabel(QStringLiteral("Comment"), frame);
  // The text is a filler until a real one is set; the label is kept in the layout, so its row is
  // there from the start.
  v.lblViews_WhenSaved = newLabel(QStringLiteral("Label16"), frame);
  v.lblViews_WhenSaved->setObjectName(QStringLiteral("lblViews_WhenSaved"));
  v.lblViews_CurrentViewFile = newLabel(QStringLiteral("View file:"), frame);
  v.lblViews_CurrentViewFile->setObjectName(QStringLiteral("lblViews_CurrentViewFile"));
  v.lblCurrentViewDirectory = newLabel(QStringLiteral("Saved Views in Directory blah"), frame);
  v.lblCurrentViewDirectory->setObjectName(QStringLiteral("lblCurrentViewDirectory"));
  // These two labels are added to no layout below. Hidden, they can still hold text for other code
  // without covering the corner of the page.
  v.lblViews_CurrentViewFile->hide();
  v.lblCurrentViewDirectory->hide();

  // Column 0 holds the drive and folder lists beside rows 1 to 3, column 1 the list of views and
  // column 2 the import and export buttons. The command row on top spans all three.
  auto *grid = new QGridLayout(frame);
  auto *commands = new QHBoxLayout;
  commands->addWidget(v.cmdViews_LoadSelectedView);
  commands->addWidget(v.cmdViews_DeleteSelectedView);
  commands->addWidget(v.cmdViews_SaveCurrentView);
  commands->addStretch(1);
  grid->addLayout(commands, 0, 0, 1, 3);
  auto *folders = new QVBoxLayout;
  folders->addWidget(v.driveViews);
  folders->addWidget(v.lblSaveViews_Directory);
  folders->addWidget(v.dirViewsDirectories, 1);
  grid->addLayout(folders, 1, 0, 3, 1);
  grid->addWidget(v.lblSaveViews_Views, 1, 1);
  grid->addWidget(v.listAvailableViews, 2, 1);
  auto *transfer = new QVBoxLayout;
  transfer->addWidget(v.cmd_LoadViewFromFile);
  transfer->addWidget(v.cmd_ExportViewToFile);
  transfer->addStretch(1);
  grid->addLayout(transfer, 2, 2);
  auto *comment = new QHBoxLayout;
  comment->addWidget(v.lblSaveViews_Comment, 0, Qt::AlignTop);
  comment->addWidget(v.txtViews_CommentForSelectedView, 1);
  grid->addLayout(comment, 3, 1, 1, 2);
  grid->addWidget(v.lblViews_WhenSaved, 4, 1, 1, 2);
  grid->setColumnStretch(1, 1);
  // Row 2, with the list of views, gets the extra height, and column 1 the extra width.
  grid->setRowStretch(2, 1);
}

// --- the Points tab

void frmOptions::buildPointsTab() {
  QWidget *frame = newPage(mStack, QStringLiteral("frameControl_8"));
  frame->setToolTip(QStringLiteral("Set options for data points."));
  mFrames[8] = frame;
  mStack->addWidget(frame);
  auto *grid = new QGridLayout(frame);
  // The selected entry matters to the numbered controls beside it: boxes 34 to 36 and size 37 work
  // on the group returned by getCurrentlySelectedPointGroup, and do nothing when there is none.
  mPoints.listPointGroups = newList(QStringLiteral("listPointGroups"), frame);
  grid->addWidget(mPoints.listPointGroups, 0, 0);

  auto *group = new QWidget(frame);
  group->setObjectName(QStringLiteral("frameControl_9"));
  // Frame 9 lies inside page 8 and is no page of its own. It gathers the settings of one point
  // group, so they can be reached as a unit.
  mFrames[9] = group;
  auto *groupLayout = new QGridLayout(group);
  groupLayout->setContentsMargins(0, 0, 0, 0);
  // Box 34 draws the group, 35 its borelines and 36 makes its transparency follow the value. They
  // share the numbers 34 to 36 with text boxes for other things, which is no clash because mChk
  // and mTxt are separate.
  groupLayout->addWidget(newCheckBox(34, QStringLiteral("Draw"), group), 0, 0, 1, 2);
  groupLayout->addWidget(newCheckBox(35, QStringLiteral("Draw Borelines"), group), 1, 0, 1, 2);
  groupLayout->addWidget(newCheckBox(36, QStringLiteral("Transparency"), group), 2, 0, 1, 2);
  newPair(37, QStringLiteral("Size (pixels)"), group);
  // The size is picked from the drop-down, which takes the place of the text box in the layout.
  // Box 37 must still exist: LoadTextBoxValue writes the size into it, and storePointSize reloads
  // it after refusing an entry.
  mTxt[37]->hide();
  mPoints.cmbPointSize = newDropDown(QStringLiteral("cmbPointSize"), group);
  mPoints.cmbPointSize->setToolTip(QStringLiteral(
      "Select the pixel size for the points for the selected point group.  Note that the maximum size "
      "depends on the specifics of your system (e.g, your graphics card)."));
  // newPair had made the hidden text box the buddy; a hidden widget cannot take the focus, so the
  // caption is linked to the drop-down.
  mLbl[37]->setBuddy(mPoints.cmbPointSize);
  groupLayout->addWidget(mLbl[37], 3, 0);
  groupLayout->addWidget(mPoints.cmbPointSize, 3, 1);
  groupLayout->setRowStretch(4, 1);
  groupLayout->setColumnStretch(2, 1);
  grid->addWidget(group, 0, 1);

  frmPointRanges = new QWidget(frame);
  frmPointRanges->setObjectName(QStringLiteral("frmPointRanges"));
  auto *ranges = new QGridLayout(frmPointRanges);
  ranges->setContentsMargins(0, 0, 0, 0);
  // The index of an option is fixed by this list: 0 is at least, 1 at most, 2 between and 3 all
  // points. The rows on screen differ, since option 3 is placed first, in row 0, and 0 to 2 follow
  // in rows 1 to 3.
  const char *const captions[] = {"Value at least", "Value at most", "Value between", "Show all points"};
  for (int i = 0; i < 4; ++i)
    mPoints.optPointRange[i] = newOption(QStringLiteral("optPointRange_%1").arg(i),
                                         QString::fromLatin1(captions[i]), frmPointRanges);
  mPoints.txtPointRange_AtLeast = newTextBox(frmPointRanges);
  mPoints.txtPointRange_AtLeast->setObjectName(QStringLiteral("txtPointRange_AtLeast"));
  mPoints.txtPointRange_AtMost = newTextBox(frmPointRanges);
  mPoints.txtPointRange_AtMost->setObjectName(QStringLiteral("txtPointRange_AtMost"));
  // Index 0 is the lower end, left of the word "and", and index 1 the upper end to its right.
  for (int i = 0; i < 2; ++i) {
    mPoints.txtPointRange_Between[i] = newTextBox(frmPointRanges);
    mPoints.txtPointRange_Between[i]->setObjectName(QStringLiteral("txtPointRange_Between_%1").arg(i));
  }
  mPoints.chkPointRange_SyncWithLevel =
      new forms::FormsCheckBox(QStringLiteral("Sync w/Isolevel"), frmPointRanges);
  mPoints.chkPointRange_SyncWithLevel->setObjectName(QStringLiteral("chkPointRange_SyncWithLevel"));
  mPoints.chkPointRange_SyncWithLevel->setToolTip(
      QStringLiteral("Synchronize the lower bound with the isosurface level specified for the surface"));
  mPoints.cmdUpdatePlot =
      newButton(QStringLiteral("cmdUpdatePlot"), QStringLiteral("Update Plot"), frmPointRanges);
  mPoints.cmdUpdatePlot->setToolTip(
      QStringLiteral("Update the image based on the specified point range options"));
  ranges->addWidget(mPoints.optPointRange[3], 0, 0);
  ranges->addWidget(mPoints.cmdUpdatePlot, 0, 1, 1, 3, Qt::AlignLeft);
  ranges->addWidget(mPoints.optPointRange[0], 1, 0);
  ranges->addWidget(mPoints.txtPointRange_AtLeast, 1, 1);
  ranges->addWidget(mPoints.chkPointRange_SyncWithLevel, 1, 2, 1, 2);
  ranges->addWidget(mPoints.optPointRange[1], 2, 0);
  ranges->addWidget(mPoints.txtPointRange_AtMost, 2, 1);
  ranges->addWidget(mPoints.optPointRange[2], 3, 0);
  ranges->addWidget(mPoints.txtPointRange_Between[0], 3, 1);
  ranges->addWidget(newLabel(QStringLiteral("and"), frmPointRanges), 3, 2);
  ranges->addWidget(mPoints.txtPointRange_Between[1], 3, 3);
  ranges->setColumnStretch(4, 1);
  grid->addWidget(frmPointRanges, 1, 0, 1, 2);
  grid->setRowStretch(0, 1);
  grid->setColumnStretch(0, 1);
  // Both columns share the extra width equally, and row 0, with the list of groups, takes the
  // extra height.
  grid->setColumnStretch(1, 1);
}

// --- the Slicing tab and the (never shown) general planes

void frmOptions::buildSlicingTab() {
  auto *frame = newPage(mStack, QStringLiteral("FrameClipping"));
  // Like the Views page, this one is kept in its own member and not in mFrames.
  FrameClipping = frame;
  mStack->addWidget(frame);
  auto *grid = new QGridLayout(frame);
  auto *enabled = newLabel(QStringLiteral("Enabled"), frame);
  enabled->setToolTip(QStringLiteral("If checked, then slicing is enabled in the specified dimension."));
  auto *value = newLabel(QStringLiteral("Value"), frame);
  value->setToolTip(QStringLiteral("The value at which slicing occurs"));
  auto *slice = newLabel(QStringLiteral("Slice"), frame);
  slice->setAlignment(Qt::AlignCenter);
  auto *above = newLabel(QStringLiteral("Above Value"), frame);
  above->setToolTip(QStringLiteral("If this option is checked for a given dimension, then portions of the "
                                   "image above the value will not be shown."));
  auto *below = newLabel(QStringLiteral("Below Value"), frame);
  below->setToolTip(QStringLiteral("If this option is checked for a given dimension, then portions of the "
                                   "image below the value will not be shown."));
  // "Slice" stands over the columns 3 and 4 and is completed by the two headings under it, as in
  // "Slice Above Value".
  grid->addWidget(slice, 0, 3, 1, 2);
  grid->addWidget(enabled, 1, 1);
  grid->addWidget(value, 1, 2);
  grid->addWidget(above, 1, 3, Qt::AlignCenter);
  grid->addWidget(below, 1, 4, Qt::AlignCenter);
  const char *const names[] = {"x", "y", "z"};
  for (int i = 0; i < 3; ++i) {
    // Rows 0 and 1 hold the headings, so x, y and z, indexes 0 to 2, go into rows 2 to 4.
    const int row = 2 + i;
    grid->addWidget(newLabel(QString::fromLatin1(names[i]), frame), row, 0);
    auto *check = new forms::FormsCheckBox(frame);
    check->setObjectName(QStringLiteral("chkClipping_%1").arg(i));
    // These boxes are the ones the user sees for slicing. They are separate from the numbered
    // boxes 37 to 39 on the general planes page and do not go through chkboxControl_Click.
    mClipping.chkClipping[i] = check;
    grid->addWidget(check, row, 1, Qt::AlignCenter);
    // The value can be typed or dragged, so the box and its slider share one cell, one above the
    // other without a gap. Nothing here keeps the two in step.
    auto *cell = new QVBoxLayout;
    cell->setSpacing(0);
    mClipping.txtClipping[i] = newTextBox(frame);
    mClipping.txtClipping[i]->setObjectName(QStringLiteral("txtClipping_%1").arg(i));
    mClipping.sliderClipping[i] = new OptionsSlider(frame);
    mClipping.sliderClipping[i]->setObjectName(QStringLiteral("sliderClipping_%1").arg(i));
    cell->addWidget(mClipping.txtClipping[i]);
    cell->addWidget(mClipping.sliderClipping[i]);
    grid->addLayout(cell, row, 2);
    // The two options of a row get a parent of their own, so that anything grouping options by
    // parent treats x, y and z independently.
    auto *sides = new QWidget(frame);
    sides->setObjectName(QStringLiteral("frameClipping_WhichSideOfValue_%1").arg(i));
    auto *sideLayout = new QHBoxLayout(sides);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    // The lower-side option stands under "Above Value". Slicing above the value hides what lies
    // above it, so the lower side is what remains. The option is named for the side that is kept,
    // the heading for the side that is cut away.
    mClipping.optClipping_LowerSideOfValue[i] =
        newOption(QStringLiteral("optClipping_LowerSideOfValue_%1").arg(i), QString(), sides);
    mClipping.optClipping_UpperSideOfValue[i] =
        newOption(QStringLiteral("optClipping_UpperSideOfValue_%1").arg(i), QString(), sides);
    grid->addWidget(sides, row, 3, 1, 2);
    // The two options stand under their headings.
    sideLayout->addStretch(1);
    // The stretches 1, 2 and 1 put the options at about a quarter and three quarters of the two
    // columns, which is the middle of each heading.
    sideLayout->addWidget(mClipping.optClipping_LowerSideOfValue[i]);
    sideLayout->addStretch(2);
    sideLayout->addWidget(mClipping.optClipping_UpperSideOfValue[i]);
    sideLayout->addStretch(1);
  }
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
}

// Builds the page for planes given by their four coefficients. It goes into the stack, but
// buildTabStrip has no tab for it.
void frmOptions::buildGeneralPlanesFrame() {
  QWidget *planes = newPage(mStack, QStringLiteral("frameControl_10"));
  mFrames[10] = planes;
  mStack->addWidget(planes);
  auto *grid = new QGridLayout(planes);
  for (int c = 0; c < 4; ++c) {
    // Character 97 is "a", so the four headings read a, b, c and d, the coefficients of the
    // formula printed below the table.
    auto *heading = newLabel(QString(QChar(97 + c)), planes);
    heading->setObjectName(QStringLiteral("lblClippingPlanes_%1").arg(c));
    heading->setAlignment(Qt::AlignCenter);
    grid->addWidget(heading, 0, 2 + c);
  }
  for (int p = 0; p < 3; ++p) {
    auto *name = newLabel(QStringLiteral("Plane %1").arg(p), planes);
    name->setObjectName(QStringLiteral("lblClippingPlanesName_%1").arg(p));
    grid->addWidget(name, 1 + p, 0);
    // Planes count from 0 here and in chkboxControl_Click, which subtracts 37 from the number of
    // the box.
    grid->addWidget(newCheckBox(37 + p, QString(), planes), 1 + p, 1);
    for (int c = 0; c < 4; ++c) {
      // Four boxes per plane, row by row: coefficient c of plane 1 is 38 + 4 * 1 + 2 = 44.
      // StoreTextBoxValue divides by four again to get the plane and takes the remainder as the
      // coefficient, so the order a, b, c, d must not change.
      const int element = 38 + 4 * p + c;
      grid->addWidget(newElementBox(element, planes), 1 + p, 2 + c);
    }
  }
  // For a plane at z = 5 the boxes take 0, 0, 1 and -5, since 1 * 5 - 5 = 0.
  auto *reminder = newLabel(QStringLiteral("Plane formula:  a * x + b * y + c * z  + d = 0\r\n"
                                           "To use plane at height z=H, use a=b=0, c=1, d= - H\r\n"
                                           "To use plane at x=L, use a=1, b=c=0, d= - L\r\n"
                                           "To use plane at y=W, use a=c=0, b=1, d= - W"),
                            planes);
  reminder->setObjectName(QStringLiteral("lblPlaneReminder"));
  grid->addWidget(reminder, 4, 0, 1, 6);
}

// --- the two grid tabs

void frmOptions::buildGridTabs() {
  // The two grid pages are built together but are independent, each with its own member for the
  // page and its own tab. Their controls have no element numbers and nothing is connected to them
  // here; Form_Load calls connectHandlers once they exist.
  frameElevationGrid = newPage(mStack, QStringLiteral("frameElevationGrid"));
  frameElevationGrid->setToolTip(QStringLiteral("Set options for elevation grids."));
  mStack->addWidget(frameElevationGrid);
  auto *elevation = new QGridLayout(frameElevationGrid);
  mGrids.listElevationGrids = newList(QStringLiteral("listElevationGrids"), frameElevationGrid);
  mGrids.listElevationGrids->setToolTip(QStringLiteral("Click on a grid to view/edit its properties"));
  mGrids.cmdElevationGridColor =
      newButton(QStringLiteral("cmdElevationGridColor"), QStringLiteral("Grid Color"), frameElevationGrid);
  mGrids.cmdElevationGridColor->setToolTip(QStringLiteral("Set the color for the grid"));
  mGrids.cmdElevationDeleteGrid =
      newButton(QStringLiteral("cmdElevationDeleteGrid"), QStringLiteral("Delete Grid"), frameElevationGrid);
  mGrids.cmdElevationDeleteGrid->setToolTip(QStringLiteral("Delete the currently selected elevation grid"));
  mGrids.chkDrawElevationGrid = new forms::FormsCheckBox(QStringLiteral("Draw Grid"), frameElevationGrid);
  mGrids.chkDrawElevationGrid->setObjectName(QStringLiteral("chkDrawElevationGrid"));
  mGrids.lblElevationGridTransparency = newLabel(QStringLiteral("Transparency (0 to 1)"), frameElevationGrid);
  mGrids.txtElevationGridTransparency = newTextBox(frameElevationGrid);
  mGrids.txtElevationGridTransparency->setObjectName(QStringLiteral("txtElevationGridTransparency"));
  mGrids.txtElevationGridTransparency->setToolTip(
      QStringLiteral("Set the transparency for the grid (0 to 1)"));
  // A starting text for the time before a grid has been chosen; the box accepts a fraction from 0
  // to 1 according to its caption.
  mGrids.txtElevationGridTransparency->setText(QStringLiteral("0.67"));
  mGrids.lblElevationGridTransparency->setBuddy(mGrids.txtElevationGridTransparency);
  auto *buttons = new QVBoxLayout;
  buttons->addWidget(mGrids.cmdElevationGridColor);
  // The stretch pushes Delete to the bottom, away from the colour button.
  buttons->addStretch(1);
  buttons->addWidget(mGrids.cmdElevationDeleteGrid);
  elevation->addWidget(mGrids.listElevationGrids, 0, 0, 1, 2);
  elevation->addLayout(buttons, 0, 2);
  elevation->addWidget(mGrids.chkDrawElevationGrid, 1, 0, 1, 2);
  elevation->addWidget(mGrids.lblElevationGridTransparency, 2, 0);
  elevation->addWidget(mGrids.txtElevationGridTransparency, 2, 1);
  elevation->setColumnStretch(3, 1);
  elevation->setRowStretch(3, 1);

  frame2DValueGrid = newPage(mStack, QStringLiteral("frame2DValueGrid"));
  frame2DValueGrid->setToolTip(QStringLiteral("Set options for two-dimensional value grids."));
  mStack->addWidget(frame2DValueGrid);
  auto *values = new QGridLayout(frame2DValueGrid);
  mGrids.list2DValueGrids = newList(QStringLiteral("list2DValueGrids"), frame2DValueGrid);
  mGrids.list2DValueGrids->setToolTip(QStringLiteral("Click on a grid to view/edit its properties"));
  mGrids.cmd2DValueGridDelete =
      newButton(QStringLiteral("cmd2DValueGridDelete"), QStringLiteral("Delete Grid"), frame2DValueGrid);
  mGrids.cmd2DValueGridDelete->setToolTip(QStringLiteral("Delete the currently selected value grid"));
  mGrids.chkDraw2dValueGrid = new forms::FormsCheckBox(QStringLiteral("Draw Grid"), frame2DValueGrid);
  mGrids.chkDraw2dValueGrid->setObjectName(QStringLiteral("chkDraw2dValueGrid"));
  // This setting belongs to the value grids; the elevation page has a transparency number in its
  // place.
  mGrids.chk2DValueGrid_TransparencyBasedOnValue =
      new forms::FormsCheckBox(QStringLiteral("Transparency Based on Value"), frame2DValueGrid);
  mGrids.chk2DValueGrid_TransparencyBasedOnValue->setObjectName(
      QStringLiteral("chk2DValueGrid_TransparencyBasedOnValue"));
  values->addWidget(mGrids.list2DValueGrids, 0, 0);
  values->addWidget(mGrids.cmd2DValueGridDelete, 0, 1, Qt::AlignBottom);
  values->addWidget(mGrids.chkDraw2dValueGrid, 1, 0);
  values->addWidget(mGrids.chk2DValueGrid_TransparencyBasedOnValue, 2, 0);
  values->setColumnStretch(2, 1);
  values->setRowStretch(3, 1);
}

// --- the ChairCut/Shells tab

void frmOptions::buildShellsTab() {
  // Must be set before buildCutOptions is called below, which uses this page as the parent of its
  // frame.
  frameHingeTest = newPage(mStack, QStringLiteral("frameHingeTest"));
  mStack->addWidget(frameHingeTest);
  Shells &s = mShells;
  auto *layout = new QVBoxLayout(frameHingeTest);
  s.lblHingeOptionsDisabled = newLabel(
      QStringLiteral(
          "NOTE: The options on this page are disabled because blocks and isosurfaces are disabled."),
      frameHingeTest);
  s.lblHingeOptionsDisabled->setObjectName(QStringLiteral("lblHingeOptionsDisabled"));
  s.lblHingeOptionsDisabled->setWordWrap(true);
  QFont note = font();
  note.setBold(true);
  note.setItalic(true);
  note.setPointSizeF(note.pointSizeF() * 1.5);
  s.lblHingeOptionsDisabled->setFont(note);
  // The note stays hidden until the options on the page are disabled. It is the first item of the
  // layout, so showing it moves the rest down and covers nothing.
  s.lblHingeOptionsDisabled->hide();
  layout->addWidget(s.lblHingeOptionsDisabled);

  auto *row = new QHBoxLayout;
  s.frameShellOptions =
      newGroup(QStringLiteral("frameShellOptions"), QStringLiteral("Shell Options"), frameHingeTest);
  auto *shellLayout = new QVBoxLayout(s.frameShellOptions);
  // The single-shell group is nested in the shell options, so hiding or disabling the outer frame
  // takes it along, while it can also be switched alone.
  s.frameSingleShellOptions =
      newGroup(QStringLiteral("frameSingleShellOptions"), QStringLiteral("SingleShell"), s.frameShellOptions);
  shellLayout->addWidget(s.frameSingleShellOptions);
  auto *single = new QGridLayout(s.frameSingleShellOptions);
  s.lblIsoLevel = newLabel(QStringLiteral("IsoLevel"), s.frameSingleShellOptions);
  s.txtIsoLevel = newTextBox(s.frameSingleShellOptions);
  s.txtIsoLevel->setObjectName(QStringLiteral("txtIsoLevel"));
  // The arrows stand beside the level box. They are a separate control, and no link between the
  // two is made here.
  s.upDownIsoLevel = new forms::UpDownArrows(s.frameSingleShellOptions);
  s.upDownIsoLevel->setObjectName(QStringLiteral("upDownIsoLevel"));
  s.Label13 = newLabel(QStringLiteral("Border Levels"), s.frameSingleShellOptions);
  s.Label14 = newLabel(QStringLiteral("Max"), s.frameSingleShellOptions);
  s.txtSingleIsosurface_MaxLevelForBoundary = newTextBox(s.frameSingleShellOptions);
  s.txtSingleIsosurface_MaxLevelForBoundary->setObjectName(
      QStringLiteral("txtSingleIsosurface_MaxLevelForBoundary"));
  const QString maxTip = QStringLiteral(
      "The maximum value to show when rending the intersection of the surface with the bounding cube");
  s.Label14->setToolTip(maxTip);
  s.txtSingleIsosurface_MaxLevelForBoundary->setToolTip(maxTip);
  s.Label15 = newLabel(QStringLiteral("#Shells"), s.frameSingleShellOptions);
  // The drop-down is created empty; its choices are not filled in here.
  s.cmb_SingleIsosurface_NumberLevelsForBoundary =
      newDropDown(QStringLiteral("cmb_SingleIsosurface_NumberLevelsForBoundary"), s.frameSingleShellOptions);
  const QString countTip =
      QStringLiteral("How many isosurface values to show between the current isosurface level "
                     "and the maximum value (as specified in box above)");
  s.Label15->setToolTip(countTip);
  s.cmb_SingleIsosurface_NumberLevelsForBoundary->setToolTip(countTip);
  single->addWidget(s.lblIsoLevel, 0, 0, 1, 2);
  single->addWidget(s.txtIsoLevel, 1, 0, 1, 2);
  single->addWidget(s.upDownIsoLevel, 1, 2);
  single->addWidget(s.Label13, 2, 0, 1, 3);
  single->addWidget(s.Label14, 3, 0);
  single->addWidget(s.txtSingleIsosurface_MaxLevelForBoundary, 3, 1, 1, 2);
  single->addWidget(s.Label15, 4, 0);
  single->addWidget(s.cmb_SingleIsosurface_NumberLevelsForBoundary, 4, 1, 1, 2);
  single->setRowStretch(5, 1);
  row->addWidget(s.frameShellOptions);
  // buildCutOptions returns its frame without placing it. It goes into the row here, with the
  // stretch, so the cuts and their sliders get the extra width and the shell options keep theirs.
  row->addWidget(buildCutOptions(), 1);
  layout->addLayout(row);

  auto *bottom = new QHBoxLayout;
  s.cmdApplyShellOptions =
      newButton(QStringLiteral("cmdApplyShellOptions"), QStringLiteral("&Update"), frameHingeTest);
  bottom->addWidget(s.cmdApplyShellOptions);
  bottom->addSpacing(20);
  s.cmdTexture = newButton(QStringLiteral("cmdTexture"), QStringLiteral("Pick T&exture"), frameHingeTest);
  bottom->addWidget(s.cmdTexture);
  // These two boxes are not in the numbered array. The boxes 34 and 35 in the hidden texture frame
  // stand for the same two quantities and store through StoreTextBoxValue.
  s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube = newTextBox(frameHingeTest);
  s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube->setObjectName(
      QStringLiteral("txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube"));
  s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube->setToolTip(
      QStringLiteral("How many times the texture's width fits into the bounding cube"));
  s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube = newTextBox(frameHingeTest);
  s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube->setObjectName(
      QStringLiteral("txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube"));
  s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube->setToolTip(
      QStringLiteral("How many times the texture's height fits into the bounding cube"));
  bottom->addWidget(newLabel(QStringLiteral("Texture fits (width, height)"), frameHingeTest));
  bottom->addWidget(s.txtBoxChairTexture_NumberTimesTextureWidthFitsinBoundingCube);
  bottom->addWidget(s.txtBoxChairTexture_NumberTimesTextureHeightFitsinBoundingCube);
  s.chkBoxChairCutUseTexture = new forms::FormsCheckBox(QStringLiteral("Use Texture"), frameHingeTest);
  // Created and hidden without a place in the layout, so the pointer is valid for code that reads
  // or sets the check mark.
  s.chkBoxChairCutUseTexture->hide();
  bottom->addStretch(1);
  layout->addLayout(bottom);
  layout->addStretch(1);
}

// Builds the Cuts group and hands it back to buildShellsTab. It needs frameHingeTest to exist and
// fills the rest of mShells: the choice of cut, the box cut lengths, the two shell level groups
// and two frames that stay hidden.
QWidget *frmOptions::buildCutOptions() {
  Shells &s = mShells;
  s.frameAllCutOptions =
      newGroup(QStringLiteral("frameAllCutOptions"), QStringLiteral("Cuts"), frameHingeTest);
  auto *grid = new QGridLayout(s.frameAllCutOptions);
  s.Frame7 = new QWidget(s.frameAllCutOptions);
  s.Frame7->setObjectName(QStringLiteral("Frame7"));
  auto *choices = new QVBoxLayout(s.Frame7);
  choices->setContentsMargins(0, 0, 0, 0);
  s.optionCutsNone = newOption(QStringLiteral("optionCutsNone"), QStringLiteral("None"), s.Frame7);
  // The member names and the captions do not match: optionDoHingeCut is shown as "Box" and
  // optionDoBoxCut as "Border". Check which one is meant before wiring or changing either.
  s.optionDoHingeCut = newOption(QStringLiteral("optionDoHingeCut"), QStringLiteral("Box"), s.Frame7);
  s.optionDoHingeCut->setToolTip(
      QStringLiteral("Perform a \"box cut\" of the surface from a corner (which corner "
                     "depends on the Min/Max selections to the right)"));
  s.optionDoBoxCut = newOption(QStringLiteral("optionDoBoxCut"), QStringLiteral("Border"), s.Frame7);
  choices->addWidget(s.optionCutsNone);
  choices->addStretch(1);
  choices->addWidget(s.optionDoHingeCut);
  choices->addStretch(1);
  choices->addWidget(s.optionDoBoxCut);
  grid->addWidget(s.Frame7, 0, 0, 2, 1);

  s.frameBoxCutProperties = newGroup(QStringLiteral("frameBoxCutProperties"),
                                     QStringLiteral("Box Cut Properties"), s.frameAllCutOptions);
  auto *box = new QGridLayout(s.frameBoxCutProperties);
  s.Label11[0] = newLabel(QStringLiteral("Min"), s.frameBoxCutProperties);
  s.Label11[0]->setToolTip(QStringLiteral("Perform the cut relative to the minimum"));
  s.Label11[1] = newLabel(QStringLiteral("Max"), s.frameBoxCutProperties);
  s.Label11[1]->setToolTip(QStringLiteral("Perform the cut relative to the maximum"));
  s.Label11[2] = newLabel(QStringLiteral("Length from Min/Max"), s.frameBoxCutProperties);
  auto *headings = new QHBoxLayout;
  // The gap is about as wide as the axis letter that starts the rows below, which brings "Min" and
  // "Max" roughly over their options.
  headings->addSpacing(s.frameBoxCutProperties->fontMetrics().horizontalAdvance(QStringLiteral("xx")));
  headings->addWidget(s.Label11[0]);
  headings->addWidget(s.Label11[1]);
  box->addLayout(headings, 0, 0);
  box->addWidget(s.Label11[2], 0, 1, 1, 2);
  const char *const axes[] = {"x", "y", "z"};
  for (int k = 0; k < 3; ++k) {
    // One parent per axis keeps the Min and Max options of x, y and z in three separate pairs.
    auto *which = new QWidget(s.frameBoxCutProperties);
    which->setObjectName(QStringLiteral("frameBoxChairWhich_%1").arg(k));
    s.frameBoxChairWhich[k] = which;
    auto *whichLayout = new QHBoxLayout(which);
    whichLayout->setContentsMargins(0, 0, 0, 0);
    s.Label10[k] = newLabel(QString::fromLatin1(axes[k]), which);
    // Two options per axis in one flat array: the even index is Min and the odd one Max, matching
    // the order of the headings. For y, k = 1, these are 2 and 3.
    s.optBoxChairAtWhich[2 * k] =
        newOption(QStringLiteral("optBoxChairAtWhich_%1").arg(2 * k), QString(), which);
    s.optBoxChairAtWhich[2 * k + 1] =
        newOption(QStringLiteral("optBoxChairAtWhich_%1").arg(2 * k + 1), QString(), which);
    whichLayout->addWidget(s.Label10[k]);
    whichLayout->addWidget(s.optBoxChairAtWhich[2 * k]);
    whichLayout->addWidget(s.optBoxChairAtWhich[2 * k + 1]);
    box->addWidget(which, 1 + k, 0);
    s.txtBoxChair_length[k] = newTextBox(s.frameBoxCutProperties);
    // These object names contain the axis letter, as in txtBoxChair_x_length, while the sliders
    // beside them are named by index.
    s.txtBoxChair_length[k]->setObjectName(
        QStringLiteral("txtBoxChair_%1_length").arg(QLatin1String(axes[k])));
    box->addWidget(s.txtBoxChair_length[k], 1 + k, 1);
    s.sliderBoxChairCut_Length[k] = new OptionsSlider(s.frameBoxCutProperties);
    s.sliderBoxChairCut_Length[k]->setObjectName(QStringLiteral("sliderBoxChairCut_Length_%1").arg(k));
    box->addWidget(s.sliderBoxChairCut_Length[k], 1 + k, 2);
  }
  box->setColumnStretch(2, 1);
  grid->addWidget(s.frameBoxCutProperties, 0, 1);

  // Both groups get the same set of controls under the same index: 0 for the border levels, 1 for
  // multiple shells. They differ in their layout and in the mode box.
  for (int i = 0; i < 2; ++i) {
    s.frmIsoshells[i] = newGroup(QStringLiteral("frmIsoshells_%1").arg(i),
                                 i == 0 ? QStringLiteral("Border Levels") : QStringLiteral("Multiple Shells"),
                                 s.frameAllCutOptions);
    auto *shellGrid = new QGridLayout(s.frmIsoshells[i]);
    s.lblShells_Min[i] = newLabel(QStringLiteral("Min"), s.frmIsoshells[i]);
    s.txtShells_Min[i] = newTextBox(s.frmIsoshells[i]);
    s.txtShells_Min[i]->setObjectName(QStringLiteral("txtShells_Min_%1").arg(i));
    s.lblShells_Max[i] = newLabel(QStringLiteral("Max"), s.frmIsoshells[i]);
    s.txtShells_Max[i] = newTextBox(s.frmIsoshells[i]);
    s.txtShells_Max[i]->setObjectName(QStringLiteral("txtShells_Max_%1").arg(i));
    s.lblNumberShells[i] = newLabel(QStringLiteral("#Shells"), s.frmIsoshells[i]);
    s.cmbNumberShells[i] = newDropDown(QStringLiteral("cmbNumberShells_%1").arg(i), s.frmIsoshells[i]);
    if (i == 0) {
      // Border levels: one row.
      shellGrid->addWidget(s.lblShells_Min[i], 0, 0);
      shellGrid->addWidget(s.txtShells_Min[i], 0, 1);
      shellGrid->addWidget(s.lblShells_Max[i], 0, 2);
      shellGrid->addWidget(s.txtShells_Max[i], 0, 3);
      shellGrid->addWidget(s.lblNumberShells[i], 0, 4);
      shellGrid->addWidget(s.cmbNumberShells[i], 0, 5);
    } else {
      // Made in the pass for index 1 alone, as there is a single mode box for the window.
      s.chkMultiShellMode = new forms::FormsCheckBox(QStringLiteral("Multi-Shell Mode"), s.frmIsoshells[i]);
      s.chkMultiShellMode->setObjectName(QStringLiteral("chkMultiShellMode"));
      shellGrid->addWidget(s.chkMultiShellMode, 0, 0, 1, 2);
      shellGrid->addWidget(s.lblShells_Min[i], 1, 0);
      shellGrid->addWidget(s.txtShells_Min[i], 1, 1);
      shellGrid->addWidget(s.lblShells_Max[i], 2, 0);
      shellGrid->addWidget(s.txtShells_Max[i], 2, 1);
      shellGrid->addWidget(s.lblNumberShells[i], 3, 0);
      shellGrid->addWidget(s.cmbNumberShells[i], 3, 1);
      shellGrid->setRowStretch(4, 1);
    }
  }
  // Multiple shells stand at the right over both rows. The border levels go under the box cut
  // properties in column 1, the column that takes the extra width.
  grid->addWidget(s.frmIsoshells[1], 0, 2, 2, 1);
  grid->addWidget(s.frmIsoshells[0], 1, 1);
  grid->setColumnStretch(1, 1);

  // Never shown: the chair start bounds and the hinge positions.
  s.frameChairStartParms = new QWidget(s.frameAllCutOptions);
  s.frameChairStartParms->setObjectName(QStringLiteral("frameChairStartParms"));
  auto *start = new QGridLayout(s.frameChairStartParms);
  for (int i = 0; i < 6; ++i) {
    s.txtBoxChairCut_start[i] = newTextBox(s.frameChairStartParms);
    s.sliderBoxChairCut_start[i] = new OptionsSlider(s.frameChairStartParms);
    // Boxes and sliders alternate by row, two indexes to a row: index 3 has its box in row 2 * (3
    // / 2) = 2, column 1, and its slider just below in row 3.
    start->addWidget(s.txtBoxChairCut_start[i], 2 * (i / 2), i % 2);
    start->addWidget(s.sliderBoxChairCut_start[i], 2 * (i / 2) + 1, i % 2);
  }
  // Neither this frame nor Frame6 is added to the group's grid, so both must be hidden to keep
  // them from covering it. Their controls still exist and can be used by pointer.
  s.frameChairStartParms->hide();
  s.Frame6 = new QWidget(s.frameAllCutOptions);
  s.Frame6->setObjectName(QStringLiteral("Frame6"));
  auto *hinge = new QGridLayout(s.Frame6);
  s.txtHinge_Y = newTextBox(s.Frame6);
  s.txtHinge_Z = newTextBox(s.Frame6);
  // The index is the axis, 1 for Y and 2 for Z. Entry 0 is not set here.
  s.sliderHingeCut[1] = new OptionsSlider(s.Frame6);
  s.sliderHingeCut[2] = new OptionsSlider(s.Frame6);
  hinge->addWidget(newLabel(QStringLiteral("Chair Y"), s.Frame6), 0, 0);
  hinge->addWidget(s.txtHinge_Y, 0, 1);
  hinge->addWidget(s.sliderHingeCut[1], 0, 2);
  hinge->addWidget(newLabel(QStringLiteral("Chair Z"), s.Frame6), 1, 0);
  hinge->addWidget(s.txtHinge_Z, 1, 1);
  hinge->addWidget(s.sliderHingeCut[2], 1, 2);
  s.Frame6->hide();
  return s.frameAllCutOptions;
}

// Sets tips on controls that several builders make, without testing a pointer. It may be called
// only after buildHiddenControls and buildBasicTab: the digits button comes from the Basic tab,
// the rest from the hidden controls.
void frmOptions::SetSomeToolTips() {
  mCommands.cmdImageMovementHelp->setToolTip(QStringLiteral("Show help on how to move image."));
  mCommands.cmdDefaultView->setToolTip(
      QStringLiteral("Reset view, as well as all other options, to default."));
  mCommands.cmdTitleFont->setToolTip(QStringLiteral("Set font for title (does not affect axes font)."));
  mCommands.cmdFontColor->setToolTip(QStringLiteral("Set color for axes font."));
  mCommands.cmdFontScale->setToolTip(QStringLiteral("Set scale for axes font relative to default size."));
  mCommands.cmdAdvanced->setToolTip(QStringLiteral("Show/Hide additonal options."));
  mCommands.cmdCopytoClipBoard->setToolTip(QStringLiteral("Copy image to clipboard."));
  mCommands.cmdNumberDigits->setToolTip(QStringLiteral("Set the number of digits to display for axes"));
  mCommands.cmdPrint->setToolTip(QStringLiteral("Print the image."));
  mCommands.cmdSavetoFile->setToolTip(QStringLiteral("Save the image to a file (jpg format)."));
  mChk[2]->setToolTip(QStringLiteral("Enable/disable redrawing blocks while changing view"));
  mChk[1]->setToolTip(QStringLiteral("Enable/disable redrawing GIS map while changing view"));
  mChk[4]->setToolTip(QStringLiteral("Enable/disable setting transparency of color based on value in block"));
  // Pair 31 is hidden, so the tip is seen only if the box is shown again.
  mTxt[31]->setToolTip(
      QStringLiteral("Value (0 to 1) to use for transparency if 'Transparency Based on Value' is disabled."));
}

} // namespace oxel
