/*
 * Lets the analyst choose one medium and contaminant: the list for the current medium is read
 * first, the dialog runs modally, and the option button left on is turned back into a medium code.
 * A canceled dialog skips that last step.
 */
#include "risklib/ui/ecological/frmEcoBrowseHistograms.h"

#include <QRadioButton>

namespace {

const EcoBrowseDialog::Style kHistograms{
    "frmEcoBrowseHistograms",
    "Browse Histograms",
    "Select the media and contaminant that you would like to view for a histogram. ",
    4470,
    7320,
    3017,
    false,
    {600, 360, 3132, 732},
    {960, 1320, 2655, 2415},
    {960, 3960, 2652, 2595},
    6720,
    {120, 1680, 3240}};

} // namespace

frmEcoBrowseHistograms::frmEcoBrowseHistograms(QWidget *parent) : EcoBrowseDialog(kHistograms, parent) {
  optSurfaceWaterSelect->setChecked(true);
}

void frmEcoBrowseHistograms::ShowTheForm() {
  Prepare();
  const bool coded = mMediaType == 1 || mMediaType == 2 || mMediaType == 4 || mMediaType == 5;
  ReadAnalytesOf(coded ? mMediaType : 1);
  if (coded)
    OptionOf(mMediaType)->setChecked(true);
  ShowModal();
  if (BrowseCanceled())
    return;
  // With none of these four buttons on, mMediaType keeps the value it had.
  for (const long medium : {1L, 4L, 2L, 5L})
    if (OptionOf(medium)->isChecked()) {
      mMediaType = medium;
      break;
    }
}
