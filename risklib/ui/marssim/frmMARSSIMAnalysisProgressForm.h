#pragma once
// The progress page of the MARSSIM analysis set-up; the set-up imports without it.
#include "risklib/ui/common/AnalysisProgressPage.h"

class frmMARSSIMAnalysisProgressForm : public AnalysisProgressPage {
public:
  explicit frmMARSSIMAnalysisProgressForm(QWidget *parent = nullptr)
      : AnalysisProgressPage("frmMARSSIMAnalysisProgressForm", 5010, parent) {}
};
