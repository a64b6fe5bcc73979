#pragma once
// "MARSSIM Sample Design Available": after a project with data is loaded that holds locked
// MARSSIM designs still waiting for their data analysis set-up, offers that set-up now.
// "Don't Remind Me Anymore" stops the reminder for good: it clears the reminder flag of every
// locked design (stored with the designs at the next save).
#include "platform/forms/DialogBase.h"

class QLabel;
class QPushButton;
class colMARSSIMSampleDesigns;

class frmMARSSIMDesignReminder : public forms::DialogBase {
  Q_OBJECT
public:
  frmMARSSIMDesignReminder();
  // Shows the reminder modally; True only after "Yes".
  void ShowTheForm(colMARSSIMSampleDesigns &designs, bool &continueWithSetup);
  void cmdDonNotRemindMeAnymore_Click();

  QLabel *lblMARSSIMDesignReminder0;
  QLabel *lblMARSSIMDesignReminder1;
  QPushButton *cmdYes;
  QPushButton *cmdNo;
  QPushButton *cmdDonNotRemindMeAnymore;

private:
  colMARSSIMSampleDesigns *mDesigns = nullptr;
};
