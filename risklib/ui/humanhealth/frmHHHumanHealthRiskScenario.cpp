/*
 * Keeps five option groups and a set of component check boxes consistent while the analyst makes a
 * risk choice. DetermineRiskIDs copies the selections into the public ID fields, and the rule
 * methods read those fields to enable, disable or select controls. Selecting an option from code
 * also runs its group's handler, so one change travels from analyte to type, to land use, and on
 * to pathway and age. The handlers therefore refresh the IDs before they apply rules.
 * SetupRiskOptions must run after the inputs are set, and OK reads the controls once more before
 * it accepts.
 */
#include "risklib/ui/humanhealth/frmHHHumanHealthRiskScenario.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/FormsCheckBox.h"
#include "platform/forms/FormsOptionButton.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/OptionGroup.h"
#include "risklib/common/LibraryMessage.h"
#include "risklib/ui/common/WindowPlacement.h"

namespace {

// The position is the pathway code. The option buttons use codes 1 to 9, the component boxes only
// 1 to 8, since Total can't be a part of itself.
const char *const kPathwayNames[] = {"",     "Ingestion",  "Inhalation", "Dermal", "External",
                                     "Fish", "Vegetables", "Milk",       "Beef",   "Total"};

bool IsWaterMedia(long media) {
  return media == 1 || media == 3;
}
bool IsSoilMedia(long media) {
  return media == 2 || media == 4;
}

// Pathway codes in the frames' three columns, top to bottom: 1-3; 4-6; Beef, Milk, Total.
int RowOf(int code) {
  // Code 5 gives (5 - 1) % 3 = 1, the middle row. Codes 7 and 8 are swapped against their order,
  // so Beef (8) lands in row 0 and Milk (7) in row 1.
  return code <= 6 ? (code - 1) % 3 : code == 8 ? 0 : code == 7 ? 1 : 2;
}
int ColumnOf(int code) {
  return code <= 3 ? 0 : code <= 6 ? 1 : 2;
}

QGroupBox *Frame(const char *name, const char *caption, QWidget *parent) {
  auto *frame = new QGroupBox(caption, parent);
  frame->setObjectName(name);
  return frame;
}

} // namespace

frmHHHumanHealthRiskScenario::frmHHHumanHealthRiskScenario(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmHHHumanHealthRiskScenario");
  setWindowTitle("Zida Scenario");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  // The close box and Escape leave as Cancel does.
  setClosePolicy(ClosePolicy::Cancel);
  BuildControls();
  adjustSize();
  setFixedSize(sizeHint());
  plova::SetHelpContextIds(*this, RiskHelpContextID);
  plova::CenterFormOnScreen(*this);
}

void frmHHHumanHealthRiskScenario::BuildControls() {
  auto *layout = new QVBoxLayout(this);
  auto *firstRow = new QHBoxLayout;
  layout->addLayout(firstRow);
  // Creates one button per caption and numbers them from 1. The same code is the array slot, the
  // group's id and the number in the object name, so the order of the captions decides what a
  // stored ID means.
  const auto options = [](QGroupBox *frame, forms::OptionGroup *group, auto &buttons, const char *name,
                          std::initializer_list<const char *> captions, bool grid) {
    auto *box = new QGridLayout(frame);
    int code = 1;
    for (const char *caption : captions) {
      auto *button = new forms::FormsOptionButton(caption, frame);
      button->setObjectName(QString("%1(%2)").arg(name).arg(code));
      buttons[static_cast<size_t>(code)] = button;
      group->Add(code, button);
      if (grid)
        box->addWidget(button, RowOf(code), ColumnOf(code));
      else
        box->addWidget(button, code - 1, 0);
      ++code;
    }
  };
  AnalyteFrame = Frame("AnalyteFrame", "Analyte", this);
  NonradClassificationFrame = Frame("NonradClassificationFrame", "Nonrad Type", this);
  TheAgeFrame = Frame("TheAgeFrame", "Age", this);
  ScenarioFrame = Frame("ScenarioFrame", "Landuse", this);
  PathwayFrame = Frame("PathwayFrame", "Pathway", this);
  ComponentsFrame = Frame("ComponentsFrame", "Total Pathway Components", this);
  mAnalytes = new forms::OptionGroup(this);
  mTypes = new forms::OptionGroup(this);
  mAges = new forms::OptionGroup(this);
  mScenarios = new forms::OptionGroup(this);
  mPathways = new forms::OptionGroup(this);
  options(AnalyteFrame, mAnalytes, AnalyteOption, "AnalyteOption", {"Rad", "Nonrad", "Both"}, false);
  options(NonradClassificationFrame, mTypes, CarcinogenicOption, "CarcinogenicOption",
          {"Carcinogen", "Noncarcinogen"}, false);
  options(TheAgeFrame, mAges, AgeOption, "AgeOption", {"Child", "Adult"}, false);
  options(ScenarioFrame, mScenarios, ScenarioOption, "ScenarioOption",
          {"Residential", "Industrial", "Agricultural", "Recreational", "Excavation"}, false);
  options(PathwayFrame, mPathways, Pathway, "Pathway",
          {kPathwayNames[1], kPathwayNames[2], kPathwayNames[3], kPathwayNames[4], kPathwayNames[5],
           kPathwayNames[6], kPathwayNames[7], kPathwayNames[8], kPathwayNames[9]},
          true);
  auto *components = new QGridLayout(ComponentsFrame);
  for (int code = 1; code <= 8; ++code) {
    auto *box = new forms::FormsCheckBox(kPathwayNames[code], ComponentsFrame);
    box->setObjectName(QString("chkPathway(%1)").arg(code));
    chkPathway[static_cast<size_t>(code)] = box;
    components->addWidget(box, RowOf(code), ColumnOf(code));
  }
  firstRow->addWidget(AnalyteFrame);
  firstRow->addWidget(NonradClassificationFrame);
  firstRow->addWidget(TheAgeFrame);
  layout->addWidget(ScenarioFrame);
  layout->addWidget(PathwayFrame);
  layout->addWidget(ComponentsFrame);
  auto *buttons = new QHBoxLayout;
  TheOKButton = new QPushButton("OK", this);
  TheOKButton->setObjectName("TheOKButton");
  TheOKButton->setDefault(true);
  cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  buttons->addWidget(TheOKButton);
  buttons->addWidget(cmdCancel);
  buttons->addWidget(cmdHelp);
  buttons->addStretch();
  layout->addLayout(buttons);
  // The analyst starts from no selection but "Child".
  AgeOption[1]->SetValue(true);
  // The handlers are connected only after "Child" is set, so that first selection doesn't run the
  // rules before the caller has filled in the inputs.
  connect(mAnalytes, &forms::OptionGroup::Click, this, [this](int) { AnalyteOption_Click(); });
  connect(mTypes, &forms::OptionGroup::Click, this, [this](int) { CarcinogenicOption_Click(); });
  connect(mScenarios, &forms::OptionGroup::Click, this, [this](int) { ScenarioOption_Click(); });
  connect(mPathways, &forms::OptionGroup::Click, this, [this](int code) { Pathway_Click(code); });
  connect(mAges, &forms::OptionGroup::Click, this, [this](int) { AgeOption_Click(); });
  connect(TheOKButton, &QPushButton::clicked, this, [this] { TheOKButton_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
}

// ---------------------------------------------------------------- the rules

void frmHHHumanHealthRiskScenario::DetermineRiskIDs() {
  // A group with no selection leaves its ID alone. This lets the caller's initial IDs survive
  // until set-up selects the matching options, and lets a handler clear a group without losing its
  // ID.
  const auto take = [](const forms::OptionGroup *group, long &id) {
    if (const int code = group->SelectedIndex(); code > 0)
      id = code;
  };
  take(mAnalytes, RadID);
  take(mTypes, CarcID);
  take(mScenarios, ScenarioId);
  take(mPathways, PathwayId);
  take(mAges, AgeID);
  // Water has no excavation table: its choice would never have values.
  if (ScenarioId == 0 || ScenarioId == -1 || (ScenarioId == 5 && IsWaterMedia(MediaId)))
    ScenarioId = 1;
  // An ID still at 0 gets a default: ingestion here, the adult below.
  if (PathwayId == 0)
    PathwayId = 1;
  if (AgeID == 0)
    AgeID = 2;
  // The component list is rebuilt from the ticks on each call, so a list set from outside must be
  // turned into ticks before this method runs.
  GetTheComponentPathwayValues();
}

void frmHHHumanHealthRiskScenario::GetTheComponentPathwayValues() {
  // The list is packed from slot 1: ticks on 1, 3 and 6 with box 3 disabled give slots 1 and 6 and
  // a count of 2. Slots beyond the count keep old values, so readers must stop at the count.
  NumberOfComponentPathways = 0;
  for (int code = 1; code <= 8; ++code) {
    const forms::FormsCheckBox *box = chkPathway[static_cast<size_t>(code)];
    if (box->Value() == forms::vbChecked && box->isEnabled())
      ComponentPathwayIDs[static_cast<size_t>(++NumberOfComponentPathways)] = code;
  }
}

// The reverse of GetTheComponentPathwayValues: a box is ticked only when its code is in the list.
// The limit of 9 keeps a larger count from reading past the array's last slot.
void frmHHHumanHealthRiskScenario::SetTheComponentPathwayValues() {
  for (int code = 1; code <= 8; ++code) {
    bool listed = false;
    for (long k = 1; k <= NumberOfComponentPathways && k <= 9; ++k)
      listed = listed || ComponentPathwayIDs[static_cast<size_t>(k)] == code;
    chkPathway[static_cast<size_t>(code)]->SetValue(listed ? forms::vbChecked : forms::vbUnchecked);
  }
}

// The frame and its buttons are switched together because in Qt a child disabled by itself stays
// disabled when its parent is enabled again.
void frmHHHumanHealthRiskScenario::EnableAnalyteFrame(bool enabled) {
  AnalyteFrame->setEnabled(enabled);
  for (int code = 1; code <= 3; ++code)
    AnalyteOption[static_cast<size_t>(code)]->setEnabled(enabled);
}

void frmHHHumanHealthRiskScenario::EnableNonradClassificationFrame(bool enabled) {
  NonradClassificationFrame->setEnabled(enabled);
  for (int code = 1; code <= 2; ++code)
    CarcinogenicOption[static_cast<size_t>(code)]->setEnabled(enabled);
}

// Selects the analyte and type that the contaminants allow and locks what leaves no choice.
// Selecting an analyte runs AnalyteOption_Click, which itself selects a type and switches the type
// frame, so the calls that set the type and lock the frame must come after it.
void frmHHHumanHealthRiskScenario::SetTheAnalyteAndCarcinogenicProperties() {
  if (!AllowBothRadAndNonRadSelection && Radionuclide) {
    mAnalytes->Select(1);
    mTypes->Select(1);
    EnableAnalyteFrame(false);
    EnableNonradClassificationFrame(false);
  } else if (!AllowBothRadAndNonRadSelection) {
    mAnalytes->Select(2);
    EnableAnalyteFrame(false);
    if (Noncarcinogen && !Carcinogen) {
      mTypes->Select(2);
      EnableNonradClassificationFrame(false);
    }
    if (Carcinogen && !Noncarcinogen) {
      mTypes->Select(1);
      EnableNonradClassificationFrame(false);
    }
    // Only a chemical with both effects leaves the type open to the analyst.
    if (Carcinogen && Noncarcinogen) {
      if (CarcID == 0)
        CarcID = 1;
      mTypes->Select(static_cast<int>(CarcID));
      EnableNonradClassificationFrame(true);
    }
  } else {
    EnableAnalyteFrame(true);
    // A negative index means that no analyte is selected yet. The dialog then starts from Both
    // with carcinogen; a selection already made is kept.
    if (mAnalytes->SelectedIndex() < 0) {
      mAnalytes->Select(3);
      EnableNonradClassificationFrame(false);
      mTypes->Select(1);
      RadID = 3;
      CarcID = 1;
    }
    if (mAnalytes->SelectedIndex() == 3)
      mTypes->Select(1);
    if (mAnalytes->SelectedIndex() == 2)
      EnableNonradClassificationFrame(true);
  }
}

// The age is free only where the rule below applies; otherwise adult is selected and the frame
// locked. For CarcID 2, MediaId 2 and PathwayId 1, ScenarioId 4 leaves the age open, while
// ScenarioId 2 fixes it to adult. PathwayId 7 opens it for any medium, still only with CarcID 2.
void frmHHHumanHealthRiskScenario::SetTheAgeProperties() {
  const auto enableAge = [this](bool enabled) {
    TheAgeFrame->setEnabled(enabled);
    AgeOption[1]->setEnabled(enabled);
    AgeOption[2]->setEnabled(enabled);
  };
  enableAge(true);
  if (CarcID == 1) {
    enableAge(false);
    mAges->Select(2);
  }
  const bool applies =
      CarcID == 2 &&
      ((IsSoilMedia(MediaId) && (ScenarioId == 1 || ScenarioId == 4) && PathwayId == 1) || PathwayId == 7);
  if (applies) {
    enableAge(true);
  } else {
    enableAge(false);
    mAges->Select(2);
  }
}

// Judges by the ID fields, not the controls, so DetermineRiskIDs must have run since the last
// change. RadID 3 passes both analyte tests, so Both can offer Dermal and, away from water,
// External. Ingestion, Inhalation and Total fall to the default and are offered in all cases.
bool frmHHHumanHealthRiskScenario::PathwayIsOffered(long code) const {
  switch (code) {
  case 3:
    return RadID != 1;
  case 4:
    return !IsWaterMedia(MediaId) && RadID != 2;
  case 5:
    return !IsSoilMedia(MediaId) && ScenarioId != 2 && ScenarioId != 5;
  case 6:
  case 7:
  case 8:
    return ScenarioId == 3 || ScenarioId == 1;
  default:
    return true;
  }
}

// Works on the component boxes when the argument is true, else on the pathway options. Both passes
// enable everything first and then withdraw what isn't offered, so nothing stays disabled from an
// earlier choice.
void frmHHHumanHealthRiskScenario::SetThePathwayOptionProperties(bool components) {
  PathwayFrame->setEnabled(true);
  if (components) {
    for (int code = 1; code <= 8; ++code) {
      forms::FormsCheckBox *box = chkPathway[static_cast<size_t>(code)];
      box->setEnabled(true);
      if (!PathwayIsOffered(code)) {
        box->setEnabled(false);
        box->SetValue(forms::vbUnchecked);
      }
    }
    return;
  }
  for (int code = 1; code <= 9; ++code)
    Pathway[static_cast<size_t>(code)]->setEnabled(true);
  for (int code = 1; code <= 8; ++code)
    if (!PathwayIsOffered(code)) {
      Pathway[static_cast<size_t>(code)]->setEnabled(false);
      // Only the current pathway is moved: with PathwayId 5, a change to ScenarioId 2 withdraws
      // Fish and selects Ingestion below.
      if (PathwayId == code)
        PathwayId = 1;
    }
  mPathways->Select(static_cast<int>(PathwayId));
}

void frmHHHumanHealthRiskScenario::EnableTotalPathwayComponents() {
  ComponentsFrame->setEnabled(true);
  SetThePathwayOptionProperties(true);
}

// The ticks are left in place. They don't count while the boxes are disabled, and those still
// offered count again when Total is chosen later.
void frmHHHumanHealthRiskScenario::DisableTotalPathwayComponents() {
  ComponentsFrame->setEnabled(false);
  for (int code = 1; code <= 8; ++code)
    chkPathway[static_cast<size_t>(code)]->setEnabled(false);
}

// ---------------------------------------------------------------- the handling of the groups

void frmHHHumanHealthRiskScenario::AnalyteOption_Click() {
  // The new RadID is needed before the type frame is switched. Only RadID 2 opens the types, as
  // the other kinds are handled as carcinogens.
  DetermineRiskIDs();
  if (RadID == 1 || RadID == 3) {
    CarcID = 1;
    mTypes->Select(1);
    EnableNonradClassificationFrame(false);
  } else if (RadID == 2) {
    EnableNonradClassificationFrame(true);
    CarcID = 1;
  }
  // Every change of analyte kind starts the chemicals' type at carcinogen.
  mTypes->ClearAll();
  CarcID = 1;
  mTypes->Select(1);
  DetermineRiskIDs();
}

void frmHHHumanHealthRiskScenario::CarcinogenicOption_Click() {
  // ScenarioId is saved before the group is cleared, then used to select the same land use again.
  // That runs ScenarioOption_Click, which brings age and pathways in line with the new type.
  DetermineRiskIDs();
  mScenarios->ClearAll();
  mScenarios->Select(static_cast<int>(ScenarioId));
  DetermineRiskIDs();
}

void frmHHHumanHealthRiskScenario::ScenarioOption_Click() {
  // If the pathway falls back to Ingestion here, selecting it runs Pathway_Click, which applies
  // the age rule again with the new pathway.
  DetermineRiskIDs();
  SetTheAgeProperties();
  SetThePathwayOptionProperties(false);
  if (PathwayId == 9)
    SetThePathwayOptionProperties(true);
}

void frmHHHumanHealthRiskScenario::Pathway_Click(int code) {
  // The boxes are switched before the IDs are read because only enabled boxes count: leaving Total
  // brings the component count to 0.
  if (code == 9)
    EnableTotalPathwayComponents();
  else
    DisableTotalPathwayComponents();
  DetermineRiskIDs();
  SetTheAgeProperties();
}

void frmHHHumanHealthRiskScenario::AgeOption_Click() {
  DetermineRiskIDs();
}

bool frmHHHumanHealthRiskScenario::TheOKButton_Click() {
  // Ticking a component box runs no handler in this class, so the list may be out of date until it
  // is read here.
  DetermineRiskIDs();
  if (NumberOfComponentPathways == 0 && PathwayId == 9) {
    plova::Inform("When choosing Total you must specify at least one pathway.");
    return false;
  }
  HideWithOk();
  return true;
}

void frmHHHumanHealthRiskScenario::accept() {
  TheOKButton_Click();
}

// ---------------------------------------------------------------- set-up

void frmHHHumanHealthRiskScenario::SetupRiskOptions() {
  // The Excavation land use is not offered for water.
  ScenarioOption[5]->setEnabled(!IsWaterMedia(MediaId));
  // The caller's component list becomes ticks first; DetermineRiskIDs would otherwise rebuild the
  // list from unticked boxes and lose it.
  SetTheComponentPathwayValues();
  DetermineRiskIDs();
  SetTheAnalyteAndCarcinogenicProperties();
  SetTheAgeProperties();
  // The selections made above may have rebuilt the list, so the ticks are matched to it again
  // before the pathway rules withdraw any of them.
  SetTheComponentPathwayValues();
  SetThePathwayOptionProperties(false);
  if (PathwayId == 9)
    SetThePathwayOptionProperties(true);
}

void frmHHHumanHealthRiskScenario::ShowScenarioOptions() {
  SetupRiskOptions();
  ShowModal();
}
