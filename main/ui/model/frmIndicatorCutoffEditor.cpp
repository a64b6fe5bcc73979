/*
 * Edits the cutoffs of a variography set in place through a modal list. ShowCutoffEditor keeps a
 * pointer to the caller's set and copies of the data; New, Edit and Delete then change the set at
 * once and rebuild the list from it, so closing the window undoes nothing. List row r stands for
 * cutoff r + 1 of the set. The data copies serve the counts shown in the list and the CDF check.
 */
#include "main/ui/model/frmIndicatorCutoffEditor.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "main/core/clsVariographySet.h"
#include "main/model/estimation/CutoffChecks.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "main/ui/model/frmEditCutoff.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/Format.h"
#include "platform/vbrt/RtError.h"

frmIndicatorCutoffEditor::frmIndicatorCutoffEditor() {
  setObjectName("frmIndicatorCutoffEditor");
  setWindowTitle("Indicator Cutoffs");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  auto *layout = new QGridLayout(this);
  lblExplanation = new QLabel("Cutoff (number of data points at or below cutoff)", this);
  lblExplanation->setObjectName("lblExplanation");
  List1 = new QListWidget(this);
  List1->setObjectName("List1");
  auto button = [this](const char *name, const char *caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    return b;
  };
  cmdNew = button("cmdNew", "New");
  cmdEdit = button("cmdEdit", "Edit");
  cmdDelete = button("cmdDelete", "Delete");
  Command1 = button("Command1", "Check CDF");
  cmdOk = button("cmdOk", "OK");
  layout->addWidget(lblExplanation, 0, 0, 1, 2);
  layout->addWidget(List1, 1, 0, 6, 1);
  layout->addWidget(cmdNew, 1, 1);
  layout->addWidget(cmdEdit, 2, 1);
  layout->addWidget(cmdDelete, 3, 1);
  layout->addWidget(Command1, 4, 1);
  layout->addWidget(cmdOk, 6, 1);
  // Runs each button's handler inside vbrt::IgnoreErrors, because Qt does not support exceptions
  // passing through its signal delivery.
  auto wire = [this](QPushButton *b, void (frmIndicatorCutoffEditor::*handler)()) {
    connect(b, &QPushButton::clicked, this,
            [this, handler] { vbrt::IgnoreErrors([this, handler] { (this->*handler)(); }); });
  };
  wire(cmdNew, &frmIndicatorCutoffEditor::cmdNew_Click);
  wire(cmdEdit, &frmIndicatorCutoffEditor::cmdEdit_Click);
  wire(cmdDelete, &frmIndicatorCutoffEditor::cmdDelete_Click);
  wire(Command1, &frmIndicatorCutoffEditor::Command1_Click);
  wire(cmdOk, &frmIndicatorCutoffEditor::cmdOk_Click);
  // Also fires when the list loses its current row, which turns Edit and Delete off.
  connect(List1, &QListWidget::currentRowChanged, this, [this] { SetCommandButtonEnabledProperties(); });
  setClosePolicy(ClosePolicy::Hide);
  // Kept as a replaceable function, so cmdNew_Click and cmdEdit_Click test that it is set before
  // calling it.
  AskForValue = [](double &value) {
    frmEditCutoff dialog;
    bool canceled = true;
    dialog.ShowCutoffEditor(value, canceled);
    dialog.UnloadTheForm();
    return !canceled;
  };
  modMiscellaneousCode::CenterForm(*this);
}

void frmIndicatorCutoffEditor::ShowCutoffEditor(clsVariographySet &set, const std::vector<double> &eastings,
                                                const std::vector<double> &northings,
                                                const std::vector<double> &depths,
                                                const std::vector<double> &values,
                                                const std::vector<bool> &include, bool useOnlySelected) {
  // The caller's own set is edited, not a copy, so it must stay alive while the editor is in use.
  mSet = &set;
  // Arrays from 1; a short array of any kind leaves the data out.
  const size_t n = values.empty() ? 0 : values.size() - 1;
  // Cut back to the placeholder at index 0 first, so data from an earlier call is not counted when
  // the new arrays are refused.
  mEastings.assign(1, 0.0);
  mNorthings.assign(1, 0.0);
  mDepths.assign(1, 0.0);
  mValues.assign(1, 0.0);
  mInclude.assign(1, false);
  // Index n must exist in every array: 4 values give n = 3, so the others need at least 4 entries.
  // Longer arrays are cut to n + 1.
  if (n > 0 && eastings.size() > n && northings.size() > n && depths.size() > n && include.size() > n) {
    mEastings.assign(eastings.begin(), eastings.begin() + static_cast<long>(n + 1));
    mNorthings.assign(northings.begin(), northings.begin() + static_cast<long>(n + 1));
    mDepths.assign(depths.begin(), depths.begin() + static_cast<long>(n + 1));
    mValues.assign(values.begin(), values.begin() + static_cast<long>(n + 1));
    mInclude.assign(include.begin(), include.begin() + static_cast<long>(n + 1));
    mUseOnlySelected = useOnlySelected;
  }
  PopulateListBoxWithIndicatorCutoffs(set);
  if (set.Count() > 0)
    List1->setCurrentRow(0);
  // Needed as well as the row signal, since an empty set selects no row and sends none.
  SetCommandButtonEnabledProperties();
  ShowModal();
}

// The comparison with existing cutoffs is exact, so 5 and 5.0001 may stand side by side. It covers
// the whole set, including a cutoff that is being edited.
void frmIndicatorCutoffEditor::CheckNewCutoffValue(double cutoffValue, const clsVariographySet &set,
                                                   bool &ok) {
  ok = true;
  QString refusal;
  // The same number marks an empty box in the "Edit Cutoff" dialog, so it cannot also be a cutoff.
  if (cutoffValue == -1e20)
    refusal = "-1e+20 is not a valid cutoff value.";
  else if (cutoffValue == -999)
    refusal = "-999 is not a valid cutoff value.";
  else
    for (long i = 1; i <= set.Count(); ++i)
      if (set.Cutoff(i).Cutoff == cutoffValue)
        refusal = QString::fromStdString("Cutoff value of " + vbrt::GeneralNumber(cutoffValue) +
                                         " already exists.");
  if (!refusal.isEmpty()) {
    forms::MsgBox(refusal, forms::vbOKOnly);
    ok = false;
  }
}

void frmIndicatorCutoffEditor::PopulateListBoxWithIndicatorCutoffs(const clsVariographySet &set) {
  const std::vector<double> cutoffs = set.ReturnArrayOfCutoffValues();
  std::vector<double> counts;
  bool counted = false;
  // Cutoffs and counts both run from 1. A cutoff of 2.5 with 7 data at or below it is listed as
  // "2.5(7)", or as "2.5(NA)" when the counting did not succeed.
  modGeneralModeling::CheckCutoffsAgainstData(mValues, mInclude, mUseOnlySelected, cutoffs, counts, false,
                                              counted);
  // Clearing drops the current row, so after a change Edit and Delete are disabled until a row is
  // current again.
  List1->clear();
  for (size_t i = 1; i < cutoffs.size(); ++i) {
    const std::string count =
        counted && i < counts.size() ? vbrt::GeneralNumber(counts[i]) : std::string("NA");
    List1->addItem(QString::fromStdString(vbrt::GeneralNumber(cutoffs[i]) + "(" + count + ")"));
  }
}

void frmIndicatorCutoffEditor::SetCommandButtonEnabledProperties() {
  const bool chosen = List1->currentRow() >= 0;
  // New is disabled once the list holds 10 cutoffs.
  cmdNew->setEnabled(List1->count() < 10);
  cmdEdit->setEnabled(chosen);
  cmdDelete->setEnabled(chosen);
  cmdOk->setEnabled(true);
}

void frmIndicatorCutoffEditor::cmdNew_Click() {
  if (!mSet)
    return;
  // Makes the dialog open with an empty box.
  double value = -1e20;
  if (AskForValue && AskForValue(value)) {
    bool ok = false;
    CheckNewCutoffValue(value, *mSet, ok);
    if (ok) {
      clsVariographyCutoff cutoff;
      // The reset comes before the assignment so that it cannot overwrite the typed value.
      cutoff.ReSetClass(-999, true);
      cutoff.Cutoff = value;
      mSet->AddCutoff(cutoff);
      // Rebuilt after an addition alone; a cancelled or refused entry leaves the list and its
      // selection as they are.
      PopulateListBoxWithIndicatorCutoffs(*mSet);
    }
  }
  SetCommandButtonEnabledProperties();
}

void frmIndicatorCutoffEditor::cmdEdit_Click() {
  const int position = List1->currentRow();
  if (!mSet || position < 0)
    return;
  // Rows run from 0 and cutoffs from 1: row 0 is cutoff 1.
  const double old = mSet->Cutoff(position + 1).Cutoff;
  double value = old;
  // An unchanged value is dropped here, because CheckNewCutoffValue would find the cutoff itself
  // in the set and report it as already existing.
  if (AskForValue && AskForValue(value) && value != old) {
    bool ok = false;
    CheckNewCutoffValue(value, *mSet, ok);
    // The set looks the cutoff up by its old value. The list is rebuilt whether or not the change
    // succeeded, so it shows what the set holds.
    if (ok && !mSet->ChangeCutoffValue(old, value))
      forms::MsgBox("error updating cutoff values", forms::vbOKOnly);
    PopulateListBoxWithIndicatorCutoffs(*mSet);
  }
  SetCommandButtonEnabledProperties();
}

void frmIndicatorCutoffEditor::cmdDelete_Click() {
  const int position = List1->currentRow();
  if (!mSet || position < 0)
    return;
  // Deletes by value rather than by position, at once and without asking.
  mSet->DeleteCutoff(mSet->Cutoff(position + 1).Cutoff);
  PopulateListBoxWithIndicatorCutoffs(*mSet);
  SetCommandButtonEnabledProperties();
}

void frmIndicatorCutoffEditor::Command1_Click() {
  if (!mSet)
    return;
  bool result = false;
  // Takes the live set, so cutoffs just added or changed are part of the check.
  modGeneralModeling::CheckIndicatorCutoffCDF(mEastings, mNorthings, mDepths, mValues, mInclude,
                                              mUseOnlySelected, *mSet, result);
}
