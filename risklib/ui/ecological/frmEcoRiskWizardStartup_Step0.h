#pragma once
// The start page of the ecological set-up wizard: it reminds the analyst of the units the
// benchmarks assume and asks whether to go on.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class frmEcoRiskWizardStartup_Step0 : public forms::DialogBase {
public:
  explicit frmEcoRiskWizardStartup_Step0(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 3011; }
  // True from the moment the window is made; Yes clears it.
  bool SetupCanceled() const { return mSetupCanceled; }
  void setSetupCanceled(bool canceled) { mSetupCanceled = canceled; }

  QLabel *Picture1, *Label1;
  QPushButton *Command1[2], *cmdHelp;

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  bool mSetupCanceled = true;
};
