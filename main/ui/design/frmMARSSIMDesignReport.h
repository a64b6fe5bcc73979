#pragma once
// "MARSSIM Designs": the warning before data are imported into a site that holds MARSSIM
// designs, listing the locked and the unlocked ones; "Proceed with Import" or "Stop Data
// Import".
#include "platform/forms/DialogBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class colMARSSIMSampleDesigns;

class frmMARSSIMDesignReport : public forms::DialogBase {
  Q_OBJECT
public:
  frmMARSSIMDesignReport();
  // Lists the designs and shows the warning modally; proceed is True only after "Proceed
  // with Import".
  void ShowTheForm(const colMARSSIMSampleDesigns &designs, bool &proceed);

  QLabel *Label1;
  QLabel *lblExplanation;
  QLabel *Label2;
  QListWidget *lstLockedDesigns;
  QLabel *Label3;
  QListWidget *lstUnlockedDesigns;
  QPushButton *cmdOK;
  QPushButton *cmdCancel;
  QPushButton *cmdHelp;
};

namespace design {
// Before data are imported into a site without data: True at once without designs,
// otherwise the warning's answer.
bool ConfirmImportWithMARSSIMDesigns(const colMARSSIMSampleDesigns *designs);
} // namespace design
