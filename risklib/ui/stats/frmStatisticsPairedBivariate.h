#pragma once
// "Paired Bivariate Statistics": the count, covariance and the Pearson, Spearman and
// Kendall correlations of two equally long series paired by position, and the worksheet of
// the Kendall rank scores.
#include <string>
#include <vector>

#include <QDialog>

#include "risklib/stats/modStats.h"

class QPushButton;
class QTableView;

namespace forms {
class FlexGrid;
}

class frmStatisticsPairedBivariate : public QDialog {
public:
  explicit frmStatisticsPairedBivariate(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setDataValuesContaminantOne(const std::vector<double> &values) { mData1 = values; }
  void setDataValuesContaminantTwo(const std::vector<double> &values) { mData2 = values; }
  void setContaminantOne(const std::string &name) { mName1 = name; }
  void setContaminantTwo(const std::string &name) { mName2 = name; }
  const modStats::KendallWorksheet &Worksheet() const { return mWorksheet; }

  // The window's loading: centred, its help context given, the statistics computed.
  void FormLoad();
  void PostTheStatResults();
  // Loads and shows the window modally.
  void ShowTheForm();

  forms::FlexGrid *MSFlexGrid1;
  QTableView *msKendall;
  QPushButton *cmdHelp;

private:
  std::vector<double> mData1, mData2;
  std::string mName1, mName2;
  long mRiskHelpContextID = 1023;
  modStats::KendallWorksheet mWorksheet;
};
