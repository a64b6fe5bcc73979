#pragma once
// "Univariate Statistics": one row per contaminant and one column per statistic. The
// check boxes choose the visible columns, a click on a column's header sorts the rows by
// it, and the outputs take the checked columns in the order the rows are shown.
#include <string>
#include <vector>

#include <QDialog>

#include "risklib/ui/common/ResultOutputs.h"

namespace forms {
class FlexGrid;
class FormsCheckBox;
class FormsOptionButton;
class FormsToolBar;
} // namespace forms

class QPushButton;

class frmStatisticsUnivariate : public QDialog {
public:
  explicit frmStatisticsUnivariate(QWidget *parent = nullptr);

  static constexpr int kStatistics = 28;

  const std::string &HTMLReportName() const { return mHTMLReportName; }
  const std::string &HTMLReportDirectory() const { return mHTMLReportDirectory; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  // The records of every contaminant, element 0 first; contaminant c owns the records from
  // its first position (1-based) to the next one's first position less 1.
  void setUniqueContaminants(const std::vector<std::string> &names) { mNames = names; }
  void setContaminantRecordFirstPositions(const std::vector<long> &positions) { mFirstPositions = positions; }
  void setEastings(const std::vector<double> &values) { mEastings = values; }
  void setNorthings(const std::vector<double> &values) { mNorthings = values; }
  void setDepths(const std::vector<double> &values) { mDepths = values; }
  void setDataValues(const std::vector<double> &values) { mValues = values; }
  void setDetectFlags(const std::vector<long> &flags) { mDetectFlags = flags; }
  // The natural width of every grid column in twips, by grid column.
  const std::vector<double> &ColumnWidths() const { return mColumnWidths; }

  // Computes the table and shows the window modally; returns when it is closed.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  // Computes the statistics into the grid (what ShowTheForm does before showing).
  void FillTheGrid();
  void HideShowFlexGridColumns();
  void DumpSelectedStatisticsToHiddenFlexGrid();
  const plova::TextGrid &ExportTable() const { return mExport; }
  // Sorts the rows by the statistic of a grid column (1 .. 28), as a click on its header
  // does with the chosen direction.
  void SortByColumn(int column);

  forms::FlexGrid *MSFlexGrid1;
  std::vector<forms::FormsCheckBox *> chkUniStat;
  forms::FormsOptionButton *optSortAscending, *optSortDescending;
  forms::FormsToolBar *Toolbar1;
  QPushButton *cmdHelp;

  void MSFlexGrid1_Click();
  void Toolbar1_ButtonClick(const std::string &key);

private:
  // The generic sort of the chosen direction (none when neither is chosen).
  int SortOrder() const;

  std::string mHTMLReportName, mHTMLReportDirectory;
  long mRiskHelpContextID = 1049;
  std::vector<std::string> mNames;
  std::vector<long> mFirstPositions, mDetectFlags;
  std::vector<double> mEastings, mNorthings, mDepths, mValues, mColumnWidths;
  plova::TextGrid mExport;
};
