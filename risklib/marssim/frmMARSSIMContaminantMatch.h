#pragma once
// The match window of the MARSSIM set-up: the project's contaminants against the
// radionuclides of a set-up table, matched by name only, so its rows are "Matched" (smart
// match result 1) above "No Match" (0).
#include "risklib/common/ContaminantMatchWindow.h"

class frmMARSSIMContaminantMatch : public ContaminantMatchWindow {
public:
  explicit frmMARSSIMContaminantMatch(QWidget *parent = nullptr);
};
