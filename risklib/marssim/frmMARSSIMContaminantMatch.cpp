/*
 * Supplies the fixed texts, sizes and help number with which the shared match window is built for
 * MARSSIM; the class adds no behaviour of its own.
 */
#include "risklib/marssim/frmMARSSIMContaminantMatch.h"

namespace {

// The values are positional, so their order must follow the fields of Look.
ContaminantMatchWindow::Look MARSSIMLook() {
  return {
      "frmMARSSIMContaminantMatch",
      "KOVA has attempted to match your contaminants with radionuclides found in the source file by name.  "
      "Accept (register) or modify the results below as needed",
      {"No Match", "Matched", nullptr},
      {1560, 1080, 2040},
      2520,
      {6240, 6240, 6825, 6240, 480},
      {2820, 3300, 5100, 3780, 5100},
      true,
      5010};
}

} // namespace

frmMARSSIMContaminantMatch::frmMARSSIMContaminantMatch(QWidget *parent)
    : ContaminantMatchWindow(MARSSIMLook(), parent) {}
