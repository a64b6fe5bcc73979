#pragma once
// The general spreadsheet window: a recordset in a read-only grid, its fixed fields first,
// its hidden fields left out, with the grid outputs on the tool bar.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/ui/marssim/MARSSIMGridOutputs.h"

namespace dao {
class Recordset;
}
namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms
class QPushButton;

class frmMARSSIMGeneralSpreadsheet : public forms::DialogBase {
public:
  explicit frmMARSSIMGeneralSpreadsheet(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  MARSSIMGridOutputs::ReportTargets &Reports() { return mReports; }
  void setReadOnly(bool readOnly) { mReadOnly = readOnly; }
  // An empty caption keeps "General Spreadsheet".
  void setUserFormCaption(const std::string &caption) {
    if (!caption.empty())
      mCaption = caption;
  }
  void setMakeAutoDocumentationAvailable(bool available) { mAutoDocumentation = available; }
  void setFieldsToBeFixedColumns(const std::vector<long> &fields) { mFixed = fields; }
  void setFieldsToSuppress(const std::vector<long> &fields) { mSuppressed = fields; }
  void setNumberOfFixedRows(long rows) { mFixedRows = rows; }
  void setRecordsetToShow(std::shared_ptr<dao::Recordset> records) { mRecords = std::move(records); }
  void setHostForm(QWidget *host) { mHost = host; }

  // Fills the grid from the recordset and shows the window modally.
  void LaunchTheSpreadSheet();
  // Fills the grid only (what LaunchTheSpreadSheet shows).
  void FillTheGrid();

  forms::FormsToolBar *Toolbar1;
  forms::FlexGrid *MSFlexGrid1;
  QPushButton *Command1, *cmdHelp, *Command2;

private:
  void ToolbarClick(const QString &key);

  long mRiskHelpContextID = 5009;
  MARSSIMGridOutputs::ReportTargets mReports;
  bool mReadOnly = true, mAutoDocumentation = false;
  std::string mCaption = "General Spreadsheet";
  std::vector<long> mFixed, mSuppressed;
  long mFixedRows = 1;
  std::shared_ptr<dao::Recordset> mRecords;
  QWidget *mHost = nullptr;
};
