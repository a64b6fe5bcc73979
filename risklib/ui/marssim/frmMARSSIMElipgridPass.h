#pragma once
// The confirmation after a passed instrument check: the probability that the planned
// number of samples hits a hot spot of the given size, accepted with OK.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class frmMARSSIMElipgridPass : public forms::DialogBase {
public:
  explicit frmMARSSIMElipgridPass(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return mRiskHelpContextID; }
  void setRiskHelpContextID(long v) { mRiskHelpContextID = v; }
  double HotSpotSize() const { return mHotSpotSize; }
  void setHotSpotSize(double v) { mHotSpotSize = v; }
  // In percent.
  double OriginalProbability() const { return mOriginalProbability; }
  void setOriginalProbability(double v) { mOriginalProbability = v; }
  long SampleSizeOriginal() const { return mSampleSizeOriginal; }
  void setSampleSizeOriginal(long v) { mSampleSizeOriginal = v; }
  bool Proceed() const { return mProceed; }
  void setProceed(bool v) { mProceed = v; }

  // Fills the statement from the properties and shows the window modally.
  void ShowTheForm();

  QLabel *lblText;
  QPushButton *Command1, *cmdHelp, *Command2;

private:
  long mRiskHelpContextID = 0;
  double mHotSpotSize = 0, mOriginalProbability = 0;
  long mSampleSizeOriginal = 0;
  bool mProceed = false;
};
