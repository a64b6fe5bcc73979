#pragma once
// The window in which the analyst accepts or changes the automatic matching of the
// project's contaminants to the radionuclides of a MARSSIM set-up table. Contaminants are
// offered in the row of their smart-match result (1 "Matched" by name, 0 "No Match"; a third
// row exists hidden); registering one accepts a match choice for it. The caller fills the
// lists, shows the window and reads which contaminants were registered, and with which
// choice (its 1-based position in the choices).
#include "risklib/ui/common/ContaminantMatchWindow.h"

class frmMARSSIMContaminantMatch : public plova::ContaminantMatchWindow {
public:
  explicit frmMARSSIMContaminantMatch(QWidget *parent = nullptr);
};
