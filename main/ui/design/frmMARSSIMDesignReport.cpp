/*
 * Warns before a data import which MARSSIM designs are locked and which are not, and returns
 * whether to go on. ConfirmImportWithMARSSIMDesigns is the way in: it builds the dialog only when
 * there are designs to list, and ShowTheForm sorts them into the two lists and waits for the
 * answer. The designs are only read here; nothing is locked or removed.
 */
#include "main/ui/design/frmMARSSIMDesignReport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/Hourglass.h"

frmMARSSIMDesignReport::frmMARSSIMDesignReport() {
  SetUpFixedDialog(*this, "frmMARSSIMDesignReport", "MARSSIM Designs", 6000, 5200);
  Label1 = PlaceTw(new QLabel("WARNING!", this), "Label1", 180, 120, 5600, 255);
  lblExplanation =
      PlaceTw(new QLabel(" Your KOVA file has at least one MARSSIM design. Before you proceed with "
                         "importing data, verify that you have locked all the designs you intend to "
                         "keep after you've imported data. Any unlocked design will be lost from "
                         "this point forward.",
                         this),
              "lblExplanation", 180, 420, 5600, 1000);
  lblExplanation->setWordWrap(true);
  Label2 = PlaceTw(new QLabel("Locked Designs", this), "Label2", 180, 1500, 2700, 255);
  lstLockedDesigns = PlaceTw(new QListWidget(this), "lstLockedDesigns", 180, 1800, 2700, 2300);
  Label3 = PlaceTw(new QLabel("Unlocked Designs", this), "Label3", 3080, 1500, 2700, 255);
  lstUnlockedDesigns = PlaceTw(new QListWidget(this), "lstUnlockedDesigns", 3080, 1800, 2700, 2300);
  cmdOK = PlaceTw(new QPushButton("Proceed with Import", this), "cmdOK", 180, 4300, 1900, 345);
  cmdCancel = PlaceTw(new QPushButton("Stop Data Import", this), "cmdCancel", 2200, 4300, 1900, 345);
  cmdHelp = PlaceTw(new QPushButton("Help", this), "cmdHelp", 4400, 4300, 1380, 345);
  connect(cmdOK, &QPushButton::clicked, this, [this] { HideWithOk(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  // Closing the window gives the same answer as Stop Data Import.
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
}

void frmMARSSIMDesignReport::ShowTheForm(const colMARSSIMSampleDesigns &designs, bool &proceed) {
  proceed = false;
  // Both lists are emptied first, so showing the same dialog again does not repeat names.
  lstLockedDesigns->clear();
  lstUnlockedDesigns->clear();
  // Each design lands in exactly one list: two locked designs and one unlocked give two names on
  // the left and one on the right.
  for (const auto &design : designs)
    (design->MARSSIMDesignWasLocked() ? lstLockedDesigns : lstUnlockedDesigns)
        ->addItem(QString::fromStdString(design->Name()));
  // An hourglass still set by the caller would otherwise stay on while the dialog waits for a
  // button.
  forms::SetScreenMousePointer(forms::vbDefault);
  proceed = ShowModal();
}

namespace design {

// No collection or an empty one means nothing can be lost, so the import goes ahead unasked. With
// one design or more the question appears even when all of them are locked.
bool ConfirmImportWithMARSSIMDesigns(const colMARSSIMSampleDesigns *designs) {
  if (!designs || designs->Count() == 0)
    return true;
  frmMARSSIMDesignReport warning;
  bool proceed = false;
  warning.ShowTheForm(*designs, proceed);
  return proceed;
}

} // namespace design
