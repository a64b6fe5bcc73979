#include "main/ui/plot/frmFindLabel.h"

frmFindLabel::frmFindLabel() {
  setObjectName("frmFindLabel");
  setWindowTitle("Current Label Search");
}
