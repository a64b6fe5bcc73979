#pragma once
// The registration window of the custom analysis set-up: the project's contaminants in the
// rows "Matched", "Partial Match" and "No Match" of their smart match result against the
// rows of the custom analysis table. In the library's namespace: the main program has a
// registration window of this name too, and one process holds both.
#include "risklib/ui/common/ContaminantMatchWindow.h"

namespace plova {

class frmContaminantMatch : public ContaminantMatchWindow {
public:
  explicit frmContaminantMatch(QWidget *parent = nullptr);
};

} // namespace plova
