/*
 * Offers the contaminants of one medium for a choice of several, once a successful read of their
 * list has decided that the dialog appears.
 */
#include "risklib/ui/ecological/frmEcoBrowseTables.h"

#include <QRadioButton>

namespace {

const EcoBrowseDialog::Style kTables{
    "frmEcoBrowseTables",
    "Browse Tables",
    "Select the media and contaminant(s) that you want to view for tables.  Multiple contaminants can be "
    "selected by "
    "holding down the Ctrl button while clicking on each desired contaminant.",
    4410,
    7200,
    3018,
    true,
    {600, 120, 3135, 1095},
    {840, 1320, 2655, 2415},
    {840, 3840, 2655, 2595},
    6600,
    {120, 1680, 3240}};

} // namespace

frmEcoBrowseTables::frmEcoBrowseTables(QWidget *parent) : EcoBrowseDialog(kTables, parent) {}

void frmEcoBrowseTables::ShowTheForm() {
  Prepare();
  // A code such as 0 or 3 reads the list of medium 1; this line leaves mMediaType itself alone.
  const long medium = mMediaType == 2 || mMediaType == 4 || mMediaType == 5 ? mMediaType : 1;
  ReadAnalytesOf(medium);
  OptionOf(medium)->setChecked(true);
  if (!mOk) {
    // No button can report a cancel for a dialog that never appeared, so the flag is set here.
    mCanceled = true;
    return;
  }
  ShowModal();
}
