#pragma once
// "User Defined Decision Criteria": asks for one number under a caption of the caller.
#include <QString>

#include "platform/forms/DialogBase.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frmUserDefinedDecisionCriteria : public forms::DialogBase {
  Q_OBJECT
public:
  frmUserDefinedDecisionCriteria();
  // Shows `criterion` under `caption`, with the unit the number is meant in below it; on OK
  // `criterion` takes the typed number.
  void ShowTheForm(const QString &caption, const QString &unit, double &criterion, bool &ok);
  // Lets the next close request unload the dialog.
  void UnloadTheForm();

  void cmdOK_Click();
  void cmdCancel_Click();

  QLabel *lblUserDefinedCriteria;
  QLabel *lblUnit;
  QLineEdit *txtUserDefinedDecisionCriteria;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;

private:
  bool mClosingForGood = false;
};
