#pragma once
// The MARSSIM survey design window: five steps lead from the survey unit's sample size
// (through the sign test or rank sum sample size window), its grid area and area factor,
// the scan MDC of the survey instrument and the instrument check to the probability that
// the sample grid hits a hot spot; "Show Design" records the grid area and number of
// samples chosen and closes the window with Proceed set. The caller sets the properties,
// calls ShowTheForm and reads them back; nothing is stored or reported by the window.
#include <QColor>
#include <QString>

#include <string>

#include "platform/forms/DialogBase.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class StepIndicator;

namespace dao {
class Database;
}

class frmMARSSIMInstrumentCheck : public forms::DialogBase {
public:
  explicit frmMARSSIMInstrumentCheck(QWidget *parent = nullptr);
  ~frmMARSSIMInstrumentCheck() override;

  // ---- hot spot
  double ElipGridAxisLength() const { return mElipGridAxisLength; }
  void setElipGridAxisLength(double v) { mElipGridAxisLength = v; }
  double ElipGridShape() const { return mElipGridShape; }
  void setElipGridShape(double v) { mElipGridShape = v; }
  double ElipGridAngle() const { return mElipGridAngle; }
  void setElipGridAngle(double v) { mElipGridAngle = v; }
  double ElipGridXLength() const { return mElipGridXLength; }
  void setElipGridXLength(double v) { mElipGridXLength = v; }
  // 0 square grid, 1 triangular grid.
  double ElipGridGridType() const { return mElipGridGridType; }
  void setElipGridGridType(double v) { mElipGridGridType = v; }
  double ElipGridRatio() const { return mElipGridRatio; }
  void setElipGridRatio(double v) { mElipGridRatio = v; }
  double ElipGridProbability() const { return mElipGridProbability; }
  void setElipGridProbability(double v) { mElipGridProbability = v; }
  double OriginalProbability() const { return mOriginalProbability; }
  void setOriginalProbability(double v) { mOriginalProbability = v; }
  double AlternativeProbability() const { return mAlternativeProbability; }
  void setAlternativeProbability(double v) { mAlternativeProbability = v; }

  // ---- instrument (the window has no control for them: "not specified" once shown)
  const std::string &Units() const { return mUnits; }
  void setUnits(const std::string &v) { mUnits = v; }
  const std::string &InstrumentType() const { return mInstrumentType; }
  void setInstrumentType(const std::string &v) { mInstrumentType = v; }
  const std::string &InstrumentRad() const { return mInstrumentRad; }
  void setInstrumentRad(const std::string &v) { mInstrumentRad = v; }

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long v) { mRiskHelpContextID = v; }
  // 1 sign test, 2 Wilcoxon rank sum test.
  long TestType() const { return mTestType; }
  void setTestType(long v) { mTestType = v; }
  double Alpha() const { return mAlpha; }
  void setAlpha(double v) { mAlpha = v; }
  double Beta() const { return mBeta; }
  void setBeta(double v) { mBeta = v; }
  double LBGR() const { return mLBGR; }
  void setLBGR(double v) { mLBGR = v; }
  double SigmaValue() const { return mSigmaValue; }
  void setSigmaValue(double v) { mSigmaValue = v; }
  // True only after "Show Design" completed.
  bool Proceed() const { return mProceed; }
  void setProceed(bool v) { mProceed = v; }
  double GridAreaAF() const { return mGridAreaAF; }
  void setGridAreaAF(double v) { mGridAreaAF = v; }
  double GridArea() const { return mGridArea; }
  void setGridArea(double v) { mGridArea = v; }
  double GridAreaUsed() const { return mGridAreaUsed; }
  void setGridAreaUsed(double v) { mGridAreaUsed = v; }
  double SurveyArea() const { return mSurveyArea; }
  void setSurveyArea(double v) { mSurveyArea = v; }
  long SampleN() const { return mSampleN; }
  void setSampleN(long v) { mSampleN = v; }
  long SampleNAlternative() const { return mSampleNAlternative; }
  void setSampleNAlternative(long v) { mSampleNAlternative = v; }
  long SampleNUsed() const { return mSampleNUsed; }
  void setSampleNUsed(long v) { mSampleNUsed = v; }
  double DCGLw() const { return mDCGLw; }
  void setDCGLw(double v) { mDCGLw = v; }
  double DCGLemc() const { return mDCGLemc; }
  void setDCGLemc(double v) { mDCGLemc = v; }
  double AF() const { return mAF; }
  void setAF(double v) { mAF = v; }
  double MDC() const { return mMDC; }
  void setMDC(double v) { mMDC = v; }
  bool InstrumentCheckPassed() const { return mInstrumentCheckPassed; }
  void setInstrumentCheckPassed(bool v) { mInstrumentCheckPassed = v; }
  const std::string &ContaminantName() const { return mContaminantName; }
  void setContaminantName(const std::string &v) { mContaminantName = v; }
  void setMARSSIMRecordsetName(const std::string &v) { mMARSSIMRecordsetName = v; }
  // The project database, handed on to the sample size window of step 1.
  void setDatabase(dao::Database *database) { mDatabase = database; }

  // Prepares the window at step 1 and shows it modally; returns when it hides.
  void ShowTheForm();
  // The step shown (0 for a window not prepared by ShowTheForm, 6 after "Show Design").
  long CurrentStep() const { return mCurrentStep; }

  // The window's own steps, public as the window's routines are.
  bool CheckInstrumentationStep3();
  bool CheckInstrumentationStep4();
  void UpdateFormForStep();
  void UpdateProbabilityFailedInstrument();
  void UpdateProbabilityPassedInstrument();
  void UpdateAlternativeSampleSize();
  void UpdateGridArea();
  void InitializeData();

  // Colours of the check's verdict and of the step markers.
  static QColor PassedColor() { return QColor(0, 187, 0); }
  static QColor FailedColor() { return QColor(0, 0, 188); }

  QGroupBox *Frame1, *fraStep1, *fraStep2, *fraStep3, *fraStep4, *fraStep5;
  StepIndicator *Shape[5];
  QLabel *lblTestType, *lblDCGLw, *lbltxtDCGLw, *lblLBGR, *lbltxtLBGR, *lblSigma, *lbltxtSigma, *lblalpha,
      *lbltxtalpha, *lblbeta, *lbltxtbeta, *lblSampleSize, *lblSampleN;
  QLabel *lblGridArea, *lbltxtGridArea, *lblAF, *lblGreaterThanEqualTo1;
  QLineEdit *txtAF;
  QPushButton *cmdRetrieveAreaFactor;
  QLabel *lblDCGLemc, *lbltxtDCGLemc, *lblMDC;
  QLineEdit *txtMDC;
  QLabel *lblInstrumentCheck, *lblGridAreaAF, *lblRevisedGridArea, *lblSampleNMDC, *lbltxtSampleNAlternative;
  QLineEdit *txtGridAreaAF;
  QPushButton *cmdRetrieveGridArea;
  QLabel *lblOriginalSampleSize;
  QRadioButton *optOriginalSampleSize, *optAlternativeSampleSize;
  QPushButton *cmdBack, *cmdExit, *cmdHelp, *cmdNext;

protected:
  void FormUnload() override { mProceed = false; }

private:
  void BuildStep1();
  void BuildStep2();
  void BuildStep3();
  void BuildStep4();
  void BuildStep5();
  void cmdNext_Click();
  void cmdBack_Click();
  void cmdExit_Click();
  void cmdRetrieveAreaFactor_Click();
  void cmdRetrieveGridArea_Click();

  bool CalculateSampleSize();
  bool AcceptAreaFactor();
  bool CheckInstrumentation(long step);
  // The check proper with the accepted AF and MDC; false when the revised grid area of
  // step 4 was refused first.
  bool TakeAreaFactorAndMDC(double areaFactor, double mdc, long step);
  void ShowCheckVerdict();
  bool TakeRevisedGridArea(long step);
  // A revised grid area whose number of samples cannot be counted is refused.
  bool RevisedGridAreaFits(double gridArea);
  void ShowStepMarkers();
  void EnableStepFrames();
  void ShowValues();
  void ApplyVisibility();
  void ShowRevisedGridAreaLimit();
  void ShowStepFiveTexts();
  void RecordTheChoice();
  bool HotSpotProbability(double hotSpotArea, double gridArea, double &target);

  double mElipGridAxisLength = 0, mElipGridShape = 0, mElipGridAngle = 0, mElipGridXLength = 0,
         mElipGridGridType = 0, mElipGridRatio = 0, mElipGridProbability = 0;
  double mOriginalProbability = 0, mAlternativeProbability = 0;
  std::string mUnits, mInstrumentType, mInstrumentRad;
  long mRiskHelpContextID = 0;
  long mTestType = 0;
  double mAlpha = 0, mBeta = 0, mLBGR = 0, mSigmaValue = 0;
  bool mProceed = false;
  double mGridAreaAF = 0, mGridArea = 0, mGridAreaUsed = 0, mSurveyArea = 0;
  long mSampleN = 0, mSampleNAlternative = 0, mSampleNUsed = 0;
  double mDCGLw = 0, mDCGLemc = 0, mAF = 0, mMDC = 0;
  bool mInstrumentCheckPassed = false;
  std::string mContaminantName, mMARSSIMRecordsetName;
  dao::Database *mDatabase = nullptr;
  long mCurrentStep = 0;
  // Report folder and name handed to the sample size window; nothing fills them.
  std::string mReportDirectory, mReportName;
};
