#pragma once
// "Edit Cutoff": asks for one indicator cutoff value.
#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmEditCutoff : public forms::DialogBase {
  Q_OBJECT
public:
  frmEditCutoff();
  // Shows the value (an empty box for -1e20); when not cancelled the value becomes the
  // number typed.
  void ShowCutoffEditor(double &cutoffValue, bool &canceled);
  void UnloadTheForm() { Unload(); }

  // OK: a number is needed ("You must enter a valid numerical value.").
  void Command1_Click();
  void Command2_Click() { HideWithCancel(); }

  QLabel *Label1;
  QLineEdit *txtValue;
  QPushButton *Command1;
  QPushButton *Command2;
};
