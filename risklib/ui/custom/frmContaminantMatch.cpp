#include "risklib/ui/custom/frmContaminantMatch.h"

namespace {

// Rows from the top: "Matched" (2), "Partial Match" (1), "No Match" (0); the buttons along
// the bottom, from the left: Cancel, Unregister, Register, Register All, Next >>.
plova::ContaminantMatchWindow::StandardLayout CustomLayout() {
  return {{"No Match", "Partial Match", "Matched"},
          {2040, 1560, 1080},
          2520,
          {3600, 5160, 6720, 2040, 480},
          {5100, 5100, 5100, 5100, 5100},
          false};
}

} // namespace

plova::frmContaminantMatch::frmContaminantMatch(QWidget *parent)
    : ContaminantMatchWindow({.finalCaption = "Contaminant Identification Results"}, 0, parent) {
  PlaceStandardLayout(
      "frmContaminantMatch",
      "KOVA has attempted to match your contaminants with contaminants found in source file by "
      "Name and/or CAS number.  Accept (register) or modify the results below as needed",
      CustomLayout());
}
