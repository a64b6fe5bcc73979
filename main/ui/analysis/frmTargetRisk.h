#pragma once
// The "Target Values" window of the human-health analysis: the target hazard index of the
// noncarcinogens and the target risk of the carcinogens that the PRG and screen tables use.
#include "platform/forms/DialogBase.h"

class QLineEdit;
class QPushButton;
class clsRiskParameters;

class frmTargetRisk : public forms::DialogBase {
  Q_OBJECT
public:
  explicit frmTargetRisk(QWidget *parent = nullptr);
  // Shows the targets of the record modally; OK stores accepted targets into it.
  void ShowTheForm(clsRiskParameters &riskParameters);
  // Accepts a numeric index above 0 and a numeric risk from 0 to 1; anything else is
  // refused with a message and the window stays open.
  void cmdOK_Click();

  QLineEdit *txtTargetIndex;
  QLineEdit *txtTargetRisk;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

private:
  clsRiskParameters *mRiskParameters = nullptr;
};
