#pragma once
// "Wilcoxon Rank Sum Test": the two-sided rank sum test of two independent data sets at
// the level the analyst picks, with the pooled ranking in a grid beside it. The ranking is
// made once; a new level only takes new critical values. Each rank sum is judged by the
// critical value of its own data set, each tail at half the chosen level.
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "risklib/stats/NonDetectNote.h"
#include "risklib/stats/modStats.h"
#include "risklib/ui/common/ResultOutputs.h"

class QGroupBox;
class QScrollArea;
class QLabel;
class QPushButton;
class QTableView;
class CriticalValues;
class RankGridModel;

namespace forms {
class FormsComboBox;
class FormsToolBar;
} // namespace forms

class frmStatisticsWilcoxonRankSumTest : public QDialog {
public:
  explicit frmStatisticsWilcoxonRankSumTest(QWidget *parent = nullptr);
  ~frmStatisticsWilcoxonRankSumTest() override;

  const std::string &HTMLReportDirectory() const { return mHTMLReportDirectory; }
  const std::string &HTMLReportName() const { return mHTMLReportName; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  bool Ok() const { return mOk; }
  const std::vector<double> &DataValuesContaminantOne() const { return mData1; }
  void setDataValuesContaminantOne(const std::vector<double> &values);
  const std::vector<double> &DataValuesContaminantTwo() const { return mData2; }
  void setDataValuesContaminantTwo(const std::vector<double> &values);
  double Alpha() const { return mAlpha; }
  void setAlpha(double alpha) { mAlpha = alpha; }
  void setTestType(long type) { mTestType = type; }
  void setContaminantOne(const std::string &name) { mName1 = name; }
  void setContaminantTwo(const std::string &name) { mName2 = name; }
  // How many of each set's values are non-detects and the value they were ranked at.
  void setNonDetects(const modStats::NonDetects &nonDetects) { mNonDetects = nonDetects; }
  // The ranking and verdict of the last computation (null before the first).
  const modStats::Ranking *Ranking() const { return mRanking.get(); }

  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  void PopulateComboBox();
  // Ranks the data sets (once) and shows the test at the chosen level.
  void PopulateForm();
  const plova::TextGrid &ExportGrid() const { return mExport; }
  // The ranking grid as the outputs read it.
  modOutputFunctions::GridCells RankingCells() const;

  forms::FormsToolBar *Toolbar1;
  QTableView *msflexWRS;
  QGroupBox *frmWRS;
  // Holds frmWRS, which scrolls when its texts need more height than the window has.
  QScrollArea *scrWRS;
  QLabel *lblHo, *lblHa, *lblmn, *lblContaminantOneStats, *lblSumofRanksContaminantOne,
      *lblContaminantTwoStats, *lblSumofRanksContaminantTwo, *lblCriticalValue, *lblConclusion,
      *lblNonDetects;
  forms::FormsComboBox *cmbAlpha;
  QPushButton *cmdOK, *cmdHelp;

  void cmbAlpha_Click();
  void Toolbar1_ButtonClick(const std::string &key);

protected:
  void showEvent(QShowEvent *event) override;

private:
  void RankOnce();
  void SizeRankingColumns();
  std::string Conclusion() const;
  void LoadFlexGrid();

  std::string mHTMLReportDirectory, mHTMLReportName, mName1, mName2, mConclusion;
  long mRiskHelpContextID = 1053;
  bool mOk = false;
  std::vector<double> mData1, mData2;
  double mAlpha = 0;
  long mTestType = 2;
  double mMean1 = 0, mMean2 = 0, mVariance1 = 0, mVariance2 = 0;
  modStats::NonDetects mNonDetects;
  std::shared_ptr<modStats::Ranking> mRanking;
  RankGridModel *mRankGrid = nullptr;
  plova::TextGrid mExport;
  std::unique_ptr<CriticalValues> mCriticalValues;
};
