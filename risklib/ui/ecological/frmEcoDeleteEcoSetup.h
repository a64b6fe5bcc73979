#pragma once
// The question before the ecological set-up of a project is deleted.
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class frmEcoDeleteEcoSetup : public forms::DialogBase {
public:
  explicit frmEcoDeleteEcoSetup(QWidget *parent = nullptr);
  long RiskHelpContextID() const { return 3012; }

  // True once Yes was pressed.
  bool mbContinue = false;

  QLabel *Label1;
  QPushButton *cmdContinue, *cmdStop, *cmdHelp;
};
