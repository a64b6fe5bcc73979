#pragma once
// The registration window of the custom analysis set-up: the project's contaminants in the
// rows "Matched", "Partial Match" and "No Match" of their smart match result against the
// rows of the custom analysis table.
#include "risklib/common/ContaminantMatchWindow.h"

class frmContaminantMatch : public ContaminantMatchWindow {
public:
  explicit frmContaminantMatch(QWidget *parent = nullptr);
};
