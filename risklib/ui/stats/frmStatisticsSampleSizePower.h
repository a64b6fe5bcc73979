#pragma once
// The sample size and power window of the sign test and of the Wilcoxon rank sum test:
// while the analyst changes the criterion, LBGR, sigma, alpha and beta it shows the number
// of samples, the critical value and the power curve, and it prints, saves, copies and
// exports its results and adds them with the curve to the current HTML report. The caller
// sets the values, calls ShowTheForm and reads the values and Ok() once the window is
// hidden; Ok() is true only when the analyst left with OK. The two tests differ in their
// computation, their results and a few texts, which the two windows derived from this one
// give.
#include <string>
#include <vector>

#include "platform/forms/DialogBase.h"
#include "risklib/stats/ModMARSSIMPower.h"
#include "risklib/ui/common/ResultOutputs.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace forms {
class FormsComboBox;
class FormsToolBar;
class PictureBox;
class UpDownArrows;
} // namespace forms

namespace dao {
class Database;
}

class frmStatisticsSampleSizePower : public forms::DialogBase {
public:
  ~frmStatisticsSampleSizePower() override;

  // --- members the callers set and read
  const std::string &HTMLReportDirectory() const { return mHTMLReportDirectory; }
  const std::string &HTMLReportName() const { return mHTMLReportName; }
  long KOVAAnalysisType() const { return mKOVAAnalysisType; }
  void setKOVAAnalysisType(long type) { mKOVAAnalysisType = type; }
  bool EmptyKOVAFile() const { return mEmptyKOVAFile; }
  void setEmptyKOVAFile(bool empty) { mEmptyKOVAFile = empty; }
  void setDatabase(dao::Database *database) { mDatabase = database; }
  long RiskHelpContextID() const { return mRiskHelpContextID; }
  bool ImJustLoading() const { return mImJustLoading; }
  // The outcome of the last check of the inputs.
  bool InputsAccepted() const { return mInputsOk; }
  const std::string &Contaminant() const { return mContaminant; }
  void setContaminant(const std::string &name) { mContaminant = name; }
  const std::string &CriteriaDescription() const { return mCriteriaDescription; }
  void setCriteriaDescription(const std::string &text) { mCriteriaDescription = text; }
  const ModMARSSIMPower::PowerCurve &Curve() const { return mCurve; }
  double DCGLw() const { return mDCGLw; }
  void setDCGLw(double value) { mDCGLw = value; }
  double Alpha() const { return mAlpha; }
  void setAlpha(double value) { mAlpha = value; }
  double Beta() const { return mBeta; }
  void setBeta(double value) { mBeta = value; }
  double Sigma() const { return mSigma; }
  virtual void setSigma(double value) { mSigma = value; }
  double Delta() const { return mDelta; }
  double Shift() const { return mShift; }
  double LBGR() const { return mLBGR; }
  void setLBGR(double value) { mLBGR = value; }
  // The survey unit's sample size and the critical value of the last computation.
  long SurveyUnitSampleSize() const { return mSurveyUnitSampleSize; }
  long CriticalValue() const { return mCriticalValue; }

  // Fills the window, checks the inputs and shows it modally; returns when it is hidden.
  void ShowTheForm(const std::string &reportDirectory, const std::string &reportName);
  // Shows the values in the controls and checks them (without showing the window).
  void InitializeForm();
  // The results of the last computation, as printed, saved, copied and reported.
  const plova::TextGrid &ResultsGrid() const { return mResults; }
  // The hidden LBGR position, 0 .. 1000 thousandths of the criterion.
  int ScrLBGR() const { return mScrLBGR; }

  // --- controls
  forms::FormsToolBar *Toolbar1;
  QGroupBox *frmInfo;
  QLineEdit *txtDCGL, *txtLBGR, *txtSigma;
  forms::UpDownArrows *UpDownLBGR, *UpDSigma;
  forms::FormsComboBox *cmbAlpha, *cmbBeta;
  QLabel *lblShift, *lblLBGRMin, *lblLBGRMax;
  QLineEdit *txtN, *txtM;
  QLabel *LblReferenceArea, *LblCV, *LblYaxis, *Lblxaxis;
  forms::PictureBox *PicChart;
  QPushButton *Command1, *CmdExit, *cmdHelp, *cmdCancel;

  // --- handlers, as the controls call them
  void CheckTheInputs();
  void Command1_Click();
  void CmdExit_Click();
  void cmdCancel_Click();
  void SpinLBGR(bool up);
  void SpinSigma(bool up);
  void AlphaChosen();
  void BetaChosen();
  void Toolbar1_ButtonClick(const std::string &key);

protected:
  frmStatisticsSampleSizePower(const QString &caption, long helpContextId, bool showsReferenceArea,
                               QWidget *parent);

  // The test's own parts.
  virtual bool ComputeCurve() = 0;
  virtual void ShowSampleSizes() = 0;
  virtual void ShowNoSampleSizes() = 0;
  virtual plova::TextGrid ResultRows() = 0;
  // A sigma that is not positive when LBGR is kept below the criterion.
  virtual void ReplaceNonPositiveSigma() = 0;
  virtual std::string AdjustedMessage() const = 0;
  virtual int ListMessageIcon() const = 0;
  virtual bool RecalculatesOnUpdate() const = 0;
  virtual std::string CsvFileName() const = 0;
  virtual std::string ReportTitle() const = 0;

  // The rows every results grid starts with (inputs and the survey unit's size).
  plova::TextGrid CommonResultRows();
  // The critical value as the window shows it: "NA" while no sizes are shown.
  std::string CriticalValueText() const;
  void ShowSigma();

  ModMARSSIMPower::PowerCurve mCurve;
  long mSurveyUnitSampleSize = 0, mCriticalValue = 0;
  // Whether the sizes and the critical value of the entries on show are shown.
  bool mSizesShown = false;
  double mDCGLw = 0, mAlpha = 0, mBeta = 0, mSigma = 0, mDelta = 0, mShift = 0, mLBGR = 0;

private:
  void BuildControls(bool showsReferenceArea);
  // The box's number; false with the refusal added when it is no positive number.
  bool ReadBox(QLineEdit *box, double held, const std::string &name, double &value,
               std::vector<std::string> &refusals);
  void AdjustLBGRToSigma();
  void LowerLBGR();
  void CalculateAndDrawPowerCurve();
  void ShowInvalidState();
  void ShowShift();
  void setScrLBGR(int position);
  void ScrLBGR_Change();
  void ListChosen(forms::FormsComboBox *list, double &value, bool isAlpha);
  void LoadFlexGrid();
  void AddToReport();

  std::string mHTMLReportDirectory, mHTMLReportName, mContaminant, mCriteriaDescription;
  long mKOVAAnalysisType = 0;
  bool mEmptyKOVAFile = false;
  dao::Database *mDatabase = nullptr;
  long mRiskHelpContextID = 0;
  bool mImJustLoading = false;
  bool mInputsOk = false;
  bool mRevertingList = false;
  int mScrLBGR = 500;
  plova::TextGrid mResults;
};
