#pragma once
// "Histogram for <analyte>": the values of one analyte counted into equal bins, with a
// grid of their summary statistics and a grid of their percentiles. The tool bar prints,
// saves, copies, exports or adds to the current report the statistics grid.
#include <QDialog>

#include <string>
#include <vector>

#include "risklib/marssim/HistogramStatistics.h"
#include "risklib/ui/common/ResultOutputs.h"

class QChart;
class QChartView;
class QLabel;
class QPushButton;

namespace forms {
class FlexGrid;
class FormsToolBar;
} // namespace forms

class frmStatisticsHistogram : public QDialog {
public:
  explicit frmStatisticsHistogram(QWidget *parent = nullptr);
  ~frmStatisticsHistogram() override;

  const std::string &HTMLReportDirectory() const { return mHTMLReportDirectory; }
  const std::string &HTMLReportName() const { return mHTMLReportName; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  const std::string &Title() const { return mTitle; }
  const std::string &FootnoteText() const { return mFootnoteText; }
  const std::vector<long> &DetectFlags() const { return mDetectFlags; }
  const std::vector<double> &DataValues() const { return mDataValues; }
  bool Ok() const { return mOk; }

  // Sets the window up and shows it modally; returns when it is hidden, or at once when the
  // values cannot be plotted (all equal), after saying so.
  void ShowTheForm(const std::vector<double> &adDataValues, const std::vector<long> &alDetectFlags,
                   const std::string &asAnalyte, const std::string &asFootnoteText,
                   const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName);
  // The set-up without the modal show; Ok() says whether the window can be shown.
  void PrepareTheForm(const std::vector<double> &adDataValues, const std::vector<long> &alDetectFlags,
                      const std::string &asAnalyte, const std::string &asFootnoteText,
                      const std::string &asHTMLReportDirectory, const std::string &asHTMLReportName);
  // Fills both grids from the values and flags.
  void SetupFlexGrid();
  const HistogramStatistics::Bins &Bins() const { return mBins; }
  const plova::TextGrid &StatisticsGrid() const { return mStatistics; }

  void Toolbar1_ButtonClick(const std::string &key);

  forms::FormsToolBar *Toolbar1;
  QChartView *MSChart1;
  QLabel *lblFootnote;
  forms::FlexGrid *MSFlexGrid1, *MSFlexGrid2;
  QPushButton *Command1, *cmdHelp;

private:
  bool SetupHistogram();
  void DrawChart();
  static void FillGrid(forms::FlexGrid &grid, const plova::TextGrid &cells);

  std::string mHTMLReportDirectory, mHTMLReportName, mTitle, mFootnoteText;
  long mRiskHelpContextID = 1023;
  std::vector<long> mDetectFlags;
  std::vector<double> mDataValues;
  bool mOk = false;
  HistogramStatistics::Bins mBins;
  plova::TextGrid mStatistics;
};
