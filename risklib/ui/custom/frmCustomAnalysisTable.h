#pragma once
// The "Custom Analysis" window of the custom screening (see CustomScreen).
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

class frmCustomAnalysisTable : public forms::DialogBase {
public:
  explicit frmCustomAnalysisTable(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long id) { mRiskHelpContextID = id; }
  const std::string &HTMLReportName() const { return mReportName; }
  void setHTMLReportName(const std::string &name) { mReportName = name; }
  const std::string &HTMLReportDirectory() const { return mReportDirectory; }
  void setHTMLReportDirectory(const std::string &directory) { mReportDirectory = directory; }

  // Fills the grid (the lists from element 1; the media that tell the rows apart, when given,
  // in a column of their own) and shows the window modally; nothing is shown without a
  // contaminant.
  void ShowScreeningValues(dao::Recordset &records, const std::vector<long> &customIndexes,
                           const std::vector<double> &concentrations, long namesFieldIndex,
                           long casFieldIndex, const std::string &reportDirectory,
                           const std::string &reportName, const std::vector<std::string> &media = {});
  // Fills the grid only; false without a contaminant. Before the window shows, the analyst
  // is told of the values left unscreened for their separators.
  bool FillTheGrid(dao::Recordset &records, const std::vector<long> &customIndexes,
                   const std::vector<double> &concentrations, long namesFieldIndex, long casFieldIndex,
                   const std::vector<std::string> &media = {});

  forms::FormsToolBar *Toolbar1;
  forms::FlexGrid *MSFlexGrid1;

private:
  void ToolbarClick(const QString &key);
  long mRiskHelpContextID = 2006;
  std::string mReportName, mReportDirectory;
  // What the last fill left unscreened for its separators (empty: nothing).
  std::string mUnreadValuesMessage;
};
