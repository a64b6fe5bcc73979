#pragma once
// "Sign Test": the paired sign test of two equally long series (or of a series against a
// decision criterion repeated once per value), one-sided or two-sided at the level the
// analyst picks. Its results go to the printer, a file, the clipboard, a workbook and the
// current report. A two-sided test takes half of the chosen level in each tail, so that
// its verdict is that of the level it shows.
#include <string>
#include <vector>

#include <QDialog>

#include "risklib/stats/modStats.h"
#include "risklib/ui/common/ResultOutputs.h"

class QGroupBox;
class QLabel;
class QPushButton;
class CriticalValues;

namespace forms {
class FormsComboBox;
class FormsToolBar;
} // namespace forms

class frmStatisticsSignTest : public QDialog {
public:
  explicit frmStatisticsSignTest(QWidget *parent = nullptr);
  ~frmStatisticsSignTest() override;

  const std::string &HTMLReportDirectory() const { return mHTMLReportDirectory; }
  const std::string &HTMLReportName() const { return mHTMLReportName; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  const std::vector<double> &DataValuesContaminantOne() const { return mData1; }
  void setDataValuesContaminantOne(const std::vector<double> &values) { mData1 = values; }
  const std::vector<double> &DataValuesContaminantTwo() const { return mData2; }
  void setDataValuesContaminantTwo(const std::vector<double> &values) { mData2 = values; }
  double Alpha() const { return mAlpha; }
  void setAlpha(double alpha) { mAlpha = alpha; }
  void setTestType(long type) { mTestType = type; }
  void setContaminantOne(const std::string &name) { mName1 = name; }
  void setContaminantTwo(const std::string &name) { mName2 = name; }
  // The outcome of the last computation.
  const modStats::SignTestOutcome &Outcome() const { return mOutcome; }

  // Fills the window and shows it modally; returns when it is hidden.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  // Fills the alpha list; choosing its first entry computes the test.
  void PopulateComboBox();
  void PopulateForm();
  // The export grid: one column of the shown texts.
  const plova::TextGrid &ExportGrid() const { return mExport; }

  forms::FormsToolBar *Toolbar1;
  QGroupBox *frmSignTest;
  QLabel *lblTestType, *lblNSummary, *lblAlpha, *lblHo, *lblHa, *lblTwoPopulationsHaveSameMean;
  forms::FormsComboBox *cmbAlpha;
  QPushButton *cmdOK, *cmdHelp;

  void cmbAlpha_Click();
  void Toolbar1_ButtonClick(const std::string &key);

private:
  void LoadFlexGrid();
  std::string Conclusion() const;

  std::string mHTMLReportDirectory, mHTMLReportName, mName1, mName2, mConclusion;
  long mRiskHelpContextID = 1052;
  std::vector<double> mData1, mData2;
  double mAlpha = 0;
  long mTestType = 1;
  modStats::SignTestOutcome mOutcome;
  plova::TextGrid mExport;
  std::unique_ptr<CriticalValues> mCriticalValues;
};
