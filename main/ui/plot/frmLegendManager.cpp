/*
 * Lets the analyst choose, edit, create and delete colour legends and give one to the picture on
 * show. Choosing a list entry leads through cmbLegends_Click to GenerateFormView, which sets
 * mShown and builds the categorical or the continuous view. Mouse and key signals of the band
 * change mShown directly through LegendBandEditing, after which the view is generated again. Apply
 * and Delete also change the legend keys in the session's settings, which are indexed by picture
 * content, and redraw the picture. Built-in legends can be looked at and applied, while
 * ShownIsEditable keeps the editing handlers away from them.
 */
#include "main/ui/plot/frmLegendManager.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "main/core/Session.h"
#include "main/core/colLegends.h"
#include "main/core/modGlobalVariables.h"
#include "main/plot/LegendBandEditing.h"
#include "main/plot/LegendManagerRules.h"
#include "main/plot/PictureDispatcher.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modDatabaseOperations.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/plot/LegendBand.h"
#include "main/ui/plot/frmNewLegendName.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/forms/VbColor.h"
#include "platform/vbrt/Format.h"

using namespace modGlobalVariables;

namespace {

using forms::Twips;

// Design sizes are in twips, 1440 to the inch. At 96 dots per inch 15 twips make a pixel, so the
// window is 589 by 387 pixels.
constexpr double kWidthTw = 8835, kHeightTw = 5805;
constexpr double kBandLeftTw = 15, kBandTopTw = 375, kBandWidthTw = 1710, kBandHeightTw = 4800;

struct HelpText {
  // Index into the view's label vector, not the reading order: the continuous texts run 0, 3, 1,
  // 4, 2 from top to bottom. The vector must be long enough for the largest index used.
  size_t element;
  // Distance from the top of the window in twips.
  double top;
  bool bold;
  const char *text;
};

const HelpText kContinuousHelp[] = {
    {0, 240, true, "Continuous Legend"},
    {3, 900, true, "Customizing the band"},
    {1, 1185, false,
     "Click anywhere in the color or grayscale band to create a line. Click on the line and hold the mouse "
     "down "
     "while you drag the line up and down the band.  Release the mouse to drop the line."},
    {4, 2100, true, "Deleting Custom Lines"},
    {2, 2430, false, "Click on the line and press the Delete button."},
};

const HelpText kCategoricalHelp[] = {
    {0, 240, true, "Categorical Legend"},
    {4, 900, true, "New Categories"},
    {1, 1095, false, "Add new categories by left mouse clicking on the legend."},
    {5, 1890, true, "Deleting Categories"},
    {2, 2190, false, "Right mouse click on the number, clear the entry box provided and press enter."},
    {6, 2880, true, "New Category Values"},
    {3, 3195, false,
     "Right mouse click on the number, enter your new number in the entry box provided and press enter."},
    {8, 3915, true, "Changing Color"},
    {7, 4140, false,
     "Right mouse click on the legend, select a color from the color pallette, and press OK."},
    {9, 4770, true, "Use Even Spacing"},
    {10, 5085, false, "This option allows you to see categories spread evenly across the legend."},
};

QLabel *Swatch(QWidget *parent, const char *name, double left, double top) {
  auto *swatch = PlaceTw(new QLabel(parent), name, left, top, 225, 225);
  swatch->setFrameShape(QFrame::Box);
  // Without this the Window colour set by SetBackColor would not be painted.
  swatch->setAutoFillBackground(true);
  return swatch;
}

void SetBackColor(QLabel &label, long colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::Window, forms::ToQColor(colour));
  label.setPalette(palette);
}

// Reads back the colour that SetBackColor put in the palette, so a swatch label serves as the
// store of its own colour.
long BackColor(const QLabel &label) {
  return forms::FromQColor(label.palette().color(QPalette::Window));
}

// The help labels of one view, each placed at its design top in the right half.
void ShowHelp(std::vector<QLabel *> &labels, const HelpText *texts, size_t count, int left, int width) {
  for (size_t i = 0; i < count; ++i) {
    QLabel *label = labels[texts[i].element];
    label->setText(texts[i].text);
    QFont font = label->font();
    font.setBold(texts[i].bold);
    if (texts[i].element == 0)
      font.setPointSizeF(13.5);
    label->setFont(font);
    const int top = Twips::ToPixels(texts[i].top);
    // Measured after the text and font are set, because both change the result. Headings take
    // their natural height, while body texts take the height they need when wrapped to the given
    // width.
    const int height = texts[i].bold ? label->sizeHint().height() : label->heightForWidth(width);
    label->setGeometry(left, top, width, std::max(height, label->sizeHint().height()));
    label->show();
  }
}

// A `from` above 0 leaves the first labels as they are, for example the title at index 0.
void HideAll(const std::vector<QLabel *> &labels, size_t from = 0) {
  for (size_t i = from; i < labels.size(); ++i)
    labels[i]->hide();
}

} // namespace

frmLegendManager::frmLegendManager(QWidget *parent) : QWidget(parent) {
  setObjectName("frmLegendManager");
  setWindowTitle("Legends");
  setFixedSize(Twips::ToPixels(kWidthTw), Twips::ToPixels(kHeightTw));
  // Qt deletes the window once a close is accepted, so a pointer to it must be dropped when
  // Unloaded is emitted.
  setAttribute(Qt::WA_DeleteOnClose);
  BuildControls();
  BuildHelpLabels();
  modMiscellaneousCode::CenterForm(*this);
  modDatabaseOperations::SetFormHelpContext(*this, 1016);
}

void frmLegendManager::BuildControls() {
  cmbLegends = PlaceTw(new forms::FormsComboBox(this), "cmbLegends", 30, 0, 1740, 315);
  pbxLegend =
      PlaceTw(new LegendBand(this), "pbxLegend", kBandLeftTw, kBandTopTw, kBandWidthTw, kBandHeightTw);
  shpHighlightLeft = PlaceTw(new QLabel(this), "shpHighlightLeft", 0, 0, 120, 120);
  shpHighlightRight = PlaceTw(new QLabel(this), "shpHighlightRight", 0, 0, 120, 120);
  // The two squares mark the ends of the selected line and stay hidden until SetTheHighLightBoxes
  // places them.
  for (QLabel *square : {shpHighlightLeft, shpHighlightRight}) {
    square->setAutoFillBackground(true);
    SetBackColor(*square, forms::RGBColor(192, 192, 192));
    square->hide();
  }
  // Takes index 0 so that the vector index equals the number of the bound a label shows; the
  // bounds shown start at 2.
  lblCategoryLabel.push_back(PlaceTw(new QLabel("inf", this), "lblCategoryLabel_0", 1935, 315, 600, 195));
  lblCategoryLabel[0]->hide();
  txtCategoryThreshold = PlaceTw(new QLineEdit(this), "txtCategoryThreshold", 2025, 1290, 1230, 300);
  txtCategoryThreshold->hide();
  chkEvenSpacing =
      PlaceTw(new QCheckBox("Use even categories.", this), "chkEvenSpacing", 1890, 90, 1845, 225);
  // The controls of the fixed range are children of this box, so showing or hiding the box does
  // the same for all of them.
  frameContinousType =
      PlaceTw(new QGroupBox("Continuous Type", this), "frameContinousType", 1785, 315, 2325, 2535);
  chkFixedLegend =
      PlaceTw(new QCheckBox("Fixed Legend", frameContinousType), "chkFixedLegend", 105, 315, 2010, 225);
  chkFixedLegend->setLayoutDirection(Qt::RightToLeft);
  lblMinFixedContinuous =
      PlaceTw(new QLabel("Minimum", frameContinousType), "lblMinFixedContinuous", 105, 735, 1300, 285);
  txtFixedContinousMinimum =
      PlaceTw(new QLineEdit(frameContinousType), "txtFixedContinousMinimum", 1470, 735, 645, 285);
  lblFixedContinuousMaximum =
      PlaceTw(new QLabel("Maximum", frameContinousType), "lblFixedContinuousMaximum", 105, 1050, 1300, 285);
  txtFixedContinousMaximum =
      PlaceTw(new QLineEdit(frameContinousType), "txtFixedContinousMaximum", 1470, 1050, 645, 285);
  Label1 = PlaceTw(new QLabel("Less than minimum", frameContinousType), "Label1", 105, 1575, 1700, 225);
  lblNumbersLessThanMinimum = Swatch(frameContinousType, "lblNumbersLessThanMinimum", 1890, 1575);
  Label2 = PlaceTw(new QLabel("More than maximum", frameContinousType), "Label2", 105, 1995, 1700, 225);
  Label2->setAutoFillBackground(true);
  lblNumbersGreaterThanMaximum = Swatch(frameContinousType, "lblNumbersGreaterThanMaximum", 1890, 1995);
  Command2 = PlaceTw(new QPushButton("Apply", this), "Command2", 0, 5280, 735, 375);
  Command1 = PlaceTw(new QPushButton("Delete", this), "Command1", 960, 5280, 735, 375);
  cmdHelp = PlaceTw(new QPushButton("Help", this), "cmdHelp", 1785, 5295, 795, 360);
  // A QLabel has no clicked signal, so presses on these labels are caught in eventFilter.
  for (QLabel *clickable : {lblNumbersLessThanMinimum, lblNumbersGreaterThanMaximum, Label2})
    clickable->installEventFilter(this);

  connect(cmbLegends, &forms::FormsComboBox::Click, this, [this] { cmbLegends_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(cmdHelp, &QPushButton::clicked, this,
          [this] { forms::HelpViewer::instance().showTopic(modDatabaseOperations::HelpContextOf(*this)); });
  // clicked is emitted for the user's action and not for setChecked. The view code can therefore
  // set both check boxes without running these handlers, which for even spacing would call
  // GenerateFormView from within itself.
  connect(chkFixedLegend, &QCheckBox::clicked, this, [this] { chkFixedLegend_Click(); });
  connect(chkEvenSpacing, &QCheckBox::clicked, this, [this] { chkEvenSpacing_Click(); });
  connect(txtCategoryThreshold, &QLineEdit::returnPressed, this, [this] { txtCategoryThreshold_Enter(); });
  connect(pbxLegend, &LegendBand::Pressed, this,
          [this](int button, double d) { pbxLegend_MouseDown(button, d); });
  connect(pbxLegend, &LegendBand::Moved, this, [this](double d) { pbxLegend_MouseMove(d); });
  connect(pbxLegend, &LegendBand::Released, this, [this](double) { pbxLegend_MouseUp(); });
  connect(pbxLegend, &LegendBand::DeletePressed, this, [this] { pbxLegend_DeleteKey(); });
}

void frmLegendManager::BuildHelpLabels() {
  auto make = [this](const QString &name, const QString &text) {
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->hide();
    return label;
  };
  // The counts must cover the element numbers of the help tables: 0 to 4 here and 0 to 10 for the
  // categorical view.
  for (int i = 0; i <= 4; ++i)
    lblContinuousLegendMessage.push_back(
        make(QString("lblContinuousLegendMessage_%1").arg(i), i == 0 ? "Continuous" : ""));
  for (int i = 0; i <= 10; ++i)
    lblCategoricalLegendMessage.push_back(
        make(QString("lblCategoricalLegendMessage_%1").arg(i), i == 0 ? "Categorical" : ""));
  // The titles get their large font here because the view of a built-in legend shows them without
  // going through ShowHelp.
  for (QLabel *title : {lblContinuousLegendMessage[0], lblCategoricalLegendMessage[0]}) {
    QFont font = title->font();
    font.setBold(true);
    font.setPointSizeF(13.5);
    title->setFont(font);
    title->adjustSize();
  }
  lblFixedContinuous = make("lblFixedContinuous", "Fixed Continuous");
  lblFixedCategorical = make("lblFixedCategorical", "Fixed Categorical");
}

// Creates an empty collection when the session has none, so callers can use the result without a
// test. The method can be const because the collection belongs to the session.
colLegends &frmLegendManager::Legends() const {
  if (!kova::CurrentSession().Records().legends)
    kova::CurrentSession().Records().legends = std::make_shared<colLegends>();
  return *kova::CurrentSession().Records().legends;
}

long frmLegendManager::SelectedPosition() const {
  return cmbLegends->ListIndex();
}

long frmLegendManager::EntryCount() const {
  return cmbLegends->ListCount();
}

// False also while nothing is shown, so a true result lets the caller use mShown without a null
// test.
bool frmLegendManager::ShownIsEditable() const {
  return mShown && !LegendManagerRules::IsBuiltIn(*mShown);
}

void frmLegendManager::showEvent(QShowEvent *event) {
  QWidget::showEvent(event);
  // The list is built once per load, and again when the project's legends were replaced
  // (a project opened or reset) while the window was hidden.
  if (mbRefreshLegendNames || mListedFrom.lock() != kova::CurrentSession().Records().legends) {
    mbRefreshLegendNames = false;
    UpdateLegendNames();
  }
}

void frmLegendManager::closeEvent(QCloseEvent *event) {
  // Sent before the base class handles the close, while the window and its members still exist.
  emit Unloaded();
  QWidget::closeEvent(event);
}

bool frmLegendManager::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::MouseButtonPress)
    return QWidget::eventFilter(watched, event);
  if (watched == lblNumbersGreaterThanMaximum)
    lblNumbersGreaterThanMaximum_Click();
  else if (watched == lblNumbersLessThanMinimum)
    lblNumbersLessThanMinimum_Click();
  else if (watched == Label2)
    Label2_Click();
  else
    for (size_t i = 2; i < lblCategoryLabel.size(); ++i)
      if (watched == lblCategoryLabel[i])
        lblCategoryLabel_Click(static_cast<long>(i));
  // The press is consumed whether or not the handler acted on it, so the label itself does not see
  // it.
  return true;
}

void frmLegendManager::UpdateLegendNames() {
  mListedFrom = kova::CurrentSession().Records().legends;
  cmbLegends->Clear();
  for (const std::string &entry : LegendManagerRules::LegendListEntries(Legends()))
    cmbLegends->AddItem(QString::fromStdString(entry));
  // Selects the remembered entry, held within the new list: index 9 in a list of 8 becomes 7. An
  // empty list gives -1, no selection, for which GenerateFormView shows nothing.
  cmbLegends->SetListIndex(static_cast<int>(std::min(mlLastListIndex, EntryCount() - 1)));
}

void frmLegendManager::cmbLegends_Click() {
  // A hidden window does not build its view. The Delete button is set in either case, and stays
  // disabled while no legend is shown.
  if (isVisible())
    GenerateFormView();
  Command1->setEnabled(ShownIsEditable());
}

void frmLegendManager::MakeNewLegend(long style) {
  // Kept so that Cancel can return to the legend shown before; a "(New …)" entry is itself never
  // remembered as the last position.
  const long previous = mlLastListIndex;
  {
    // The block ends the dialog's life before the list is rebuilt.
    frmNewLegendName dialog(Legends(), this);
    dialog.setTypeOfLegend(style);
    dialog.ShowModal();
    // The new legend comes last among the analyst's legends, just before the "(New …)"
    // entries; after Cancel the legend shown before comes back.
    mlLastListIndex = dialog.mbCanceled ? previous : EntryCount() - 3;
    dialog.Unload();
  }
  UpdateLegendNames();
}

void frmLegendManager::GenerateFormView() {
  // Done before the new legend is known, since labels of the former one would otherwise remain
  // beside a legend with fewer bounds or a continuous one.
  HideCategoryLabels();
  pbxLegend->setWhiteLine(0);
  const long position = SelectedPosition();
  if (position < 0)
    return;
  const std::string entry = cmbLegends->Text().toStdString();
  // A style other than 0 means the entry is a request for a new legend and not the name of one.
  // mShown is emptied first, so no handler can edit the former legend in the meantime.
  if (const long style = LegendManagerRules::NewLegendStyleOf(entry); style != 0) {
    mShown.reset();
    MakeNewLegend(style);
    return;
  }
  // The text of the entry is the key of the legend in the collection. mShown shares the legend
  // with the collection, so edits made here change the project's own legend.
  mShown = Legends().Item(entry);
  mlLastListIndex = position;
  pbxLegend->setLegend(mShown);
  if (mShown->Style == 2)
    ShowCategorical();
  else
    ShowContinuous();
  // Delete on the band needs a line between the two ends, which a continuous legend has from three
  // categories upward.
  mbLineSelected = ShownIsEditable() && mShown->NumberOfCategories() > 2 && mShown->Style != 2;
}

// Hides what belongs to the continuous view, then shows either a title with one text for a
// built-in legend or the help table for an editable one. The bound labels are shown in both cases.
void frmLegendManager::ShowCategorical() {
  const int half = width() / 2;
  SetTheHighLightBoxes(false, 0);
  mbLineSelected = false;
  pbxLegend->setLinesShown(false);
  chkEvenSpacing->setEnabled(ShownIsEditable());
  chkEvenSpacing->setChecked(mShown->EvenSpacing);
  HideAll(lblContinuousLegendMessage);
  lblFixedContinuous->hide();
  frameContinousType->hide();
  if (!ShownIsEditable()) {
    lblCategoricalLegendMessage[0]->move(half, Twips::ToPixels(240));
    lblCategoricalLegendMessage[0]->show();
    HideAll(lblCategoricalLegendMessage, 1);
    lblFixedCategorical->setText(
        "Continuous legends apply the color or grayscale spectrum to the set of plotted "
        "values with the red representing the highest value and purple the lowest.");
    lblFixedCategorical->setGeometry(half, Twips::ToPixels(900), half - Twips::ToPixels(120),
                                     Twips::ToPixels(870));
    lblFixedCategorical->show();
  } else {
    lblFixedCategorical->hide();
    ShowHelp(lblCategoricalLegendMessage, kCategoricalHelp, std::size(kCategoricalHelp), half,
             half - Twips::ToPixels(120));
  }
  ShowCategoryLabels();
}

void frmLegendManager::ShowContinuous() {
  const int half = width() / 2;
  chkEvenSpacing->setEnabled(false);
  chkEvenSpacing->setChecked(false);
  const long n = mShown->NumberOfCategories();
  // With fewer than three categories there is no inner line to highlight.
  if (n < 3 || !ShownIsEditable()) {
    SetTheHighLightBoxes(false, 0);
  } else {
    if (mlSelectedLine < 2 || mlSelectedLine >= n)
      mlSelectedLine = 2;
    ShowSelectedLineBoxes();
  }
  HideAll(lblCategoricalLegendMessage);
  lblFixedCategorical->hide();
  if (!ShownIsEditable()) {
    lblContinuousLegendMessage[0]->move(half, Twips::ToPixels(240));
    lblContinuousLegendMessage[0]->show();
    HideAll(lblContinuousLegendMessage, 1);
    frameContinousType->hide();
    lblFixedContinuous->setText(
        "Continuous legends apply the color or grayscale band spectrum to the set of "
        "plotted values with the red representing the highest value and purple the lowest.");
    lblFixedContinuous->setGeometry(half, Twips::ToPixels(900), half - Twips::ToPixels(120),
                                    Twips::ToPixels(870));
    lblFixedContinuous->show();
  } else {
    lblFixedContinuous->hide();
    ShowHelp(lblContinuousLegendMessage, kContinuousHelp, std::size(kContinuousHelp), half,
             half - Twips::ToPixels(120));
    frameContinousType->show();
    chkFixedLegend->setChecked(mShown->FixedContinuousLegend);
    // Called by hand because setChecked does not emit clicked; otherwise the fields would keep the
    // enabled state of the legend shown before.
    chkFixedLegend_Click();
    txtFixedContinousMaximum->setText(
        QString::fromStdString(vbrt::GeneralNumber(mShown->FixedContinuousLegendMaximum)));
    txtFixedContinousMinimum->setText(
        QString::fromStdString(vbrt::GeneralNumber(mShown->FixedContinuousLegendMinimum)));
    SetBackColor(*lblNumbersGreaterThanMaximum, static_cast<long>(mShown->NumbersTooHighColor));
    SetBackColor(*lblNumbersLessThanMinimum, static_cast<long>(mShown->NumbersTooLowColor));
  }
  pbxLegend->setLinesShown(true);
}

void frmLegendManager::ShowCategoryLabels() {
  const long n = mShown->NumberOfCategories();
  const QRect band = pbxLegend->geometry();
  // The outermost bounds get no label: a legend with 5 categories shows bounds 2, 3 and 4.
  for (long i = 2; i <= n - 1; ++i) {
    // Labels are made when first needed and reused afterwards. The first growth also makes label
    // 1, which only fills its index.
    while (static_cast<long>(lblCategoryLabel.size()) <= i) {
      auto *label = new QLabel(this);
      label->setObjectName(QString("lblCategoryLabel_%1").arg(lblCategoryLabel.size()));
      label->installEventFilter(this);
      lblCategoryLabel.push_back(label);
    }
    QLabel *label = lblCategoryLabel[static_cast<size_t>(i)];
    label->setText(QString::fromStdString(vbrt::GeneralNumber(mShown->CategoryThreshold(i))));
    label->adjustSize();
    const double fraction = LegendBandEditing::LabelFraction(*mShown, i);
    // Puts the label just right of the band, centred on its bound. For a band 114 pixels wide it
    // starts 125 pixels from the band's left edge, 11 past the right one.
    label->move(band.left() + static_cast<int>(1.1 * band.width()),
                band.top() + static_cast<int>(fraction * band.height()) - label->height() / 2);
    label->show();
  }
}

void frmLegendManager::HideCategoryLabels() {
  HideAll(lblCategoryLabel, 2);
}

// `d` is a fraction of the band's height from its top. With a band 320 pixels high and squares of
// 8, d = 0.25 puts their top 80 - 4 = 76 pixels below the band's top.
void frmLegendManager::SetTheHighLightBoxes(bool visible, double d) {
  const QRect band = pbxLegend->geometry();
  const int top = band.top() + static_cast<int>(d * band.height()) - shpHighlightLeft->height() / 2;
  shpHighlightLeft->move(band.left(), top);
  // QRect::right() is the last pixel inside the band, hence the + 1 to bring the square flush with
  // the edge.
  shpHighlightRight->move(band.right() + 1 - shpHighlightRight->width(), top);
  shpHighlightLeft->setVisible(visible);
  shpHighlightRight->setVisible(visible);
  // The squares lie over the band, a sibling widget, and must be above it to be seen.
  shpHighlightLeft->raise();
  shpHighlightRight->raise();
}

void frmLegendManager::ShowSelectedLineBoxes() {
  SetTheHighLightBoxes(true, LegendBandEditing::LineFraction(*mShown, mlSelectedLine));
}

// Writes adColor only when the dialog is accepted, so a caller keeps its colour after Cancel. The
// choice is remembered as the starting colour of the next dialog.
bool frmLegendManager::ShowSystemColorPalette(double &adColor) {
  forms::CommonDialog dialog;
  dialog.Color = mLastChosenColor;
  if (!dialog.ShowColor())
    return false;
  mLastChosenColor = dialog.Color;
  adColor = static_cast<double>(dialog.Color);
  return true;
}

void frmLegendManager::chkFixedLegend_Click() {
  // Only the enabled state changes. Typed limits stay in their boxes, and Command2_Click reads
  // them even while the box is unchecked.
  const bool on = chkFixedLegend->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{txtFixedContinousMinimum, txtFixedContinousMaximum,
                                                     lblMinFixedContinuous, lblFixedContinuousMaximum, Label1,
                                                     Label2, lblNumbersLessThanMinimum})
    w->setEnabled(on);
}

void frmLegendManager::chkEvenSpacing_Click() {
  if (!ShownIsEditable())
    return;
  // Written to the legend at once, without Apply. The view is then rebuilt because the spacing
  // affects where the labels stand.
  mShown->EvenSpacing = chkEvenSpacing->isChecked();
  GenerateFormView();
}

void frmLegendManager::lblNumbersGreaterThanMaximum_Click() {
  double colour = static_cast<double>(BackColor(*lblNumbersGreaterThanMaximum));
  if (!ShowSystemColorPalette(colour))
    return;
  SetBackColor(*lblNumbersGreaterThanMaximum, static_cast<long>(colour));
  // The colour goes straight into the legend and does not wait for Apply; the picture is not
  // redrawn here.
  if (mShown)
    mShown->NumbersTooHighColor = colour;
}

void frmLegendManager::lblNumbersLessThanMinimum_Click() {
  // An event filter also receives presses on a disabled label, so the state set by
  // chkFixedLegend_Click has to be tested here.
  if (!lblNumbersLessThanMinimum->isEnabled())
    return;
  double colour = static_cast<double>(BackColor(*lblNumbersLessThanMinimum));
  if (!ShowSystemColorPalette(colour))
    return;
  SetBackColor(*lblNumbersLessThanMinimum, static_cast<long>(colour));
  if (mShown)
    mShown->NumbersTooLowColor = colour;
}

void frmLegendManager::Label2_Click() {
  if (!Label2->isEnabled())
    return;
  double colour = static_cast<double>(BackColor(*Label2));
  if (ShowSystemColorPalette(colour))
    SetBackColor(*Label2, static_cast<long>(colour));
}

void frmLegendManager::RedrawCurrentPicture() {
  plot::CurrentPictureDispatcher().MasterGraphControl();
}

void frmLegendManager::Command2_Click() {
  if (!mShown)
    return;
  // The box is shown only for an editable continuous legend. For the others the fixed range is
  // cleared instead of read.
  if (!frameContinousType->isHidden()) {
    double maximum = 0, minimum = 0;
    const std::string refusal = LegendManagerRules::CheckFixedRange(
        {chkFixedLegend->isChecked(), txtFixedContinousMaximum->text().toStdString(),
         txtFixedContinousMinimum->text().toStdString()},
        maximum, minimum);
    // Both limits are checked before anything is stored, so a refused entry leaves the legend and
    // the picture's key unchanged.
    if (!refusal.empty()) {
      forms::MsgBox(QString::fromStdString(refusal), forms::vbOKOnly);
      return;
    }
    mShown->FixedContinuousLegend = chkFixedLegend->isChecked();
    mShown->FixedContinuousLegendMaximum = maximum;
    mShown->FixedContinuousLegendMinimum = minimum;
  } else {
    mShown->FixedContinuousLegend = false;
    mShown->FixedContinuousLegendMaximum = 0;
    mShown->FixedContinuousLegendMinimum = 0;
  }
  // With no picture shown there is no picture content to give the legend to.
  if (glPictureContent < 1 || glPictureContent > 61)
    return;
  // Picture contents run from 1 to 61 and index the keys directly, so slot 61 needs 62 entries.
  // Keys already present survive the resize.
  if (kova::CurrentSession().Settings().legendKeys.size() < 62)
    kova::CurrentSession().Settings().legendKeys.resize(62);
  kova::CurrentSession().Settings().legendKeys[static_cast<size_t>(glPictureContent)] = mShown->Key();
  RedrawCurrentPicture();
}

void frmLegendManager::Command1_Click() {
  if (!ShownIsEditable())
    return;
  // A copy, because the name is still needed for the removal after the keys have been reassigned.
  const std::string name = mShown->Key();
  if (kova::CurrentSession().Settings().legendKeys.size() < 62)
    kova::CurrentSession().Settings().legendKeys.resize(62);
  // Runs before the legend is removed and the list rebuilt, as it needs both the old name and the
  // first entry of the present list as the replacement.
  const bool current =
      LegendManagerRules::ReassignPictureContents(kova::CurrentSession().Settings().legendKeys, name,
                                                  cmbLegends->List(0).toStdString(), glPictureContent);
  if (current)
    RedrawCurrentPicture();
  Legends().Remove(name);
  // Drops this window's share of the removed legend, and index 0 makes the rebuilt list start at
  // its first entry.
  mShown.reset();
  mlLastListIndex = 0;
  UpdateLegendNames();
}

// While the box is open the controls that would change, delete or replace the legend are disabled,
// so mlEditedThreshold keeps referring to the bound being edited.
void frmLegendManager::SetEditBoxOpen(bool open) {
  txtCategoryThreshold->setVisible(open);
  for (QWidget *w : std::initializer_list<QWidget *>{chkEvenSpacing, Command1, Command2, cmbLegends})
    w->setEnabled(!open);
  if (open)
    txtCategoryThreshold->setFocus();
}

void frmLegendManager::lblCategoryLabel_Click(long index) {
  // A second label cannot take over an open box, which would turn the typed value into that of
  // another bound.
  if (!ShownIsEditable() || txtCategoryThreshold->isVisible())
    return;
  mlEditedThreshold = index;
  const QLabel *label = lblCategoryLabel[static_cast<size_t>(index)];
  // The box fills 90 percent of the space up to the middle of the window, where the help texts
  // begin. With the middle at 294 and the label at 126 that is 151 pixels; 40 is the least.
  const int boxWidth = static_cast<int>(0.9 * (width() / 2 - label->x()));
  txtCategoryThreshold->setGeometry(label->x(), label->y(), std::max(boxWidth, 40), label->height() + 6);
  txtCategoryThreshold->setText(label->text());
  SetEditBoxOpen(true);
  txtCategoryThreshold->raise();
}

void frmLegendManager::txtCategoryThreshold_Enter() {
  if (!mShown)
    return;
  // The label still shows the bound as it was before the edit, ready to be put back.
  const QString caption = lblCategoryLabel[static_cast<size_t>(mlEditedThreshold)]->text();
  const LegendBandEditing::BoundEdit edit =
      LegendBandEditing::EnterBound(*mShown, mlEditedThreshold, txtCategoryThreshold->text().toStdString());
  // Shown whether or not the edit was accepted, since the two results are tested separately. After
  // the need-a-number message the typed text is left in the box for correction.
  if (!edit.message.empty())
    forms::MsgBox(QString::fromStdString(edit.message), forms::vbOKOnly);
  if (!edit.accepted) {
    // A refused bound keeps its value; the box shows it again and stays open.
    if (edit.message != LegendBandEditing::kNeedANumber)
      txtCategoryThreshold->setText(caption);
    return;
  }
  // Closed before the view is rebuilt, because the edit may have changed the bounds and so the
  // labels the box was placed over.
  SetEditBoxOpen(false);
  GenerateFormView();
}

void frmLegendManager::pbxLegend_MouseDown(int button, double d) {
  // The editing of a bound in its box comes first: the band would shift the bounds under it.
  if (!ShownIsEditable() || txtCategoryThreshold->isVisible())
    return;
  // On a categorical band a press acts at once and nothing is dragged: button 1 splits the
  // category under it and button 2 changes its colour.
  if (mShown->Style == 2) {
    mbDragging = false;
    double v = 0;
    const long k = LegendBandEditing::CategoryUnderPress(*mShown, d, v);
    if (k == 0)
      return;
    if (button == 1) {
      LegendBandEditing::SplitCategory(*mShown, k, v);
    } else if (button == 2) {
      // Colours are numbered one below the category found by the press: k = 3 uses colour 2.
      double colour = mShown->CategoryColor(k - 1);
      if (ShowSystemColorPalette(colour))
        mShown->setCategoryColor(k - 1, colour);
    } else {
      return;
    }
    GenerateFormView();
    return;
  }
  const double p = LegendBandEditing::BandPosition(*mShown, d);
  // A result of 0 means that no line is under the press. Only button 1 then inserts a new one,
  // while button 2 on empty band ends below without effect.
  mlSelectedLine = LegendBandEditing::HitLine(*mShown, p);
  if (button == 1 && mlSelectedLine == 0) {
    mlSelectedLine = LegendBandEditing::InsertColorStop(*mShown, p);
    // The insertion can yield no line either, and then there is nothing to select or drag.
    if (mlSelectedLine == 0)
      return;
    mbLineSelected = true;
    pbxLegend->update();
  }
  if (mlSelectedLine == 0)
    return;
  if (button == 1)
    ShowSelectedLineBoxes();
  // The pressed line is drawn white until the button is released. A newly inserted line can be
  // dragged in the same movement.
  pbxLegend->setWhiteLine(mlSelectedLine);
  mbDragging = true;
}

void frmLegendManager::pbxLegend_MouseMove(double d) {
  if (!mbDragging || !mShown || mShown->Style == 2)
    return;
  // The band is repainted only when the line moved. The colour palette is left for the release, so
  // a drag does not rebuild it at each step.
  if (LegendBandEditing::DragLine(*mShown, mlSelectedLine, LegendBandEditing::BandPosition(*mShown, d)))
    pbxLegend->update();
  ShowSelectedLineBoxes();
}

void frmLegendManager::pbxLegend_MouseUp() {
  // A release without a drag, such as one that follows a categorical press, changes nothing.
  if (!mbDragging || !mShown)
    return;
  mbDragging = false;
  pbxLegend->setWhiteLine(0);
  // The palette follows the final position of the line, and must be built before the view is
  // generated from the legend.
  mShown->BuildTheColorPalette();
  GenerateFormView();
}

void frmLegendManager::pbxLegend_DeleteKey() {
  if (!mbLineSelected || !mShown || mShown->Style == 2)
    return;
  const long n = mShown->NumberOfCategories();
  if (mlSelectedLine < 2 || mlSelectedLine > n - 1)
    return;
  LegendBandEditing::DeleteAThreshold(*mShown, mlSelectedLine);
  mShown->BuildTheColorPalette();
  GenerateFormView();
  if (mShown->NumberOfCategories() < 3) {
    mbLineSelected = false;
    SetTheHighLightBoxes(false, 0);
  } else {
    ShowSelectedLineBoxes();
  }
}
