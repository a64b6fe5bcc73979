#pragma once
// "Quantile Test": the quantile test of a survey unit (the first data set) against a
// reference area (the second), each named, at an approximate level the analyst picks, with r and k from
// the project's quantile tables (or computed for sizes the tables do not hold) and the actual
// level they give. Without both numbers, or where they do not hold the level, it states no
// verdict and says why.
#include <string>
#include <vector>

#include <QDialog>

#include "risklib/stats/NonDetectNote.h"
#include "risklib/stats/modStats.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace dao {
class Database;
}
namespace forms {
class FormsComboBox;
}

class frmStatisticsQuantileTest : public QDialog {
public:
  explicit frmStatisticsQuantileTest(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  const std::vector<double> &DataValuesContaminantOne() const { return mData1; }
  void setDataValuesContaminantOne(const std::vector<double> &values) { mData1 = values; }
  const std::vector<double> &DataValuesContaminantTwo() const { return mData2; }
  void setDataValuesContaminantTwo(const std::vector<double> &values) { mData2 = values; }
  void setContaminantOne(const std::string &name) { mName1 = name; }
  void setContaminantTwo(const std::string &name) { mName2 = name; }
  // How many of each set's values are non-detects and the value they were ranked at.
  void setNonDetects(const modStats::NonDetects &nonDetects) { mNonDetects = nonDetects; }
  void setDatabase(dao::Database *database) { mDatabase = database; }
  double Alpha() const { return mAlpha; }
  const modStats::QuantileOutcome &Outcome() const { return mOutcome; }

  // The window's loading: centred, its help context given, the level list filled (its
  // first entry runs the test) and the test shown once more.
  void FormLoad();
  // Loads and shows the window modally.
  void ShowTheForm();
  void PopulateComboBox();
  void PopulateForm();
  void cmbAlpha_Click();

  // The frame of the test, captioned with the two data sets' names.
  QGroupBox *Frame1;
  // Holds Frame1, which scrolls when its texts need more height than the window has.
  QScrollArea *scrFrame1;
  forms::FormsComboBox *cmbAlpha;
  QLabel *lblTestType, *lblSurveySamples, *lblReferenceSamples, *lblAlpha, *Label4, *Label5,
      *lblTwoPopulationsHaveSameMean, *lblNonDetects;
  QPushButton *cmdOK, *cmdHelp;

protected:
  void showEvent(QShowEvent *event) override;

private:
  std::vector<double> mData1, mData2;
  std::string mName1, mName2;
  modStats::NonDetects mNonDetects;
  dao::Database *mDatabase = nullptr;
  double mAlpha = 0;
  long mRiskHelpContextID = 1023;
  modStats::QuantileOutcome mOutcome;
};
