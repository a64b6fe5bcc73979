#pragma once
// The single-database page of a repeated human-health risk set-up: first the toxicological
// profiles database, then the scenario parameters database, each reset from a file the
// analyst names (Reset >>) or kept as it is (Skip >>).
#include "risklib/ui/humanhealth/HHWizardFilePage.h"

class frmHHRiskWizardToxicologicalFile : public HHWizardFilePage {
public:
  explicit frmHHRiskWizardToxicologicalFile(QWidget *parent = nullptr);

  bool ResetToxicologicalParameters() const { return mResetToxicological; }
  bool ResetScenarioParameters() const { return mResetScenario; }
  long CurrentStep() const { return mCurrentStep; }

  // Shows the step, fills in its name and shows the page modally; returns when it hides.
  void SelectFiles();
  // The current step's caption and label, and its name in the box.
  void SetupTheForm();
  void FillInFileNames();

  QLabel *Label1[3];
  QLineEdit *Text1;
  QPushButton *Command1;
  QPushButton *Command2[4];

private:
  void Browse();
  void Reset();
  void Skip();
  void EndStep(bool reset);

  long mCurrentStep = 0;
  bool mResetToxicological = false, mResetScenario = false;
};
