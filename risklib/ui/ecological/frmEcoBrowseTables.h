#pragma once
// "Browse Tables": the analyst picks a medium and several analytes of the outside
// ecological database to see their benchmark tables.
#include "risklib/ui/ecological/EcoBrowseDialog.h"

class frmEcoBrowseTables : public EcoBrowseDialog {
public:
  explicit frmEcoBrowseTables(QWidget *parent = nullptr);
  // Reads the list of the present medium (surface water for any code but 2, 4, 5) and shows
  // the dialog modally; a list that cannot be read ends the browsing unseen.
  void ShowTheForm();
};
