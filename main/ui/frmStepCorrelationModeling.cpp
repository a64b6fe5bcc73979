/*
 * Runs a step panel on which the user enters variogram directions and a two-structure correlation
 * model for the current contaminant. Two grids, a nugget box and several combo boxes show one
 * cutoff of the contaminant's variography set at a time; Settings().cutoffIndex says which. The
 * Fill methods copy a cutoff to the controls, the Load methods copy the controls back, and the
 * Check methods refuse a bad cell on screen. The shown model must be loaded back before
 * cutoffIndex moves, or edits go to the wrong cutoff. Picture buttons hand over to the picture
 * dispatcher, and a fitted model is then read back from the cutoff.
 */
#include "main/ui/frmStepCorrelationModeling.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <cmath>
#include <string>

#include "main/core/Session.h"
#include "main/core/clsErrorReport.h"
#include "main/core/clsMediaData.h"
#include "main/core/clsVariographySet.h"
#include "main/core/modGlobalVariables.h"
#include "main/model/EstimationLimits.h"
#include "main/model/estimation/EstimationChecks.h"
#include "main/plot/PictureDispatcher.h"
#include "main/project/modGlobalizedRoutines.h"
#include "main/ui/HeldNumberBox.h"
#include "main/ui/RefusedStepBox.h"
#include "main/ui/ShortNumberDelegate.h"
#include "main/ui/StepFormSupport.h"
#include "main/ui/StepPanelHost.h"
#include "main/ui/StoreFailureShown.h"
#include "main/ui/WindowState.h"
#include "main/ui/colStepForms.h"
#include "main/ui/frmCorrelationAutofit.h"
#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsComboBox.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

using K = StepForm::Kind;
using namespace modGlobalVariables;

namespace {

// Marks a number not given, in the cutoffs as well as in this form. It shows as an empty cell, and
// an empty cell is stored as it, so a typed -999 counts as empty too.
constexpr double kMissing = -999;
constexpr int kConeRows = 11;
constexpr int kModelRows = 7;

// The row order is a contract: row 0 is the column name, row 1 the caption, row 2 the lag number,
// and row r from 3 on maps to kConeMembers[r - 3], so Band in row 7 is entry 4. Move a label and
// its member together.
const char *const kConeLabels[kConeRows] = {"Name",    "Caption", "Lag Number", "Lag Distance",
                                            "Lag Tol", "Angle",   "Tol",        "Band",
                                            "Dip",     "ZTol",    "ZBand"};
// The row numbers here also index kModelMembers and kModelRowChecks, and kRotationRow names the
// last one; the tables must keep one order.
const char *const kModelLabels[kModelRows] = {"Major Range", "Minor Range", "Angle",   "Contribution",
                                              "Z Angle",     "Z Range",     "Rotation"};
// The items stand in the order of DirectionItem, because list positions are compared with its
// values and a cutoff's DirectionIndex is used directly as a list position.
const char *const kDirections[] = {"Major", "Minor", "Both", "Nothing"};
enum DirectionItem { kMajor = 0, kMinor = 1, kBoth = 2, kNothing = 3 };

// The double members of a direction shown in cone rows 3 to 10.
double clsVariographyDirection::*const kConeMembers[] = {
    &clsVariographyDirection::LagLength,           &clsVariographyDirection::LagTolerance,
    &clsVariographyDirection::HorizontalAngle,     &clsVariographyDirection::HorizontalAngleTolerance,
    &clsVariographyDirection::HorizontalBandwidth, &clsVariographyDirection::ZAngle,
    &clsVariographyDirection::ZAngleTolerance,     &clsVariographyDirection::ZBandwidth};
// The members of a structure shown in model rows 0 to 6.
double clsCorrelationStructure::*const kModelMembers[kModelRows] = {
    &clsCorrelationStructure::MajorRange,
    &clsCorrelationStructure::MinorRange,
    &clsCorrelationStructure::HorizontalAngle,
    &clsCorrelationStructure::Contribution,
    &clsCorrelationStructure::VerticalAngle,
    &clsCorrelationStructure::ZRange,
    &clsCorrelationStructure::RotationAboutMajorAxis};

const char *const kNuggetEmpty = "You must enter a nugget value for the correlation model.";
const char *const kNuggetNotNumeric = "You must enter a numerical nugget value for the correlation model.";
const char *const kNoModelChosen = "You must choose a correlation model for kriging.";

// The refusals of a model row's cell: empty, not a number, outside its limits.
struct ModelRowCheck {
  const char *empty, *notNumeric, *limit;
  // Returns true when the value is to be refused. It is called after the text has proved numeric,
  // so it needs no test of its own for that.
  bool (*fails)(double value, double majorRange);
};
// Indexed by grid row. The limits include their ends where the test is strict: an Angle of 0 or
// 180 passes and 180.5 is refused, while a Major Range of 0 is refused.
const ModelRowCheck kModelRowChecks[kModelRows] = {
    {"Empty value for correlation model major range.",
     "Non numeric value exists for correlation model major range.",
     "Major range for correlation model must be greater than zero.", [](double v, double) { return v <= 0; }},
    {"Empty value for correlation model minor range.",
     "Non numeric value exists for correlation model minor range.",
     "Minor range for correlation model must be greater than zero.", [](double v, double) { return v <= 0; }},
    {"There is an empty value for correlation model parameter Angle.",
     "There is a non-numeric value for correlation model parameter Angle.",
     "Correlation model angles must be between 0 and 180 degrees.",
     [](double v, double) { return v < 0 || v > 180; }},
    {"There is an empty value for correlation model parameter Contribution.",
     "There is a non-numeric value for correlation model parameter Contribution.",
     "Correlation model contribution must be greater than 0.", [](double v, double) { return v <= 0; }},
    {"There is an empty value for correlation model parameter Z Angle.",
     "There is a non-numeric value for correlation model parameter Z Angle.",
     "Correlation model Z angles must be between 0 and -180 degrees.",
     [](double v, double) { return v > 0 || v < -180; }},
    {"There is an empty value for correlation model parameter Z Range.",
     "There is a non-numeric value for correlation model parameter Z Range.",
     "Correlation model Z Range must be greater than zero.", [](double v, double) { return v <= 0; }},
    {"There is an empty value for correlation model parameter Rotation.",
     "There is a non-numeric value for correlation model parameter Rotation.",
     "Correlation model Rotation must be between 0 and 180 degrees.",
     [](double v, double) { return v < 0 || v > 180; }},
};

// Reads without creating an item, so a cell never written, or a null grid, gives an empty text
// like a cleared cell.
QString CellText(const QTableWidget *grid, int row, int column) {
  const QTableWidgetItem *item = grid ? grid->item(row, column) : nullptr;
  return item ? item->text() : QString();
}

// Creates the item on first use, since a new table has none and item() returns null; setItem
// passes ownership to the grid.
QTableWidgetItem *CellItem(QTableWidget *grid, int row, int column) {
  QTableWidgetItem *item = grid->item(row, column);
  if (!item) {
    item = new QTableWidgetItem;
    grid->setItem(row, column, item);
  }
  return item;
}

void SetCell(QTableWidget *grid, int row, int column, const QString &text) {
  CellItem(grid, row, column)->setText(text);
}

// Changes the editable bit alone, so that the cell's other flags, such as selectable and enabled,
// stay as they were.
void SetReadOnly(QTableWidget *grid, int row, int column, bool readOnly) {
  QTableWidgetItem *item = CellItem(grid, row, column);
  item->setFlags(readOnly ? item->flags() & ~Qt::ItemIsEditable : item->flags() | Qt::ItemIsEditable);
}

// The test that must come before Value: an empty or non-numeric text is turned away here and never
// reaches the conversion.
bool Valid(const QString &text) {
  return !text.isEmpty() && stepformsupport::Numeric(text);
}

// Call this after Valid has accepted the text; it has no fallback of its own for text that is not
// a number.
double Value(const QString &text) {
  return vbrt::CDbl(text.toStdString());
}

// A cell's text: the shortest that reads back as the value itself, so that storing the
// form again keeps a fitted model to the last bit (the cells draw it shorter).
QString Shown(double value) {
  return value == kMissing ? QString() : QString::fromStdString(vbrt::ShortestNumber(value));
}

// Lays out a grid of labels in column 0 and two value columns; every label read-only, the
// value cells of `blackFrom` onwards editable and their labels drawn in black.
void LayOutGrid(QTableWidget *grid, const char *const *labels, int rows, int blackFrom) {
  // Calling this again on a filled grid is harmless to the values: the row and column counts do
  // not change, so the existing items stay, and only the labels are rewritten.
  grid->setRowCount(rows);
  grid->setColumnCount(3);
  for (int r = 0; r < rows; ++r) {
    SetCell(grid, r, 0, labels[r]);
    SetReadOnly(grid, r, 0, true);
    if (r >= blackFrom) {
      CellItem(grid, r, 0)->setForeground(Qt::black);
      SetReadOnly(grid, r, 1, false);
      SetReadOnly(grid, r, 2, false);
    }
  }
}

// Starts at column 1 to spare the labels. Passing 0 also clears row 0, which holds the direction
// names in the cone grid and the Major Range in the model grid.
void EmptyValueCells(QTableWidget *grid, int firstRow) {
  for (int r = firstRow; r < grid->rowCount(); ++r)
    for (int c = 1; c < grid->columnCount(); ++c)
      SetCell(grid, r, c, QString());
}

constexpr int kRotationRow = 6;

// The 0 a Rotation cell shows for a structure in use whose model holds no rotation (a model
// of an older project): the program's, not the analyst's, until the cell is written again.
class RotationShownForNoneGiven : public QTableWidgetItem {
public:
  // The base constructor sets the "0" before this class's setData can take part, so a new item
  // starts as not written.
  explicit RotationShownForNoneGiven(Qt::ItemFlags flags) : QTableWidgetItem("0") { setFlags(flags); }
  // The copy carries mWritten along, so a cloned cell still knows whether its 0 came from the
  // program.
  QTableWidgetItem *clone() const override { return new RotationShownForNoneGiven(*this); }
  void setData(int role, const QVariant &value) override {
    // Only a changed text counts as written: entering 0 over the shown 0 leaves the mark alone,
    // while 15, or clearing the cell, sets it. Changes of colour or font come in under other roles
    // and do not count.
    if ((role == Qt::EditRole || role == Qt::DisplayRole) && value != data(role))
      mWritten = true;
    QTableWidgetItem::setData(role, value);
  }
  bool StillShown() const { return !mWritten; }

private:
  // Never goes back to false. Once written, a cell that returns to 0 holds a rotation that was
  // given, and a fresh item is needed to show one that was not.
  bool mWritten = false;
};

// A structure in use whose Rotation is left empty is rotated by 0, the rotation of every
// model the program fits: its cell shows the 0 that it is stored and kriged with.
void ShowZeroForAnEmptyRotation(QTableWidget *grid, int column) {
  // Writes into the existing item instead of replacing it. If the analyst cleared a program-shown
  // 0, the item is already marked as written, so the 0 put back here is stored as a real rotation.
  if (grid && CellText(grid, kRotationRow, column).isEmpty())
    SetCell(grid, kRotationRow, column, "0");
}

// The same for a model shown: the 0 stands for the rotation the model does not hold.
void ShowZeroForARotationNeverGiven(QTableWidget *grid, int column) {
  // Replaces the item, because the mark lives in its type. The old item's flags are read before
  // setItem deletes it, so the cell stays as editable as it was.
  if (grid && CellText(grid, kRotationRow, column).isEmpty())
    grid->setItem(kRotationRow, column,
                  new RotationShownForNoneGiven(CellItem(grid, kRotationRow, column)->flags()));
}

// Whether the Rotation cell still shows the 0 of a rotation the model never held.
bool ShowsARotationNeverGiven(const QTableWidget *grid, int column) {
  // The cast gives null for an ordinary item and for a cell without one, and both then read as a
  // rotation that is not the program's 0.
  const auto *shown = dynamic_cast<const RotationShownForNoneGiven *>(grid->item(kRotationRow, column));
  return shown && shown->StillShown();
}

// Gives -1 both for a missing control and for a list with nothing chosen, so callers handle the
// two alike.
int Selected(const StepForm &form, const char *combo) {
  auto *list = form.ctlAs<QComboBox>(combo);
  return list ? list->currentIndex() : -1;
}

// The set of the current contaminant; null when no single contaminant is current.
clsVariographySet *CurrentSet() {
  // Contaminant numbers start at 1, so 0 or less means no single one is current. The upper bound
  // also rejects a number beyond the present contaminants.
  if (kova::CurrentSession().CurrentContaminant() < 1 ||
      kova::CurrentSession().CurrentContaminant() > kova::CurrentSession().Contaminants().count ||
      !kova::CurrentSession().Records().variographySets)
    return nullptr;
  // The sets are keyed by the contaminant number in decimal text: contaminant 3 has the key "3".
  // The walk over the keys lets a contaminant without a set end in null.
  const std::string key = std::to_string(kova::CurrentSession().CurrentContaminant());
  for (auto it = kova::CurrentSession().Records().variographySets->begin();
       it != kova::CurrentSession().Records().variographySets->end(); ++it)
    if (it.Key() == key)
      return (*it).get();
  return nullptr;
}

// Translates a list position to a model code. With the codes {0, 2}, item 1 gives 2; item 0 ("Not
// Used"), -1 (nothing chosen) and positions past the end give 0.
long ModelCode(const std::vector<long> &codes, int item) {
  return item >= 1 && item < static_cast<int>(codes.size()) ? codes[static_cast<size_t>(item)] : 0;
}

} // namespace

frmStepCorrelationModeling::frmStepCorrelationModeling()
    : StepForm("frmStepCorrelationModeling", "Correlation Modeling", 5500, 8295) {
  QWidget *main =
      add(K::Frame, "frameCorrelationParameters", nullptr, {120, 120, 5235, 7750}, "Correlation Modeling");
  QWidget *type = add(K::Frame, "TypeOfVariogramFrame", main, {120, 240, 5000, 800}, "Variogram Type ");
  add(K::Combo, "cmbCutoff", type, {120, 300, 2400, 315});
  add(K::Button, "cmdEditIndicatorCutoffs", type, {2640, 300, 900, 315}, "Edit");
  QWidget *exp = add(K::Frame, "ExperimentalVariographyFrame", main, {120, 1140, 5000, 3500}, "Variography");
  add(K::Label, "lblExperimentalVariogram", exp, {120, 300, 900, 255}, "Variogram");
  add(K::Combo, "cmbDirection", exp, {1100, 270, 2400, 315});
  add(K::Button, "cmdRose", exp, {3600, 270, 900, 315}, "Rose");
  add(K::Grid, "grdVariographyParameters", exp, {120, 660, 4750, 2760});
  QWidget *model = add(K::Frame, "CorrelationModelingFrame", main, {120, 4700, 5000, 3000}, "Modeling");
  add(K::Label, "lblCorrelationModel", model, {120, 300, 700, 255}, "Model");
  add(K::Combo, "cmbFirstCorrelationModel", model, {900, 270, 1900, 315});
  add(K::Combo, "cmbSecondCorrelationModel", model, {2900, 270, 1900, 315});
  add(K::Grid, "grdCorrelationModelParameters", model, {120, 660, 4750, 1800});
  // The nugget box is wide enough for a seven-digit nugget with its exponent; "Show Me"
  // stands beside Help to leave the row that room.
  add(K::Label, "lblNugget", model, {120, 2560, 690, 255}, "Nugget");
  add(K::Text, "txtNugget", model, {870, 2530, 1500, 285});
  add(K::Button, "cmdVariogramAutoFit", model, {2460, 2530, 1600, 315}, "Estimate Model");
  add(K::Button, "cmdShowCorrelationModeling", nullptr, {3045, 7960, 1300, 270}, "Show Me");
  addStepHelp(4425, 7960);
  stepformsupport::WireHelp(*this, "cmdStepHelp", 3506);

  // The grids are sized to show their rows without scrolling, so both scroll bars are off. The
  // last column stretches over the width left by the 100 and 105 pixels of the first two.
  for (QTableWidget *grid : {ConeGrid(), ModelGrid()}) {
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(16);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setColumnWidth(0, 100);
    grid->setColumnWidth(1, 105);
  }
  LayOutGrid(ConeGrid(), kConeLabels, kConeRows, 8);
  LayOutGrid(ModelGrid(), kModelLabels, kModelRows, 4);
  // A fitted model's numbers have all their digits, more than a cell can show.
  ModelGrid()->setItemDelegate(new ShortNumberDelegate(ModelGrid()));

  // The buttons that draw a picture store the step settings on the way: a failed store ends
  // the click and is told; the cutoffs' editor works on the step's own copy only.
  auto connectPictureButton = [this](const char *name, void (frmStepCorrelationModeling::*handler)()) {
    // The handler is captured by value because the connection outlives this local lambda. A button
    // that is not there is passed over.
    if (auto *button = ctlAs<QAbstractButton>(name))
      connect(button, &QAbstractButton::clicked, this,
              [this, handler] { ui::RunTellingAFailedStore([this, handler] { (this->*handler)(); }); });
  };
  connectPictureButton("cmdVariogramAutoFit", &frmStepCorrelationModeling::cmdVariogramAutoFit_Click);
  connectPictureButton("cmdShowCorrelationModeling",
                       &frmStepCorrelationModeling::cmdShowCorrelationModeling_Click);
  connectPictureButton("cmdRose", &frmStepCorrelationModeling::cmdRose_Click);
  if (auto *button = ctlAs<QAbstractButton>("cmdEditIndicatorCutoffs"))
    connect(button, &QAbstractButton::clicked, this,
            [this] { vbrt::IgnoreErrors([this] { cmdEditIndicatorCutoffs_Click(); }); });
  connect(ctlAs<forms::FormsComboBox>("cmbCutoff"), &forms::FormsComboBox::Click, this,
          [this] { vbrt::IgnoreErrors([this] { cmbCutoff_Click(); }); });
  connect(ctlAs<forms::FormsComboBox>("cmbDirection"), &forms::FormsComboBox::Click, this,
          [this] { vbrt::IgnoreErrors([this] { cmbDirection_Click(); }); });

  // Held as a replaceable function so that the autofit can run without this dialog. It returns
  // true when the user cancelled, which stops the autofit.
  AskForAutofitChoices = [] {
    frmCorrelationAutofit dialog;
    bool cancelled = false;
    dialog.ShowForm(cancelled);
    return cancelled;
  };
  // The host is looked up at the time of the click and not when the form is built, so the one then
  // current is used.
  EditIndicatorCutoffs = [](clsVariographySet &set, bool useOnlySelected) {
    CurrentStepPanelHost().EditIndicatorCutoffs(set, useOnlySelected);
  };
}

QTableWidget *frmStepCorrelationModeling::ConeGrid() const {
  return ctlAs<QTableWidget>("grdVariographyParameters");
}

QTableWidget *frmStepCorrelationModeling::ModelGrid() const {
  return ctlAs<QTableWidget>("grdCorrelationModelParameters");
}

// ------------------------------------------------------------------ cone form

void frmStepCorrelationModeling::SetupConeForm() {
  // Keeps cmbCutoff_Click from acting while the lists are rebuilt. Without it a selection made
  // here would store half-filled controls into the cutoff.
  stepformsupport::FlagOn filling(mbFillingTheForm);
  LayOutGrid(ModelGrid(), kModelLabels, kModelRows, 4);
  auto *first = ctlAs<forms::FormsComboBox>("cmbFirstCorrelationModel");
  auto *second = ctlAs<forms::FormsComboBox>("cmbSecondCorrelationModel");
  first->Clear();
  second->Clear();
  // The code table must match the items of the first list one for one, since the position chosen
  // there is looked up in it. For this medium position 1 means code 2, otherwise position 2 does.
  if (kova::CurrentSession().Records().mediaData &&
      kova::CurrentSession().Records().mediaData->MediaId() == 8) {
    galCorrelationModelOfComboIndex = {0, 2};
    first->AddItem("Not Used");
    first->AddItem("Exponential");
    second->AddItem("Not Used");
  } else {
    galCorrelationModelOfComboIndex = {0, 1, 2, 3};
    for (auto *list : {first, second})
      for (const char *name : {"Not Used", "Spherical", "Exponential", "Gaussian"})
        list->AddItem(name);
  }
  QTableWidget *cone = ConeGrid();
  LayOutGrid(cone, kConeLabels, kConeRows, 8);
  // The direction names are fixed; LoadVariographyParameters also takes a non-empty name as the
  // sign that the column was filled and its caption may be stored.
  SetReadOnly(cone, 0, 1, true);
  SetReadOnly(cone, 0, 2, true);

  const clsVariographySet *set = CurrentSet();
  // With no set there is nothing to show or store: values, names and nugget are emptied, and the
  // cutoff and direction lists are left as they are.
  if (!set) {
    EmptyValueCells(cone, 0);
    EmptyValueCells(ModelGrid(), 0);
    if (auto *nugget = ctlAs<QLineEdit>("txtNugget"))
      heldnumberbox::Clear(*nugget);
    return;
  }
  // Set before the list is filled so that the stored index and the shown item agree on "Standard"
  // from the start.
  kova::CurrentSession().Settings().cutoffIndex = 0;
  FillInCutoffs(*set, 0);
  auto *direction = ctlAs<forms::FormsComboBox>("cmbDirection");
  direction->Clear();
  for (const char *item : kDirections)
    direction->AddItem(item);
  FillInConeForm(0, galCorrelationModelOfComboIndex, *set);
}

void frmStepCorrelationModeling::FillInCutoffs(const clsVariographySet &set, long cutoffNumber) {
  auto *cutoffs = ctlAs<forms::FormsComboBox>("cmbCutoff");
  cutoffs->Clear();
  cutoffs->AddItem("Standard");
  // "Standard" at position 0 stands for Cutoff(0), so a list position is also the cutoff number.
  // With a Count of 2 the list has three items, 0 to 2.
  for (long k = 1; k <= set.Count(); ++k)
    cutoffs->AddItem(QString::fromStdString("IC = " + vbrt::GeneralNumber(set.Cutoff(k).Cutoff)));
  cutoffs->SetListIndex(static_cast<int>(cutoffNumber));
}

void frmStepCorrelationModeling::FillInConeForm(long cutoffNumber, const std::vector<long> &modelCodes,
                                                const clsVariographySet &set) {
  const clsVariographyCutoff &cutoff = set.Cutoff(cutoffNumber);
  auto *direction = ctlAs<forms::FormsComboBox>("cmbDirection");
  // The choice stored with the cutoff shows as it was made, also where the directions it names
  // are not in use (not complete, or not computed since the project was opened).
  if (cutoff.DirectionIndex >= kMinor && cutoff.DirectionIndex <= kNothing &&
      cutoff.DirectionIndex < direction->count()) {
    direction->SetListIndex(static_cast<int>(cutoff.DirectionIndex));
  } else if (cutoff.Major.Parameterized && cutoff.Minor.Parameterized) {
    direction->SetListIndex(kBoth);
  } else {
    // Both directions in use was handled above, so at most one of these two tests holds. With
    // neither, the selection stays for the fallback below.
    if (cutoff.Minor.Parameterized)
      direction->SetListIndex(kMinor);
    if (cutoff.Major.Parameterized)
      direction->SetListIndex(kMajor);
  }
  // Nothing stored and nothing in use still needs a selection; Major is the default.
  if (direction->currentIndex() < 0 && direction->count() > 0)
    direction->SetListIndex(kMajor);
  // Missing values are skipped by the fill that follows, so without this clearing they would show
  // the numbers of the cutoff displayed before. Row 0 is left out because the fill always writes
  // it.
  EmptyValueCells(ConeGrid(), 1);
  FillInVariographyParameters(cutoff);
  FillInCorrelationModelParameters(cutoff, modelCodes);
}

void frmStepCorrelationModeling::FillInVariographyParameters(const clsVariographyCutoff &cutoff) {
  QTableWidget *cone = ConeGrid();
  // Rows 3 to 10 run through kConeMembers in order, so row 8 takes entry 5, the ZAngle. The lag
  // number is handled apart because it is a whole number and no double member.
  auto fill = [cone](const clsVariographyDirection &d, int column, const char *name) {
    SetCell(cone, 0, column, name);
    SetCell(cone, 1, column, QString::fromStdString(d.Caption));
    if (d.LagNumber != kMissing)
      SetCell(cone, 2, column, QString::number(d.LagNumber));
    for (int r = 3; r < kConeRows; ++r)
      if (const double value = d.*kConeMembers[r - 3]; value != kMissing)
        SetCell(cone, r, column, Shown(value));
  };
  fill(cutoff.Major, 1, "Major");
  fill(cutoff.Minor, 2, "Minor");
}

void frmStepCorrelationModeling::LoadVariographyParameters(clsVariographyCutoff &cutoff,
                                                           bool threeDFramework) {
  const QTableWidget *cone = ConeGrid();
  // Both columns show their vertical rows, and each keeps what they hold; with data in one
  // plane the vertical cone is not checked and the variogram takes every vertical pair.
  auto load = [cone](clsVariographyDirection &d, int column) {
    // Everything is set to missing first, so a cell that is empty or not numeric, which the loop
    // skips, ends up as missing and does not keep its earlier value.
    d.LagNumber = static_cast<long>(kMissing);
    for (double clsVariographyDirection::*member : kConeMembers)
      d.*member = kMissing;
    for (int r = 2; r < kConeRows; ++r) {
      const QString text = CellText(cone, r, column);
      if (!Valid(text))
        continue;
      const double value = Value(text);
      // The lag number goes into a long, so a typed value beyond 2147483647 in size is stored as
      // missing and is not converted. 1e12, for example, makes the direction incomplete.
      if (r == 2)
        d.LagNumber = std::fabs(value) <= 2147483647.0 ? vbrt::CLng(value) : static_cast<long>(kMissing);
      else
        d.*kConeMembers[r - 3] = value;
    }
    // An empty name in row 0 means the column was emptied for want of a set, and the caption
    // already stored is then kept.
    if (!CellText(cone, 0, column).isEmpty())
      d.Caption = CellText(cone, 1, column).toStdString();
  };
  load(cutoff.Major, 1);
  load(cutoff.Minor, 2);
  auto complete = [threeDFramework](const clsVariographyDirection &d) {
    if (d.LagNumber == kMissing)
      return false;
    // The first five entries of kConeMembers are lag distance, lag tolerance, angle, angle
    // tolerance and bandwidth, which are needed in both plane and space. The three vertical ones
    // are added for three-dimensional data.
    for (int i = 0; i < 5; ++i)
      if (d.*kConeMembers[i] == kMissing)
        return false;
    return !threeDFramework ||
           (d.ZAngle != kMissing && d.ZAngleTolerance != kMissing && d.ZBandwidth != kMissing);
  };
  bool major = complete(cutoff.Major);
  bool minor = complete(cutoff.Minor);
  // The choice can only take a direction out of use, never bring an incomplete one in. With "Both"
  // chosen and the minor Band empty, Major alone is used; with "Major" chosen a complete minor
  // column is stored but not used.
  switch (Selected(*this, "cmbDirection")) {
  case kMajor:
    minor = false;
    break;
  case kMinor:
    major = false;
    break;
  case kNothing:
    major = minor = false;
    break;
  default:
    break;
  }
  cutoff.Major.Parameterized = major;
  cutoff.Minor.Parameterized = minor;
}

void frmStepCorrelationModeling::CheckConeForm(bool threeDimensional, bool &ok) {
  // Only the chosen directions are checked: "Nothing" passes, and cells of a direction left out
  // may be empty. A refusal for Major ends the check, so the user sees one message at a time.
  ok = true;
  const int direction = Selected(*this, "cmbDirection");
  if (direction == kMajor || direction == kBoth) {
    CheckParametersForSpecifiedDirection(threeDimensional, true, ok);
    if (!ok)
      return;
  }
  if (direction == kMinor || direction == kBoth)
    CheckParametersForSpecifiedDirection(threeDimensional, false, ok);
}

void frmStepCorrelationModeling::CheckParametersForSpecifiedDirection(bool threeDimensional,
                                                                      bool majorDirection, bool &ok) {
  QTableWidget *cone = ConeGrid();
  const int column = majorDirection ? 1 : 2;
  const std::string suffix = majorDirection ? "for major direction." : "for minor direction.";
  const std::string omni = " Entering 90 degrees produces an omnidirectional variogram.";
  auto text = [&](int row) { return CellText(cone, row, column); };
  // An invalid text counts as 0 here, so positive() can be asked about any cell without risking
  // the conversion.
  auto number = [&](int row) { return Valid(text(row)) ? Value(text(row)) : 0.0; };
  auto positive = [&](int row) { return Valid(text(row)) && number(row) > 0; };
  struct Check {
    bool passes;
    int row; // the cell the refusal brings on screen
    std::string message;
  };
  // Each test only runs when those before it passed, so the values it reads are valid.
  const std::vector<std::function<Check()>> checks = {
      // The caption names the direction's points in the picture's legend.
      [&] {
        // A caption of blanks alone is refused like an empty one.
        return Check{!text(1).trimmed().isEmpty(), 1, "You must provide a descriptive name " + suffix};
      },
      [&] {
        // The number of lags must be whole: 12 passes, 12.5 is cut to 12, differs and is refused.
        return Check{positive(2) && std::trunc(number(2)) == number(2), 2,
                     "You must provide a valid number of lags " + suffix};
      },
      [&] {
        return Check{number(2) <= double(estimation::kMaximumLags), 2,
                     "The number of lags must not be more than " + std::to_string(estimation::kMaximumLags) +
                         " " + suffix};
      },
      [&] {
        return Check{positive(3), 3, "You must provide a valid lag distance " + suffix};
      },
      [&] {
        return Check{positive(4), 4, "You must provide a valid lag tolerance " + suffix};
      },
      [&] {
        // Both cells are known to be positive by now. A lag distance of 100 accepts tolerances up
        // to and including 100 and refuses 150, with the tolerance cell brought up for correction.
        return Check{number(3) >= number(4), 4,
                     "Lag tolerance must be less than or equal to lag distance " + suffix};
      },
      [&] {
        return Check{Valid(text(5)), 5, "You must provide a valid angle " + suffix};
      },
      [&] {
        return Check{number(5) >= 0 && number(5) <= 180, 5,
                     "Angle must be between 0 and 180 degrees " + suffix};
      },
      [&] {
        return Check{positive(6), 6, "You must provide a valid angle tolerance " + suffix};
      },
      [&] {
        return Check{number(6) <= 90, 6, "Angle tolerance must be between 0 and 90 degrees " + suffix + omni};
      },
      [&] {
        return Check{positive(7), 7, "You must provide a valid angle bandwidth " + suffix};
      },
      [&] {
        return Check{Valid(text(8)), 8, "You must provide a valid dip angle " + suffix};
      },
      [&] {
        return Check{number(8) >= -180 && number(8) <= 0, 8,
                     "The Dip must be between 0 and -180 degrees.  Zero is horizontal."};
      },
      [&] {
        return Check{Valid(text(9)), 9, "You must provide a valid dip tolerance " + suffix};
      },
      [&] {
        return Check{number(9) >= 0 && number(9) <= 90, 9,
                     "Z tolerance must be between 0 and 90 degrees " + suffix + omni};
      },
      [&] {
        return Check{positive(10), 10, "You must provide a valid ZBand " + suffix};
      },
  };
  // The last five are the vertical checks of three-dimensional data.
  const size_t count = threeDimensional ? checks.size() : checks.size() - 5;
  for (size_t i = 0; i < count; ++i) {
    // Each test is evaluated only when its turn comes, and the first failure ends the loop with
    // its cell refused.
    const Check check = checks[i]();
    if (!check.passes) {
      refusedstepbox::RefuseCell(cone, check.row, column, QString::fromStdString(check.message));
      ok = false;
      return;
    }
  }
}

bool frmStepCorrelationModeling::UseOnlySelectedDataChosen() const {
  // The choice is made on another step form. A null collection, form or box reads as not chosen.
  StepForm *site = gcolStepForms ? gcolStepForms->Item(23) : nullptr;
  auto *box = site ? site->ctlAs<forms::FormsCheckBox>("chkUseOnlySelectedData") : nullptr;
  return box && box->Value() == forms::vbChecked;
}

void frmStepCorrelationModeling::cmbCutoff_Click() {
  // Selections made by the program while the form fills are no choice of the user and must not
  // store anything.
  if (mbFillingTheForm)
    return;
  clsVariographySet *set = CurrentSet();
  if (!set)
    return;
  set->UseOnlySelectedData(UseOnlySelectedDataChosen());
  // This must run while cutoffIndex still names the cutoff being left. Going from "Standard" to
  // item 2, the shown model is stored in Cutoff(0), then the index becomes 2, then Cutoff(2) is
  // shown. With the index moved first, the old model would overwrite Cutoff(2).
  LoadCorrelationModelParameters(set->Cutoff(kova::CurrentSession().Settings().cutoffIndex),
                                 kova::CurrentSession().Settings().dataAre3D,
                                 galCorrelationModelOfComboIndex);
  kova::CurrentSession().Settings().cutoffIndex = Selected(*this, "cmbCutoff");
  FillInConeForm(kova::CurrentSession().Settings().cutoffIndex, galCorrelationModelOfComboIndex, *set);
}

void frmStepCorrelationModeling::cmbDirection_Click() {
  const int direction = Selected(*this, "cmbDirection");
  // The rose button is disabled for "Both" and "Nothing". No filling guard is needed, since this
  // touches no stored data.
  if (auto *rose = ctlAs<QAbstractButton>("cmdRose"))
    rose->setEnabled(direction != kBoth && direction != kNothing);
}

// ------------------------------------------------------------------ correlation model

bool frmStepCorrelationModeling::CorrelationParameterIsNumeric(const QString &text) {
  return Valid(text);
}

void frmStepCorrelationModeling::LoadCorrelationModelParameters(clsVariographyCutoff &cutoff,
                                                                bool threeDimensional,
                                                                const std::vector<long> &modelCodes) {
  // Stays missing when the box is empty or holds no number; FirstEmptyModelBox then reports it as
  // an empty box to RefuseTheIncompleteModel.
  cutoff.Nugget = kMissing;
  if (const auto *nugget = ctlAs<QLineEdit>("txtNugget");
      nugget && CorrelationParameterIsNumeric(nugget->text()))
    cutoff.Nugget = heldnumberbox::Number(*nugget);
  QTableWidget *grid = ModelGrid();
  auto load = [&](clsCorrelationStructure &s, int column, const char *list) {
    const long code = ModelCode(modelCodes, Selected(*this, list));
    // Done before the question below: a cell the analyst emptied gets its 0 here and is stored as
    // 0, whereas the program's own untouched 0 is recognised and left out.
    if (code != 0)
      ShowZeroForAnEmptyRotation(grid, column);
    // The 0 shown for a rotation never given leaves the model without one: the kriging reads
    // an empty rotation as 0 whether or not it is stored.
    const bool keepTheRotation = ShowsARotationNeverGiven(grid, column);
    // The numbers are stored even when the structure is "Not Used", so they are still in the grid
    // when the cutoff is shown again.
    for (int r = 0; r < kModelRows; ++r) {
      if (r == kRotationRow && keepTheRotation)
        continue;
      const QString text = CellText(grid, r, column);
      s.*kModelMembers[r] = CorrelationParameterIsNumeric(text) ? Value(text) : kMissing;
    }
    // Code 0, for "Not Used", is stored as missing; FillInCorrelationModelParameters turns missing
    // back into item 0.
    s.StructureID = code == 0 ? kMissing : static_cast<double>(code);
    s.ThreeDimensionalModel = threeDimensional;
  };
  load(cutoff.CorrelationFirst, 1, "cmbFirstCorrelationModel");
  load(cutoff.CorrelationSecond, 2, "cmbSecondCorrelationModel");
}

void frmStepCorrelationModeling::FillInCorrelationModelParameters(const clsVariographyCutoff &cutoff,
                                                                  const std::vector<long> &modelCodes) {
  // A fitted nugget has more digits than its box can show: the box shows it as the model's
  // cells do and keeps it in full.
  if (auto *nugget = ctlAs<QLineEdit>("txtNugget")) {
    if (cutoff.Nugget == kMissing)
      heldnumberbox::Clear(*nugget);
    else
      heldnumberbox::Show(*nugget, cutoff.Nugget);
  }
  QTableWidget *grid = ModelGrid();
  // The cells are written before the rotation is dealt with: writing an empty text clears any 0
  // left from the model shown before, and the special 0 is then added only for a structure in use.
  auto fill = [&](const clsCorrelationStructure &s, int column, const char *list) {
    for (int r = 0; r < kModelRows; ++r)
      SetCell(grid, r, column, Shown(s.*kModelMembers[r]));
    // Finds the list position of the stored code: with the codes {0, 2}, a StructureID of 2 gives
    // item 1. A code absent from the table, such as 3 there, stays at item 0, "Not Used".
    int item = 0;
    if (s.StructureID != kMissing)
      for (size_t k = 1; k < modelCodes.size(); ++k)
        if (static_cast<double>(modelCodes[k]) == s.StructureID) {
          item = static_cast<int>(k);
          break;
        }
    // The second list can be shorter than the code table, as when it offers just "Not Used", so
    // the position is tested against the list itself.
    if (auto *combo = ctlAs<forms::FormsComboBox>(list); combo && item < combo->count())
      combo->SetListIndex(item);
    if (item > 0)
      ShowZeroForARotationNeverGiven(grid, column);
  };
  fill(cutoff.CorrelationFirst, 1, "cmbFirstCorrelationModel");
  fill(cutoff.CorrelationSecond, 2, "cmbSecondCorrelationModel");
  grid->viewport()->update();
}

void frmStepCorrelationModeling::CheckCorrelationModelParameters(bool &ok, bool threeDimensional,
                                                                 clsErrorReport &errors) {
  // Starts as a refusal, so that each early return below leaves it false; only the no-model case
  // and the end of the checks set it to true.
  ok = false;
  ErrorLocationScope scope(errors, "CheckCorrelationModelParameters");
  const bool first = Selected(*this, "cmbFirstCorrelationModel") > 0;
  const bool second = Selected(*this, "cmbSecondCorrelationModel") > 0;
  // Cleared because the ErrorID is how the check of each structure reports back; a value left from
  // an earlier check would look like a refusal.
  errors.setErrorID(0);
  // With no structure in use there is no model to judge, so nugget and grid are not looked at.
  // RefuseTheIncompleteModel is the one that refuses a missing choice.
  if (!first && !second) {
    ok = true;
    return;
  }
  const QString nugget = stepformsupport::Text(*this, "txtNugget");
  std::string refusal;
  if (nugget.isEmpty())
    refusal = kNuggetEmpty;
  else if (!CorrelationParameterIsNumeric(nugget))
    refusal = kNuggetNotNumeric;
  else if (Value(nugget) < 0)
    refusal = "Nugget values must be greater than zero for the correlation model.";
  // The refusal is both recorded for the caller and shown at the box, and the structures are not
  // checked until the nugget passes.
  if (!refusal.empty()) {
    errors.setErrorID(-1);
    errors.setErrorDescription(refusal);
    refusedstepbox::Refuse(ctlAs<QLineEdit>("txtNugget"), QString::fromStdString(refusal));
    return;
  }
  if (first) {
    // The number is the structure and also its grid column, since column 0 holds the labels.
    CheckCorrelationModelParametersForParticularModel(1, threeDimensional, errors);
    if (errors.ErrorID() != 0)
      return;
  }
  if (second) {
    CheckCorrelationModelParametersForParticularModel(2, threeDimensional, errors);
    if (errors.ErrorID() != 0)
      return;
  }
  ok = true;
}

// Unlike the limit checks, this looks for values that are absent from the cutoff already loaded.
// It shows the first one at its box and returns the same text, or an empty string when nothing is
// missing.
std::string frmStepCorrelationModeling::RefuseTheIncompleteModel(const clsVariographyCutoff &typed,
                                                                 bool threeDimensional) {
  if (Selected(*this, "cmbFirstCorrelationModel") <= 0 && Selected(*this, "cmbSecondCorrelationModel") <= 0) {
    refusedstepbox::RefuseChoice(ctlAs<QComboBox>("cmbFirstCorrelationModel"), kNoModelChosen);
    return kNoModelChosen;
  }
  const estimation::ModelBox box = estimation::FirstEmptyModelBox(typed, threeDimensional);
  // A box holding text that is no number was taken as empty.
  if (box.structure == 0) {
    const char *refusal =
        stepformsupport::Text(*this, "txtNugget").isEmpty() ? kNuggetEmpty : kNuggetNotNumeric;
    refusedstepbox::Refuse(ctlAs<QLineEdit>("txtNugget"), refusal);
    return refusal;
  }
  if (box.structure < 0)
    return {};
  const ModelRowCheck &row = kModelRowChecks[box.row];
  // The cutoff no longer tells an empty cell from a bad one, so the cell's own text decides. "12a"
  // as the second structure's Minor Range was loaded as missing and gets the non-numeric message
  // of row 1.
  const char *refusal = CellText(ModelGrid(), box.row, box.structure).isEmpty() ? row.empty : row.notNumeric;
  refusedstepbox::RefuseCell(ModelGrid(), box.row, box.structure, refusal);
  return refusal;
}

void frmStepCorrelationModeling::CheckCorrelationModelParametersForParticularModel(int column, bool,
                                                                                   clsErrorReport &errors) {
  ErrorLocationScope scope(errors, "CheckCorrelationModelParametersForParticularModel");
  const ModelRowCheck *rows = kModelRowChecks;
  QTableWidget *grid = ModelGrid();
  // Must come before the loop, or a structure with its Rotation left empty would be refused for an
  // empty cell.
  ShowZeroForAnEmptyRotation(grid, column);
  double majorRange = 0;
  // Rows are taken from the top because the minor range is compared with the major one: with a
  // major range of 100, a minor range of 100 passes and 150 is refused. The first refusal ends the
  // check.
  for (int r = 0; r < kModelRows; ++r) {
    const QString text = CellText(grid, r, column);
    const char *refusal = nullptr;
    if (text.isEmpty())
      refusal = rows[r].empty;
    else if (!CorrelationParameterIsNumeric(text))
      refusal = rows[r].notNumeric;
    else if (rows[r].fails(Value(text), majorRange))
      refusal = rows[r].limit;
    else if (r == 1 && majorRange < Value(text))
      refusal = "Minor range must be less than or equal to major range for a given model.";
    if (refusal) {
      errors.setErrorID(-1);
      errors.setErrorDescription(refusal);
      refusedstepbox::RefuseCell(grid, r, column, refusal);
      return;
    }
    // Kept only after row 0 has passed its own tests, so row 1 compares with a positive number.
    if (r == 0)
      majorRange = Value(text);
  }
}

void frmStepCorrelationModeling::TheMainFormRequestsReloadOfCorrelationModelParameters() {
  // Refreshes the model half alone and leaves the cone grid and the lists of cutoffs and
  // directions as they stand. Without a current set nothing changes.
  if (const clsVariographySet *set = CurrentSet())
    FillInCorrelationModelParameters(set->Cutoff(kova::CurrentSession().Settings().cutoffIndex),
                                     galCorrelationModelOfComboIndex);
}

void frmStepCorrelationModeling::RequestPicture(long content) {
  // The dispatcher runs first, so an error it throws leaves glPictureContent at the earlier
  // picture and the host's menu state untouched.
  plot::CurrentPictureDispatcher().InitiateMajorMappingFunctions(content);
  glPictureContent = content;
  StepPanelHost &host = CurrentStepPanelHost();
  if (host.StepPanelIsLoaded())
    host.SetDocumentFormatEnabledProperties(glPictureContent, gbNullPictureShown);
}

void frmStepCorrelationModeling::cmdVariogramAutoFit_Click() {
  // A fit needs at least one direction, so this is told before the dialog opens and asks for
  // choices that could not be used.
  if (Selected(*this, "cmbDirection") == kNothing) {
    forms::MsgBox("At least one variogram direction must be chosen to perform the autofit routine.",
                  forms::vbOKOnly);
    return;
  }
  if (modGlobalizedRoutines::gbProjectIsLoading)
    return;
  // True means the user cancelled. With no function set, the fit goes ahead without asking.
  if (AskForAutofitChoices && AskForAutofitChoices())
    return;
  {
    // The flag is what tells this request from "Show Me", which asks for the same picture content.
    // The braces end it after the model is shown again, so later pictures are not taken for a fit.
    stepformsupport::FlagOn autofit(gbAutoFitInProgress);
    RequestPicture(5);
    // The fitted model is in the cutoff when the picture's checks passed; otherwise the
    // cutoff holds what the step showed before.
    if (gbStepParametersOK)
      TheMainFormRequestsReloadOfCorrelationModelParameters();
  }
}

void frmStepCorrelationModeling::cmdShowCorrelationModeling_Click() {
  if (!modGlobalizedRoutines::gbProjectIsLoading)
    RequestPicture(5);
}

void frmStepCorrelationModeling::cmdRose_Click() {
  if (!modGlobalizedRoutines::gbProjectIsLoading)
    RequestPicture(34);
}

void frmStepCorrelationModeling::cmdEditIndicatorCutoffs_Click() {
  clsVariographySet *set = CurrentSet();
  if (!set)
    return;
  const bool selectedOnly = UseOnlySelectedDataChosen();
  set->UseOnlySelectedData(selectedOnly);
  // Stores the model on screen before the editor opens, while cutoffIndex still matches it. Edits
  // not yet stored would be lost when the form is filled again below.
  LoadCorrelationModelParameters(set->Cutoff(kova::CurrentSession().Settings().cutoffIndex),
                                 kova::CurrentSession().Settings().dataAre3D,
                                 galCorrelationModelOfComboIndex);
  // The editor works on the set itself, so the number of cutoffs and their values may differ after
  // this call.
  if (EditIndicatorCutoffs)
    EditIndicatorCutoffs(*set, selectedOnly);
  {
    // Refilling the list selects an item. Unguarded, cmbCutoff_Click could then store the shown
    // model under the old index, which may belong to another cutoff after the edit.
    stepformsupport::FlagOn filling(mbFillingTheForm);
    FillInCutoffs(*set, 0);
  }
  // The form goes back to "Standard" because the old index may be gone: with item 4 shown and two
  // cutoffs left, there is no Cutoff(4) to return to.
  kova::CurrentSession().Settings().cutoffIndex = 0;
  FillInConeForm(0, galCorrelationModelOfComboIndex, *set);
}
