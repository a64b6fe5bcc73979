#pragma once
// The database-choice page of a first human-health risk set-up: the analyst names the
// toxicological profiles database and the scenario parameters database. Browse checks the
// chosen file and its version and asks again until the version passes; Next >> checks that
// both files can be read and that the scenario file is one of this version.
#include "risklib/ui/humanhealth/HHWizardFilePage.h"

class frmHHRiskWizardFiles : public HHWizardFilePage {
public:
  explicit frmHHRiskWizardFiles(QWidget *parent = nullptr);

  // The default names in the boxes.
  void FillInFileNames();
  // Fills in the names and shows the page modally; returns when it hides.
  void SelectTheFiles();

  QLabel *Label1[3];
  QLineEdit *Text1[2];
  QPushButton *Command1[2];
  QPushButton *Command2[3];

protected:
  void closeEvent(QCloseEvent *event) override;

private:
  void Browse(int i);
  void Next();
};
