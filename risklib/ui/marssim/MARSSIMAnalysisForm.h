#pragma once
// What the sign test and the rank sum test windows of a MARSSIM data analysis share: the
// five step frames with their verdict words and sentences, the overall line, the
// retrospective power curve of the design and of the survey, and the tool bar that prints
// the results, writes them to a comma-separated file, copies them to the clipboard,
// exports them to a workbook or appends them with the power curve to the current report.
// All results are worked out before the window is shown and do not change while it is.
#include <QDialog>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "risklib/marssim/MARSSIMAnalysisSteps.h"
#include "risklib/marssim/MARSSIMAnalysisWindows.h"
#include "risklib/ui/common/ResultOutputs.h"

class QGroupBox;
class QLabel;
class QPushButton;
class CriticalValues;

namespace dao {
class Database;
}
namespace forms {
class FormsToolBar;
class PictureBox;
} // namespace forms

class MARSSIMAnalysisForm : public QDialog {
public:
  ~MARSSIMAnalysisForm() override;

  const std::string &NameofLockedDesign() const { return mNameofLockedDesign; }
  const std::string &HTMLReportDirectory() const { return mHTMLReportDirectory; }
  const std::string &HTMLReportName() const { return mHTMLReportName; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  long NumberofOriginalSamples() const { return mOutcome.numberOfOriginalSamples; }
  void setNumberofOriginalSamples(long n) {
    mAnalysis.numberOfOriginalSamples = mOutcome.numberOfOriginalSamples = n;
  }
  long NumberofActualSamples() const { return mOutcome.numberOfActualSamples; }
  long NumberofReferenceSamples() const { return mOutcome.numberOfReferenceSamples; }
  void setNumberofReferenceSamples(long n) {
    mAnalysis.numberOfReferenceSamples = mOutcome.numberOfReferenceSamples = n;
  }
  double Alpha() const { return mAnalysis.alpha; }
  void setAlpha(double value) { mAnalysis.alpha = value; }
  double Beta() const { return mAnalysis.beta; }
  void setBeta(double value) { mAnalysis.beta = value; }
  double DCGLemc() const { return mAnalysis.dcglEmc; }
  void setDCGLemc(double value) { mAnalysis.dcglEmc = value; }
  double Sigma() const { return mAnalysis.sigma; }
  void setSigma(double value) { mAnalysis.sigma = value; }
  double LBGR() const { return mAnalysis.lbgr; }
  void setLBGR(double value) { mAnalysis.lbgr = value; }
  double DCGLw() const { return mAnalysis.dcglW; }
  void setDCGLw(double value) { mAnalysis.dcglW = value; }
  long ClassType() const { return mAnalysis.classType; }
  void setClassType(long value) { mAnalysis.classType = value; }
  long TestType() const { return mAnalysis.testType; }
  void setTestType(long value) { mAnalysis.testType = value; }
  const std::vector<double> &SurveyData() const { return mAnalysis.surveyData; }
  void setSurveyData(const std::vector<double> &values) { mAnalysis.surveyData = values; }
  const std::vector<double> &BackgroundData() const { return mAnalysis.backgroundData; }
  void setBackgroundData(const std::vector<double> &values) { mAnalysis.backgroundData = values; }
  void setContaminantName(const std::string &name) { mAnalysis.contaminantName = name; }
  void setBackgroundName(const std::string &name) { mAnalysis.backgroundName = name; }
  // The project database; the analysis reads nothing from it.
  void setDatabase(dao::Database *database) { mDatabase = database; }
  // Takes every input of the analysis at once.
  void setAnalysis(const MARSSIMAnalysisWindows::Analysis &analysis);

  // Runs the analysis and shows the window modally; returns when it is hidden or closed.
  void ShowTheForm(const std::string &designName, const std::string &reportDirectory,
                   const std::string &reportName);
  // The analysis without the modal show: what ShowTheForm does before it shows the window.
  void PrepareTheForm(const std::string &designName, const std::string &reportDirectory,
                      const std::string &reportName);
  // Refills the results grid from the captions on the window.
  void LoadFlexGrid();
  // The hidden results grid: 7 rows of 2 columns.
  const plova::TextGrid &ResultGrid() const { return mGrid; }
  const MARSSIMAnalysisSteps::Outcome &Outcome() const { return mOutcome; }

  void Toolbar1_ButtonClick(const std::string &key);

  forms::FormsToolBar *Toolbar1;
  QGroupBox *Frame1;
  std::array<QGroupBox *, 5> fraStep;
  std::array<QLabel *, 5> lblStepPassFail, lblStepText;
  forms::PictureBox *picRetrospective;
  QLabel *lblPassFailOverall;
  QPushButton *Command1, *cmdHelp;

protected:
  MARSSIMAnalysisForm(const char *objectName, const char *caption, QWidget *parent);
  // The analysis of the window's own test.
  virtual MARSSIMAnalysisSteps::Outcome Analyse(CriticalValues &criticalValues) const = 0;
  // The default name of the comma-separated file and the report table's title.
  virtual const char *CsvFileName() const = 0;
  virtual const char *ReportTitle() const = 0;

  MARSSIMAnalysisWindows::Analysis mAnalysis;

private:
  void ShowOutcome();
  void ShowRetrospectivePowerCurve();
  void AddToReport();

  std::string mNameofLockedDesign, mHTMLReportDirectory, mHTMLReportName;
  long mRiskHelpContextID = 5012;
  dao::Database *mDatabase = nullptr;
  MARSSIMAnalysisSteps::Outcome mOutcome;
  plova::TextGrid mGrid;
};
