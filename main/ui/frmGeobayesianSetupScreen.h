#pragma once
// "Setup Geobayesian Approach": explains the approach; OK goes on to create the first
// prior data set.
#include <functional>

#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;

class frmGeobayesianSetupScreen : public forms::DialogBase {
  Q_OBJECT
public:
  // OK runs `createANewPrior`.
  explicit frmGeobayesianSetupScreen(std::function<void()> createANewPrior);
  // OK: creates a new prior while the window is still open, then unloads it.
  void Command1_Click();
  // Cancel: unloads the window.
  void Command2_Click();

  QLabel *Label1;
  QLabel *Label2;
  QLabel *Label3;
  QPushButton *Command1;
  QPushButton *Command2;
  QPushButton *cmdHelp;

private:
  std::function<void()> mCreateANewPrior;
};
