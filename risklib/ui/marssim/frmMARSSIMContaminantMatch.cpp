/*
 * Sets up the shared contaminant matching window for radionuclides. The constructor passes the
 * final caption to the base class, then has PlaceStandardLayout build the window from the name,
 * the introduction and the measures of MarssimLayout.
 */
#include "risklib/ui/marssim/frmMARSSIMContaminantMatch.h"

namespace {

// Row 1 ("Matched") above row 0 ("No Match"); row 2 is not shown.
plova::ContaminantMatchWindow::StandardLayout MarssimLayout() {
  // Labels and the first positions run by row index: row 1 has 1080 against 1560 for row 0, which
  // puts it higher. The null label belongs to row 2.
  return {{"No Match", "Matched", nullptr},
          {1560, 1080, 2040},
          2520,
          {6240, 6240, 6825, 6240, 480},
          {2820, 3300, 5100, 3780, 5100},
          true};
}

} // namespace

frmMARSSIMContaminantMatch::frmMARSSIMContaminantMatch(QWidget *parent)
    : plova::ContaminantMatchWindow({.finalCaption = "Contaminant Identification Results"}, 5010, parent) {
  PlaceStandardLayout("frmMARSSIMContaminantMatch",
                      "KOVA has attempted to match your contaminants with radionuclides found in the source "
                      "file by name.  Accept (register) or modify the results below as needed",
                      MarssimLayout());
}
