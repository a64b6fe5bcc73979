#pragma once
// The general spreadsheet window of the custom screening (see ViewCustomValues): a
// recordset in a read-only grid under a tool bar; the close box hides the window.
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"

namespace dao {
class Recordset;
}
namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmGeneralSpreadsheet : public forms::DialogBase {
public:
  explicit frmGeneralSpreadsheet(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }
  const std::string &HTMLReportName() const { return mReportName; }
  void setHTMLReportName(const std::string &name) { mReportName = name; }
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  void setHTMLReportDirectory(const std::string &directory) { mReportDirectory = directory; }
  void setUserFormCaption(const std::string &caption) { mCaption = caption; }
  void setNumberOfFixedRows(long rows) { mFixedRows = rows; }
  void setFieldsToBeFixedColumns(const std::vector<long> &fields) { mFixed = fields; }
  void setFieldsToSuppress(const std::vector<long> &fields) { mSuppressed = fields; }
  void setHostForm(QWidget *host) { mHost = host; }
  void setRecordsetToShow(std::shared_ptr<dao::Recordset> records) { mRecords = std::move(records); }

  // Takes the lists, caption and report, fills the grid and shows the window modally; a
  // refused recordset gives an empty table.
  void LaunchTheSpreadSheet(const std::vector<long> &suppressed, const std::vector<long> &fixed,
                            const std::string &caption, const std::string &reportDirectory,
                            const std::string &reportName);
  void ViewTheRecordSet(dao::Recordset *records, const std::vector<long> &fixed,
                        const std::vector<long> &suppressed, long fixedRows);

  forms::FormsToolBar *Toolbar1;
  forms::FlexGrid *MSFlexGrid1;

private:
  void ToolbarClick(const QString &key);

  long mRiskHelpContextID = 2005;
  std::string mReportName, mReportDirectory, mCaption;
  std::vector<long> mFixed, mSuppressed;
  long mFixedRows = 1;
  QWidget *mHost = nullptr;
  std::shared_ptr<dao::Recordset> mRecords;
};
