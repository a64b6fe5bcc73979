#include "risklib/ui/humanhealth/frmHHToxicologicalEditor.h"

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
#include "risklib/humanhealth/modHHCommonDatabase.h"
#include "risklib/ui/common/FlexGridOutputs.h"
#include "risklib/ui/common/WindowPlacement.h"
#include "risklib/ui/humanhealth/modHHCommonDatabaseGrid.h"

namespace {

// The first value column; the descriptive columns before it are not checked.
constexpr int kFirstValueColumn = 5;

} // namespace

frmHHToxicologicalEditor::frmHHToxicologicalEditor(QWidget *parent)
    : HHGridEditorWindow("frmHHToxicologicalEditor", "Chemical Parameters", 12390, 4515, parent) {
  auto *top = new QHBoxLayout;
  MakeToolBar("copy", "Export To Excel");
  MakeHelpButton();
  top->addWidget(Toolbar1);
  top->addWidget(cmdHelp);
  top->addStretch();
  Rows()->addLayout(top);
  FinishWindow();
}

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
  Toolbar1->Button("AddToReport")->setVisible(!reportName.empty());
  std::vector<long> fixed, hidden;
  FieldLists(fixed, hidden);
  modHHCommonDatabase::SetupRecordsetEditor(MSFlexGrid1, mRecords, fixed, hidden, 1, mFilled);
  ShowModal();
}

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
      forms::MsgBox("An invalid entry '" + text + "' occurred in column " + grid.TextMatrix(0, c) + " for " +
                        grid.TextMatrix(r, 0) + (number ? ".  Tox values must not be less than zero." : "."),
                    forms::vbInformation, "KOVA");
      grid.SetRow(r);
      grid.SetCol(c);
      return;
    }
}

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
  if (!CloseAndWriteBack()) {
    event->ignore();
    return;
  }
  forms::DialogBase::closeEvent(event);
}

void frmHHToxicologicalEditor::ToolbarClick(const QString &key) {
  FlexGridOutputs::RunToolbarKey(
      *MSFlexGrid1, key, {"PrintTool", "copy", "CopyToFloppyTool", "AddToReport", "excel"},
      {"toxicological_profiles.csv", true,
       [this] { FlexGridOutputs::AddToReport(*MSFlexGrid1, mReportName, windowTitle().toStdString()); }});
}
