#pragma once
// The choice after a failed instrument check: the original number of samples or the
// larger alternative one, each with its probability of hitting a hot spot of the size.
#include "platform/forms/DialogBase.h"

class QPushButton;
class QRadioButton;

class frmMARSSIMElipgridFail : public forms::DialogBase {
public:
  explicit frmMARSSIMElipgridFail(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long v) { mRiskHelpContextID = v; }
  double HotSpotSize() const { return mHotSpotSize; }
  void setHotSpotSize(double v) { mHotSpotSize = v; }
  // Both in percent.
  double OriginalProbability() const { return mOriginalProbability; }
  void setOriginalProbability(double v) { mOriginalProbability = v; }
  long SampleSizeOriginal() const { return mSampleSizeOriginal; }
  void setSampleSizeOriginal(long v) { mSampleSizeOriginal = v; }
  double AlternativeProbability() const { return mAlternativeProbability; }
  void setAlternativeProbability(double v) { mAlternativeProbability = v; }
  long SampleSizeAlternative() const { return mSampleSizeAlternative; }
  void setSampleSizeAlternative(long v) { mSampleSizeAlternative = v; }
  // The size the analyst chose; 0 in a new window.
  long SampleSizeFinal() const { return mSampleSizeFinal; }
  void setSampleSizeFinal(long v) { mSampleSizeFinal = v; }
  bool Proceed() const { return mProceed; }
  void setProceed(bool v) { mProceed = v; }

  // Fills the two choices from the properties (neither selected) and shows the window.
  void ShowTheForm();

  QRadioButton *optSampleSize[2];
  QPushButton *Command1, *cmdHelp, *Command2;

private:
  long mRiskHelpContextID = 0;
  double mHotSpotSize = 0, mOriginalProbability = 0, mAlternativeProbability = 0;
  long mSampleSizeOriginal = 0, mSampleSizeAlternative = 0, mSampleSizeFinal = 0;
  bool mProceed = false;
};
