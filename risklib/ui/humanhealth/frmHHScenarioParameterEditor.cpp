/*
 * Shows one scenario table at a time in a grid and follows the combo box. The caller hands over
 * the collection first, and ShowTheForm then fills the list; selecting its first entry triggers
 * ShowEntry, which loads the grid. Each later choice checks the table on show before replacing it,
 * and a failed check puts the old selection back. mPreviousParameterSet and mPreviousListIndex
 * remember the table on show, and an empty name means that there is nothing to check yet.
 */
#include "risklib/ui/humanhealth/frmHHScenarioParameterEditor.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "platform/dao/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/FormsToolBar.h"
#include "platform/forms/HelpViewer.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Twips.h"
#include "platform/vbrt/Format.h"
#include "risklib/humanhealth/colHHScenarioParameters.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/humanhealth/modHHCommonDatabaseGrid.h"

namespace {

bool NonNegativeNumber(const QString &text) {
  const std::string value = text.toStdString();
  // The numeric test comes first so that CDbl is called only on text that passed it. Zero is
  // accepted and -0.1 is not.
  return vbrt::IsNumeric(value) && vbrt::CDbl(value) >= 0;
}

} // namespace

frmHHScenarioParameterEditor::frmHHScenarioParameterEditor(QWidget *parent)
    : HHGridEditorWindow("frmHHScenarioParameterEditor", "Scenario Parameters", 11265, 4516, parent) {
  MakeToolBar("Copy", "Export to Excel");
  Rows()->addWidget(Toolbar1);
  auto *row = new QHBoxLayout;
  Combo1 = new QComboBox(this);
  Combo1->setObjectName("Combo1");
  Combo1->setFixedWidth(forms::Twips::ToPixels(3900));
  MakeHelpButton();
  cmdHelp->setFixedSize(forms::Twips::ToPixels(1335), forms::Twips::ToPixels(375));
  row->addWidget(Combo1);
  row->addWidget(cmdHelp);
  row->addStretch();
  Rows()->addLayout(row);
  FinishWindow();
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) { ShowEntry(index); });
}

// Row 0 holds the headers, so the scan starts at 1 and the number in the message is the grid's own
// row index. It stops at the first bad row; a grid with nothing but headers passes.
void frmHHScenarioParameterEditor::CheckScenarioParameters(forms::FlexGrid &grid, bool &ok) {
  ok = true;
  const int last = grid.Cols() - 1;
  for (int r = 1; r < grid.Rows(); ++r) {
    if (NonNegativeNumber(grid.TextMatrix(r, last)))
      continue;
    ok = false;
    forms::MsgBox(QString("An invalid entry appears in line %1.  All scenario entries must be numerical and "
                          "greater than or equal to zero.")
                      .arg(r),
                  forms::vbInformation, "KOVA");
    grid.SetRow(r);
    return;
  }
}

void frmHHScenarioParameterEditor::SetupTheParametersComboBox() {
  // Forgetting the previous table first keeps ShowEntry from checking the old grid when the new
  // list selects its first entry.
  mPreviousParameterSet.clear();
  mPreviousListIndex = -1;
  // Qt makes the first item added to an empty combo box current and signals it, which would call
  // ShowEntry while the list is still being filled.
  Combo1->blockSignals(true);
  Combo1->clear();
  if (mCollection)
    for (const auto &item : *mCollection)
      Combo1->addItem(QString::fromStdString(item->Key));
  // Going back to -1 makes the later setCurrentIndex(0) a real change. Without this the index
  // could already be 0, no signal would come and the grid would not be loaded.
  Combo1->setCurrentIndex(-1);
  Combo1->blockSignals(false);
  if (Combo1->count() > 0)
    Combo1->setCurrentIndex(0);
}

bool frmHHScenarioParameterEditor::SetupTheForm() {
  Toolbar1->Button("AddToReport")->setVisible(!mReportName.empty());
  SetupTheParametersComboBox();
  return Combo1->count() > 0;
}

void frmHHScenarioParameterEditor::ShowTheForm(const std::string &reportDirectory,
                                               const std::string &reportName) {
  // The report name must be stored before SetupTheForm, which uses it to show or hide the report
  // button.
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  if (SetupTheForm())
    ShowModal();
}

void frmHHScenarioParameterEditor::ShowEntry(int index) {
  // This is the nested call made by the restoring setCurrentIndex below. It uses up the flag and
  // leaves the grid alone, since the old table is still in it.
  if (mRestoringSelection) {
    mRestoringSelection = false;
    return;
  }
  if (!mCollection || index < 0)
    return;
  if (!mPreviousParameterSet.empty()) {
    bool ok = true;
    CheckScenarioParameters(*MSFlexGrid1, ok);
    if (!ok) {
      // Suppose table 0 fails its check and the analyst picks entry 2: the flag is set, the index
      // goes back to 0, the nested call clears the flag, and this call returns with table 0 still
      // in the grid.
      mRestoringSelection = true;
      Combo1->setCurrentIndex(mPreviousListIndex);
      return;
    }
  }
  const std::string key = Combo1->itemText(index).toStdString();
  // The pointer is borrowed from the collection's item and may be null, in which case each field
  // lookup below gives -1.
  dao::Recordset *records = mCollection->Item(key)->Recordset.get();
  const auto field = [records](const char *name) {
    return records ? modHHCommonDatabase::FieldIndexInRecordset(*records, name) : -1;
  };
  modHHCommonDatabase::SetupRecordsetEditor(MSFlexGrid1, records,
                                            {field("Description"), field("Symbol"), field("Unit")},
                                            {field("TableIndexer")}, 1);
  // Remembered only after the new table is set up, so that a refused change keeps the old name and
  // index.
  mPreviousParameterSet = key;
  mPreviousListIndex = index;
  // Indexes count from 0, so row 1 and column 3 exist only with at least two rows and four
  // columns.
  if (MSFlexGrid1->Rows() > 1 && MSFlexGrid1->Cols() > 3) {
    MSFlexGrid1->SetRow(1);
    MSFlexGrid1->SetCol(3);
  }
}

// With no table shown ok stays true and the window closes without a question. After a failed check
// the message about the bad line has already appeared before this question is asked, and any
// answer but Yes keeps the window open.
void frmHHScenarioParameterEditor::closeEvent(QCloseEvent *event) {
  bool ok = true;
  if (!mPreviousParameterSet.empty())
    CheckScenarioParameters(*MSFlexGrid1, ok);
  // The grid cannot be edited, so a table holding such an entry is let go on request.
  if (!ok &&
      forms::MsgBox("Do you want to close the scenario parameters anyway?  Nothing is changed in them.",
                    forms::vbYesNo | forms::vbQuestion, "KOVA") != forms::vbYes) {
    event->ignore();
    return;
  }
  forms::DialogBase::closeEvent(event);
}

// The report callback reads the report name and the chosen table's name when it runs, so it uses
// the selection of that moment.
void frmHHScenarioParameterEditor::ToolbarClick(const QString &key) {
  FlexGridOutputs::RunToolbarKey(
      *MSFlexGrid1, key, {"PrintTool", "copy", "CopyToFloppyTool", "AddToReport", "excel"},
      {"scenario_parameters.csv", true, [this] {
         FlexGridOutputs::AddToReport(*MSFlexGrid1, mReportName, Combo1->currentText().toStdString());
       }});
}
