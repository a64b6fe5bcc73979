#pragma once
// The progress page of the custom analysis wizard; the set-up imports without it.
#include "risklib/ui/common/AnalysisProgressPage.h"

class frmCustomAnalysisProgressForm : public AnalysisProgressPage {
public:
  explicit frmCustomAnalysisProgressForm(QWidget *parent = nullptr)
      : AnalysisProgressPage("frmCustomAnalysisProgressForm", 0, parent) {}
};
