#pragma once
// The benchmark step of an ecological set-up done before: the analyst either names the
// ecological parameters database to be read again (Reset >>) or keeps the benchmark data
// the project holds (Skip >>).
#include "risklib/ui/ecological/EcoWizardFileStep.h"

class frmEcoRiskWizardToxicologicalFile : public EcoWizardFileStep {
public:
  explicit frmEcoRiskWizardToxicologicalFile(QWidget *parent = nullptr);

  bool ResetToxicologicalParameters() const { return mReset; }
  // Sets the window up, fills in the name and shows it modally.
  void SelectFiles();
  void SetupTheForm();
  void QuitConversion(bool &cancel);

  QPushButton *Command2[4];

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void Finish(bool reset);
  bool mReset = false;
  bool mAskOnClose = true;
};
