#pragma once
// The start page of the MARSSIM analysis set-up: what an analysis of outside values does.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class frmMARSSIMAnalysisStartup : public forms::DialogBase {
public:
  explicit frmMARSSIMAnalysisStartup(QWidget *parent = nullptr);
  long RiskHelpContextID() const { return mRiskHelpContextID; }

  QLabel *Label2[3];
  QPushButton *Command1, *cmdHelp, *cmdNext;

private:
  long mRiskHelpContextID = 5010;
};
