#pragma once
// Step 1 of the first ecological set-up: the analyst names the ecological parameters
// database. Browse checks the chosen file and its version (4 or more) and asks again until
// both pass; Next >> checks only that the named file can be read.
#include "risklib/ui/ecological/EcoWizardFileStep.h"

class frmEcoRiskWizardFiles_Step1 : public EcoWizardFileStep {
public:
  explicit frmEcoRiskWizardFiles_Step1(QWidget *parent = nullptr);

  // Fills in the name and shows the window modally.
  void SelectTheFiles();
  // The version check of an ecological parameters file, with its messages.
  void CheckEcoVersion(const std::string &fileName, bool &ok);
  void QuitConversion(bool &cancel);

  QPushButton *Command2[3];

private:
  void Browse();
  void Next();
};
