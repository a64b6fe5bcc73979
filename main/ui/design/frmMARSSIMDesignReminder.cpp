/*
 * Offers to continue with the MARSSIM data analysis set-up and reports the choice as one flag. Yes
 * and No only close the window, and the modal result becomes the answer. The third button first
 * changes the designs handed to ShowTheForm, then closes as No does.
 */
#include "main/ui/design/frmMARSSIMDesignReminder.h"

#include <QLabel>
#include <QPushButton>

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"

frmMARSSIMDesignReminder::frmMARSSIMDesignReminder() {
  SetUpFixedDialog(*this, "frmMARSSIMDesignReminder", "MARSSIM Sample Design Available", 6000, 2700);
  lblMARSSIMDesignReminder0 = PlaceTw(
      new QLabel("KOVA noticed that you previously built a MARSSIM sample design. Now that you have data "
                 "you can continue with your MARSSIM analysis by setting up the MARSSIM data analysis.",
                 this),
      "lblMARSSIMDesignReminder_0", 180, 120, 5600, 900);
  lblMARSSIMDesignReminder0->setWordWrap(true);
  lblMARSSIMDesignReminder1 =
      PlaceTw(new QLabel("Would you like to set up the MARSSIM data analysis now?", this),
              "lblMARSSIMDesignReminder_1", 180, 1140, 5600, 255);
  lblMARSSIMDesignReminder1->setAlignment(Qt::AlignHCenter);
  cmdYes = PlaceTw(new QPushButton("Yes", this), "cmdYes", 180, 1800, 1200, 345);
  cmdNo = PlaceTw(new QPushButton("No", this), "cmdNo", 1500, 1800, 1200, 345);
  cmdDonNotRemindMeAnymore = PlaceTw(new QPushButton("Don't Remind Me Anymore", this),
                                     "cmdDonNotRemindMeAnymore", 2900, 1800, 2880, 345);
  connect(cmdYes, &QPushButton::clicked, this, [this] { HideWithOk(); });
  connect(cmdNo, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  connect(cmdDonNotRemindMeAnymore, &QPushButton::clicked, this,
          [this] { cmdDonNotRemindMeAnymore_Click(); });
  // The close box therefore counts as No.
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
}

void frmMARSSIMDesignReminder::ShowTheForm(colMARSSIMSampleDesigns &designs, bool &continueWithSetup) {
  // Stored before the modal call because the button handler runs inside it and needs the
  // collection. The dialog does not own the designs, so they must outlive its use of them.
  mDesigns = &designs;
  continueWithSetup = false;
  continueWithSetup = ShowModal();
}

// Without a collection from ShowTheForm no flag is touched, but the message still appears.
// Unlocked designs keep their flag as it is.
void frmMARSSIMDesignReminder::cmdDonNotRemindMeAnymore_Click() {
  if (mDesigns)
    for (const auto &design : *mDesigns)
      if (design->MARSSIMDesignWasLocked())
        design->setRemindUserMARSSIMDesignWasLocked(false);
  forms::MsgBox("If later you wish to set the MARSSIM data analysis up, simply choose MARSSIM from under the "
                "Setup menu in the main window.");
  // Closes as a cancel, so `continueWithSetup` comes back false and the set-up does not start now.
  HideWithCancel();
}
