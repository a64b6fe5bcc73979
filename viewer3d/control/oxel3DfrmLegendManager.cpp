/*
 * Lets the user edit the colour legends of the viewer in a window with a colour band, a list of
 * legends and help texts. Mouse and key events reach handlers that change the selected legend,
 * partly through LegendEditorRules, and then call GenerateFormView, which rebuilds the lines,
 * labels and band from that legend. A legend with n categories has its editable thresholds at
 * indexes 2 to n - 1, and the line and label vectors use the same indexes. A continuous legend is
 * edited by dragging lines, a categorical one by splitting categories, picking colours and typing
 * thresholds. After thresholds of a categorical legend change, its virtual bounds must be
 * recalculated before the view is rebuilt, because positions are computed from them.
 */
#include "viewer3d/control/oxel3DfrmLegendManager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "platform/forms/CommonDialog.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"
#include "viewer3d/control/LegendEditorRules.h"
#include "viewer3d/control/Oxel3D.h"
#include "viewer3d/control/clsMapStructureOxel3D.h"
#include "viewer3d/control/clsSpatialMapperOxel3D.h"
#include "viewer3d/scene/ColorLegend.h"
#include "viewer3d/scene/ColorLegendOxel3D.h"
#include "viewer3d/scene/Module1.h"
#include "viewer3d/scene/colLegendsOxel3D.h"

namespace oxel {

namespace rules = LegendEditorRules;

namespace {

// The window's layout in pixels (its design in twips divided by 15; the list and the check
// box are wider, for the fonts of this desktop).
const QSize kWindow(483, 388);
const QRect kList(2, 2, 150, 22);
const QRect kEvenSpacing(158, 5, 160, 18);
// setBandScale derives the band's coordinates from this rectangle, and the threshold labels are
// placed from it as well, so moving or resizing the band moves both.
const QRect kBand(1, 25, 114, 320);
const QRect kEntryBox(135, 86, 82, 20);
const QRect kApply(0, 352, 49, 25);
const QRect kReset(66, 352, 130, 25);
constexpr int kSquare = 8;
constexpr int kHelpTop = 30;
constexpr int kHelpGap = 4;
// The key handlers take these codes, not Qt's key values. eventFilter translates between the two.
constexpr int kDeleteKey = 46;
constexpr int kEnterKey = 13;

// The texts are stored in a different order from the one on screen. The order and bold tables
// below refer to them by index, so inserting a text means changing those tables too.
const char *const kContinuousHelp[] = {
    "Continuous Legend",
    "Click anywhere in the colorband to create a line. Click on the line and hold the mouse down while you "
    "drag "
    "the line up and down the color band.  Release the mouse to drop the line.",
    "Click on the line and press the Delete button.", "Customizing the colorband", "Deleting Custom Lines"};
// In the order the labels stand from the top.
const int kContinuousOrder[] = {0, 3, 1, 4, 2};
const char *const kCategoricalHelp[] = {
    "Categorical Legend",
    "Add new categories by left mouse clicking on the legend.",
    "Right mouse click on the number, clear the entry box provided and press enter.",
    "Right mouse click on the number, enter your new number in the entry box provided and press enter.",
    "New Categories",
    "Deleting Categories",
    "New Category Values",
    "Right mouse click on the legend, select a color from the color pallette, and press OK.",
    "Changing Color",
    "Use Even Spacing",
    "This option allows you to see categories spread evenly across the legend."};
// Headings and explanations alternate here as well: heading 6, "New Category Values", stands
// directly above its explanation, text 3.
const int kCategoricalOrder[] = {0, 4, 1, 6, 3, 5, 2, 8, 7, 9, 10};
// These are text indexes, not places from the top. They mark the title and the headings.
const int kBoldContinuous[] = {0, 3, 4};
const int kBoldCategorical[] = {0, 4, 5, 6, 8, 9};

// Wraps the handlers connected to Qt signals and events. Changes a handler made before it failed
// are kept.
template <class Handler> void guarded(Handler &&handler) {
  try {
    handler();
  } catch (...) {
    // A step of the editor that fails is left undone; nothing unwinds through Qt.
  }
}

// The label is created hidden. placeHelpLabels gives it a place and shows it when its kind of
// legend is selected.
QLabel *helpLabel(QWidget *parent, const char *text, bool bold, bool title) {
  auto *label = new QLabel(QString::fromUtf8(text), parent);
  label->setWordWrap(true);
  QFont font = label->font();
  font.setBold(bold);
  if (title)
    font.setPointSizeF(13.5);
  label->setFont(font);
  label->hide();
  return label;
}

void setLineColour(QFrame *line, bool white) {
  line->setStyleSheet(white ? QStringLiteral("background: white;") : QStringLiteral("background: black;"));
}

// Packs the colour with red in the lowest byte, then green, then blue. A window grey of 240, 240,
// 240 becomes 240 + 61440 + 15728640 = 15790320.
long windowColour(const QWidget &widget) {
  const QColor c = widget.palette().color(QPalette::Window);
  return c.red() + 256L * c.green() + 65536L * c.blue();
}

} // namespace

oxel3DfrmLegendManager::oxel3DfrmLegendManager(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("oxel3DfrmLegendManager"));
  setWindowTitle(QStringLiteral("Legends"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kWindow);
  createControls();
}

oxel3DfrmLegendManager::~oxel3DfrmLegendManager() = default;

// Builds the controls once, from the constructor. Each is a child of the window or of the band, so
// Qt destroys it with its parent.
void oxel3DfrmLegendManager::createControls() {
  cmbLegends = new QComboBox(this);
  cmbLegends->setObjectName(QStringLiteral("cmbLegends"));
  cmbLegends->setGeometry(kList);
  // The activated signal comes from a choice by the user, not from setCurrentIndex. Code that
  // changes the entry must therefore call cmbLegends_Click itself.
  connect(cmbLegends, &QComboBox::activated, this, [this] { guarded([this] { cmbLegends_Click(); }); });
  chkEvenSpacing = new QCheckBox(QStringLiteral("Use even categories."), this);
  chkEvenSpacing->setObjectName(QStringLiteral("chkEvenSpacing"));
  chkEvenSpacing->setGeometry(kEvenSpacing);
  // The clicked signal is not sent by setChecked, so GenerateFormView can set the box without
  // starting this handler again.
  connect(chkEvenSpacing, &QCheckBox::clicked, this, [this] { guarded([this] { chkEvenSpacing_Click(); }); });

  pbxLegend = new forms::PictureBox(this);
  pbxLegend->setObjectName(QStringLiteral("pbxLegend"));
  pbxLegend->setGeometry(kBand);
  pbxLegend->BackColor = windowColour(*this);
  // Without click focus the band would not receive key presses, and the Delete key could not
  // remove a line.
  pbxLegend->setFocusPolicy(Qt::ClickFocus);
  pbxLegend->installEventFilter(this);
  connect(pbxLegend, &forms::PictureBox::MouseDown, this, [this](int button, int, double x, double y) {
    guarded([&] { pbxLegend_MouseDown(button, x, y); });
  });
  connect(pbxLegend, &forms::PictureBox::MouseMove, this, [this](int button, int, double x, double y) {
    guarded([&] { pbxLegend_MouseMove(button, x, y); });
  });
  connect(pbxLegend, &forms::PictureBox::MouseUp, this,
          [this](int button, int, double x, double y) { guarded([&] { pbxLegend_MouseUp(button, x, y); }); });
  // The two squares mark the left and right ends of the current line. They are children of the
  // band, so their positions are relative to it.
  for (QFrame **square : {&shpHighlightLeft, &shpHighlightRight}) {
    *square = new QFrame(pbxLegend);
    (*square)->setStyleSheet(QStringLiteral("background: rgb(192, 192, 192); border: 1px solid black;"));
    (*square)->resize(kSquare, kSquare);
    (*square)->hide();
  }
  shpHighlightLeft->setObjectName(QStringLiteral("shpHighlightLeft"));
  shpHighlightRight->setObjectName(QStringLiteral("shpHighlightRight"));
  // Slot 0 holds a hidden frame that stays for the life of the window. It keeps the vector from
  // being empty and lets the other slots match threshold indexes.
  CategoricalLine.push_back(new QFrame(pbxLegend));
  CategoricalLine[0]->setObjectName(QStringLiteral("CategoricalLine"));
  CategoricalLine[0]->hide();
  // Slot 0 is a hidden placeholder here too. The labels that are shown start at index 2 and are
  // created by placeBoundLabels.
  lblCategoryLabel.push_back(new QLabel(QStringLiteral("inf"), this));
  lblCategoryLabel[0]->setObjectName(QStringLiteral("lblCategoryLabel"));
  lblCategoryLabel[0]->move(129, 21);
  lblCategoryLabel[0]->hide();

  txtCategoryThreshold = new QLineEdit(QStringLiteral("Text1"), this);
  txtCategoryThreshold->setObjectName(QStringLiteral("txtCategoryThreshold"));
  txtCategoryThreshold->setGeometry(kEntryBox);
  txtCategoryThreshold->installEventFilter(this);
  txtCategoryThreshold->hide();

  cmdApply = new QPushButton(QStringLiteral("Apply"), this);
  cmdApply->setObjectName(QStringLiteral("cmdApply"));
  cmdApply->setGeometry(kApply);
  connect(cmdApply, &QPushButton::clicked, this, [this] { guarded([this] { cmdApply_Click(); }); });
  cmdResetToDefault = new QPushButton(QStringLiteral("Reset All to Default"), this);
  cmdResetToDefault->setObjectName(QStringLiteral("cmdResetToDefault"));
  cmdResetToDefault->setGeometry(kReset);
  connect(cmdResetToDefault, &QPushButton::clicked, this,
          [this] { guarded([this] { cmdResetToDefault_Click(); }); });
  cmdColorPalette = new forms::CommonDialog(this);
  cmdColorPalette->setObjectName(QStringLiteral("cmdColorPalette"));

  for (int i = 0; i < 5; ++i)
    lblContinuousLegendMessage.push_back(helpLabel(
        this, kContinuousHelp[i],
        std::find(std::begin(kBoldContinuous), std::end(kBoldContinuous), i) != std::end(kBoldContinuous),
        i == 0));
  for (int i = 0; i < 11; ++i)
    lblCategoricalLegendMessage.push_back(helpLabel(
        this, kCategoricalHelp[i],
        std::find(std::begin(kBoldCategorical), std::end(kBoldCategorical), i) != std::end(kBoldCategorical),
        i == 0));
  // Placed once so that the entry box can be sized from the continuous title's left edge.
  placeHelpLabels(true);
  // Placing the labels also showed them, so they are hidden again until a legend is chosen.
  for (QLabel *label : lblContinuousLegendMessage)
    label->hide();
}

// --- the view

std::shared_ptr<ColorLegend> oxel3DfrmLegendManager::selectedLegend() const {
  const std::shared_ptr<colLegendsOxel3D> legends = Module1::gcolLegends();
  if (!legends || cmbLegends->currentIndex() < 0)
    return nullptr;
  std::shared_ptr<ColorLegend> legend;
  vbrt::IgnoreErrors([&] { legend = legends->Item(cmbLegends->currentText().toStdString()); });
  return legend;
}

void oxel3DfrmLegendManager::UpdateLegendNames() {
  {
    const QSignalBlocker quiet(cmbLegends);
    cmbLegends->clear();
    if (const std::shared_ptr<colLegendsOxel3D> legends = Module1::gcolLegends())
      for (const auto &legend : *legends)
        cmbLegends->addItem(QString::fromStdString(legend->get_key()));
    // Gives 0 when there are entries and -1, Qt's value for no selection, when the list is empty.
    cmbLegends->setCurrentIndex(std::min(0, cmbLegends->count() - 1));
  }
  // Choosing an entry from code is a click on the list.
  if (cmbLegends->count() > 0)
    cmbLegends_Click();
}

// Sets the band's coordinates with y falling downwards: for kBand the corners are (1, 25) and
// (115, -295). It must run before any position is computed from ScaleTop or ScaleHeight.
void oxel3DfrmLegendManager::setBandScale() {
  const QRect g = pbxLegend->geometry();
  pbxLegend->Scale(g.x(), g.y(), g.x() + g.width(), g.y() - g.height());
}

double oxel3DfrmLegendManager::yOfFraction(double f) const {
  return pbxLegend->ScaleTop() + (1 - f) * pbxLegend->ScaleHeight();
}

// Maps a threshold to a y on the band, with the virtual top at the upper edge and the virtual
// bottom at the lower. With bounds 10 and 0, the value 7.5 lies a quarter of the height below the
// top.
double oxel3DfrmLegendManager::yOfValue(double t) const {
  const std::shared_ptr<ColorLegend> legend = selectedLegend();
  if (!legend)
    return pbxLegend->ScaleTop();
  const double vt = legend->get_VirtualCategoryTop(), vb = legend->get_VirtualCategoryBottom();
  return pbxLegend->ScaleTop() + (vt - t) / (vt - vb) * pbxLegend->ScaleHeight();
}

// Rebuilds the whole view from the selected legend. The handlers call it after an edit, so they
// need not update lines, labels and squares one by one.
void oxel3DfrmLegendManager::GenerateFormView() {
  mMap = std::make_shared<clsMapStructureOxel3D>();
  mMap->ColorLegendPictureBox = pbxLegend;
  mMap->PictureBox = pbxLegend;
  mMap->setLegendBox(pbxLegend);
  // The old lines go before the legend is tested, so with no legend selected none of the previous
  // one's lines remain.
  UnloadCategoricalLines();
  const std::shared_ptr<ColorLegend> legend = selectedLegend();
  if (!legend)
    return;
  mMap->Legend = legend;
  // The scale is set first because the map fields below and yOfValue read it.
  setBandScale();
  mMap->LegendTop = pbxLegend->ScaleTop();
  mMap->LegendHeight = pbxLegend->ScaleHeight();
  mMap->LegendLeft = pbxLegend->ScaleLeft();
  mMap->LegendWidth = pbxLegend->width();
  const bool continuous = legend->get_Style() == LS_CONTINUOUS;
  const long n = legend->get_NumberOfCategories();
  {
    const QSignalBlocker quiet(chkEvenSpacing);
    chkEvenSpacing->setEnabled(!continuous);
    chkEvenSpacing->setChecked(!continuous && legend->get_EvenSpacing());
  }
  if (continuous) {
    // With fewer than 3 categories the range 2 to n - 1 is empty, so there is no line to
    // highlight.
    if (n < 3) {
      SetTheHighLightBoxes(false, 0);
    } else {
      if (mlCurrentLine < 2 || mlCurrentLine > n - 1)
        mlCurrentLine = 2;
      SetTheHighLightBoxes(true, yOfValue(legend->get_CategoryThreshold(mlCurrentLine)));
    }
  } else {
    mbLineCanBeDeleted = false;
    SetTheHighLightBoxes(false, 0);
  }
  placeHelpLabels(continuous);
  LoadCategoricalLines(*legend);
  clsSpatialMapperOxel3D().DrawLegend(*mMap);
  // This flag lets the Delete key work: it is set only for a continuous legend that has at least
  // one inner line.
  mbLineCanBeDeleted = continuous && n > 2;
  placeBoundLabels(*legend);
}

// Shows the texts of one legend kind in the right half of the window, stacked from the top, and
// hides those of the other kind.
void oxel3DfrmLegendManager::placeHelpLabels(bool continuous) {
  const int half = width() / 2;
  const std::vector<QLabel *> &shown = continuous ? lblContinuousLegendMessage : lblCategoricalLegendMessage;
  const std::vector<QLabel *> &hidden = continuous ? lblCategoricalLegendMessage : lblContinuousLegendMessage;
  for (QLabel *label : hidden)
    label->hide();
  const int *order = continuous ? kContinuousOrder : kCategoricalOrder;
  int top = kHelpTop;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    QLabel *label = shown[static_cast<std::size_t>(order[i])];
    // The texts wrap, so each height depends on the width. In a window 483 wide, half is 241 and a
    // label gets 237 pixels.
    const int height = label->heightForWidth(half - kHelpGap);
    label->setGeometry(half, top, half - kHelpGap, height);
    label->show();
    top += height + kHelpGap;
  }
}

void oxel3DfrmLegendManager::placeBoundLabels(const ColorLegend &legend) {
  // Labels are hidden and reused, not deleted, so those beyond the current number of categories
  // must be hidden here.
  for (std::size_t i = 2; i < lblCategoryLabel.size(); ++i)
    if (lblCategoryLabel[i])
      lblCategoryLabel[i]->hide();
  if (legend.get_Style() == LS_CONTINUOUS)
    return;
  const long n = legend.get_NumberOfCategories();
  const double vt = legend.get_VirtualCategoryTop(), vb = legend.get_VirtualCategoryBottom();
  // Distance between neighbouring labels under even spacing. With n = 6 and thresholds running
  // from 1 to 10 it is 9 / 3 = 3, so the labels stand at 1, 4, 7 and 10.
  const double step =
      (legend.get_CategoryThreshold(n - 1) - legend.get_CategoryThreshold(2)) / static_cast<double>(n - 3);
  const QRect band = pbxLegend->geometry();
  for (long i = 2; i <= n - 1; ++i) {
    const double p = legend.get_EvenSpacing()
                         ? legend.get_CategoryThreshold(n - 1) - static_cast<double>(n - 1 - i) * step
                         : legend.get_CategoryThreshold(i);
    // Worked out in window coordinates, not in the band's scale, because the labels are children
    // of the window.
    const double top = band.y() + (vt - p) / (vt - vb) * band.height();
    if (!std::isfinite(top))
      continue; // a place that cannot be worked out is left out
    if (static_cast<std::size_t>(i) >= lblCategoryLabel.size())
      lblCategoryLabel.resize(static_cast<std::size_t>(i) + 1, nullptr);
    // The reference is taken after the resize above, since growing the vector can move its
    // elements.
    QLabel *&label = lblCategoryLabel[static_cast<std::size_t>(i)];
    if (!label) {
      label = new QLabel(this);
      label->setObjectName(QStringLiteral("lblCategoryLabel_%1").arg(i));
      // A new label is watched once, when it is created. eventFilter turns a press on it into the
      // start of an edit.
      label->installEventFilter(this);
    }
    // The text shows the real threshold even when even spacing places the label somewhere else.
    label->setText(QString::fromStdString(vbrt::GeneralNumber(legend.get_CategoryThreshold(i))));
    label->adjustSize();
    label->move(static_cast<int>(std::lround(band.x() + 1.1 * band.width())),
                static_cast<int>(std::lround(top)));
    label->show();
  }
}

void oxel3DfrmLegendManager::placeLine(QFrame *line, double y, bool white) const {
  // The y comes in the band's scale and is converted to device pixels, because the line is a child
  // widget positioned in pixels.
  const int deviceY = static_cast<int>(std::lround(pbxLegend->ToDevice(pbxLegend->ScaleLeft(), y).y()));
  line->setGeometry(0, deviceY, pbxLegend->width(), 1);
  setLineColour(line, white);
  line->show();
}

// Creates or moves one line for each inner threshold. Categorical legends get none, since they are
// edited by category and not by line.
void oxel3DfrmLegendManager::LoadCategoricalLines(ColorLegend &aclsLegend) {
  if (aclsLegend.get_Style() != LS_CONTINUOUS)
    return;
  const long n = aclsLegend.get_NumberOfCategories();
  for (long i = 2; i <= n - 1; ++i) {
    if (static_cast<std::size_t>(i) >= CategoricalLine.size())
      CategoricalLine.resize(static_cast<std::size_t>(i) + 1, nullptr);
    QFrame *&line = CategoricalLine[static_cast<std::size_t>(i)];
    if (!line) {
      line = new QFrame(pbxLegend);
      line->setObjectName(QStringLiteral("CategoricalLine_%1").arg(i));
      // Lets mouse presses on the line go through to the band, whose handlers do the hit test and
      // the dragging.
      line->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    placeLine(line, yOfValue(aclsLegend.get_CategoryThreshold(i)), false);
  }
}

void oxel3DfrmLegendManager::UnloadCategoricalLines() {
  CategoricalLine[0]->hide();
  // Slots may be null, for example slot 1, and deleting null does nothing. The vector is then cut
  // to slot 0, so no pointer to a deleted line is left behind.
  for (std::size_t i = 1; i < CategoricalLine.size(); ++i)
    delete CategoricalLine[i];
  CategoricalLine.resize(1);
}

// Returns null for an index out of range and also for an empty slot, so callers must test the
// result.
QFrame *oxel3DfrmLegendManager::categoricalLine(long i) const {
  return i >= 1 && static_cast<std::size_t>(i) < CategoricalLine.size()
             ? CategoricalLine[static_cast<std::size_t>(i)]
             : nullptr;
}

QLabel *oxel3DfrmLegendManager::categoryLabel(long i) const {
  return i >= 2 && static_cast<std::size_t>(i) < lblCategoryLabel.size()
             ? lblCategoryLabel[static_cast<std::size_t>(i)]
             : nullptr;
}

// Takes the y in the band's scale. The squares are moved even when they are being hidden.
void oxel3DfrmLegendManager::SetTheHighLightBoxes(bool abVisible, double adTop) {
  const int deviceY = static_cast<int>(std::lround(pbxLegend->ToDevice(pbxLegend->ScaleLeft(), adTop).y()));
  // Half the square's size is taken off, so the 8 pixel square is centred on the line: for a line
  // at 100 it starts at 96.
  shpHighlightLeft->move(0, deviceY - kSquare / 2);
  shpHighlightRight->move(pbxLegend->width() - kSquare, deviceY - kSquare / 2);
  shpHighlightLeft->setVisible(abVisible);
  shpHighlightRight->setVisible(abVisible);
  if (abVisible) {
    // Lines created after the squares would otherwise lie on top of them.
    shpHighlightLeft->raise();
    shpHighlightRight->raise();
  }
}

// Paints the current line white and the others black. Passing 0 makes them all black, because the
// loop starts at 1.
void oxel3DfrmLegendManager::colourAllLines(long current) {
  for (std::size_t i = 1; i < CategoricalLine.size(); ++i)
    if (CategoricalLine[i])
      setLineColour(CategoricalLine[i], static_cast<long>(i) == current);
}

// --- legend arithmetic the window's handlers use

void oxel3DfrmLegendManager::CalculateVirtualLegendBoundaries(ColorLegend &aclsLegend) {
  SetVirtualCategoryBounds(aclsLegend);
}

void oxel3DfrmLegendManager::SortTheCategories(ColorLegend &aclsLegend) {
  rules::SortTheCategories(aclsLegend);
}

void oxel3DfrmLegendManager::DeleteAThreshold(ColorLegend &aclsLegend, long alIndexToDelete) {
  rules::DeleteAThreshold(aclsLegend, alIndexToDelete);
}

bool oxel3DfrmLegendManager::ShowSystemColorPalette(double &adColor) {
  cmdColorPalette->Color = static_cast<long>(adColor);
  // Cancelling the dialog is made to raise an error, which IgnoreErrors turns into false. adColor
  // then keeps its old value.
  cmdColorPalette->CancelError = true;
  if (!vbrt::IgnoreErrors([this] { cmdColorPalette->ShowColor(); }))
    return false;
  adColor = static_cast<double>(cmdColorPalette->Color);
  return true;
}

// --- the window's events

void oxel3DfrmLegendManager::cmbLegends_Click() {
  // While the window is hidden nothing is drawn. showEvent fills the list later, and that leads
  // back here.
  if (!isVisible())
    return;
  for (QFrame *line : CategoricalLine)
    if (line)
      line->hide();
  // During a reset resetMeToDefault builds the view itself, so it is not built twice.
  if (!mbResettingView)
    GenerateFormView();
}

void oxel3DfrmLegendManager::chkEvenSpacing_Click() {
  if (const std::shared_ptr<ColorLegend> legend = selectedLegend())
    legend->let_EvenSpacing(chkEvenSpacing->isChecked());
  GenerateFormView();
}

void oxel3DfrmLegendManager::cmdApply_Click() {
  if (!myOxel3D)
    return;
  myOxel3D->setcLegend(selectedLegend());
  myOxel3D->forceUpdateOfAllDisplayLists();
  // Refresh comes last, after the legend is set and the display lists are forced to update.
  myOxel3D->Refresh();
}

void oxel3DfrmLegendManager::cmdResetToDefault_Click() {
  // No is the default button, so pressing Enter keeps the user's legends.
  const int answer = forms::MsgBox(
      QStringLiteral("Reset legends to default (this will delete any legends you have created)?"),
      forms::vbYesNo | forms::vbQuestion | forms::vbDefaultButton2);
  if (answer != forms::vbYes || !myOxel3D)
    return;
  myOxel3D->setLegendTypeToDefault();
  myOxel3D->Refresh();
}

void oxel3DfrmLegendManager::resetMeToDefault() {
  // The flag must be set before the names are reloaded, because UpdateLegendNames ends in
  // cmbLegends_Click.
  mbResettingView = true;
  UpdateLegendNames();
  if (cmbLegends->count() > 0)
    cmbLegends->setCurrentIndex(0);
  GenerateFormView();
  mbResettingView = false;
}

void oxel3DfrmLegendManager::lblCategoryLabel_Click(long index) {
  QLabel *label = categoryLabel(index);
  // Only one threshold is edited at a time: while the entry box is open, a press on another label
  // is ignored.
  if (!label || txtCategoryThreshold->isVisible())
    return;
  mlBoundBeingEdited = index;
  // The box may fill nine tenths of the room between the label and the help text. With the label
  // at 126 and the help at 241 that is 103 pixels, and it is never less than 20.
  const int width = static_cast<int>(0.9 * (lblContinuousLegendMessage[0]->x() - label->x()));
  txtCategoryThreshold->setGeometry(label->x(), label->y(), std::max(width, 20),
                                    std::max(label->height(), 20));
  txtCategoryThreshold->setText(label->text());
  txtCategoryThreshold->show();
  txtCategoryThreshold->raise();
  txtCategoryThreshold->setFocus();
  // The list is locked during the edit, because mlBoundBeingEdited is an index into the legend
  // selected now.
  cmbLegends->setEnabled(false);
}

// Enter finishes the edit in one of two ways: a number replaces the threshold, and an empty box
// deletes it. Other keys are left to the entry box.
void oxel3DfrmLegendManager::txtCategoryThreshold_KeyDown(int keyCode) {
  if (keyCode != kEnterKey)
    return;
  const std::shared_ptr<ColorLegend> legend = selectedLegend();
  if (!legend)
    return;
  const std::string text = txtCategoryThreshold->text().toStdString();
  if (!text.empty()) {
    // Text that is not a number leaves the box open and the legend unchanged, so the user can
    // correct it.
    if (!vbrt::IsNumeric(text))
      return;
    legend->let_CategoryThreshold(mlBoundBeingEdited, vbrt::CDbl(text));
    txtCategoryThreshold->hide();
    cmbLegends->setEnabled(true);
    SortTheCategories(*legend);
    const long n = legend->get_NumberOfCategories();
    // With the thresholds in order, the first and last inner ones can be equal only if all those
    // between them are equal too.
    if (legend->get_CategoryThreshold(2) == legend->get_CategoryThreshold(n - 1)) {
      forms::MsgBox(QStringLiteral("You must have at least 3 categories (two threshold values."));
      return;
    }
    CalculateVirtualLegendBoundaries(*legend);
    GenerateFormView();
    return;
  }
  // With n = 4 the inner thresholds are 2 and 3, just the two that must remain, so deletion needs
  // n of 5 or more. On refusal the old number is put back and the box stays open.
  if (legend->get_NumberOfCategories() < 5) {
    forms::MsgBox(QStringLiteral("You must have at least 3 categories (two threshold values)."));
    if (QLabel *label = categoryLabel(mlBoundBeingEdited))
      txtCategoryThreshold->setText(label->text());
    return;
  }
  DeleteAThreshold(*legend, mlBoundBeingEdited);
  // yOfValue and placeBoundLabels work from the virtual bounds, so these must match the remaining
  // thresholds before the view is rebuilt.
  CalculateVirtualLegendBoundaries(*legend);
  txtCategoryThreshold->hide();
  cmbLegends->setEnabled(true);
  GenerateFormView();
}

void oxel3DfrmLegendManager::pbxLegend_MouseDown(int button, double, double y) {
  const std::shared_ptr<ColorLegend> legend = selectedLegend();
  if (!legend)
    return;
  if (legend->get_Style() == LS_CONTINUOUS)
    continuousPress(*legend, button, y);
  else
    categoricalPress(*legend, button, y);
}

void oxel3DfrmLegendManager::continuousPress(ColorLegend &legend, int button, double y) {
  const double f = rules::FractionAt(legend, pbxLegend->ScaleTop(), pbxLegend->ScaleHeight(), y);
  // A result of 0 means that no line is near the press. A left press then tries to insert a new
  // line there.
  mlCurrentLine = rules::LineNear(legend, f);
  if (button == 1 && mlCurrentLine == 0) {
    // InsertLine returns the index of the new line, or 0 when it inserted none. In that case no
    // drag begins.
    if (const long inserted = rules::InsertLine(legend, f)) {
      mdNewLineColor = legend.get_CategoryColor(inserted);
      mbLineCanBeDeleted = true;
      // An insertion can shift the indexes of other lines, so all frames are removed and created
      // again to match the legend.
      UnloadCategoricalLines();
      mlCurrentLine = inserted;
      LoadCategoricalLines(legend);
    }
  }
  if (mlCurrentLine == 0)
    return;
  if (button == 1)
    SetTheHighLightBoxes(true, yOfValue(legend.get_CategoryThreshold(mlCurrentLine)));
  // This must follow the reload, because newly placed lines are black.
  colourAllLines(mlCurrentLine);
  mbDraggingLine = true;
}

void oxel3DfrmLegendManager::categoricalPress(ColorLegend &legend, int button, double y) {
  mbDraggingLine = false;
  const double t = rules::ValueAt(legend, pbxLegend->ScaleTop(), pbxLegend->ScaleHeight(), y);
  // A press that belongs to no category changes nothing in the legend, and the view is simply
  // rebuilt.
  if (const std::optional<rules::CategoryPress> press = rules::CategoryAt(legend, t)) {
    if (button == 1) {
      rules::SplitCategory(legend, press->category, press->value);
      CalculateVirtualLegendBoundaries(legend);
    } else if (button == 2) {
      // The palette opens with the colour chosen last. After a cancel neither that colour nor the
      // legend is changed.
      double colour = mLastChosenColour;
      if (ShowSystemColorPalette(colour)) {
        mLastChosenColour = colour;
        legend.let_CategoryColor(press->category - 1, colour);
      }
    }
  }
  GenerateFormView();
}

void oxel3DfrmLegendManager::pbxLegend_MouseMove(int, double, double y) {
  if (!mbDraggingLine)
    return;
  const std::shared_ptr<ColorLegend> legend = selectedLegend();
  if (!legend)
    return;
  const double f = rules::FractionAt(*legend, pbxLegend->ScaleTop(), pbxLegend->ScaleHeight(), y);
  if (rules::MoveLine(*legend, mlCurrentLine, f))
    if (QFrame *line = categoricalLine(mlCurrentLine))
      placeLine(line, yOfValue(f), true);
  // The squares are placed from the threshold stored in the legend, so when MoveLine refuses a
  // move they stay at the line's last accepted position.
  SetTheHighLightBoxes(true, yOfValue(legend->get_CategoryThreshold(mlCurrentLine)));
}

void oxel3DfrmLegendManager::pbxLegend_MouseUp(int, double, double) {
  if (!mbDraggingLine)
    return;
  // The drag ends here, before the rest of the work, so later mouse moves no longer shift the
  // line.
  mbDraggingLine = false;
  if (QFrame *line = categoricalLine(mlCurrentLine))
    setLineColour(line, false);
  if (const std::shared_ptr<ColorLegend> legend = selectedLegend())
    legend->BuildTheColorPalette();
  GenerateFormView();
}

void oxel3DfrmLegendManager::pbxLegend_KeyDown(int keyCode) {
  // Needs a continuous legend with inner lines, which the flag records, and a current line.
  if (keyCode != kDeleteKey || !mbLineCanBeDeleted || mlCurrentLine == 0)
    return;
  const std::shared_ptr<ColorLegend> legend = selectedLegend();
  // The index is checked against the legend as it is now, since the selection may have changed
  // since the line was picked.
  if (!legend || mlCurrentLine < 2 || mlCurrentLine > legend->get_NumberOfCategories() - 1)
    return;
  UnloadCategoricalLines();
  DeleteAThreshold(*legend, mlCurrentLine);
  LoadCategoricalLines(*legend);
  legend->BuildTheColorPalette();
  GenerateFormView();
}

// --- Qt's side

void oxel3DfrmLegendManager::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // Restoring a minimised window also sends a show event, and the flag keeps that from refilling
  // the list and losing the selected entry.
  if (!mbFillListOnPaint)
    return;
  mbFillListOnPaint = false;
  // Qt already counts the window as visible inside showEvent, so cmbLegends_Click gets past its
  // visibility test and draws the view.
  guarded([this] { UpdateLegendNames(); });
}

void oxel3DfrmLegendManager::closeEvent(QCloseEvent *event) {
  // Closing unloads the window: the next showing loads it afresh (the edits stay in the
  // legends).
  mbFillListOnPaint = true;
  mbLineCanBeDeleted = false;
  mbDraggingLine = false;
  // An edit left open would block the next one, because lblCategoryLabel_Click refuses to start
  // while the box is visible. The list locked for the edit is released as well.
  txtCategoryThreshold->hide();
  cmbLegends->setEnabled(true);
  QWidget::closeEvent(event);
}

// Translates Qt events of the band, the entry box and the labels into calls of the handlers.
// Returning true consumes the event, and everything else goes on to the widget.
bool oxel3DfrmLegendManager::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == pbxLegend && key == Qt::Key_Delete) {
      guarded([this] { pbxLegend_KeyDown(kDeleteKey); });
      return true;
    }
    // Key_Return is the main Enter key and Key_Enter the one on the numeric keypad. Both finish
    // the edit.
    if (watched == txtCategoryThreshold && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      guarded([this] { txtCategoryThreshold_KeyDown(kEnterKey); });
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonPress)
    for (std::size_t i = 2; i < lblCategoryLabel.size(); ++i)
      if (watched == lblCategoryLabel[i]) {
        // The slot number is also the threshold index, so it can be passed on as the bound to
        // edit.
        guarded([&] { lblCategoryLabel_Click(static_cast<long>(i)); });
        return true;
      }
  return QWidget::eventFilter(watched, event);
}

} // namespace oxel
