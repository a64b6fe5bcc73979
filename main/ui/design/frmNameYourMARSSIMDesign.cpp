/*
 * Runs the modal dialog that stores the current design under a name as a locked design.
 * ShowTheForm keeps the addresses of the caller's objects in members, fills the list and waits in
 * ShowModal; meanwhile the click handlers work through those members, and the two results are
 * copied out once the dialog has hidden. cmdOK_Click hides the dialog only after a store that went
 * through, so a refused name, a declined replacement or a failed store leaves it open with the
 * typed name.
 */
#include "main/ui/design/frmNameYourMARSSIMDesign.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "main/core/clsMARSSIMSampleDesign.h"
#include "main/core/modMiscellaneousCode.h"
#include "main/project/MARSSIMDesignStore.h"
#include "main/ui/FixedDialogLayout.h"
#include "main/ui/modMiscellaneousCodeWindows.h"
#include "platform/forms/MsgBox.h"
#include "platform/vbrt/RtError.h"

frmNameYourMARSSIMDesign::frmNameYourMARSSIMDesign() {
  SetUpFixedDialog(*this, "frmNameYourMARSSIMDesign", "Name Your MARSSIM Sample Design", 5400, 4500);
  lblExplanation =
      PlaceTw(new QLabel("By naming this design KOVA locks the design and remembers your specific "
                         "parameters as well as the number and location of samples. With locked "
                         "designs you can continue your analysis when data are imported. ",
                         this),
              "lblNewName_2", 180, 120, 5000, 900);
  lblExplanation->setWordWrap(true);
  lblName = PlaceTw(new QLabel("Name of this Design", this), "lblNewName_0", 180, 1080, 5000, 255);
  txtNewName = PlaceTw(new QLineEdit(this), "txtNewName", 180, 1380, 5000, 315);
  lblExisting = PlaceTw(new QLabel("Existing MARSSIM Designs", this), "lblNewName_1", 180, 1800, 5000, 255);
  lstCurrentNames = PlaceTw(new QListWidget(this), "lstCurrentNames", 180, 2100, 5000, 1600);
  cmdOK = PlaceTw(new QPushButton("OK", this), "cmdOK", 1200, 3900, 1095, 345);
  cmdCancel = PlaceTw(new QPushButton("Cancel", this), "cmdCancel", 2900, 3900, 1095, 345);
  connect(lstCurrentNames, &QListWidget::itemClicked, this, [this] { lstCurrentNames_Click(); });
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { HideWithCancel(); });
  setClosePolicy(ClosePolicy::Cancel);
  modMiscellaneousCode::CenterForm(*this);
}

void frmNameYourMARSSIMDesign::ShowTheForm(const std::shared_ptr<dao::Database> &db,
                                           colMARSSIMSampleDesigns &designs,
                                           const clsMARSSIMSampleDesign &current,
                                           colLayerDesigns &layerDesigns, colPolygonLevels &polygonLevels,
                                           bool &locked, std::string &lockedName) {
  // Only addresses are kept, not copies, so the handlers that use them belong to the time this
  // call is waiting in ShowModal.
  mDatabase = db;
  mDesigns = &designs;
  mCurrent = &current;
  mLayerDesigns = &layerDesigns;
  mPolygonLevels = &polygonLevels;
  // Cleared before each showing, because Cancel does not touch them: otherwise a cancelled second
  // showing would report the design stored in the first.
  mLocked = false;
  mLockedName.clear();
  lstCurrentNames->clear();
  for (const auto &design : designs)
    lstCurrentNames->addItem(QString::fromStdString(design->Name()));
  ShowModal();
  locked = mLocked;
  lockedName = mLockedName;
}

void frmNameYourMARSSIMDesign::lstCurrentNames_Click() {
  // Copying the clicked name gives an exact match, which leads OK to the replace question instead
  // of a refusal.
  if (auto *item = lstCurrentNames->currentItem())
    txtNewName->setText(item->text());
}

void frmNameYourMARSSIMDesign::cmdOK_Click() {
  const std::string name = txtNewName->text().toStdString();
  // An empty answer means the name may be used. This runs before the replace question, so a name
  // that is refused never gets as far as being offered as a replacement.
  const std::string refusal = marssimstore::NameRefusal(name, *mDesigns);
  if (!refusal.empty()) {
    forms::MsgBox(QString::fromStdString(refusal));
    return;
  }
  // The question comes up only when a design of exactly this name is held; any answer but OK goes
  // back to the dialog with nothing changed.
  if (marssimstore::DesignNamed(*mDesigns, name) &&
      forms::MsgBox(QString::fromStdString(name +
                                           " already exists as a MARSSIM Sample design. Do you want to "
                                           "replace it?"),
                    forms::vbOKCancel) != forms::vbOK)
    return;
  if (!mDatabase) {
    forms::MsgBox("The MARSSIM design could not be stored: no project is open.");
    return;
  }
  try {
    const auto stored =
        marssimstore::StoreLockedCopy(mDatabase, *mDesigns, *mCurrent, *mLayerDesigns, *mPolygonLevels, name,
                                      modMiscellaneousCode::DateTimeStamp());
    // Both results are read from the stored design, and only after the store has returned. When it
    // raises an error they keep the False and empty values set by ShowTheForm.
    mLocked = stored->MARSSIMDesignWasLocked();
    mLockedName = stored->Name();
  } catch (const vbrt::RtError &e) {
    forms::MsgBox(QString::fromStdString("An error (" + std::to_string(e.Number()) +
                                         ") occurred while storing the "
                                         "MARSSIM design: " +
                                         e.Description() + " Nothing was stored."));
    return;
  }
  HideWithOk();
}
