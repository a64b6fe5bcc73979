/*
 * Shows a recordset of chemical parameters in a modal grid and, when the window closes, checks the
 * grid and writes it back. ShowTheForm and CloseAndWriteBack both take the field order from
 * FieldLists, so a column is saved to the field it was filled from. mRecords has to be set before
 * ShowTheForm, and mFilled carries the result of the filling over to the close. The tool bar hands
 * the same grid to the shared output routines.
 */
#include "risklib/humanhealth/frmHHToxicologicalEditor.h"

#include <QAction>
#include <QCloseEvent>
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
#include "platform/vbrt/RtError.h"
#include "risklib/common/FlexGridOutputs.h"
#include "risklib/common/WindowPlacement.h"
#include "risklib/humanhealth/modHHCommonDatabase.h"

namespace {

// The first value column; the descriptive columns before it are not checked.
constexpr int kFirstValueColumn = 5;

} // namespace

frmHHToxicologicalEditor::frmHHToxicologicalEditor(QWidget *parent) : forms::DialogBase(parent) {
  setObjectName("frmHHToxicologicalEditor");
  setWindowTitle("Chemical Parameters");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  resize(forms::Twips::ToPixels(12390), forms::Twips::ToPixels(5745));
  setClosePolicy(ClosePolicy::Hide);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto *top = new QHBoxLayout;
  Toolbar1 = new forms::FormsToolBar(this);
  Toolbar1->setObjectName("Toolbar1");
  Toolbar1->AddButton("PrintTool", "Print");
  Toolbar1->AddButton("CopyToFloppyTool", "CopyToFloppy");
  Toolbar1->AddButton("AddToReport", "Add To Report");
  Toolbar1->AddButton("copy", "copy");
  Toolbar1->AddButton("excel", "Export To Excel");
  cmdHelp = new QPushButton("Help", this);
  cmdHelp->setObjectName("cmdHelp");
  top->addWidget(Toolbar1);
  top->addWidget(cmdHelp);
  top->addStretch();
  layout->addLayout(top);
  MSFlexGrid1 = new forms::FlexGrid(this);
  MSFlexGrid1->setObjectName("MSFlexGrid1");
  layout->addWidget(MSFlexGrid1, 1);
  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName("StatusBar1");
  layout->addWidget(StatusBar1);
  connect(Toolbar1, &forms::FormsToolBar::ButtonClick, this,
          [this](const QString &key) { ToolbarClick(key); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { forms::HelpViewer::SendF1(cmdHelp); });
  plova::CenterFormOnScreen(*this);
  plova::SetHelpContextIds(*this, mRiskHelpContextID);
}

// The five fixed fields take columns 0 to 4, which is why kFirstValueColumn is 5; the two have to
// change together. The hidden field must not be one of positions 0 to 4, because the mapping
// refuses a field that is both fixed and hidden.
void frmHHToxicologicalEditor::FieldLists(std::vector<long> &fixed, std::vector<long> &hidden) const {
  if (!mRecords)
    vbrt::Raise(91);
  fixed = {0, 1, 2, 3, 4};
  hidden = {modHHCommonDatabase::FieldIndexInRecordset(*mRecords, "TableIndexer")};
}

void frmHHToxicologicalEditor::ShowTheForm(const std::string &reportDirectory,
                                           const std::string &reportName) {
  mReportDirectory = reportDirectory;
  mReportName = reportName;
  // Set again at every showing, since the report name can differ from one call to the next.
  Toolbar1->Button("AddToReport")->setVisible(!reportName.empty());
  std::vector<long> fixed, hidden;
  FieldLists(fixed, hidden);
  modHHCommonDatabase::SetupRecordsetEditor(MSFlexGrid1, mRecords, fixed, hidden, 1, mFilled);
  ShowModal();
}

// Stops at the first bad cell, reports it and makes it the current cell. Row 0 holds the headings
// and empty cells pass. For example 0 and 2.5 pass, -0.5 fails with the extra sentence about
// values below zero, and "n/a" fails without it.
void frmHHToxicologicalEditor::CheckToxicologicalEntries(forms::FlexGrid &grid, bool &ok) {
  ok = true;
  for (int r = 1; r < grid.Rows(); ++r)
    for (int c = kFirstValueColumn; c < grid.Cols(); ++c) {
      const QString text = grid.TextMatrix(r, c);
      if (text.isEmpty())
        continue;
      const std::string value = text.toStdString();
      const bool number = vbrt::IsNumeric(value);
      if (number && vbrt::CDbl(value) >= 0)
        continue;
      ok = false;
      forms::MsgBox("An invalid entry '" + text + "' occured in column " + grid.TextMatrix(0, c) + " for " +
                        grid.TextMatrix(r, 0) + (number ? ".  Tox values must not be less than zero." : "."),
                    forms::vbInformation, "KOVA");
      grid.SetRow(r);
      grid.SetCol(c);
      return;
    }
}

// Returns whether the window may close. After a bad entry, Yes closes it without touching the
// recordset and No keeps it open.
bool frmHHToxicologicalEditor::CloseAndWriteBack() {
  bool ok = true;
  CheckToxicologicalEntries(*MSFlexGrid1, ok);
  if (!ok) {
    // The grid cannot be edited: the analyst may leave without writing it back.
    return forms::MsgBox("Do you want to close the chemical parameters without writing the grid back?",
                         forms::vbYesNo | forms::vbQuestion, "KOVA") == forms::vbYes;
  }
  // A grid that could not be filled completely does not stand for the table.
  if (!mFilled || !mRecords)
    return true;
  std::vector<long> fixed, hidden, fieldToColumn, columnToField;
  FieldLists(fixed, hidden);
  bool mapped = false;
  modHHCommonDatabase::MapRecordsetFieldsToGrid(mRecords->Fields().Count(), fixed, hidden,
                                                modHHCommonDatabase::kHiddenField, fieldToColumn,
                                                columnToField, mapped);
  if (mapped) {
    bool saved = false;
    modHHCommonDatabase::SaveGridToRecordset(MSFlexGrid1, *mRecords, columnToField, saved);
  }
  return true;
}

void frmHHToxicologicalEditor::closeEvent(QCloseEvent *event) {
  // The write back has to come before the base handler, which carries out the close.
  if (!CloseAndWriteBack()) {
    event->ignore();
    return;
  }
  forms::DialogBase::closeEvent(event);
}

void frmHHToxicologicalEditor::ToolbarClick(const QString &key) {
  // The keys must match those given to AddButton in the constructor. The lambda reads the report
  // name when it runs, so it uses the one from the latest ShowTheForm.
  FlexGridOutputs::RunToolbarKey(
      *MSFlexGrid1, key, {"PrintTool", "copy", "CopyToFloppyTool", "AddToReport", "excel"},
      {"toxicological_profiles.csv", "toxicological_profiles", true,
       [this] { FlexGridOutputs::AddToReport(*MSFlexGrid1, mReportName, windowTitle().toStdString()); }});
}
