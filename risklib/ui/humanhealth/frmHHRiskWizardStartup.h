#pragma once
// The start page of the human-health risk set-up: Yes goes on, No or the close box cancels.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class frmHHRiskWizardStartup : public forms::DialogBase {
public:
  explicit frmHHRiskWizardStartup(QWidget *parent = nullptr);

  long RiskHelpContextID() const { return 4501; }
  // True until the analyst answers Yes.
  bool SetupCanceled() const { return mSetupCanceled; }

  QLabel *Picture1, *Label1;
  QPushButton *Command1[2], *cmdHelp;

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  bool mSetupCanceled = true;
};
